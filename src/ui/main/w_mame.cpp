#include "w_mame.h"

#include "ApplyToAll.h"
#include "AppState.h"
#include "AuditTexts.h"
#include "CommandLine.h"
#include "CompactStyle.h"
#include "CurrentMameTexts.h"
#include "HistoryTexts.h"
#include "GameListLines.h"
#include "GameListModel.h"
#include "GroupAssignment.h"
#include "GrowingLayout.h"
#include "InfoBox.h"
#include "LanguageTables.h"
#include "MachineTexts.h"
#include "MameVersion.h"
#include "QtTranslations.h"
#include "MainKeys.h"
#include "MainLayout.h"
#include "Messenger.h"
#include "OptionsPanel.h"
#include "PanelControls.h"
#include "SavedSearchPicker.h"
#include "SearchBox.h"
#include "SettingsStore.h"
#include "Twips.h"
#include "WindowPlacement.h"
#include "WaitPointer.h"
#include "w_grupos.h"
#include "w_imagen.h"
#include "w_info.h"
#include "w_instruc.h"
#include "w_intro.h"
#include "w_textos.h"
#include "w_manejo.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

namespace {
// Left edges, in twips, of the two controls that follow the window's width.
constexpr double kGroupsLeft = 6210;
constexpr double kGamesLeft = 6210;
} // namespace

w_mame::w_mame(AppState &st, SettingsStore &settings, Messenger &msg, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      m_st(st), m_settings(settings), m_msg(msg)
{
    setObjectName(QStringLiteral("w_mame"));
    // MS Sans Serif 8.25 is the design's default face.
    setFont(MainLayout::font(8.25));
    setWindowTitle(m_st.sTitulo);
    MainLayout::build(*this);
    MainLayout::setDesignTexts(*this);
    GrowingLayout::record(*this);
    m_model = new GameListModel(m_st, this);
    lb_juegos->setModel(m_model);
    m_search = new SearchBox(m_st, *searchField, *m_model, this);
    m_picker = new SavedSearchPicker(m_st, *searchField, *this);
    connectControls();
    // Client area 8850 x 5730 twips at design.
    resize(px(8850), py(5730));

    installKeys();
    // The clickable labels and the list's focus are watched here.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
    m_style = new CompactStyle(QApplication::style()->name());
    m_style->setParent(this);
    for (QCheckBox *c : findChildren<QCheckBox *>())
        c->setStyle(m_style);
    // The captions are fitted when a language is applied, or else when the
    // window is first shown: not here, where the texts are about to change.
    MainLayout::recordPlaces(*this);
}

w_mame::~w_mame()
{
    if (m_picture)
        delete m_picture.data();
    m_splash.reset();
    m_splashHidden.reset();
}

int w_mame::px(double twips) const
{
    return Twips::x(this, qRound(twips));
}

int w_mame::py(double twips) const
{
    return Twips::y(this, qRound(twips));
}

void w_mame::connectControls()
{
    // A line chosen with the keys is a click; a mouse click is handled when
    // the button goes up (eventFilter), also on the line already selected.
    connect(lb_juegos->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_pressing && m_noClick == 0)
            onGameListClick();
    });
    connect(lb_juegos, &QAbstractItemView::doubleClicked, this, [this] { do_jugar(); });
    m_search->onSearch = [this](qint32 firstOne) { onSearch(firstOne); };
    connect(m_picker, &SavedSearchPicker::saveRequested, this, &w_mame::searchSaveRequested);
    // The search picked is in the list: Enter there plays its first game.
    connect(m_picker, &SavedSearchPicker::picked, this, [this] { lb_juegos->setFocus(Qt::OtherFocusReason); });
    // Every pick of the user's, also of the entry already shown.
    connect(ddlb_grupos, &QComboBox::activated, this, [this] { onGroupChosen(); });
    connect(ddlb_modovis, &QComboBox::activated, this, [this] { onViewModeChosen(); });

    connect(cb_jugar, &QPushButton::clicked, this, [this] { do_jugar(); });
    connect(cb_salir, &QPushButton::clicked, this, &w_mame::exitRequested);
    // The button, unlike the count label, also selects the current game again.
    connect(cb_refresh, &QPushButton::clicked, this, [this] {
        pictureStep();
        refrescar_roms();
        RestauraSeleccion();
    });
    connect(cb_info, &QPushButton::clicked, this, [this] {
        pictureStep();
        GuardaOpciones(qMax(0, m_st.lJuegoActual));
        Q_EMIT aboutRequested();
        lb_juegos->setFocus(Qt::OtherFocusReason);
    });
    connect(cb_info2, &QPushButton::clicked, this, [this] {
        pictureStep();
        Q_EMIT keyHelpRequested();
    });
    connect(cb_prefs, &QPushButton::clicked, this, [this] {
        pictureStep();
        Q_EMIT propertiesRequested();
    });
    connect(cb_grupo, &QPushButton::clicked, this, [this] {
        pictureStep();
        do_asignarAGrupo();
    });

    QPushButton *all[] = {Command1, Command2, Command3, Command4,
                            Command5, Command6, Command7, Command8};
    for (int k = 0; k < 8; ++k)
        connect(all[k], &QPushButton::clicked, this, [this, k] { FijarATodos(-(k + 2)); });
    connect(cb_setall, &QPushButton::clicked, this, [this] { setAllClick(); });

    // The panel's own reactions (mutual exclusions, value labels, enabling).
    for (QCheckBox *c : {cbx_vis_ror, cbx_vis_rol, cbx_vis_flipx, cbx_vis_flipy, cbx_vis_lin,
                         cbx_res_vector, cbx_sound})
        connect(c, &QCheckBox::toggled, this, [this, c] { panelReaction(c->objectName()); });
    for (QComboBox *c : {ddlb_res, ddlb_sound, ddlb_monitor})
        connect(c, &QComboBox::currentIndexChanged, this,
                [this, c] { panelReaction(c->objectName()); });
    for (QScrollBar *b : {hsc_beam, hsc_flicker, hsc_volume})
        connect(b, &QScrollBar::valueChanged, this, [this, b] { panelReaction(b->objectName()); });
}

