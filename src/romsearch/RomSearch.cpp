#include "RomSearch.h"

#include "AppState.h"
#include "ClonesIndex.h"
#include "CurrentMameSearch.h"
#include "Messenger.h"
#include "PathHelpers.h"
#include "ProgressSink.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A catalogue index written in decimal, for comparing as text (12 before 5).
std::string indexAsText(int i)
{
    return std::to_string(i);
}

} // namespace

RomSearch::RomSearch(AppState &st, Messenger &msg, ProgressSink &progress)
    : m_st(st), m_msg(msg), m_progress(progress)
{
}

RomSearch::~RomSearch() = default;

QString RomSearch::directoriesText(qint32 iLenguaje)
{
    if (iLenguaje == 0)
        return QStringLiteral("Searching ROMS stored in directories");
    if (iLenguaje == 1)
        return QStringLiteral("Buscando ROMS en directorios");
    if (iLenguaje == 2)
        return QStringLiteral("Guetando ROMS en direutorios");
    return QString();
}

QString RomSearch::zipsText(qint32 iLenguaje, const QString &sRutaZIPS)
{
    if (iLenguaje == 0)
        return QStringLiteral("Searching ROMS ZIPped stored in '") + sRutaZIPS + QLatin1Char('\'');
    if (iLenguaje == 1)
        return QStringLiteral("Buscando ROMS en ficheros ZIP en el directorio '") + sRutaZIPS
               + QLatin1Char('\'');
    if (iLenguaje == 2)
        return QStringLiteral("Guetando ROMS en ficheros ZIP nel direutoriu '") + sRutaZIPS + QLatin1Char('\'');
    return QString();
}

QString RomSearch::directory(const QString &path) const
{
    // Relative paths, the empty one included, stand for places in the start directory.
    const QString r = m_st.resolve(path);
    return r.isEmpty() ? m_st.sRutaInicial : r;
}

const DirListing *RomSearch::listing(const QString &dir)
{
    const QString key = PathHelpers::fullPath(dir);
    auto it = m_listings.find(key);
    if (it == m_listings.end()) {
        DirListing l;
        it = m_listings.insert(key, l.read(dir) ? std::optional(std::move(l)) : std::nullopt);
    }
    return it->has_value() ? &**it : nullptr;
}

void RomSearch::markParent(int p, qint16 v)
{
    tEmulador &emu = m_st.emu();
    m_st.games[p].iExiste = v;
    ++m_setsFound;
    emu.lEncontrados += 1;
    emu.lEncontrados += m_st.SetClonesExisteEnDiscoDuro(m_st.games[p].sIdent, v, m_clones.get());
}

void RomSearch::markOwnClone(int c, qint16 v)
{
    // Counted with the rest at the end of the search (its parent, found
    // later, marks it again).
    m_st.games[c].iExiste = v;
    ++m_setsFound;
}

void RomSearch::searchSubdirectories(const QStringList &subdirs)
{
    // The order does not matter here: every directory found marks with 1.
    for (const QString &name : subdirs) {
        const int p = m_st.GetPosOfROM(PathHelpers::NombreDeRuta(name).toLower());
        // A parent is counted once, however many directories name it (two
        // names that differ only in case can stand side by side here).
        if (p > 0 && !m_st.games[p].isClone() && m_st.games[p].iExiste == 0)
            markParent(p, 1);
        else if (p > 0 && m_st.mameIsCurrent && m_st.games[p].iExiste == 0)
            markOwnClone(p, 1);
        m_progress.pump();
    }
    m_progress.pumpNow();
}

