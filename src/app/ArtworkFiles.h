#pragma once

#include "ArtworkKind.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class AppState;
class ZipDirectory;

// The pictures of a game of each artwork kind, beside a current MAME: in
// the kind's folders (MameDataPaths) as <name>.png (or .jpg, .jpeg, .bmp,
// .gif), and in the zips of those folders, "<folder>.zip" beside it as MAME
// reads them and "<folder>/<folder's name>.zip"; the game's own short name
// first, then its parent's. A zip's directory is read once and kept while
// the file stays the same; its pictures are read when asked for.
class ArtworkFiles
{
public:
    struct Picture
    {
        QString file;  // a picture file, or the zip holding it
        QString entry; // the picture's name in the zip; empty for a file
        bool operator==(const Picture &) const = default;
    };
    struct Found
    {
        QList<Picture> pictures;
        // Zips of the kind's folders that could not be read, with the reason.
        QList<QPair<QString, QString>> unreadable;
        bool isEmpty() const { return pictures.isEmpty() && unreadable.isEmpty(); }
    };

    explicit ArtworkFiles(const AppState &st);
    ~ArtworkFiles();

    // Reads the folders of every kind again from the user's MAME's ini.
    void reload();
    QStringList folders(ArtworkKind kind) const { return m_folders[int(kind)]; }

    // The pictures of a kind of game n, in the order to try; the snapshots
    // start with the snapshot window's own (SnapshotFiles).
    Found find(ArtworkKind kind, qint32 n);
    Found find(ArtworkKind kind, const QString &name, const QString &parent);
    // The bytes of a picture in a zip; false (reason in error) when they
    // cannot be read.
    bool read(const Picture &picture, QByteArray &out, QString *error = nullptr);

private:
    ZipDirectory *zip(const QString &path);
    struct OpenZip;

    const AppState &m_st;
    QStringList m_folders[kArtworkKinds];
    QHash<QString, std::shared_ptr<OpenZip>> m_zips;
};