void w_mame::panelReaction(const QString &control)
{
    readPanel();
    const OptionsPanel::Reaction r = OptionsPanel::react(m_panel, control);
    writePanel();
    if (r.reenable)
        HabilitaOpciones();
    if (r.focusDisplayLine && isVisible())
        sle_vis_lin->setFocus(Qt::OtherFocusReason);
}

void w_mame::writePanel()
{
    PanelControls::write(*this, m_panel);
}

void w_mame::readPanel()
{
    PanelControls::read(*this, m_panel);
}

void w_mame::HabilitaOpciones()
{
    readPanel();
    PanelEnabling e = OptionsPanel::HabilitaOpciones(m_panel);
    // A current MAME has no option for some controls: off while its
    // dialect is in use, back on otherwise.
    const QSet<QString> withoutEquivalent = CommandLine::controlsWithoutEquivalent();
    if (m_st.mameIsCurrent)
        e.disable(QStringList(withoutEquivalent.cbegin(), withoutEquivalent.cend()));
    else
        for (const QString &c : withoutEquivalent)
            if (!e.has(c))
                e.setEnabledState(c, true);
    for (const PanelEnabling::State &c : e.controls()) {
        if (auto *w = findChild<QWidget *>(c.control)) {
            w->setVisible(c.visible);
            w->setEnabled(c.enabled);
        }
    }
    cbx_window->setVisible(m_st.mameIsCurrent);
}

void w_mame::PonVecesJugadas(qint32 n)
{
    OptionsPanel::PonVecesJugadas(m_st, n, m_panel);
    st_vecesjugadas->setText(m_panel.st_vecesjugadas);
}

void w_mame::showFavourite(qint32 n)
{
    Q_UNUSED(n);
    // Lines are made as they are drawn: the mark shows with the next paint.
    lb_juegos->viewport()->update();
}

void w_mame::showSavedSearches()
{
    m_picker->fill();
}

void w_mame::showPlayTotals()
{
    showDetails(m_st.lJuegoActual);
    ++m_noClick;
    const bool refilled = m_search->refreshPlays();
    --m_noClick;
    if (!refilled)
        return;
    st_ngames->setText(GameListLines::countText(m_model->count()));
    markRow(m_st.lJuegoActual);
}

