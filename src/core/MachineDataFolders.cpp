/*
 * Holds one trimmed folder path per entry, in the order of kKeys, and moves the paths to and from
 * the settings store. Every entry uses the same section and its own key. read() replaces each
 * entry with what LeeDato gives for that key, trimmed.
 */
#include "MachineDataFolders.h"

#include "SettingsStore.h"

namespace {
// The texts' files, then MAME's own names of the artwork folders.
constexpr const char *kKeys[MachineDataFolders::kEntries] = {
    "history",  "mameinfo", "command",  "snapshot", "titles",   "flyers",   "cabinets",
    "cpanels",  "marquees", "pcbs",     "ends",     "artpreview", "howto",  "select",
    "versus",   "bosses",   "scores",   "gameover", "logos",    "covers"};
} // namespace

QString MachineDataFolders::settingsKey(int entry)
{
    // An entry out of range gives an empty key.
    return entry >= 0 && entry < kEntries ? QString::fromLatin1(kKeys[entry]) : QString();
}

QString MachineDataFolders::section()
{
    return QStringLiteral("MachineData");
}

QString MachineDataFolders::folder(int entry) const
{
    return entry >= 0 && entry < kEntries ? m_folders[size_t(entry)] : QString();
}

void MachineDataFolders::setFolder(int entry, const QString &folder)
{
    if (entry >= 0 && entry < kEntries)
        m_folders[size_t(entry)] = folder.trimmed();
}

void MachineDataFolders::read(SettingsStore &settings)
{
    for (int e = 0; e < kEntries; ++e) {
        QString value;
        settings.LeeDato(section(), settingsKey(e), value);
        m_folders[size_t(e)] = value.trimmed();
    }
}

void MachineDataFolders::write(SettingsStore &settings) const
{
    for (int e = 0; e < kEntries; ++e) {
        QString stored;
        // An entry is written when it is set, or when a non-empty value was stored (LeeDato
        // returned 1), so clearing it overwrites the stored value with an empty one. An entry that
        // was never set and never stored gets no key.
        const bool wasStored = settings.LeeDato(section(), settingsKey(e), stored) == 1;
        if (!m_folders[size_t(e)].isEmpty() || (wasStored && !stored.isEmpty()))
            settings.GrabaDato(section(), settingsKey(e), m_folders[size_t(e)]);
    }
}
