#pragma once

#include "ArtworkKind.h"

#include <QString>

#include <array>

class SettingsStore;

// The user's own folder for each kind of the machines' texts and pictures
// (history.xml, mameinfo.dat, command.dat, then every artwork kind), set in
// the properties dialog beside a current MAME and searched before the
// folders of MAME's ini. Kept in the settings' section [MachineData], one
// key per kind; a kind the user never set has no key.
class MachineDataFolders
{
public:
    static constexpr int kTexts = 3; // in MachineTextIndex::Source's order
    static constexpr int kEntries = kTexts + kArtworkKinds;
    static constexpr int entry(ArtworkKind kind) { return kTexts + int(kind); }
    static bool isText(int entry) { return entry >= 0 && entry < kTexts; }
    static ArtworkKind kind(int entry) { return ArtworkKind(entry - kTexts); }
    // The settings key of an entry ("history", "flyers", ...).
    static QString settingsKey(int entry);
    static QString section();

    QString folder(int entry) const;
    void setFolder(int entry, const QString &folder);
    bool operator==(const MachineDataFolders &) const = default;

    void read(SettingsStore &settings);
    // Writes the entries that are set, and empties the keys of those that
    // were stored and are cleared; nothing else.
    void write(SettingsStore &settings) const;

private:
    std::array<QString, kEntries> m_folders;
};