void w_mame::showAudit(qsizetype done, qsizetype total)
{
    // The count line tells the progress; at the end it shows its own text again.
    if (total >= 0) {
        st_info->setText(AuditTexts::progress(m_st.iLenguaje, done, total));
        return;
    }
    st_info->setText(m_info.last() == QLatin1String("E") ? QString() : m_info.last());
    showDetails(m_st.lJuegoActual);
}

void w_mame::setAllClick()
{
    cb_setall->setText(LanguageTables::captionAsking());
    FijarATodos(-1);
    cb_setall->setText(LanguageTables::captionSetAll());
}

// ---------------------------------------------------------------- list

void w_mame::LlenaListaJuegos()
{
    if (!m_panelGame.isEmpty()) {
        m_panelOf = m_st.GetPosOfROM(m_panelGame); // 0 when the game left the catalogue
        m_panelGame.clear();
    }
    {
        // Emptying and filling the list is no selection of the user's.
        ++m_noClick;
        m_search->fill(GameListLines::rows(m_st, m_st.lGrupoEnCurso, m_st.lVisualizarLista));
        --m_noClick;
    }
    st_ngames->setText(GameListLines::countText(m_model->count()));
    // A refresh may have brought machine details, or taken them away.
    showDetails(m_st.lJuegoActual);
    // And lists of the other layout.
    applyListLayout();
}

void w_mame::applyListLayout()
{
    if (m_growing == m_st.mameIsCurrent)
        return;
    m_growing = m_st.mameIsCurrent;
    m_picker->setShown(m_growing);
    setMinimumSize(m_growing ? GrowingLayout::minimum(*this) : QSize(0, 0));
    if (m_growing && isVisible()) {
        // A window that the smallest size made larger stays on its screen.
        if (const QScreen *s = screen()) {
            const QRect area = s->availableGeometry();
            QRect f = frameGeometry();
            f.moveRight(qMin(f.right(), area.right()));
            f.moveBottom(qMin(f.bottom(), area.bottom()));
            f.moveLeft(qMax(f.left(), area.left()));
            f.moveTop(qMax(f.top(), area.top()));
            move(f.topLeft());
        }
    }
    AcomodaEnResize();
}

void w_mame::clearGameList()
{
    ++m_noClick;
    m_search->clearAll();
    --m_noClick;
    // The import may give the panel's record to another game: the panel
    // stays with its game, found again by short name once the list is refilled.
    m_panelGame = (m_panelOf >= 1 && m_panelOf <= m_st.count()) ? m_st.games[m_panelOf].sIdent : QString();
    m_panelOf = 0;
}

bool w_mame::markRow(qint32 n)
{
    const int row = m_model->row(n);
    ++m_noClick;
    QItemSelectionModel *s = lb_juegos->selectionModel();
    if (row < 0) {
        s->clear();
    } else {
        const QModelIndex i = m_model->index(row);
        s->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
        lb_juegos->scrollTo(i);
    }
    --m_noClick;
    return row >= 0;
}

void w_mame::SeleccionaJuego(qint32 n)
{
    m_st.lJuegoActual = n;
    MuestraOpciones(n);
    // Selecting the line is a click on it, as the user's would be.
    if (markRow(n))
        onGameListClick();
}

void w_mame::onSearch(qint32 firstOne)
{
    st_ngames->setText(GameListLines::countText(m_model->count()));
    // As a click on the line, but the focus stays in the field.
    if (firstOne > 0 && firstOne != m_st.lJuegoActual && !m_st.iOcupado)
        CambiaJuego(firstOne);
    markRow(m_st.lJuegoActual);
}

void w_mame::CambiaJuego(qint32 n)
{
    if (m_st.lJuegoActual > 0)
        GuardaOpciones(m_st.lJuegoActual);
    m_st.lJuegoActual = n;
    MuestraOpciones(n);
    MuestraImagen(n);
    MuestraTextos(n);
    mame_GeneraParametros(n);
}

void w_mame::onGameListClick()
{
    if (m_st.iOcupado)
        return;
    qint32 n = 1;
    for (const QModelIndex &i : lb_juegos->selectionModel()->selectedIndexes())
        n = m_model->gameIndex(i.row());
    CambiaJuego(n);
    if (activePicture())
        pictureToFront();
    if (isVisible())
        lb_juegos->setFocus(Qt::OtherFocusReason);
}