void RomSearch::searchZips(const QString &fullPath, const QStringList &files, qint16 v,
                          SearchLog &log)
{
    // Only zip files get a line, in the listing's name order.
    QStringList zips;
    for (const QString &f : files)
        if (f.size() >= 3 && f.endsWith(QLatin1String("zip"), Qt::CaseInsensitive))
            zips.append(f);
    DirListing::sort(zips);

    tEmulador &emu = m_st.emu();
    QStringList lines{log.directoryHeading(fullPath)};
    lines.reserve(zips.size() + 1);
    for (const QString &f : zips) {
        const int p = m_st.GetPosOfROM(f);
        if (p == 0) {
            lines << log.lineInvalid(f);
        } else if (m_st.games[p].isClone() && !m_st.mameIsCurrent) {
            lines << log.lineClone(f, m_st.games[p].sClonDe);
        } else if (m_st.games[p].isClone()) {
            // Today's MAME plays a clone from a set of its own (split or
            // non-merged), with or without its parent beside it.
            if (m_st.games[p].iExiste == 0) {
                emu.lArchivos += 1;
                markOwnClone(p, v);
                lines << log.lineAdded(f);
            } else {
                lines << log.lineNotAdded(f);
            }
        } else if (m_st.games[p].iExiste == 0) {
            emu.lArchivos += 1;
            markParent(p, v);
            lines << log.lineAdded(f);
        } else {
            lines << log.lineNotAdded(f);
        }
        m_progress.pump();
    }
    m_progress.pumpNow();
    log.append(lines);
}

void RomSearch::mame_BuscaROMS()
{
    tEmulador &emu = m_st.emu();
    const qint32 count = qBound(0, emu.lCantidad, GameCatalogue::kMaxGames);

    SearchLog log(m_st, m_msg);
    log.create();
    if (!m_note.isEmpty())
        log.append({m_note});

    emu.lEncontrados = 0;
    emu.lArchivos = 0;
    m_setsFound = 0;
    m_progress.setInfo(directoriesText(m_st.iLenguaje));
    m_progress.setN1(QString());
    m_progress.setN2(QStringLiteral("0"));
    m_progress.pump();
    m_progress.pumpNow();

    for (int i = 1; i <= count; ++i) {
        m_st.games[i].iExiste = 0;
        m_st.games[i].iTieneFoto = 0;
    }
    // The parents and clones do not change during the search.
    m_clones = std::make_unique<ClonesIndex>(m_st);
    m_listings.clear();

    // A directory that cannot be listed is skipped; the search goes on.
    const QString initial = m_st.sRutaInicial;
    if (const DirListing *l = listing(initial)) {
        searchSubdirectories(l->subdirectories);
        searchZips(PathHelpers::fullPath(initial), l->files, 1, log);
    }

    m_searched = QStringList{PathHelpers::fullPath(initial)};
    if (!m_st.mameRomFolders.isEmpty()) {
        // The user's MAME's own ROM folders, in its order.
        for (const QString &dir : std::as_const(m_st.mameRomFolders)) {
            const QString completa = PathHelpers::fullPath(dir);
            if (m_searched.contains(completa))
                continue;
            m_searched << completa;
            if (const DirListing *l = listing(dir)) {
                searchSubdirectories(l->subdirectories);
                searchZips(completa, l->files, 1, log);
            }
        }
    } else {
        const QString roms = directory(emu.sRutaROMS);
        const QString fullRoms = PathHelpers::fullPath(roms);
        m_searched << fullRoms;
        if (const DirListing *l = listing(roms)) {
            searchSubdirectories(l->subdirectories);
            searchZips(fullRoms, l->files, 1, log);
        }

        const QString zips = directory(emu.sRutaZIPS);
        const QString fullZips = PathHelpers::fullPath(zips);
        if (fullZips != fullRoms) {
            m_searched << fullZips;
            if (const DirListing *l = listing(zips)) {
                m_progress.setInfo(zipsText(m_st.iLenguaje, emu.sRutaZIPS));
                m_progress.pumpNow();
                searchZips(fullZips, l->files, 2, log);
            }
        }
    }

    log.append(CurrentMameSearch::markWithoutRoms(m_st, log));
    if (m_st.mameIsCurrent) {
        // Clones may have been found on their own and again with their parent.
        emu.lEncontrados = 0;
        for (int i = 1; i <= count; ++i)
            emu.lEncontrados += m_st.games[i].iExiste != 0 ? 1 : 0;
    }

    // Parent sets that were not found.
    QStringList missingCount;
    for (int i = 1; i <= count; ++i) {
        const tJuego &j = m_st.games[i];
        if (!j.isClone() && j.iExiste == 0)
            missingCount << SearchLog::lineMissing(j.sIdent, j.sNombre);
    }
    log.append(log.missingSection(missingCount, qint32(missingCount.size())));

    if (scanSnapshots(log))
        writeSnapshots(log);

    m_logPath = log.path();
    m_clones.reset();
    m_listings.clear();
}

