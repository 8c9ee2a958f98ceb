// Feeds arbitrary bytes to the list import: the part before a line
// "=== clones ===" is the full game list, the rest the clone list. The
// import either takes the lists or leaves the catalogue exactly as it was.
#include "AppState.h"
#include "ListImport.h"
#include "MemoryFile.h"
#include "ProgressSink.h"
#include "Quiet.h"

#include <cstdlib>

namespace {

const QByteArray kSeparator = "\n=== clones ===\n";

// The catalogue that each run starts from.
tJuego previous(int i)
{
    const char *const names[] = {"pacman", "puckman", "galaga", "pacman"};
    tJuego j;
    j.sIdent = QString::fromLatin1(names[i - 1]);
    j.sNombre = QStringLiteral("old");
    j.lVecesJugadas = i;
    return j;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static MemoryFile fullList("listfull.txt"), clones("listclones.txt");
    // One state for every run (a fresh one costs more than a run); each run
    // puts back the records it may have touched.
    static AppState st;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype cutPoint = bytes.indexOf(kSeparator);
    const QByteArray first = cutPoint < 0 ? bytes : bytes.left(cutPoint);
    const QByteArray second = cutPoint < 0 ? QByteArray("Name:    Clone of:\n") : bytes.mid(cutPoint + kSeparator.size());
    fullList.setContents(first.constData(), size_t(first.size()));
    clones.setContents(second.constData(), size_t(second.size()));

    for (int i = 1; i <= 4; ++i)
        st.games.assign(i, previous(i));
    st.emu().lCantidad = 4;
    st.parked.clear();
    st.mameIsCurrent = false;
    // An odd first byte sets a small limit, so that the import stops early.
    st.lMaxJuegos = st.maxGamesCurrentMame =
        size > 0 && (data[0] & 1) ? 1 + data[0] % 40 : GameCatalogue::kMaxGames;
    st.emu().sArchivoConROMS = fullList.path();
    st.emu().sArchivoConClones = clones.path();
    Quiet msg;
    NullProgress prog;
    const qint16 r = ListImport(st, msg, prog).mame_ImportaLista();

    const int touchedCount = qMax(4, st.count());
    if (r == 1) {
        // Taken: every game has a short name and is found where it stands or earlier.
        if (st.count() < 1 || st.count() > st.lMaxJuegos)
            std::abort();
        for (int i = 1; i <= st.count(); ++i) {
            const tJuego &j = st.games[i];
            const qint32 p = st.GetPosOfROM(j.sIdent);
            if (j.sIdent.isEmpty()
                || ((p < 1 || p > i) && !j.sIdent.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive)))
                std::abort();
        }
        // Parked: records of the user's whose games found no place.
        for (const tJuego &j : st.parked) {
            const int p = st.games.firstWith(j.sIdent);
            if (!j.holdsUserData() || (p >= 1 && p <= st.count()))
                std::abort();
        }
    } else {
        // Refused: nothing changed.
        if (st.count() != 4)
            std::abort();
        for (int i = 1; i <= 4; ++i)
            if (!(st.games[i] == previous(i)))
                std::abort();
    }
    for (int i = 5; i <= touchedCount; ++i)
        st.games.assign(i, tJuego{});
    return 0;
}