void w_mame::onGroupChosen()
{
    if (m_st.iOcupado || ddlb_grupos->currentIndex() < 0)
        return;
    m_st.lGrupoEnCurso = GroupAssignment::entryId(ddlb_grupos->currentText());
    LlenaListaJuegos();
    SeleccionaJuego(m_st.lJuegoActual);
}

void w_mame::onViewModeChosen()
{
    if (m_st.iOcupado || ddlb_modovis->currentIndex() < 0)
        return;
    m_st.iOcupado = -1;
    // A negative index would mean "copy into every game": none is current.
    GuardaOpciones(qMax(0, m_st.lJuegoActual));
    m_st.lVisualizarLista = ddlb_modovis->currentIndex();
    LlenaListaJuegos();
    SeleccionaJuego(m_st.lJuegoActual);
    m_st.iOcupado = 0;
}

void w_mame::SeleccionaGrupo(qint32 g)
{
    m_st.lGrupoEnCurso = g;
    for (int k = 0; k < ddlb_grupos->count(); ++k)
        if (GroupAssignment::entryId(ddlb_grupos->itemText(k)) == g)
            setEntry(ddlb_grupos, k);
}

void w_mame::setEntry(QComboBox *c, int k)
{
    if (c->currentIndex() == k)
        return;
    c->setCurrentIndex(k);
    // A change of the shown entry is handled as the user's pick would be.
    if (c == ddlb_grupos)
        onGroupChosen();
    else if (c == ddlb_modovis)
        onViewModeChosen();
}

void w_mame::LlenaGrupos()
{
    const QSignalBlocker lock(ddlb_grupos);
    ddlb_grupos->clear();
    const int to = qBound(0, m_st.lGruposCantidad, int(AppState::kMaxGroups));
    for (int k = 1; k <= to; ++k)
        ddlb_grupos->addItem(GroupAssignment::entry(m_st.groups[k]));
    // A fresh list shows no entry until a group is selected.
    ddlb_grupos->setCurrentIndex(-1);
}

void w_mame::RestauraSeleccion()
{
    SeleccionaGrupo(m_st.lGrupoEnCurso);
    if (m_st.emu().lEncontrados < 1)
        return;
    // A current game that left the catalogue (a smaller import) is none.
    if (m_st.lJuegoActual > m_st.count())
        m_st.lJuegoActual = 0;
    if (m_st.lJuegoActual > 0)
        SeleccionaJuego(m_st.lJuegoActual);
    else if (m_model->count() > 0) {
        CambiaJuego(m_model->gameIndex(0));
        // The list marks the game the panel shows; no second click handling.
        markRow(m_st.lJuegoActual);
    }
}

void w_mame::setDisplayMode()
{
    if (m_st.lVisualizarLista >= 0 && m_st.lVisualizarLista < ddlb_modovis->count())
        setEntry(ddlb_modovis, m_st.lVisualizarLista);
}

bool w_mame::sanitizeSettings()
{
    bool change = false;
    if (m_st.lVisualizarLista < 0 || m_st.lVisualizarLista > 4) {
        m_st.lVisualizarLista = 0;
        change = true;
    }
    if (m_st.iLenguaje < 0 || m_st.iLenguaje > 2) {
        m_st.iLenguaje = 0;
        change = true;
    }
    return change;
}

bool w_mame::sanitizeState()
{
    bool change = sanitizeSettings();
    if (m_st.lJuegoActual < 0 || m_st.lJuegoActual > m_st.count() ||
        m_st.lJuegoActual > GameCatalogue::kMaxGames) {
        m_st.lJuegoActual = 0;
        change = true;
    }
    return change;
}

