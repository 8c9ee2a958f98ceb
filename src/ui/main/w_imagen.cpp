/*
 * Shows the current game's picture in a tool window that sits beside the main window without
 * taking the focus. In the classic layout, MuestraImagen tries SnapshotFiles' candidates in order.
 * Beside a current MAME, showArtwork gathers each ArtworkKind that ArtworkFiles finds for the
 * game, and showKind shows one of them, reading archive entries into memory. Both paths end in
 * showImage, which shows the window, sizes it to the picture and records the file. The placement
 * is saved when the window loses activation or closes, and m_noPicture stops putOnTop from showing
 * a window whose game has no picture.
 */
#include "w_imagen.h"

#include "AppState.h"
#include "MachineTextTexts.h"
#include "MessageTexts.h"
#include "SettingsStore.h"
#include "SnapshotFiles.h"
#include "Twips.h"
#include "WindowPlacement.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

namespace {
// Repaint without letting the user's input run in the middle of a switch.
void processPending()
{
    // Paint and layout events run now, while keys and clicks wait until control returns to the
    // event loop.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
} // namespace

w_imagen::w_imagen(AppState &st, SettingsStore &settings, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_st(st), m_settings(settings)
{
    setObjectName(QStringLiteral("w_imagen"));
    // Closing deletes the widget, so the main window must build a new one for the next picture.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    img_snap = new QLabel(this);
    img_snap->setObjectName(QStringLiteral("img_snap"));
    img_snap->move(0, 0);
    // 4830 x 3240 twips at design.
    setFixedSize(Twips::x(this, 4830), Twips::y(this, 3240));

    // Restored once here for the title-only window; showImage restores it again for every picture.
    WindowPlacement::RestauraVentana(m_settings, this);
    idioma(m_st.iLenguaje);
}

ArtworkKind w_imagen::kind() const
{
    // When m_shown is out of range (it is -1 while no kind is shown), Snapshot is reported.
    return m_shown >= 0 && m_shown < m_kinds.size() ? m_kinds[m_shown] : ArtworkKind::Snapshot;
}

QString w_imagen::caption() const
{
    return m_caption && !m_caption->isHidden() ? m_caption->text() : QString();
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
    updateCaption(iTipo);
}

void w_imagen::updateCaption(int lang)
{
    if (m_caption && m_shown >= 0) {
        // The position counts from 1, so m_shown 0 of three kinds reads as 1 of 3.
        QString c = MachineTextTexts::caption(lang, kind(), m_shown + 1, int(m_kinds.size()));
        if (!m_note.isEmpty())
            c += QLatin1Char('\n') + m_note;
        m_caption->setText(c);
        placeCaption();
    }
}

void w_imagen::MuestraImagen(qint32 n)
{
    if (m_st.MostrarImagen != 1)
        return;
    if (m_st.mameIsCurrent) {
        showArtwork(n);
        return;
    }
    // m_caption exists only after showKind has run, so this clears the artwork state left from a
    // current MAME so that kind() and caption() report nothing.
    if (m_caption) { // lists of the classic layout came in
        m_caption->hide();
        m_kinds.clear();
        m_found.clear();
        m_shown = -1;
    }
    const QStringList candidates = SnapshotFiles::candidates(m_st, n);
    // The first candidate that decodes is shown, and the later ones are not tried.
    for (const QString &file : candidates)
        if (loadAndShow(file, n))
            return;
    // No picture: the window goes; img_snap keeps the last one, unseen.
    m_noPicture = true;
    hide();
}

void w_imagen::showArtwork(qint32 n)
{
    if (!m_artwork) {
        m_artwork = std::make_unique<ArtworkFiles>(m_st);
        // Built once and kept; forgetArtworkFolders drops it so that the next call builds and
        // reloads it.
        m_artwork->reload();
    }
    m_game = n;
    m_kinds.clear();
    m_found.clear();
    // The kinds are scanned in enum order, which is also the order Left and Right cycle through.
    for (int k = 0; k < kArtworkKinds; ++k) {
        ArtworkFiles::Found f = m_artwork->find(ArtworkKind(k), n);
        if (!f.isEmpty()) {
            m_kinds.append(ArtworkKind(k));
            m_found.append(std::move(f));
        }
    }
    if (m_kinds.isEmpty()) {
        m_shown = -1;
        m_noPicture = true;
        if (m_caption)
            m_caption->hide();
        hide();
        return;
    }
    // indexOf gives -1 when the game lacks the chosen kind, and qMax then shows the first kind
    // found. m_wanted is left unchanged, so a later game that has that kind shows it again.
    showKind(qMax(0, int(m_kinds.indexOf(m_wanted))));
}

void w_imagen::showKind(int i)
{
    m_shown = i;
    m_note.clear();
    const ArtworkFiles::Found &found = m_found[i];
    bool shown = false;
    QString failed;
    // The pictures are tried in order until one shows. An empty entry means a plain file;
    // otherwise the bytes come out of the archive.
    for (const ArtworkFiles::Picture &p : found.pictures) {
        if (p.entry.isEmpty()) {
            shown = loadAndShow(p.file, m_game);
        } else {
            QByteArray bytes;
            QString why;
            if (!m_artwork->read(p, bytes, &why)) {
                // Only the first read failure writes the note, because failed is no longer empty
                // after it.
                if (failed.isEmpty())
                    m_note = MachineTextTexts::zipUnreadable(m_st.iLenguaje, p.file, why);
                failed = p.file;
                continue;
            }
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer);
            // The format is decided by the bytes, not by the entry's suffix.
            reader.setDecideFormatFromContent(true);
            shown = showImage(reader.read(), p.file + QLatin1Char('/') + p.entry, m_game);
        }
        if (shown)
            break;
        if (failed.isEmpty())
            failed = p.entry.isEmpty() ? p.file : p.file + QLatin1Char('/') + p.entry;
    }
    if (shown) {
        m_note.clear();
    } else {
        // If nothing was tried and failed but the search met unreadable archives, the first of
        // those is named; otherwise the first picture that failed is named.
        if (m_note.isEmpty())
            m_note = failed.isEmpty() && !found.unreadable.isEmpty()
                         ? MachineTextTexts::zipUnreadable(m_st.iLenguaje, found.unreadable.first().first,
                                                           found.unreadable.first().second)
                         : MachineTextTexts::pictureUnreadable(m_st.iLenguaje, failed);
        // The window stays, empty, to say why.
        img_snap->clear();
        m_file.clear();
        m_noPicture = false;
        setWindowTitle(m_st.games[m_game].sNombre);
        if (isHidden())
            show();
    }
    // Made on the first showKind: a black band at alpha 170 of 255, with white text over the
    // picture's lower part.
    if (!m_caption) {
        m_caption = new QLabel(this);
        m_caption->setObjectName(QStringLiteral("artworkCaption"));
        m_caption->setWordWrap(true);
        m_caption->setAlignment(Qt::AlignCenter);
        m_caption->setAutoFillBackground(true);
        QPalette pal = m_caption->palette();
        pal.setColor(QPalette::Window, QColor(0, 0, 0, 170));
        pal.setColor(QPalette::WindowText, Qt::white);
        m_caption->setPalette(pal);
    }
    m_caption->show();
    updateCaption(m_st.iLenguaje);
}

void w_imagen::placeCaption()
{
    if (!m_caption)
        return;
    // The height comes from word wrap at the window's width and is capped at the window's height.
    // raise keeps the caption above img_snap.
    const int h = qMin(height(), m_caption->heightForWidth(width()));
    m_caption->setGeometry(0, height() - h, width(), h);
    m_caption->raise();
}

bool w_imagen::loadAndShow(const QString &file, qint32 n)
{
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    return showImage(reader.read(), file, n);
}

bool w_imagen::showImage(const QImage &picture, const QString &file, qint32 n)
{
    // A missing or undecodable file gives a null image, and the caller moves on to its next
    // candidate.
    if (picture.isNull())
        return false;

    m_noPicture = false;
    if (isHidden())
        show();
    // closeEvent sets this flag, so the first picture after a close applies the stacking order
    // again and then clears the flag.
    if (m_st.iRecolocarImagen == 1) {
        PonVisibleImage();
        m_st.iRecolocarImagen = 0;
    }
    WindowPlacement::RestauraVentana(m_settings, this);
    setWindowTitle(m_st.games[n].sNombre);
    // Beside a current MAME a picture larger than the screen is shown
    // smaller, keeping its aspect (MAME's snapshots of wide machines).
    const QSize size = m_st.mameIsCurrent ? fitted(picture.size()) : picture.size();
    // The picture is rescaled only when fitted made it smaller.
    img_snap->setPixmap(size == picture.size()
                            ? QPixmap::fromImage(picture)
                            // size keeps the aspect already, to Qt's rounding of sizes
                            : QPixmap::fromImage(picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    img_snap->resize(size);
    m_file = file;
    processPending();
    // The inner area takes the picture's natural size.
    setFixedSize(size);
    if (m_st.mameIsCurrent)
        keepOnScreen();
    processPending();
    return true;
}

QSize w_imagen::fitted(const QSize &picture) const
{
    const QScreen *s = screen();
    if (!s || picture.isEmpty())
        return picture;
    // Room for the window's frame, before the window system reports it.
    QSize frame = frameGeometry().size() - geometry().size();
    if (frame.width() <= 0 || frame.height() <= 0)
        frame = QSize(16, 48);
    const QSize room = s->availableGeometry().size() - frame;
    if (room.width() <= 0 || room.height() <= 0)
        return picture;
    if (picture.width() <= room.width() && picture.height() <= room.height())
        return picture;
    // Example: a 2000x1000 picture in a room of 1904x1032 becomes 1904x952.
    return picture.scaled(room, Qt::KeepAspectRatio);
}

void w_imagen::keepOnScreen()
{
    const QScreen *s = screen();
    if (!s)
        return;
    const QRect area = s->availableGeometry();
    const QRect f = frameGeometry();
    QPoint to = f.topLeft();
    // Example: with the area's right edge at 1919 and a frame 500 wide, x becomes 1420, but never
    // less than the area's left edge.
    if (f.right() > area.right())
        to.setX(qMax(area.left(), area.right() - f.width() + 1));
    if (f.bottom() > area.bottom())
        to.setY(qMax(area.top(), area.bottom() - f.height() + 1));
    if (to != f.topLeft())
        move(to);
}

bool w_imagen::onTop() const
{
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void w_imagen::putOnTop(bool above)
{
    Qt::WindowFlags f = windowFlags();
    f.setFlag(Qt::WindowStaysOnTopHint, above);
    // The flags are touched only when the stacking actually changes.
    if (f != windowFlags()) {
        // Tell the window system without re-creating the window, so that it
        // neither flickers nor loses its place.
        overrideWindowFlags(f);
        if (QWindow *w = windowHandle())
            w->setFlags(f);
    }
    // The flag is updated even while no picture shows, but the window stays hidden.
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
    // Only Left or Right with no modifiers other than the keypad cycle the kinds. Example: with
    // three kinds, Left from index 0 gives (0+2)%3 = 2.
    if (m_st.mameIsCurrent && !m_kinds.isEmpty() && (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right)
        && !(e->modifiers() & ~Qt::KeypadModifier)) {
        const int count = int(m_kinds.size());
        const int i = (m_shown + (e->key() == Qt::Key_Right ? 1 : count - 1)) % count;
        m_wanted = m_kinds[i];
        showKind(i);
        e->accept();
        return;
    }
    // Any other key sends the focus back to its target, and the key itself is consumed rather than
    // passed on.
    if (m_focusTarget) {
        QWidget *topWindow = m_focusTarget->window();
        topWindow->activateWindow();
        m_focusTarget->setFocus(Qt::OtherFocusReason);
    }
    e->accept();
}

void w_imagen::changeEvent(QEvent *e)
{
    // Saved each time the window loses activation, so a move is kept even if the window is never
    // closed.
    if (e->type() == QEvent::ActivationChange && !isActiveWindow())
        saveIfOnScreen();
    QWidget::changeEvent(e);
}

void w_imagen::closeEvent(QCloseEvent *e)
{
    // Tells the next window to apply the stacking order again on its first picture.
    m_st.iRecolocarImagen = 1;
    saveIfOnScreen();
    QWidget::closeEvent(e);
}
