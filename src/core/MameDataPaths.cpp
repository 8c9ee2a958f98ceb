/*
 * Maps each artwork kind, by its integer value, to an ini key, an alternative key and MAME's
 * default folder names, so kKinds must follow ArtworkKind's order. folders() builds a search list:
 * the user's folder first, then the ini's folders for the key (or for the alternative key, or the
 * defaults), then the default names again. Each folder is resolved against the start directory,
 * cleaned, and added only once. firstFile() then walks such a list in order.
 */
#include "MameDataPaths.h"

#include "MameIni.h"

#include <QDir>
#include <QFileInfo>

namespace {

struct KindPaths
{
    const char *key;
    const char *otherKey;
    const char *defaults; // MAME's own, ";"-separated
};

// MAME's ui.ini keys and defaults (snapshot_directory is mame.ini's).
constexpr KindPaths kKinds[kArtworkKinds] = {
    {"snapshot_directory", "", "snap"},
    {"titles_directory", "", "titles"},
    {"flyers_directory", "", "flyers"},
    {"cabinets_directory", "", "cabinets;cabdevs"},
    {"cpanels_directory", "cpanel_directory", "cpanel"},
    {"marquees_directory", "", "marquees"},
    {"pcbs_directory", "", "pcb"},
    {"ends_directory", "", "ends"},
    {"artpreview_directory", "", "artwork preview;artpreview"},
    {"howto_directory", "", "howto"},
    {"select_directory", "", "select"},
    {"versus_directory", "", "versus"},
    {"bosses_directory", "", "bosses"},
    {"scores_directory", "", "scores"},
    {"gameover_directory", "", "gameover"},
    {"logos_directory", "", "logo"},
    {"covers_directory", "", "covers"},
};

// Relative names are taken from base; cleanPath gives each folder a single spelling, so contains()
// also catches repeats written differently, such as "snap/" and "./snap".
void addFolder(QStringList &out, const QDir &base, const QString &folder)
{
    if (folder.isEmpty())
        return;
    const QString abs = QDir::cleanPath(base.absoluteFilePath(folder));
    if (!out.contains(abs))
        out << abs;
}

// The ini's folders for key (or, unset, the defaults), then the start
// directory's folders of the default names.
QStringList folders(const MameIni &ini, const char *key, const char *otherKey, const QString &defaults,
                    const QString &startDir, const QString &userFolder)
{
    const QDir base(startDir);
    QStringList out;
    addFolder(out, base, userFolder);
    QStringList set;
    // A key that is present but empty gives no ini folders here rather than the defaults; the
    // default names are still added below.
    if (ini.contains(QLatin1String(key)))
        set = ini.paths(QLatin1String(key));
    else if (*otherKey && ini.contains(QLatin1String(otherKey)))
        set = ini.paths(QLatin1String(otherKey));
    else
        set = defaults.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &f : std::as_const(set))
        addFolder(out, base, f);
    // The default names always come last. For example, with "snapshot_directory /data/snap" and
    // start directory "/opt/app", the list is "/data/snap" then "/opt/app/snap".
    for (const QString &f : defaults.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        addFolder(out, base, f);
    return out;
}

} // namespace

namespace MameDataPaths {

const char *iniKey(ArtworkKind kind)
{
    return kKinds[int(kind)].key;
}

const char *otherIniKey(ArtworkKind kind)
{
    return kKinds[int(kind)].otherKey;
}

QStringList defaultFolders(ArtworkKind kind)
{
    return QString::fromLatin1(kKinds[int(kind)].defaults).split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

QStringList artworkFolders(const MameIni &ini, ArtworkKind kind, const QString &startDir,
                           const QString &userFolder)
{
    const KindPaths &k = kKinds[int(kind)];
    return folders(ini, k.key, k.otherKey, QString::fromLatin1(k.defaults), startDir, userFolder);
}

QStringList textFolders(const MameIni &ini, const QString &startDir)
{
    // The "." entry adds the start directory itself, after "history" and "dats", unless it is
    // already listed.
    return folders(ini, "historypath", "", QStringLiteral("history;dats;."), startDir, QString());
}

// The first folder in list order wins; a directory that merely has the file's name is passed over,
// since isFile() is false for it.
QString firstFile(const QStringList &folders, const QString &fileName)
{
    for (const QString &d : folders) {
        const QFileInfo f(QDir(d).filePath(fileName));
        if (f.isFile())
            return f.absoluteFilePath();
    }
    return QString();
}

} // namespace MameDataPaths