void w_mame::AcomodaEnResize()
{
    // In twips, against the window's outer width: the right edges stay 100
    // twips inside the window's outer right edge.
    const double widthPx = frameGeometry().width() * 1440.0 / logicalDpiX();
    const qint64 wGroups = qRound64(widthPx - (kGroupsLeft + 100));
    if (wGroups > 30)
        ddlb_grupos->resize(px(wGroups), ddlb_grupos->height());
    const qint64 wGames = qRound64(widthPx - (kGamesLeft + 100));
    if (wGames > 30) {
        lb_juegos->resize(px(wGames), lb_juegos->height());
        // The search field over the list goes with it.
        searchField->resize(px(wGames), searchField->height());
        m_picker->place();
    }
    GrowingLayout::apply(*this, m_growing);
}

// ---------------------------------------------------------------- hooks

void w_mame::MuestraOpciones(qint32 n)
{
    showDetails(n);
    if (!OptionsPanel::MuestraOpciones(m_st, n, m_panel))
        return;
    m_panelOf = n;
    m_panelGame.clear();
    writePanel();
    HabilitaOpciones();
}

void w_mame::showDetails(qint32 n)
{
    // The play history is kept beside a current MAME only.
    const bool plays = m_st.mameIsCurrent && !m_st.playTotals.isEmpty();
    const bool pending = !m_st.details.isEmpty() || plays || (m_st.mameIsCurrent && !m_st.verdicts.isEmpty());
    detailsLabel->setHidden(!pending);
    const bool game = pending && n >= 1 && n <= m_st.count();
    const MachineDetails::Machine *m = game ? m_st.details.find(m_st.games[n].sIdent) : nullptr;
    QString text = m ? CurrentMameTexts::details(m_st.iLenguaje, *m) : QString();
    const PlayTotals::Game *g = game && plays ? m_st.playTotals.find(m_st.games[n].sIdent) : nullptr;
    if (g && g->plays > 0) {
        const QString played = HistoryTexts::playLine(m_st.iLenguaje, g->lastStartMs, g->playedMs, g->plays);
        text = text.isEmpty() ? played : text + u'\n' + played;
    }
    const AuditSummary *audit = game ? m_st.verdicts.find(m_st.games[n].sIdent) : nullptr;
    if (audit) {
        const QString line = AuditTexts::detailsLine(m_st.iLenguaje, *audit);
        text = text.isEmpty() ? line : text + u'\n' + line;
    }
    detailsLabel->setText(text);
}

void w_mame::GuardaOpciones(qint32 a)
{
    if (a == 0 || (a > 0 && a != m_panelOf))
        return;
    readPanel();
    OptionsPanel::GuardaOpciones(m_st, a, m_panel);
    // Storing may clear a rotate or mirror box that clashed with its pair.
    writePanel();
}

void w_mame::mame_GeneraParametros(qint32 n)
{
    showCommandLine(CommandLine::mame_GeneraParametros(m_st, n));
}

void w_mame::showCommandLine(const QString &line)
{
    sle_parametros->setText(line);
    sle_parametros->setCursorPosition(0);
}

void w_mame::addSearchClearButton()
{
    searchField->setClearButtonEnabled(true);
}

void w_mame::focusGameList()
{
    lb_juegos->setFocus(Qt::OtherFocusReason);
}

void w_mame::processEvents()
{
    QCoreApplication::processEvents();
}

void w_mame::setBusyPointer(bool busy)
{
    if (busy)
        QApplication::setOverrideCursor(WaitPointer::cursor());
    else
        QApplication::restoreOverrideCursor();
}

void w_mame::blockCommands(bool blocked)
{
    // While the catalogue is rewritten no command of the window may run.
    setEnabled(!blocked);
}

void w_mame::applySnapshotLanguage(int iLenguaje)
{
    if (m_picture)
        m_picture->idioma(iLenguaje);
    if (m_textWindow)
        m_textWindow->idioma(iLenguaje);
}

void w_mame::clearForStart()
{
    m_info.reset();
    PonInfo(QString());
    st_sNombre->clear();
    st_sIdent->clear();
    st_vecesjugadas->clear();
    setWindowTitle(m_st.sTitulo);
    sle_res_x->clear();
    sle_res_y->clear();
    sle_vis_lin->clear();
    sle_info->clear();
    st_idGrupo->clear();
    st_sGrupo->clear();
    showMameVersion();
}

void w_mame::showMameVersion()
{
    st_mame->setText(MameVersion::label(m_st));
}

