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
void processPending()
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

QString w_imagen::languageTitle(int iTipo)
{
    return MessageTexts::text(MessageTexts::Id::PictureTitle, iTipo);
}

void w_imagen::idioma(int iTipo)
{
    const QString t = languageTitle(iTipo);
    if (!t.isEmpty())
        setWindowTitle(t);
}

void w_imagen::MuestraImagen(qint32 n)
{
    if (m_st.MostrarImagen != 1)
        return;
    const QStringList candidates = SnapshotFiles::candidates(m_st, n);
    for (const QString &file : candidates)
        if (loadAndShow(file, n))
            return;
    // No picture: the window goes; img_snap keeps the last one, unseen.
    m_noPicture = true;
    hide();
}

bool w_imagen::loadAndShow(const QString &file, qint32 n)
{
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    const QImage picture = reader.read();
    if (picture.isNull())
        return false;

    m_noPicture = false;
    if (isHidden())
        show();
    if (m_st.iRecolocarImagen == 1) {
        PonVisibleImage();
        m_st.iRecolocarImagen = 0;
    }
    WindowPlacement::RestauraVentana(m_settings, this);
    setWindowTitle(m_st.games[n].sNombre);
    img_snap->setPixmap(QPixmap::fromImage(picture));
    img_snap->resize(picture.size());
    m_file = file;
    processPending();
    // The inner area takes the picture's natural size.
    setFixedSize(picture.size());
    processPending();
    return true;
}

bool w_imagen::onTop() const
{
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void w_imagen::putOnTop(bool above)
{
    Qt::WindowFlags f = windowFlags();
    f.setFlag(Qt::WindowStaysOnTopHint, above);
    if (f != windowFlags()) {
        // Tell the window system without re-creating the window, so that it
        // neither flickers nor loses its place.
        overrideWindowFlags(f);
        if (QWindow *w = windowHandle())
            w->setFlags(f);
    }
    if (m_noPicture)
        return;
    show();
    if (above)
        raise();
}

void w_imagen::PonVisibleImage()
{
    putOnTop(m_st.SiempreVisible == 1);
}

void w_imagen::PonVisibleImageSegun(int modo)
{
    putOnTop(modo == 1);
}

void w_imagen::saveIfOnScreen()
{
    // A window at or beyond the screen's left or top border is not saved;
    // the last good placement stays.
    if (x() > 0 && y() > 0)
        WindowPlacement::GuardaVentana(m_settings, this);
}

void w_imagen::keyPressEvent(QKeyEvent *e)
{
    if (m_focusTarget) {
        QWidget *topWindow = m_focusTarget->window();
        topWindow->activateWindow();
        m_focusTarget->setFocus(Qt::OtherFocusReason);
    }
    e->accept();
}

void w_imagen::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::ActivationChange && !isActiveWindow())
        saveIfOnScreen();
    QWidget::changeEvent(e);
}

void w_imagen::closeEvent(QCloseEvent *e)
{
    m_st.iRecolocarImagen = 1;
    saveIfOnScreen();
    QWidget::closeEvent(e);
}
