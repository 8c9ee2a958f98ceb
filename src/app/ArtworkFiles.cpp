/*
 * Finds a game's pictures of one artwork kind, as loose image files in the kind's folders and as
 * entries of zips beside or inside those folders, trying the game's own name before its parent's.
 * reload fills the folder list of each kind from the user's ini, and find sees no folder until it
 * has run. Opened zips are cached by path in m_zips and opened again when the file's size or time
 * of change differs. read goes through the same cache, so a picture whose zip changed is read from
 * the new directory.
 */
#include "ArtworkFiles.h"

#include "AppState.h"
#include "MachineDataLookup.h"
#include "MameIni.h"
#include "SnapshotFiles.h"
#include "ZipDirectory.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

struct ArtworkFiles::OpenZip
{
    std::unique_ptr<ZipDirectory> zip;
    qint64 size = -1;
    QDateTime modified;
};

namespace {
constexpr const char *kExtensions[] = {".png", ".jpg", ".jpeg", ".bmp", ".gif"};

// Keeps a name joined to a folder from reaching outside it: separators and the names . and .. are
// refused.
bool bareName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && name != QLatin1String(".") && name != QLatin1String("..");
}
} // namespace

ArtworkFiles::ArtworkFiles(const AppState &st) : m_st(st)
{
}

ArtworkFiles::~ArtworkFiles() = default;

void ArtworkFiles::reload()
{
    const MameIni ini = MachineDataLookup::userIni(m_st);
    for (int k = 0; k < kArtworkKinds; ++k)
        m_folders[k] = MachineDataLookup::folders(m_st, ini, m_st.dataFolders,
                                                  MachineDataFolders::entry(ArtworkKind(k)));
}

ZipDirectory *ArtworkFiles::zip(const QString &path)
{
    const QFileInfo fi(path);
    if (!fi.isFile()) {
        // A path that is no longer a file drops its cached directory, so a zip that comes back is
        // opened afresh.
        m_zips.remove(path);
        return nullptr;
    }
    std::shared_ptr<OpenZip> &z = m_zips[path];
    if (!z || z->size != fi.size() || z->modified != fi.lastModified()) {
        z = std::make_shared<OpenZip>();
        z->zip = std::make_unique<ZipDirectory>(path);
        z->size = fi.size();
        z->modified = fi.lastModified();
    }
    return z->zip.get();
}

ArtworkFiles::Found ArtworkFiles::find(ArtworkKind kind, qint32 n)
{
    if (n < 1 || n > m_st.count())
        return {};
    const tJuego &j = m_st.games[n];
    Found found = find(kind, j.sIdent, j.isClone() ? j.sClonDe : QString());
    if (kind == ArtworkKind::Snapshot) {
        // The snapshot window's own files come first, as they always did.
        QList<Picture> own;
        for (const QString &f : SnapshotFiles::candidates(m_st, n))
            own.append({f, QString()});
        // Found loose files already among the window's own are dropped, while zip entries are
        // always kept.
        for (const Picture &p : std::as_const(found.pictures))
            if (!p.entry.isEmpty() || !own.contains(p))
                own.append(p);
        found.pictures = own;
    }
    return found;
}

ArtworkFiles::Found ArtworkFiles::find(ArtworkKind kind, const QString &name, const QString &parent)
{
    Found found;
    const QStringList &folders = m_folders[int(kind)];
    QStringList zipsSeen;
    for (const QString &who : {name, parent}) {
        if (!bareName(who))
            continue;
        for (const QString &folder : folders) {
            const QDir dir(folder);
            for (const char *ext : kExtensions) {
                const QString f = dir.filePath(who + QLatin1String(ext));
                if (QFileInfo(f).isFile())
                    found.pictures.append({f, QString()});
            }
            // Two places per folder: for the folder /a/snap, these are /a/snap.zip and
            // /a/snap/snap.zip.
            const QString zips[2] = {QDir::cleanPath(folder) + QStringLiteral(".zip"),
                                     dir.filePath(dir.dirName() + QStringLiteral(".zip"))};
            for (const QString &zp : zips) {
                ZipDirectory *z = zip(zp);
                if (!z)
                    continue;
                if (!z->isOpen()) {
                    // A zip that fails to open is reported once per call, although both the name
                    // and the parent reach it.
                    if (!zipsSeen.contains(zp)) {
                        zipsSeen << zp;
                        found.unreadable.append({zp, z->error()});
                    }
                    continue;
                }
                for (const char *ext : kExtensions)
                    if (z->contains(who + QLatin1String(ext)))
                        found.pictures.append({zp, who + QLatin1String(ext)});
            }
        }
    }
    return found;
}

bool ArtworkFiles::read(const Picture &picture, QByteArray &out, QString *error)
{
    ZipDirectory *z = zip(picture.file);
    // On failure, error gets the zip's reason, or an empty string when the path is not a file.
    if (!z || !z->isOpen() || !z->read(picture.entry, out)) {
        if (error)
            *error = z ? z->error() : QString();
        return false;
    }
    return true;
}
