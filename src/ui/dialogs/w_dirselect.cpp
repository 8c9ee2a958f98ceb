#include "w_dirselect.h"

#include "AppState.h"
#include "DialogTexts.h"
#include "Messenger.h"
#include "SettingsStore.h"
#include "Twips.h"
#include "WindowPlacement.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>

w_dirselect::w_dirselect(AppState &st, SettingsStore &settings, Messenger &messenger, QWidget *parent,
                         const QString &inicial, const QStringList &unidades)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_st(st), m_settings(settings), m_messenger(messenger),
      m_arbol(unidades.isEmpty() ? DirectoryTree::unidadesMontadas() : unidades,
              inicial.isEmpty() ? QDir::currentPath() : inicial)
{
    setObjectName(QStringLiteral("w_dirselect"));
    setModal(true);
    setFixedSize(Twips::x(this, 6300), Twips::y(this, 5130));

    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setGeometry(Twips::rect(this, 90, 90, 3000, 330));
    Dir1 = new QTreeWidget(this);
    Dir1->setHeaderHidden(true);
    Dir1->setRootIsDecorated(false);
    Dir1->setItemsExpandable(false);
    // Every line is open or closed by its folder picture alone.
    Dir1->setStyleSheet(QStringLiteral("QTreeView::branch { image: none; border-image: none; }"));
    Dir1->setIndentation(Twips::x(this, 180));
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setGeometry(Twips::rect(this, 90, 480, 3000, 3120));
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setGeometry(Twips::rect(this, 3180, 90, 3030, 3510));
    File1->setSelectionMode(QAbstractItemView::NoSelection);
    File1->setFocusPolicy(Qt::NoFocus);
    QPalette gris = File1->palette();
    gris.setColor(QPalette::Base, gris.color(QPalette::Window).darker(112));
    File1->setPalette(gris);
    st_ruta = new QLabel(this);
    st_ruta->setObjectName(QStringLiteral("st_ruta"));
    st_ruta->setGeometry(Twips::rect(this, 90, 3690, 1000, 330));
    sle_ruta = new QLineEdit(this);
    sle_ruta->setObjectName(QStringLiteral("sle_ruta"));
    sle_ruta->setGeometry(Twips::rect(this, 1110, 3690, 5100, 330));
    st_ruta->setBuddy(sle_ruta);
    st_aviso = new QLabel(this);
    st_aviso->setObjectName(QStringLiteral("st_aviso"));
    st_aviso->setGeometry(Twips::rect(this, 90, 4080, 6120, 420));
    st_aviso->setWordWrap(true);
    st_aviso->setTextFormat(Qt::PlainText);
    QPalette rojo = st_aviso->palette();
    rojo.setColor(QPalette::WindowText, Qt::darkRed);
    st_aviso->setPalette(rojo);
    cb_ok = new QPushButton(QStringLiteral("OK"), this);
    cb_ok->setObjectName(QStringLiteral("cb_ok"));
    cb_ok->setGeometry(Twips::rect(this, 3180, 4590, 1425, 420));
    cb_ok->setDefault(true);
    cb_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cb_cancel->setObjectName(QStringLiteral("cb_cancel"));
    cb_cancel->setGeometry(Twips::rect(this, 4785, 4590, 1425, 420));
    cb_cancel->setAutoDefault(false);

    for (const QString &u : m_arbol.unidades())
        Drive1->addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), u);

    connect(Drive1, &QComboBox::activated, this, &w_dirselect::eligeUnidad);
    connect(Dir1, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item) { abreLinea(item->data(0, Qt::UserRole).toInt()); });
    connect(Dir1, &QTreeWidget::currentItemChanged, this, &w_dirselect::ponRutaDeLinea);
    Dir1->installEventFilter(this);
    connect(sle_ruta, &QLineEdit::textEdited, st_aviso, &QLabel::clear);
    connect(cb_ok, &QPushButton::clicked, this, &w_dirselect::acepta);
    connect(cb_cancel, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(Drive1, Dir1);
    setTabOrder(Dir1, sle_ruta);
    setTabOrder(sle_ruta, cb_ok);
    setTabOrder(cb_ok, cb_cancel);

    WindowPlacement::CentraVentana(this);
    WindowPlacement::RestauraPosicion(m_settings, this);
    m_sDirInicial = m_arbol.actual();
    setWindowTitle(DialogTexts::tituloDirectorio(m_st.iLenguaje));
    st_ruta->setText(DialogTexts::campoDirectorio(m_st.iLenguaje));
    cb_ok->setText(DialogTexts::button(m_st.iLenguaje, DialogTexts::Button::Ok));
    cb_cancel->setText(DialogTexts::button(m_st.iLenguaje, DialogTexts::Button::Cancel));
    muestra();
    Dir1->setFocus();
}

