#pragma once

#include "ArtworkFiles.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class AppState;
class SettingsStore;
class QLabel;

// The snapshot window beside the main window: shows the current game's
// picture at its natural size, remembers where the user put it and can be
// kept above the other windows. Closing it destroys it; the main window
// creates it anew the next time a picture is shown.
//
// Beside a current MAME it shows every artwork kind the game has (flyer,
// cabinet, title, ...: ArtworkFiles), Left and Right cycling them, with a
// caption naming the kind; the kind chosen stays for the next game that has
// it. A picture that cannot be shown leaves a note in the caption.
class w_imagen : public QWidget
{
    Q_OBJECT
public:
    // Loading: restores the saved placement and sets the title for the
    // current language.
    w_imagen(AppState &st, SettingsStore &settings, QWidget *parent = nullptr);

    // Finds and shows game n's picture; hides the window when there is none.
    // Does nothing unless MostrarImagen is 1.
    void MuestraImagen(qint32 n);
    // Stacking order from SiempreVisible; shown without taking the focus.
    void PonVisibleImage();
    // 1: above every other window; any other value: normal order. Shown.
    void PonVisibleImageSegun(int modo);
    // Title before a picture is shown: 0 English, 1 Spanish, 2 Asturian.
    void idioma(int iTipo);
    static QString languageTitle(int iTipo); // empty for an unknown language

    // Where a key pressed in this window sends the keyboard focus.
    void setFocusTarget(QWidget *w) { m_focusTarget = w; }
    // The artwork's folders are read again at the next picture.
    void forgetArtworkFolders() { m_artwork.reset(); }

    bool onTop() const;                            // kept above other windows
    QString file() const { return m_file; }   // the picture shown, or empty
    // The artwork kind shown, and the caption's text (beside a current MAME).
    ArtworkKind kind() const;
    QString caption() const;

    QLabel *img_snap = nullptr;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void changeEvent(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    bool loadAndShow(const QString &file, qint32 n);
    bool showImage(const QImage &picture, const QString &file, qint32 n);
    // Beside a current MAME: the kinds of game n, and kind i of them shown.
    void showArtwork(qint32 n);
    void showKind(int i);
    void placeCaption();
    void updateCaption(int lang);
    // The picture's size, made smaller to fit the screen when it does not.
    QSize fitted(const QSize &picture) const;
    // Moves the window back onto the screen where it runs past its edge.
    void keepOnScreen();
    void putOnTop(bool onTop);
    void saveIfOnScreen();

    AppState &m_st;
    SettingsStore &m_settings;
    QPointer<QWidget> m_focusTarget;
    QString m_file;
    // Hidden because the current game has no picture: the stacking
    // operations then leave it hidden rather than show another game's.
    bool m_noPicture = false;

    std::unique_ptr<ArtworkFiles> m_artwork;
    QLabel *m_caption = nullptr;
    qint32 m_game = 0;
    ArtworkKind m_wanted = ArtworkKind::Snapshot;    // the kind the user chose last
    QList<ArtworkKind> m_kinds;                      // the current game's, in cycle order
    QList<ArtworkFiles::Found> m_found;              // their pictures
    int m_shown = -1;                                // index in m_kinds
    QString m_note;                                  // why kind m_shown shows no picture
};