void w_mame::placeWindow()
{
    if (m_growing)
        setMinimumSize(GrowingLayout::minimum(*this));
    WindowPlacement::CentraVentana(this);
    WindowPlacement::RestauraVentana(m_settings, this);
    AcomodaEnResize();
}

void w_mame::prepareSnapshotWindow()
{
    loadPicture();
}

void w_mame::showWindow()
{
    show();
}

void w_mame::afterShow()
{
    PonVisibleImage();
    if (m_st.MostrarImagen == 0) {
        if (m_picture)
            m_picture->hide();
    } else {
        MuestraImagen(m_st.lJuegoActual);
    }
    // Shown (or shown and hidden) after the main window, the snapshot window
    // leaves it the keyboard also where the window system activates every
    // window that is shown.
    activateWindow();
    // Not seen until something is typed into the search field.
    QTimer::singleShot(0, this, [this] { addSearchClearButton(); });
}

void w_mame::storePlacementAndClose()
{
    WindowPlacement::GuardaVentana(m_settings, this);
    if (m_instructions)
        m_instructions->close();
    if (m_picture)
        m_picture->close();
    close();
}

ProgressSink *w_mame::openProgress()
{
    if (!m_splash)
        m_splash = std::make_unique<w_intro>(m_st);
    // A splash screen shown before the event loop runs takes its events at
    // once: when the window system has shown it by then, it is painted.
    m_splash->show();
    m_splash->raise();
    m_splash->pumpNow();
    m_splash->pumpNow();
    if (!m_splash->painted())
        m_splash->repaint();
    return m_splash.get();
}

void w_mame::closeProgress()
{
    if (!m_splash)
        return;
    // Hidden rather than closed: closing a window takes its window-system
    // window away at once, and programs that follow the windows being shown
    // (task bars, start timers) may still ask for the name of one they saw
    // appear. It goes a moment later, with the splash itself.
    m_splash->hide();
    m_splashHidden = std::move(m_splash);
    QTimer::singleShot(1000, this, [this] { m_splashHidden.reset(); });
}

ProgressSink *w_mame::openedProgress()
{
    return m_splash.get();
}

std::optional<qint32> w_mame::chooseGroup()
{
    m_st.lResultadoDialogo = -1;
    w_grupos::choose(m_st, m_settings, this);
    if (m_st.lResultadoDialogo < 0)
        return std::nullopt;
    return m_st.lResultadoDialogo;
}

void w_mame::showProperties()
{
    w_manejo d(m_st, m_settings, m_msg, this);
    d.generateList = [this] { Q_EMIT listGenerationRequested(); };
    d.hidePicture = [this] {
        if (m_picture)
            m_picture->hide();
    };
    d.placePicture = [this] {
        if (m_st.MostrarImagen != 0) {
            PonVisibleImage();
            MuestraImagen(m_st.lJuegoActual);
        }
    };
    d.exec();
    if (m_st.mameIsCurrent && m_st.lResultadoDialogo == 1) {
        // The user's folders of texts and artwork may have changed.
        if (m_picture)
            m_picture->forgetArtworkFolders();
        if (m_texts)
            m_texts->refresh();
        MuestraImagen(m_st.lJuegoActual);
        if (m_textWindow)
            MuestraTextos(m_st.lJuegoActual);
    }
}

void w_mame::showAbout()
{
    w_info info(m_st, this);
    info.exec();
}

void w_mame::showKeyHelp()
{
    w_instruc::open(m_st, m_settings, m_instructions, this);
}

