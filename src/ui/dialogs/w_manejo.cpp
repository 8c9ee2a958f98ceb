/*
 * Builds and runs a modal properties dialog over AppState. The constructor calls build to create
 * the controls, layouts and connections, then places the dialog, applies the captions of the
 * current language, fills the controls from AppState, hides the name-entry controls and fits the
 * dialog to the screen. Group edits go through m_groups, with a name-entry mode that newGroup and
 * renameGroup enter and that acceptName and abandonNameEdit leave; m_iRenombrando tells acceptName
 * whether to rename or append. Language, snapshot boxes and generate act at the click, while paths
 * and reset flags reach PropertiesAccept only in ok, and done saves the window position on every
 * close.
 */
#include "w_manejo.h"

#include "AppState.h"
#include "DialogResources.h"
#include "DialogTexts.h"
#include "MachineDataBox.h"
#include "Messenger.h"
#include "PathHelpers.h"
#include "PropertiesAccept.h"
#include "SettingsStore.h"
#include "WindowPlacement.h"
#include "w_dirselect.h"

#include <QCheckBox>

#include <array>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTreeWidget>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
// Creates a T from a caption and a parent, which then owns it, and sets the object name; T needs a
// (QString, QWidget *) constructor, as every control built with it here has.
template <typename T>
T *control(QWidget *parent, const char *name, const QString &text = QString())
{
    auto *w = new T(text, parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Reads a null-terminated UTF-16 entry of a text table into a QString.
QString text(const char16_t *t)
{
    return QString::fromUtf16(t);
}
} // namespace

// build must run before anything that touches a control, and adjustSize before centring so that
// the size is known. Centring runs before RestauraPosicion, so any move that RestauraPosicion
// makes is the one that stands. fitScreen comes last because the captions set by PonIdiomaManejo
// change the size hint it measures.
w_manejo::w_manejo(AppState &st, SettingsStore &settings, Messenger &messenger, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_st(st), m_settings(settings), m_messenger(messenger), m_groups(st)
{
    setObjectName(QStringLiteral("w_manejo"));
    DialogResources::load();
    setModal(true);
    // On the main window's screen.
    if (parent)
        setScreen(parent->screen());
    build();
    adjustSize();
    WindowPlacement::CentraVentana(this);
    WindowPlacement::RestauraPosicion(m_settings, this);
    m_iRenombrando = 0;
    PonIdiomaManejo(m_st.iLenguaje);
    fill();
    leaveName(false);
    fitScreen();
    m_st.lResultadoDialogo = -1;
}

void w_manejo::fitScreen()
{
    const QScreen *s = screen();
    if (!s)
        return;
    const QRect area = s->availableGeometry();
    // The frame is known once the window is shown; before, a title bar and borders.
    const int frame = qMax(frameGeometry().height() - height(), style()->pixelMetric(QStyle::PM_TitleBarHeight) + 8);
    // Re-activates the layout so that sizeHint reflects the changes just made; for example, a hint
    // of 700 plus a frame of 32 on an area 680 high gives 52 too many.
    const auto excess = [&] {
        layout()->activate();
        return sizeHint().height() + frame - area.height();
    };
    if (excess() > 0) {
        const std::array<std::array<QWidget *, 3>, 5> rows{{{st_exe, sle_exe, cb_exe},
                                                            {st_roms, sle_roms, cb_roms},
                                                            {st_zips, sle_zips, cb_dir},
                                                            {st_pics, sle_pics, pb_pics},
                                                            {st_rutatemp, sle_rutatemp, pb_rutatemp}}};
        // Repeats takeAt(0) until the grid is empty and deletes only the layout items, since the
        // widgets keep this dialog as their parent. Each path then gets one row of caption, field
        // and button, in place of the two rows that build gives it.
        while (QLayoutItem *item = m_paths->takeAt(0))
            delete item; // the controls stay; only their places go
        for (int r = 0; r < int(rows.size()); ++r)
            for (int c = 0; c < 3; ++c)
                m_paths->addWidget(rows[size_t(r)][size_t(c)], r, c);
        // The captions now take column 0, so the 44-character minimum moves from column 0 to the
        // fields in column 1.
        m_paths->setColumnMinimumWidth(0, 0);
        m_paths->setColumnMinimumWidth(1, fontMetrics().averageCharWidth() * 44);
    }
    // Measured again after the rows are merged; the list gives up the remaining excess but keeps
    // three rows: rows of 16 px with a 1 px frame give 50, so a hint of 200 with 30 too many
    // becomes 170, and 300 too many still gives 50.
    if (const int e = excess(); e > 0) {
        const int fewLines = lb_lista->sizeHintForRow(0) * 3 + 2 * lb_lista->frameWidth();
        lb_lista->setFixedHeight(qMax(fewLines, lb_lista->sizeHint().height() - e));
    }
    if (fr_datos) {
        // The list of texts and artwork gives up width first, down to a few words.
        const int frameWidth = qMax(frameGeometry().width() - width(), 8);
        layout()->activate();
        const int wide = sizeHint().width() + frameWidth - area.width();
        // Shrinks from the list's minimum width, not its current width, and never below 16 average
        // characters.
        if (wide > 0)
            fr_datos->lv_datos->setFixedWidth(
                qMax(fontMetrics().averageCharWidth() * 16, fr_datos->lv_datos->minimumWidth() - wide));
    }
    // The right and bottom edges are clamped first and the left and top edges last, so a dialog
    // larger than the area keeps its top-left corner, and its title bar, on screen.
    adjustSize();
    QRect g(pos(), QSize(frameGeometry().width(), height() + frame));
    g.moveRight(qMin(g.right(), area.right()));
    g.moveBottom(qMin(g.bottom(), area.bottom()));
    g.moveLeft(qMax(g.left(), area.left()));
    g.moveTop(qMax(g.top(), area.top()));
    move(g.topLeft());
}

// Three columns: a left column of options and OK/Cancel, a right column of the group editor over
// the paths, and the machine data box when one is built; SetFixedSize ties the dialog's size to
// its size hint.
void w_manejo::build()
{
    // Left column: language, snapshot, search, generate, resets, OK/Cancel.
    fr_idioma = control<QGroupBox>(this, "fr_idioma");
    rb_i1 = control<QRadioButton>(fr_idioma, "rb_i1");
    rb_i2 = control<QRadioButton>(fr_idioma, "rb_i2");
    // PonIdiomaManejo sets captions only for rb_i1 and rb_i2, so this caption stays the same in
    // every language.
    rb_i3 = control<QRadioButton>(fr_idioma, "rb_i3", QStringLiteral("Bable"));
    auto *lLanguage = new QVBoxLayout(fr_idioma);
    lLanguage->addWidget(rb_i1);
    lLanguage->addWidget(rb_i2);
    lLanguage->addWidget(rb_i3);

    fr_pantalla = control<QGroupBox>(this, "fr_pantalla");
    cbx_imagen = control<QCheckBox>(fr_pantalla, "cbx_imagen");
    cbx_visible = control<QCheckBox>(fr_pantalla, "cbx_visible");
    auto *lScreen = new QVBoxLayout(fr_pantalla);
    lScreen->addWidget(cbx_imagen);
    lScreen->addWidget(cbx_visible);

    cbx_buscar = control<QCheckBox>(this, "cbx_buscar");
    cb_generar = control<QPushButton>(this, "cb_generar");
    // Not auto-default, so that the button does not become the Enter target while it has focus.
    cb_generar->setAutoDefault(false);
    Image1 = control<QLabel>(this, "Image1");
    Image1->setPixmap(QPixmap(QStringLiteral(":/tarvel_icon.png"))
                          .scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    cbx_rag = control<QCheckBox>(this, "cbx_rag");
    cbx_rcv = control<QCheckBox>(this, "cbx_rcv");
    cb_ok = control<QPushButton>(this, "cb_ok", QStringLiteral("OK"));
    cb_cancel = control<QPushButton>(this, "cb_cancel", QStringLiteral("Cancel"));

    auto *left = new QVBoxLayout;
    left->addWidget(fr_idioma);
    left->addWidget(fr_pantalla);
    left->addWidget(cbx_buscar);
    auto *lGenerate = new QHBoxLayout;
    lGenerate->addWidget(Image1);
    lGenerate->addWidget(cb_generar, 1);
    left->addLayout(lGenerate);
    left->addWidget(cbx_rag);
    left->addWidget(cbx_rcv);
    left->addStretch(1);
    auto *lButtons = new QHBoxLayout;
    lButtons->addWidget(cb_ok);
    lButtons->addWidget(cb_cancel);
    left->addLayout(lButtons);

    // Right column: the group editor.
    fr_grupos = control<QGroupBox>(this, "fr_grupos");
    lb_lista = new QListWidget(fr_grupos);
    lb_lista->setObjectName(QStringLiteral("lb_lista"));
    lb_lista->setSelectionMode(QAbstractItemView::SingleSelection);
    // These key names sit above the new, delete and rename buttons, matching the shortcuts made at
    // the end of build.
    st_f1 = control<QLabel>(fr_grupos, "st_f1", QStringLiteral("F10"));
    st_f2 = control<QLabel>(fr_grupos, "st_f2", QStringLiteral("F2"));
    st_f3 = control<QLabel>(fr_grupos, "st_f3", QStringLiteral("F3"));
    cb_nuevo = control<QPushButton>(fr_grupos, "cb_nuevo");
    cb_borrar = control<QPushButton>(fr_grupos, "cb_borrar");
    cb_renombrar = control<QPushButton>(fr_grupos, "cb_renombrar");
    st_nombre = control<QLabel>(fr_grupos, "st_nombre");
    sle_nombre = control<QLineEdit>(fr_grupos, "sle_nombre");
    cb_n_ok = control<QPushButton>(fr_grupos, "cb_n_ok", QStringLiteral("OK"));
    cb_n_cancel = control<QPushButton>(fr_grupos, "cb_n_cancel", QStringLiteral("Cancel"));
    for (QWidget *w : {static_cast<QWidget *>(st_nombre), static_cast<QWidget *>(sle_nombre),
                       static_cast<QWidget *>(cb_n_ok), static_cast<QWidget *>(cb_n_cancel)}) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true); // the frame keeps its size in both modes
        w->setSizePolicy(p);
    }
    auto *lGroups = new QGridLayout(fr_grupos);
    lGroups->addWidget(lb_lista, 0, 0, 1, 3);
    int col = 0;
    for (QLabel *l : {st_f1, st_f2, st_f3}) {
        l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        lGroups->addWidget(l, 1, col++);
    }
    lGroups->addWidget(cb_nuevo, 2, 0);
    lGroups->addWidget(cb_borrar, 2, 1);
    lGroups->addWidget(cb_renombrar, 2, 2);
    lGroups->addWidget(st_nombre, 3, 0, 1, 3);
    lGroups->addWidget(sle_nombre, 4, 0, 1, 3);
    lGroups->addWidget(cb_n_ok, 5, 1);
    lGroups->addWidget(cb_n_cancel, 5, 2);

    // Bottom: the paths, in Spanish until a language is applied.
    const auto spanish = [](const char16_t *DialogTexts::Manage::*field) {
        return QString::fromUtf16(DialogTexts::manage(1)->*field);
    };
    auto *lPaths = new QGridLayout;
    m_paths = lPaths;
    // Each path takes two grid rows: the caption across both columns on row 2r, then the field and
    // its button on row 2r+1. The button is as wide as "...." plus 16 px.
    auto row = [&](int r, QLabel *&st, const char *stName, const QString &cap, QLineEdit *&sle,
                    const char *sleName, QPushButton *&pb, const char *pbName) {
        st = control<QLabel>(this, stName, cap);
        sle = control<QLineEdit>(this, sleName);
        pb = control<QPushButton>(this, pbName, QStringLiteral("..."));
        pb->setAutoDefault(false);
        pb->setFixedWidth(pb->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
        lPaths->addWidget(st, r * 2, 0, 1, 2);
        lPaths->addWidget(sle, r * 2 + 1, 0);
        lPaths->addWidget(pb, r * 2 + 1, 1);
    };
    row(0, st_exe, "st_exe", spanish(&DialogTexts::Manage::st_exe), sle_exe, "sle_exe", cb_exe,
         "cb_exe");
    row(1, st_roms, "st_roms", spanish(&DialogTexts::Manage::st_roms), sle_roms, "sle_roms",
         cb_roms, "cb_roms");
    row(2, st_zips, "st_zips", QString(), sle_zips, "sle_zips", cb_dir, "cb_dir");
    row(3, st_pics, "st_pics", spanish(&DialogTexts::Manage::st_pics), sle_pics, "sle_pics",
         pb_pics, "pb_pics");
    row(4, st_rutatemp, "st_rutatemp", spanish(&DialogTexts::Manage::st_rutatemp),
         sle_rutatemp, "sle_rutatemp", pb_rutatemp, "pb_rutatemp");
    sle_rutatemp->setEnabled(false); // only its button changes it
    lPaths->setColumnMinimumWidth(0, fontMetrics().averageCharWidth() * 44);

    auto *right = new QVBoxLayout;
    right->addWidget(fr_grupos, 1);
    right->addLayout(lPaths);

    auto *everything = new QHBoxLayout(this);
    everything->addLayout(left);
    everything->addLayout(right, 1);
    everything->setSizeConstraint(QLayout::SetFixedSize);
    // The folder button of the data box shares chooseFolder with the path buttons, and an empty
    // answer leaves the box's folder as it was.
    if (m_st.mameIsCurrent) {
        fr_datos = new MachineDataBox(m_st, this);
        everything->addWidget(fr_datos, 1);
        connect(fr_datos->pb_carpeta, &QPushButton::clicked, this, [this] {
            const QString path = chooseFolder();
            activateWindow(); // the keyboard comes back from the chooser
            fr_datos->pb_carpeta->setFocus();
            if (!path.isEmpty())
                fr_datos->setFolder(path);
        });
    }

    // The indexes match the radio-button order that fill uses to check the current language.
    connect(rb_i1, &QRadioButton::clicked, this, [this] { chooseLanguage(0); });
    connect(rb_i2, &QRadioButton::clicked, this, [this] { chooseLanguage(1); });
    connect(rb_i3, &QRadioButton::clicked, this, [this] { chooseLanguage(2); });
    // Enables cbx_visible by the same rule that fill uses. MostrarImagen is written at the click,
    // not on OK, and the picture is hidden only when the box is cleared.
    connect(cbx_imagen, &QCheckBox::clicked, this, [this](bool checked) {
        cbx_visible->setEnabled(checked);
        m_st.MostrarImagen = checked ? 1 : 0;
        if (!checked && hidePicture)
            hidePicture();
    });
    connect(cbx_visible, &QCheckBox::clicked, this, [this](bool checked) {
        m_st.SiempreVisible = checked ? 1 : 0;
        if (placePicture)
            placePicture();
    });
    connect(cb_generar, &QPushButton::clicked, this, [this] {
        if (generateList)
            generateList();
    });
    connect(cb_nuevo, &QPushButton::clicked, this, &w_manejo::newGroup);
    connect(cb_borrar, &QPushButton::clicked, this, &w_manejo::removeGroup);
    connect(cb_renombrar, &QPushButton::clicked, this, &w_manejo::renameGroup);
    connect(lb_lista, &QListWidget::itemDoubleClicked, this, &w_manejo::renameGroup);
    connect(cb_n_ok, &QPushButton::clicked, this, &w_manejo::acceptName);
    connect(cb_n_cancel, &QPushButton::clicked, this, &w_manejo::abandonNameEdit);
    connect(cb_ok, &QPushButton::clicked, this, &w_manejo::ok);
    // Reject ends in done with a result other than Accepted.
    connect(cb_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Only the program's path is treated as an executable, which makes browse append "mame" to the
    // chosen folder.
    connect(cb_exe, &QPushButton::clicked, this, [this] { browse(sle_exe, true); });
    connect(cb_roms, &QPushButton::clicked, this, [this] { browse(sle_roms, false); });
    connect(cb_dir, &QPushButton::clicked, this, [this] { browse(sle_zips, false); });
    connect(pb_pics, &QPushButton::clicked, this, [this] { browse(sle_pics, false); });
    connect(pb_rutatemp, &QPushButton::clicked, this, [this] { browse(sle_rutatemp, false); });

    // The dialog sees these keys first, in either mode.
    const std::pair<Qt::Key, void (w_manejo::*)()> keyActions[] = {
        {Qt::Key_F10, &w_manejo::newGroup}, {Qt::Key_F2, &w_manejo::removeGroup}, {Qt::Key_F3, &w_manejo::renameGroup}};
    for (const auto &[key, action] : keyActions) {
        auto *shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
    }
}

void w_manejo::PonIdiomaManejo(qint32 lang)
{
    // A language without a table leaves every caption and message as it was.
    const DialogTexts::Manage *t = DialogTexts::manage(lang);
    if (!t)
        return;
    setWindowTitle(text(t->title));
    fr_idioma->setTitle(text(t->fr_idioma));
    rb_i1->setText(text(t->rb_i1));
    rb_i2->setText(text(t->rb_i2));
    fr_grupos->setTitle(text(t->fr_grupos));
    st_nombre->setText(text(t->st_nombre));
    cb_nuevo->setText(text(t->cb_nuevo));
    cb_borrar->setText(text(t->cb_borrar));
    cb_renombrar->setText(text(t->cb_renombrar));
    cbx_rag->setText(text(t->cbx_rag));
    cbx_rcv->setText(text(t->cbx_rcv));
    st_zips->setText(text(t->st_zips));
    fr_pantalla->setTitle(text(t->fr_pantalla));
    cbx_imagen->setText(text(t->cbx_imagen));
    cbx_visible->setText(text(t->cbx_visible));
    cbx_buscar->setText(text(t->cbx_buscar));
    cb_generar->setText(text(t->cb_generar));
    // These replace the English defaults that the header gives both messages.
    m_sMensajeGrupo0 = text(t->sMensajeGrupo0);
    m_maxGroupsMessage = text(t->maxGroupsMessage);
    st_exe->setText(text(t->st_exe));
    st_roms->setText(text(t->st_roms));
    st_pics->setText(text(t->st_pics));
    st_rutatemp->setText(text(t->st_rutatemp));
    using DialogTexts::Button;
    // The main OK/Cancel and the name-entry OK/Cancel take their captions from the same button
    // table.
    for (auto [button, which] : {std::pair{cb_ok, Button::Ok}, std::pair{cb_cancel, Button::Cancel},
                               std::pair{cb_n_ok, Button::Ok}, std::pair{cb_n_cancel, Button::Cancel}})
        button->setText(DialogTexts::button(lang, which));
    if (fr_datos)
        fr_datos->setLanguage(lang);
}

void w_manejo::fill()
{
    // A language outside 0..2 leaves every radio button unchecked.
    QRadioButton *languages[] = {rb_i1, rb_i2, rb_i3};
    if (m_st.iLenguaje >= 0 && m_st.iLenguaje <= 2)
        languages[m_st.iLenguaje]->setChecked(true);
    showGroups(-1);
    const tEmulador &emu = m_st.emu();
    sle_exe->setText(emu.sRutaEXE);
    sle_roms->setText(emu.sRutaROMS);
    sle_zips->setText(emu.sRutaZIPS);
    sle_pics->setText(emu.sRutaPICS);
    sle_rutatemp->setText(m_st.sRutaTempZIP);
    // The paths as opened, passed to acceptValues on OK alongside the edited fields.
    m_sZipsAlAbrir = emu.sRutaZIPS;
    m_sRomsAlAbrir = emu.sRutaROMS;
    cbx_imagen->setChecked(m_st.MostrarImagen != 0);
    cbx_visible->setChecked(m_st.SiempreVisible != 0);
    cbx_visible->setEnabled(cbx_imagen->isChecked());
    cbx_buscar->setChecked(m_st.lBuscarAlComenzar != 0);
}

// Rebuilds the list from m_groups; a selection out of range, such as 5 with three names, leaves no
// row current.
void w_manejo::showGroups(int selection)
{
    lb_lista->clear();
    lb_lista->addItems(m_groups.names());
    if (selection >= 0 && selection < lb_lista->count())
        lb_lista->setCurrentRow(selection);
}

void w_manejo::chooseLanguage(qint32 lang)
{
    m_st.iLenguaje = lang;
    PonIdiomaManejo(lang);
}

void w_manejo::newGroup()
{
    // The limit is checked before name entry, so a full list never opens the name field.
    if (m_groups.count() >= AppState::kMaxGroups) {
        m_messenger.display(m_maxGroupsMessage);
        return;
    }
    m_iRenombrando = 0;
    enterName();
}

void w_manejo::renameGroup()
{
    // A current row can exist without a selected item, so both are required.
    if (lb_lista->currentRow() < 0 || lb_lista->selectedItems().isEmpty())
        return;
    m_iRenombrando = 1;
    enterName();
}

void w_manejo::removeGroup()
{
    // With nothing selected the row is -1, and GroupEditing::clear decides the outcome.
    const int row = lb_lista->selectedItems().isEmpty() ? -1 : lb_lista->currentRow();
    switch (m_groups.clear(row)) {
    case GroupEditing::Removal::FirstRefused:
        m_messenger.display(m_sMensajeGrupo0);
        break;
    case GroupEditing::Removal::Done:
        showGroups(-1);
        break;
    case GroupEditing::Removal::NoSelection:
        break;
    }
}

void w_manejo::acceptName()
{
    // m_iRenombrando is 1 only after renameGroup and 0 after newGroup or construction. A refused
    // rename shows nothing, and a refused append shows the group-limit message. Name mode is left
    // in every case.
    if (m_iRenombrando == 1) {
        const int row = lb_lista->selectedItems().isEmpty() ? -1 : lb_lista->currentRow();
        if (m_groups.rename(row, sle_nombre->text()))
            showGroups(row);
    } else if (m_groups.append(sle_nombre->text())) {
        // The new name is added without moving the selection: the row that was current before the
        // list was rebuilt stays current.
        showGroups(lb_lista->currentRow());
    } else {
        m_messenger.display(m_maxGroupsMessage);
    }
    leaveName(true);
}

void w_manejo::abandonNameEdit()
{
    leaveName(true);
}

void w_manejo::enterName()
{
    setNameMode(true);
    // The field starts empty, on rename as well.
    sle_nombre->clear();
    sle_nombre->setFocus();
}

void w_manejo::leaveName(bool focusList)
{
    setNameMode(false);
    if (focusList)
        lb_lista->setFocus();
}

void w_manejo::setNameMode(bool name)
{
    m_inName = name;
    // In name entry Enter and Escape belong to the name; cb_cancel stays.
    for (QWidget *w : {static_cast<QWidget *>(cb_borrar), static_cast<QWidget *>(cb_nuevo),
                       static_cast<QWidget *>(cb_renombrar), static_cast<QWidget *>(cb_ok),
                       static_cast<QWidget *>(lb_lista)})
        w->setEnabled(!name);
    for (QWidget *w : {static_cast<QWidget *>(cb_n_ok), static_cast<QWidget *>(cb_n_cancel),
                       static_cast<QWidget *>(st_nombre), static_cast<QWidget *>(sle_nombre)}) {
        w->setVisible(name);
        w->setEnabled(name);
    }
    // Swapping the default makes Enter press cb_n_ok during name entry and cb_ok otherwise.
    cb_ok->setDefault(!name);
    cb_n_ok->setDefault(name);
}

void w_manejo::browse(QLineEdit *target, bool executable)
{
    // Leaves name entry first, so that a pending name is dropped before the picker opens.
    leaveName(true);
    const QString path = chooseFolder();
    cb_ok->setFocus();
    if (path.isEmpty())
        return;
    // For the executable, the chosen folder is passed through AgregaBarra and followed by "mame";
    // a cancelled picker leaves the field untouched.
    target->setText(executable ? PathHelpers::AgregaBarra(path) + QStringLiteral("mame") : path);
}

QString w_manejo::chooseFolder()
{
    // Cleared first, so that a cancelled picker or a hook that writes nothing yields "" and not
    // the previous choice.
    m_st.sDirElegido.clear();
    if (chooseDirectory) {
        chooseDirectory();
    } else {
        w_dirselect picker(m_st, m_settings, m_messenger, this);
        // exec blocks until the picker closes, and the picker answers in sDirElegido.
        picker.exec();
    }
    return m_st.sDirElegido;
}

void w_manejo::ok()
{
    PropertiesAccept::Values v;
    v.exe = sle_exe->text();
    v.roms = sle_roms->text();
    v.zips = sle_zips->text();
    v.pictures = sle_pics->text();
    v.tempPath = sle_rutatemp->text();
    v.searchAtStart = cbx_buscar->isChecked();
    v.resetGroupLinks = cbx_rag->isChecked();
    v.resetPlayCounts = cbx_rcv->isChecked();
    // Paths and flags reach AppState only through acceptValues. The data folders, when the data
    // box exists, are also written to the settings here.
    PropertiesAccept::acceptValues(m_st, m_groups, v, m_sRomsAlAbrir, m_sZipsAlAbrir);
    if (fr_datos) {
        m_st.dataFolders = fr_datos->folders();
        m_st.dataFolders.write(m_settings);
    }
    accept();
}

void w_manejo::keyPressEvent(QKeyEvent *e)
{
    // Escape during name entry abandons the name, not the dialog.
    if (m_inName && e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        abandonNameEdit();
        return;
    }
    QDialog::keyPressEvent(e);
}

// OK, Cancel, Escape and closing the window all pass through here, so the position is saved on
// every close.
void w_manejo::done(int r)
{
    if (r != QDialog::Accepted)
        m_st.lResultadoDialogo = -1;
    WindowPlacement::GuardaPosicion(m_settings, this);
    QDialog::done(r);
}