bool RomSearch::scanSnapshots(SearchLog &log)
{
    const tEmulador &emu = m_st.emu();
    const bool mameFolder = !m_st.mameSnapshotFolder.isEmpty();
    log.append(log.snapshotsHeading(mameFolder ? m_st.mameSnapshotFolder : emu.sRutaPICS));
    const QString pics = mameFolder ? m_st.mameSnapshotFolder : directory(emu.sRutaPICS);
    const DirListing *l = listing(pics);
    if (!l)
        return false;
    // Marking needs no order; the pictures of no game are listed in name order.
    QStringList loose;
    for (const QString &f : l->files) {
        // Names too short to carry an extension match no game.
        const int p = f.size() < 4 ? 0 : m_st.GetPosOfROM(f.left(f.size() - 4).toLower());
        if (p > 0)
            m_st.games[p].iTieneFoto = -1;
        else
            loose << f;
        m_progress.pump();
    }
    m_progress.pumpNow();
    if (m_st.mameIsCurrent)
        CurrentMameSearch::snapshotsInFolders(m_st, pics, l->subdirectories, m_progress);
    DirListing::sort(loose);
    for (QString &f : loose)
        f = SearchLog::lineOrphanSnapshot(f);
    log.append(loose);
    return true;
}

void RomSearch::writeSnapshots(SearchLog &log)
{
    const qint32 count = qBound(0, m_st.emu().lCantidad, GameCatalogue::kMaxGames);
    // Parents by full name without regard to case; equal names keep the
    // order of their indexes compared as text (12 before 5).
    struct Entry {
        int i;
        const QString *name;
        // An ASCII name lower-cased: compared byte by byte, to the same result
        // as Qt's case-insensitive comparison; empty for other names.
        QByteArray key;
        const QList<int> *clones;
    };
    std::vector<Entry> parents;
    parents.reserve(size_t(count));
    for (int i = 1; i <= count; ++i) {
        const tJuego &j = m_st.games[i];
        if (j.isClone())
            continue;
        QByteArray key(j.sNombre.size(), Qt::Uninitialized);
        char *d = key.data();
        for (QChar c : j.sNombre) {
            const char16_t u = c.unicode();
            if (u >= 0x80) {
                key.clear();
                break;
            }
            *d++ = char(char16_t(u - u'A') < 26 ? u + 32 : u);
        }
        // The clone index files every parent under the empty name.
        static const QList<int> none;
        parents.push_back({i, &j.sNombre, key, j.sIdent.isEmpty() ? &none : &m_clones->clonesOf(j.sIdent)});
    }
    std::sort(parents.begin(), parents.end(), [](const Entry &a, const Entry &b) {
        const bool isAsciiText = (!a.key.isEmpty() || a.name->isEmpty()) && (!b.key.isEmpty() || b.name->isEmpty());
        const int c = isAsciiText ? a.key.compare(b.key) : QString::compare(*a.name, *b.name, Qt::CaseInsensitive);
        if (c != 0)
            return c < 0;
        return indexAsText(a.i) < indexAsText(b.i);
    });

    QStringList lines;
    for (int section = 4; section <= 5; ++section) {
        lines << log.sectionHeading(section);
        const auto qualifies = [section](const tJuego &j) {
            return section == 4 ? j.iTieneFoto != 0 : j.iTieneFoto == 0;
        };
        for (const Entry &e : parents) {
            const tJuego &p = m_st.games[e.i];
            if (qualifies(p))
                lines << SearchLog::lineParent(p.sIdent, p.sNombre);
            for (int c : *e.clones) {
                const tJuego &j = m_st.games[c];
                if (qualifies(j))
                    lines << log.lineCloneOf(j.sIdent, j.sNombre, p.sIdent, p.sNombre);
            }
        }
    }
    log.append(lines);
}
