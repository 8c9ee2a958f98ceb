#include "w_imagen.h"

#include "AppState.h"
#include "MessageTexts.h"
#include "SettingsStore.h"
#include "SnapshotFiles.h"
#include "Twips.h"
#include "WindowPlacement.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QWindow>

namespace {
// Repaint without letting the user's input run in the middle of a switch.
void procesaPendientes()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
} // namespace

w_imagen::w_imagen(AppState &st, SettingsStore &settings, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_st(st), m_settings(settings)
{
    setObjectName(QStringLiteral("w_imagen"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    img_snap = new QLabel(this);
    img_snap->setObjectName(QStringLiteral("img_snap"));
    img_snap->move(0, 0);
    // 4830 x 3240 twips at design.
    setFixedSize(Twips::x(this, 4830), Twips::y(this, 3240));

    WindowPlacement::RestauraVentana(m_settings, this);
    idioma(m_st.iLenguaje);
}

QString w_imagen::tituloIdioma(int iTipo)
{
    return MessageTexts::texto(MessageTexts::Id::TituloImagen, iTipo);
}

void w_imagen::idioma(int iTipo)
{
    const QString t = tituloIdioma(iTipo);
    if (!t.isEmpty())
        setWindowTitle(t);
}

void w_imagen::MuestraImagen(qint32 n)
{
    if (m_st.MostrarImagen != 1)
        return;
    const QStringList candidatos = SnapshotFiles::candidatos(m_st, n);
    for (const QString &archivo : candidatos)
        if (cargaYMuestra(archivo, n))
            return;
    // No picture: the window goes; img_snap keeps the last one, unseen.
    m_sinImagen = true;
    hide();
}

bool w_imagen::cargaYMuestra(const QString &archivo, qint32 n)
{
    QImageReader lector(archivo);
    lector.setDecideFormatFromContent(true);
    const QImage imagen = lector.read();
    if (imagen.isNull())
        return false;

    m_sinImagen = false;
    if (isHidden())
        show();
    if (m_st.iRecolocarImagen == 1) {
        PonVisibleImage();
        m_st.iRecolocarImagen = 0;
    }
    WindowPlacement::RestauraVentana(m_settings, this);
    setWindowTitle(m_st.juegos[n].sNombre);
    img_snap->setPixmap(QPixmap::fromImage(imagen));
    img_snap->resize(imagen.size());
    m_archivo = archivo;
    procesaPendientes();
    // The inner area takes the picture's natural size.
    setFixedSize(imagen.size());
    procesaPendientes();
    return true;
}

bool w_imagen::encima() const
{
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void w_imagen::ponEncima(bool arriba)
{
    Qt::WindowFlags f = windowFlags();
    f.setFlag(Qt::WindowStaysOnTopHint, arriba);
    if (f != windowFlags()) {
        // Tell the window system without re-creating the window, so that it
        // neither flickers nor loses its place.
        overrideWindowFlags(f);
        if (QWindow *w = windowHandle())
            w->setFlags(f);
    }
    if (m_sinImagen)
        return;
    show();
    if (arriba)
        raise();
}

void w_imagen::PonVisibleImage()
{
    ponEncima(m_st.SiempreVisible == 1);
}

void w_imagen::PonVisibleImageSegun(int modo)
{
    ponEncima(modo == 1);
}

void w_imagen::guardaSiEnPantalla()
{
    // A window at or beyond the screen's left or top border is not saved;
    // the last good placement stays.
    if (x() > 0 && y() > 0)
        WindowPlacement::GuardaVentana(m_settings, this);
}

void w_imagen::keyPressEvent(QKeyEvent *e)
{
    if (m_destinoFoco) {
        QWidget *ventana = m_destinoFoco->window();
        ventana->activateWindow();
        m_destinoFoco->setFocus(Qt::OtherFocusReason);
    }
    e->accept();
}

void w_imagen::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::ActivationChange && !isActiveWindow())
        guardaSiEnPantalla();
    QWidget::changeEvent(e);
}

void w_imagen::closeEvent(QCloseEvent *e)
{
    m_st.iRecolocarImagen = 1;
    guardaSiEnPantalla();
    QWidget::closeEvent(e);
}