void w_mame::PonIdioma(int iLenguaje)
{
    QtTranslations::apply(iLenguaje);
    const LanguageTables::Texts t = LanguageTables::PonIdioma(iLenguaje, m_st.emu());
    cbx_window->setText(CurrentMameTexts::windowOption(iLenguaje));
    for (const auto &c : t.captions) {
        QObject *o = findChild<QObject *>(c.first);
        if (auto *b = qobject_cast<QAbstractButton *>(o))
            b->setText(c.second);
        else if (auto *l = qobject_cast<QLabel *>(o))
            l->setText(c.second);
        else if (auto *g = qobject_cast<QGroupBox *>(o))
            g->setTitle(c.second);
    }
    // The first application fills the lists; later ones re-word the entries
    // in place and keep what each list shows. Neither is a user's choice.
    auto setEntries = [](QComboBox *c, const QStringList &entries) {
        const QSignalBlocker lock(c);
        const int current = c->currentIndex();
        for (int k = 0; k < entries.size(); ++k) {
            if (k < c->count())
                c->setItemText(k, entries.at(k));
            else
                c->addItem(entries.at(k));
        }
        c->setCurrentIndex(current);
    };
    if (t.ddlb_res)
        setEntries(ddlb_res, *t.ddlb_res);
    if (t.ddlb_modovis)
        setEntries(ddlb_modovis, *t.ddlb_modovis);
    setEntries(ddlb_vesa, t.ddlb_vesa);
    setEntries(ddlb_freq, t.ddlb_freq);
    setEntries(ddlb_fps, t.ddlb_fps);
    setEntries(ddlb_monitor, t.ddlb_monitor);
    setEntries(ddlb_sound, t.ddlb_sound);
    setEntries(ddlb_joy, t.ddlb_joy);
    if (t.st_info)
        PonInfo(*t.st_info);
    if (t.searchField)
        searchField->setPlaceholderText(*t.searchField);
    // The ROM audit, also from the list's context menu, with lists of a current MAME.
    if (auto *audit = findChild<QAction *>(QStringLiteral("audit"))) {
        audit->setText(AuditTexts::command(iLenguaje));
        if (m_st.mameIsCurrent && !lb_juegos->actions().contains(audit))
            lb_juegos->addAction(audit);
        lb_juegos->setContextMenuPolicy(m_st.mameIsCurrent ? Qt::ActionsContextMenu : Qt::DefaultContextMenu);
    }
    m_search->languageChanged();
    m_picker->fill();
    showDetails(m_st.lJuegoActual); // the driver's status in the new language
    MainLayout::fitTexts(*this);
    m_textsFitted = true;
    // The fit puts the captions back where they were laid out.
    AcomodaEnResize();
}

void w_mame::FijarATodos(qint32 a)
{
    readPanel();
    ApplyToAll::FijarATodos(m_st, m_msg, a, m_panel);
    writePanel();
    lb_juegos->setFocus(Qt::OtherFocusReason);
}

void w_mame::do_jugar()
{
    Q_EMIT playRequested();
}

void w_mame::do_asignarAGrupo()
{
    Q_EMIT groupAssignmentRequested();
}

void w_mame::refrescar_roms()
{
    Q_EMIT refreshRequested();
}

void w_mame::PonInfo(const QString &text)
{
    if (m_info.PonInfo(text))
        st_info->setText(text);
}

// ---------------------------------------------------------------- snapshot window

w_imagen *w_mame::loadPicture()
{
    if (!m_picture) {
        // Beside the main window until the user puts it somewhere.
        QString savedValue;
        const bool placed =
            m_settings.LeeDato(QStringLiteral("Windows"), QStringLiteral("w_imagen_y"), savedValue) == 1;
        m_picture = new w_imagen(m_st, m_settings, this);
        m_picture->setFocusTarget(lb_juegos);
        if (!placed) {
            QPoint p(frameGeometry().right() + 8, frameGeometry().top());
            if (QScreen *currentScreen = screen()) {
                const QRect area = currentScreen->availableGeometry();
                p.setX(qMax(area.left(), qMin(p.x(), area.right() - m_picture->frameGeometry().width())));
            }
            m_picture->move(p);
        }
    }
    return m_picture;
}

w_imagen *w_mame::picture() const
{
    return m_picture;
}

void w_mame::MuestraImagen(qint32 n)
{
    if (m_st.MostrarImagen != 1)
        return;
    loadPicture()->MuestraImagen(n);
}

void w_mame::MuestraTextos(qint32 n)
{
    if (!m_st.mameIsCurrent) {
        // Lists of the classic layout came in: nothing of this shows.
        if (m_textWindow)
            m_textWindow->hide();
        return;
    }
    if (!m_texts) {
        m_texts = new MachineTexts(m_st, MachineTextIndex::defaultFile(), this);
        m_texts->refresh();
    }
    if (!m_texts->anyFile() && !m_textWindow)
        return;
    if (!m_textWindow) {
        m_textWindow = new w_textos(m_st, m_settings, *m_texts, this);
        m_textWindow->setFocusTarget(lb_juegos);
    }
    m_textWindow->showGame(n);
}

