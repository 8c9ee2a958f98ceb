// Feeds arbitrary bytes to the catalogue load: the part before a line
// "=== groups ===" is the game catalogue file, the rest the group file. Then
// checks that what the save would write reads back to the same lines.
#include "AppState.h"
#include "CatalogueFiles.h"
#include "CatalogueMessages.h"
#include "MemoryFile.h"
#include "ProgressSink.h"
#include "Quiet.h"

#include <cstdlib>

namespace {

QByteArray lines(const AppState &st, int to)
{
    QByteArray b;
    for (int i = 1; i <= to; ++i)
        b += CatalogueFiles::gameLine(st.games[i]).toUtf8() + "\r\n";
    return b;
}

void load(AppState &st, const MemoryFile &games, const MemoryFile &groups)
{
    st.sArchivoDataJuegos = games.path();
    st.sArchivoDataGrupos = groups.path();
    st.emu().lCantidad = GameCatalogue::kMaxGames;
    Quiet msg;
    NullProgress prog;
    CatalogueFiles(st, msg, prog, &CatalogueMessages::text).CargaCatalogo();
}


// The records and groups that a load wrote, put back as a fresh state has
// them: a fresh state for every run costs more than the run.
void clean(AppState &st)
{
    for (int i = 1; i <= st.count(); ++i)
        st.games.assign(i, tJuego{});
    for (int g = 1; g <= st.lGruposCantidad; ++g)
        st.groups[size_t(g)] = tGrupo{};
    st.parked.clear();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static MemoryFile games("tarvelg.dat"), groups("tarvelp.dat");
    static AppState st, other;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const QByteArray separator = "\n=== groups ===\n";
    const qsizetype cutPoint = bytes.indexOf(separator);
    const QByteArray first = cutPoint < 0 ? bytes : bytes.left(cutPoint);
    const QByteArray second = cutPoint < 0 ? QByteArray() : bytes.mid(cutPoint + separator.size());
    games.setContents(first.constData(), size_t(first.size()));
    groups.setContents(second.constData(), size_t(second.size()));
    load(st, games, groups);
    if (st.count() < 0 || st.count() > GameCatalogue::kMaxGames || st.lGruposCantidad < 0
        || st.lGruposCantidad > AppState::kMaxGroups)
        std::abort();

    // Written once, a catalogue reads back to what it wrote. Records are
    // independent of each other: the first few show it, and a written record
    // is far longer than most lines that the fuzzer makes. The groups were
    // read once already: an empty group file this time.
    static MemoryFile noGroups("empty");
    const int seen = qMin(st.count(), 8);
    const QByteArray writtenLines = lines(st, seen);
    games.setContents(writtenLines.constData(), size_t(writtenLines.size()));
    load(other, games, noGroups);
    // A file that starts with a byte-order mark is read without it: a first
    // short name that starts with U+FEFF cannot come back from a file.
    const bool mark = writtenLines.startsWith("\xEF\xBB\xBF");
    if (other.count() != seen || (!mark && lines(other, seen) != writtenLines))
        std::abort();
    clean(st);
    clean(other);
    return 0;
}
