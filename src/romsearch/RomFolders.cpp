/*
 * Finds a set's files in the ROM folders the way MAME searches them, with caches so that repeated
 * audits read little. setFolders() lists each folder once, marking each name as a directory, an
 * archive or both. findFile() and findDisk() look names up in that listing. They then read a set
 * directory's file list (once per listing), a loose file's CRC (kept across listings by size and
 * time) or an archive's central directory (read again only when it changed). Lookups see only what
 * the last setFolders() call listed.
 */
#include "RomFolders.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <zlib.h>

namespace {

// The end of a member's path: "sub/name" ends in "name".
bool endsWithPath(QByteArrayView member, QByteArrayView name)
{
    // Example: "sub/a.rom" ends in "a.rom" preceded by '/', so true; "xa.rom" and "a.rom" itself
    // give false, since whole-name equality is tested separately.
    return member.size() > name.size() && member.endsWith(name) && member[member.size() - name.size() - 1] == '/';
}

QString join(const QString &folder, QByteArrayView set)
{
    return folder + QLatin1Char('/') + QString::fromUtf8(set);
}

} // namespace

RomFolders::RomFolders(const QStringList &folders)
{
    setFolders(folders);
}

void RomFolders::setFolders(const QStringList &folders)
{
    // Listings and set-directory caches are dropped and bad archives forgotten; archive
    // directories and loose-file CRCs stay, checked against size and time when next needed.
    m_folders = folders;
    m_listing.clear();
    m_setFolders.clear();
    m_badArchives.clear();
    for (Archive &a : m_archives)
        a.checked = false; // looked at again when first needed
    for (const QString &path : folders) {
        Folder f;
        f.path = path;
        QDirIterator it(path, QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        while (it.hasNext()) {
            it.next();
            const QFileInfo info = it.fileInfo();
            const QByteArray name = QFile::encodeName(info.fileName());
            // Only a lower-case ".zip" suffix marks an archive, under its name without the suffix
            // ("pacman.zip" under "pacman"); a file named just ".zip" is ignored, and a directory
            // and an archive of one name set both bits.
            if (info.isDir())
                f.sets[name] |= SetDirectory;
            else if (name.endsWith(".zip") && name.size() > 4)
                f.sets[name.chopped(4)] |= SetArchive;
        }
        m_listing.push_back(std::move(f));
    }
}

bool RomFolders::hasSet(QByteArrayView set) const
{
    const QByteArray key = QByteArray::fromRawData(set.data(), set.size());
    for (const Folder &f : m_listing)
        if (f.sets.contains(key))
            return true;
    return false;
}

const RomFolders::SetFolder &RomFolders::setFolder(const QString &path)
{
    // A set directory's file names and sizes are listed once and kept until setFolders clears
    // them.
    auto it = m_setFolders.find(path);
    if (it != m_setFolders.end())
        return it.value();
    SetFolder s;
    QDirIterator dir(path, QDir::Files | QDir::Hidden | QDir::System);
    while (dir.hasNext()) {
        dir.next();
        s.files.insert(QFile::encodeName(dir.fileName()), dir.fileInfo().size());
    }
    return m_setFolders.insert(path, std::move(s)).value();
}

bool RomFolders::looseCrc(const QString &path, quint32 &crc, qint64 &size)
{
    const QFileInfo info(path);
    const QDateTime changed = info.lastModified();
    // A new entry has size -1, which no file's size matches, so a new path is always read; a kept
    // CRC is reused only when size and modification time both match and the time is valid.
    LooseFile &known = m_loose[path];
    if (known.size == info.size() && known.changed == changed && changed.isValid()) {
        crc = known.crc;
        size = known.size;
        return true;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    uLong c = crc32(0L, Z_NULL, 0);
    qint64 total = 0;
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = f.read(buffer.data(), buffer.size());
        // On a read error the kept entry is left as it was.
        if (n < 0)
            return false;
        if (n == 0)
            break;
        c = crc32(c, reinterpret_cast<const Bytef *>(buffer.constData()), uInt(n));
        total += n;
    }
    known = {total, changed, quint32(c)};
    crc = known.crc;
    size = total;
    return true;
}

const RomFolders::Archive *RomFolders::archive(const QString &path)
{
    Archive &a = m_archives[path];
    // checked means an archive is looked at once between setFolders calls; size < 0 or an invalid
    // time forces its directory to be read.
    if (a.checked)
        return &a;
    a.checked = true;
    const QFileInfo info(path);
    const QDateTime changed = info.lastModified();
    if (a.size < 0 || a.size != info.size() || a.changed != changed || !changed.isValid()) {
        // New or changed since it was read: its directory is read again.
        a.size = info.size();
        a.changed = changed;
        a.bad = {path, ZipCentralDirectory::Problem::None, QString()};
        a.ok = ZipCentralDirectory::read(path, a.entries, a.bad.problem, &a.bad.detail);
        a.lowerNames.clear();
        for (const ZipCentralDirectory::Entry &e : a.entries)
            a.lowerNames.push_back(e.name.toLower());
    }
    // A bad archive is recorded each time it is first looked at after setFolders.
    if (!a.ok)
        m_badArchives.insert(path, a.bad);
    return &a;
}

bool RomFolders::findFile(QByteArrayView set, QByteArrayView name, bool hasCrc, quint32 crc, Found &out)
{
    const QByteArray key = QByteArray::fromRawData(set.data(), set.size());
    // Folders are tried in order. Within one folder the set's directory comes before its archive,
    // and a loose file wins as soon as its name is listed and it can be read, whatever its CRC.
    for (const Folder &f : m_listing) {
        const quint8 kind = f.sets.value(key);
        if (!kind)
            continue;
        if (kind & SetDirectory) {
            const QString dir = join(f.path, set);
            const SetFolder &s = setFolder(dir);
            if (s.files.contains(QByteArray::fromRawData(name.data(), name.size()))) {
                qint64 size = 0;
                quint32 c = 0;
                const QString file = dir + QLatin1Char('/') + QString::fromUtf8(name);
                if (looseCrc(file, c, size)) {
                    out = {file, QByteArray(), quint64(size), c};
                    return true;
                }
            }
        }
        if (kind & SetArchive) {
            const QString zip = join(f.path, set) + QStringLiteral(".zip");
            const Archive *a = archive(zip);
            if (!a->ok) {
                if (onBadArchive)
                    onBadArchive(a->bad);
                continue;
            }
            const QByteArray lower = name.toByteArray().toLower();
            const auto pick = [&](bool byCrc, bool byName, bool partial) -> int {
                for (size_t i = 0; i < a->entries.size(); ++i) {
                    if (byCrc && a->entries[i].crc != crc)
                        continue;
                    if (byName && !(partial ? endsWithPath(a->lowerNames[i], lower) : a->lowerNames[i] == lower))
                        continue;
                    return int(i);
                }
                return -1;
            };
            // Five passes, each taking the first entry in directory order that fits: CRC and exact
            // name, CRC and path end, CRC alone, exact name, then name at a path end. Example:
            // seeking "a.rom" with CRC X in an archive holding "b.rom" with CRC X and "a.rom" with
            // another CRC, the third pass picks "b.rom".
            int at = -1;
            if (hasCrc) {
                at = pick(true, true, false);
                if (at < 0)
                    at = pick(true, true, true);
                if (at < 0)
                    at = pick(true, false, false);
            }
            if (at < 0)
                at = pick(false, true, false);
            if (at < 0)
                at = pick(false, true, true);
            if (at >= 0) {
                const ZipCentralDirectory::Entry &e = a->entries[size_t(at)];
                out = {zip, e.name, e.size, e.crc};
                return true;
            }
        }
    }
    return false;
}

bool RomFolders::findDisk(QByteArrayView set, QByteArrayView name, QString &path, ChdHeader &header,
                          ChdHeader::Problem &problem)
{
    const QByteArray key = QByteArray::fromRawData(set.data(), set.size());
    const QByteArray file = name.toByteArray() + ".chd";
    for (const Folder &f : m_listing) {
        // Disk images are looked for only in set directories, never in archives.
        if (!(f.sets.value(key) & SetDirectory))
            continue;
        const QString dir = join(f.path, set);
        if (!setFolder(dir).files.contains(file))
            continue;
        path = dir + QLatin1Char('/') + QString::fromUtf8(file);
        // Returns true once the file is listed, even when its header cannot be read; the caller
        // inspects problem.
        problem = ChdHeader::read(path, header);
        return true;
    }
    return false;
}