w_textos *w_mame::textWindow() const
{
    return m_textWindow;
}

void w_mame::focusPicture()
{
    if (m_st.mameIsCurrent && m_picture && !m_picture->isHidden()) {
        m_picture->raise();
        m_picture->activateWindow();
        m_picture->setFocus(Qt::ShortcutFocusReason);
    }
}

void w_mame::focusTexts()
{
    if (!m_st.mameIsCurrent)
        return;
    // The files may have come or changed since: look again.
    if (m_texts)
        m_texts->refresh();
    MuestraTextos(m_st.lJuegoActual);
    if (m_textWindow)
        m_textWindow->takeFocus();
}

void w_mame::PonVisibleImage()
{
    if (m_picture)
        m_picture->PonVisibleImage();
}

void w_mame::PonVisibleImageSegun(int modo)
{
    if (m_picture)
        m_picture->PonVisibleImageSegun(modo);
}

bool w_mame::activePicture() const
{
    return m_st.SiempreVisible == 1 && m_st.MostrarImagen == 1;
}

void w_mame::pictureToFront()
{
    PonVisibleImageSegun(1);
    PonVisibleImageSegun(0);
}

void w_mame::pictureStep()
{
    if (activePicture())
        PonVisibleImageSegun(0);
}

// ---------------------------------------------------------------- keys

void w_mame::installKeys()
{
    // The window's commands on their keys, and the keys that depend on the
    // focused control.
    new MainKeys(*this);
}

// ---------------------------------------------------------------- events

bool w_mame::eventFilter(QObject *obj, QEvent *e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        // A press on a line of the list: its click handling runs at the release.
        auto *m = static_cast<QMouseEvent *>(e);
        if (obj == lb_juegos->viewport() && m->button() == Qt::LeftButton &&
            lb_juegos->indexAt(m->position().toPoint()).isValid())
            m_pressing = true;
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto *m = static_cast<QMouseEvent *>(e);
        auto *w = qobject_cast<QWidget *>(obj);
        if (m->button() != Qt::LeftButton || !w)
            break;
        if (obj == lb_juegos->viewport()) {
            // The press (or the drag) has selected the line by now.
            if (m_pressing) {
                m_pressing = false;
                onGameListClick();
            }
        } else if (w->rect().contains(m->position().toPoint())) {
            clickLabel(obj);
        }
        break;
    }
    case QEvent::FocusIn:
        if (obj == lb_juegos && activePicture())
            pictureToFront();
        else if (obj == sle_parametros && m_st.lJuegoActual > 0) {
            GuardaOpciones(m_st.lJuegoActual);
            mame_GeneraParametros(m_st.lJuegoActual);
        }
        break;
    case QEvent::FocusOut:
        if (obj == lb_juegos && activePicture())
            PonVisibleImageSegun(0);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(obj, e);
}

void w_mame::clickLabel(QObject *label)
{
    if (label == st_sNombre)
        pictureStep();
    else if (label == st_idGrupo || label == st_sGrupo)
        do_asignarAGrupo();
    else if (label == st_ngames)
        refrescar_roms();
}

void w_mame::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    AcomodaEnResize();
}

void w_mame::showEvent(QShowEvent *e)
{
    if (!m_textsFitted) {
        MainLayout::fitTexts(*this);
        m_textsFitted = true;
    }
    QWidget::showEvent(e);
    // The outer width is known once the window is decorated, and so is the
    // frame's share of the screen.
    if (m_growing)
        setMinimumSize(GrowingLayout::minimum(*this));
    AcomodaEnResize();
}

void w_mame::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::ActivationChange && !isActiveWindow() && activePicture())
        PonVisibleImageSegun(0);
    QWidget::changeEvent(e);
}

void w_mame::closeEvent(QCloseEvent *e)
{
    // While a refresh rewrites the catalogue the window is disabled; closing
    // it then would save a half-imported catalogue.
    if (!isEnabled()) {
        e->ignore();
        return;
    }
    Q_EMIT closed();
    QWidget::closeEvent(e);
}