void w_dirselect::muestra()
{
    {
        const QSignalBlocker b(Drive1);
        Drive1->setCurrentIndex(m_arbol.unidades().indexOf(m_arbol.unidad()));
    }
    Dir1->clear();
    const QIcon abierta = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon cerrada = style()->standardIcon(QStyle::SP_DirClosedIcon);
    QTreeWidgetItem *padre = nullptr;
    QTreeWidgetItem *abiertoItem = nullptr;
    int fila = 0;
    for (const DirectoryTree::Linea &l : m_arbol.lineas()) {
        QString nombre = QFileInfo(l.ruta).fileName();
        if (nombre.isEmpty())
            nombre = l.ruta;
        auto *item = padre ? new QTreeWidgetItem(padre) : new QTreeWidgetItem(Dir1);
        item->setText(0, nombre);
        item->setIcon(0, l.abierto ? abierta : cerrada);
        item->setToolTip(0, l.ruta);
        item->setData(0, Qt::UserRole, fila);
        if (l.abierto) {
            padre = item;
            abiertoItem = item;
            m_filaAbierta = fila;
        }
        ++fila;
    }
    Dir1->expandAll();
    if (abiertoItem) {
        Dir1->setCurrentItem(abiertoItem);
        Dir1->scrollToItem(abiertoItem);
    }
    File1->clear();
    File1->addItems(m_arbol.archivos());
}

void w_dirselect::ponRutaDeLinea()
{
    const int fila = lineaActual();
    const auto &lineas = m_arbol.lineas();
    if (fila < 0 || fila >= static_cast<int>(lineas.size()))
        return;
    sle_ruta->setText(QDir::toNativeSeparators(lineas[static_cast<size_t>(fila)].ruta));
    st_aviso->clear();
}

void w_dirselect::acepta()
{
    QString texto = sle_ruta->text().trimmed();
    if (texto.isEmpty()) {
        ponRutaDeLinea();
        texto = sle_ruta->text();
    }
    // A pasted file:// address, a home-relative path and one relative to
    // the open directory are taken too.
    QString ruta = texto;
    if (ruta.startsWith(QLatin1String("file://")))
        ruta = QUrl(ruta).toLocalFile();
    ruta = QDir::fromNativeSeparators(ruta);
    if (ruta == QLatin1String("~") || ruta.startsWith(QLatin1String("~/")))
        ruta = QDir::homePath() + ruta.mid(1);
    ruta = QDir::cleanPath(QDir(m_arbol.actual()).absoluteFilePath(ruta));
    if (ruta.isEmpty() || !QFileInfo(ruta).isDir()) {
        st_aviso->setText(DialogTexts::directorioInexistente(m_st.iLenguaje).arg(texto));
        sle_ruta->setFocus();
        sle_ruta->selectAll();
        return;
    }
    m_st.sDirElegido = ruta;
    accept();
}

void w_dirselect::abreOAvisa(const QString &ruta)
{
    if (m_arbol.abre(ruta)) {
        muestra();
        return;
    }
    muestra(); // the drive list back on the directory still open
    m_messenger.muestra(DialogTexts::directorioIlegible(m_st.iLenguaje).arg(QDir::toNativeSeparators(ruta)),
                        windowTitle());
}

void w_dirselect::eligeUnidad(int indice)
{
    const QString raiz = m_arbol.unidades().value(indice);
    if (raiz.isEmpty())
        return;
    if (m_arbol.cambiaUnidad(raiz)) {
        muestra();
        return;
    }
    muestra();
    m_messenger.muestra(DialogTexts::directorioIlegible(m_st.iLenguaje).arg(raiz), windowTitle());
}

void w_dirselect::abreLinea(int fila)
{
    const auto &lineas = m_arbol.lineas();
    if (fila < 0 || fila >= static_cast<int>(lineas.size()))
        return;
    abreOAvisa(lineas[static_cast<size_t>(fila)].ruta);
}

int w_dirselect::lineas() const
{
    return static_cast<int>(m_arbol.lineas().size());
}

QTreeWidgetItem *w_dirselect::linea(int fila) const
{
    for (QTreeWidgetItemIterator it(Dir1); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() == fila)
            return *it;
    return nullptr;
}

int w_dirselect::lineaActual() const
{
    const QTreeWidgetItem *item = Dir1->currentItem();
    return item ? item->data(0, Qt::UserRole).toInt() : -1;
}

void w_dirselect::marcaLinea(int fila)
{
    if (QTreeWidgetItem *item = linea(fila))
        Dir1->setCurrentItem(item);
}

bool w_dirselect::eventFilter(QObject *obj, QEvent *ev)
{
    // Right opens the highlighted directory to show what is inside; Enter
    // is left to the dialog's OK.
    if (obj == Dir1 && ev->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(ev);
        if (tecla->key() == Qt::Key_Right && (tecla->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
            lineaActual() >= 0 &&
            lineaActual() != m_filaAbierta) {
            abreLinea(lineaActual());
            return true;
        }
    }
    return QDialog::eventFilter(obj, ev);
}

void w_dirselect::done(int r)
{
    if (r != QDialog::Accepted)
        m_st.sDirElegido.clear();
    // The tree goes back to where it was at opening.
    m_arbol.abre(m_sDirInicial);
    WindowPlacement::GuardaPosicion(m_settings, this);
    QDialog::done(r);
}
