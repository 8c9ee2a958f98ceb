#pragma once

#include "AuditVerdicts.h"
#include "CatalogueLocks.h"
#include "Favourites.h"
#include "GameCatalogue.h"
#include "MachineDataFolders.h"
#include "MachineDetails.h"
#include "MachineRoms.h"
#include "MachineTraits.h"
#include "PlayTotals.h"
#include "SavedSearches.h"
#include "tEmulador.h"
#include "tGrupo.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class ClonesIndex;

// The whole working state of the program: the three tables, the state that
// is kept in the settings, and the constants set at start-up. One instance
// is owned by the application and handed to whoever needs it.
class AppState
{
public:
    static constexpr int kMaxGroups = 100;
    static constexpr int kMaxEmulators = 100;

    AppState();

    // Constants set at start-up.
    QString sTitulo = QStringLiteral("The Tarvel 1.12");
    QString sSeparador = QStringLiteral("~");
    QString sRutaInicial;                      // the start directory, absolute
    QString sLanzador = QStringLiteral("mlnch.sh");
    QString sCrLf = QStringLiteral("\r\n");
    qint32 lMaxJuegos = GameCatalogue::kMaxClassic;      // lists in the classic layout
    qint32 maxGamesCurrentMame = GameCatalogue::kMaxGames; // lists of a current MAME
    qint32 lMaxGrupos = kMaxGroups;

    // Tables (index 0 unused everywhere).
    GameCatalogue games;
    std::array<tGrupo, kMaxGroups + 1> groups{};
    std::array<tEmulador, kMaxEmulators + 1> emulators{};
    // Records of games that a list's limit left out of the catalogue, with
    // what the user kept about them: never shown, saved after the catalogue,
    // and taken back by the import that lists their game again.
    std::vector<tJuego> parked;
    // Catalogue files on disk that the load could not read, with the
    // system's reason: what they hold was never in memory, so no save
    // writes over them.
    QHash<QString, QString> unread;
    // Catalogue files that this run reads and writes in their fallback place
    // (CatalogueFallback) instead of where the settings name them: the
    // chosen file, resolved, with the fallback file and the reason. Never
    // stored: the next start looks again.
    struct FallbackFile {
        QString file, reason;
    };
    QHash<QString, FallbackFile> fallbacks;
    // Catalogue files whose fallback or lock was already told in this run.
    QSet<QString> warnedKeys;
    // The catalogue files this run writes, held against other copies.
    CatalogueLocks locks;

    // State kept in the settings store.
    qint32 iLenguaje = 0;
    qint32 lGrupoEnCurso = 0;
    qint32 lGruposCantidad = 0;
    qint32 lJuegoActual = 1;
    qint32 MostrarImagen = 1;
    qint32 SiempreVisible = 1;
    qint32 lVisualizarLista = 0;
    qint32 lBuscarAlComenzar = 1;
    qint32 lEmuladorEnCurso = 1;
    QString sRutaDatos;
    QString sRutaTempZIP = QStringLiteral("roms");
    QString sArchivoDataJuegos = QStringLiteral("tarvelg.dat");
    QString sArchivoDataGrupos = QStringLiteral("tarvelp.dat");

    // Dialog results and flags.
    qint32 lResultadoDialogo = 0;
    qint16 iResetGrupos = 0;
    qint16 iResetVecesJugadas = 0;
    qint16 iRefrescarROMS = 0;
    QString sDirElegido;
    qint16 iOcupado = 0;
    qint16 iRecolocarImagen = 0;

    // True when the list file was written by a current MAME (wide columns):
    // the command line then speaks that MAME's options. Kept in memory only.
    bool mameIsCurrent = false;
    // The version that MAME reports of itself ("0.251"), once it answered;
    // shown beside its name in that layout. Kept in memory only.
    QString mameVersionFound;
    // The user's MAME's own folders (its mame.ini), used beside a current
    // MAME where the profile still holds the start values (MameFolders):
    // the ROM folders in MAME's order and the snapshot folder; empty
    // otherwise. Kept in memory only.
    QStringList mameRomFolders;
    QString mameSnapshotFolder;
    // Where that mame.ini is looked for (MAME's inipath); empty: MAME's own.
    QStringList mameIniPath;
    // The user's own folders of the machines' texts and pictures, searched
    // before MAME's (settings section [MachineData]).
    MachineDataFolders dataFolders;
    // What that MAME says about its machines (year, maker, status, kind);
    // empty with classic lists or when MAME could not tell.
    MachineDetails details;
    // How its machines are played (players, controls, screen), beside the
    // details; and the genres of the user's catver.ini by short name.
    MachineTraits traits;
    // The files its machines need (the ROM audit's data); read from its
    // file only when an audit asks for it.
    MachineRoms roms;
    // The verdicts of the last audit from the window (lists of a current MAME only).
    AuditVerdicts verdicts;
    QHash<QString, QString> categories;
    // The games marked as favourites (lists of a current MAME only).
    Favourites favourites;
    // The searches saved under a name, and what the play history says of
    // each game (both with lists of a current MAME only).
    SavedSearches savedSearches;
    PlayTotals playTotals;

    // Start-of-run values that precede the settings (profile defaults too).
    void setDefaults();

    tEmulador &emu() { return emulators[1]; }
    const tEmulador &emu() const { return emulators[1]; }
    qint32 count() const { return emulators[1].lCantidad; }

    // Resolve a path that may be relative against the start directory.
    QString resolve(const QString &path) const;

    // Catalogue index of the first record whose short name is ident (a final
    // ".zip" in any case is dropped and the rest lower-cased), or 0.
    qint32 GetPosOfROM(const QString &sIdent) const;
    // Gives every clone of a parent the presence value; returns how many.
    // Operations that mark many parents pass an index built once for them.
    qint32 SetClonesExisteEnDiscoDuro(const QString &sROMPRINCIPAL, qint16 iValor,
                                      const ClonesIndex *index = nullptr);
    // The stored 40-character name of a group, or "" (also when the table
    // holds one group or less). The last matching row wins.
    QString NombreDeGrupo(qint16 idGrupo) const;
};
