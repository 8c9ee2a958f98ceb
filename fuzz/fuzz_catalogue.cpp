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

QByteArray lineas(const AppState &st, int hasta)
{
    QByteArray b;
    for (int i = 1; i <= hasta; ++i)
        b += CatalogueFiles::lineaJuego(st.juegos[i]).toUtf8() + "\r\n";
    return b;
}

void carga(AppState &st, const MemoryFile &juegos, const MemoryFile &grupos)
{
    st.sArchivoDataJuegos = juegos.ruta();
    st.sArchivoDataGrupos = grupos.ruta();
    st.emu().lCantidad = GameCatalogue::kMaxJuegos;
    Quiet msg;
    NullProgress prog;
    CatalogueFiles(st, msg, prog, &CatalogueMessages::texto).CargaCatalogo();
}


// The records and groups that a load wrote, put back as a fresh state has
// them: a fresh state for every run costs more than the run.
void limpia(AppState &st)
{
    for (int i = 1; i <= st.cantidad(); ++i)
        st.juegos.assign(i, tJuego{});
    for (int g = 1; g <= st.lGruposCantidad; ++g)
        st.grupos[size_t(g)] = tGrupo{};
    st.parked.clear();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static MemoryFile juegos("tarvelg.dat"), grupos("tarvelp.dat");
    static AppState st, otra;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const QByteArray separador = "\n=== groups ===\n";
    const qsizetype corte = bytes.indexOf(separador);
    const QByteArray primera = corte < 0 ? bytes : bytes.left(corte);
    const QByteArray segunda = corte < 0 ? QByteArray() : bytes.mid(corte + separador.size());
    juegos.pon(primera.constData(), size_t(primera.size()));
    grupos.pon(segunda.constData(), size_t(segunda.size()));
    carga(st, juegos, grupos);
    if (st.cantidad() < 0 || st.cantidad() > GameCatalogue::kMaxJuegos || st.lGruposCantidad < 0
        || st.lGruposCantidad > AppState::kMaxGrupos)
        std::abort();

    // Written once, a catalogue reads back to what it wrote. Records are
    // independent of each other: the first few show it, and a written record
    // is far longer than most lines that the fuzzer makes. The groups were
    // read once already: an empty group file this time.
    static MemoryFile sinGrupos("empty");
    const int vistos = qMin(st.cantidad(), 8);
    const QByteArray escritas = lineas(st, vistos);
    juegos.pon(escritas.constData(), size_t(escritas.size()));
    carga(otra, juegos, sinGrupos);
    // A file that starts with a byte-order mark is read without it: a first
    // short name that starts with U+FEFF cannot come back from a file.
    const bool marca = escritas.startsWith("\xEF\xBB\xBF");
    if (otra.cantidad() != vistos || (!marca && lineas(otra, vistos) != escritas))
        std::abort();
    limpia(st);
    limpia(otra);
    return 0;
}
