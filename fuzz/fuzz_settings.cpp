// Feeds arbitrary bytes as the settings file to the settings store and the
// window placement read; then checks that what the store writes reads back
// to the same file. A group spelt "general" in any case is the one thing
// the reader renames ("[%General]"): that file is checked one round later.
#include "AppState.h"
#include "MemoryFile.h"
#include "SettingsStore.h"

#include <QRect>

#include <cstdlib>

namespace {

QByteArray vuelta(MemoryFile &archivo, const QByteArray &texto)
{
    archivo.pon(texto.constData(), size_t(texto.size()));
    SettingsStore s(archivo.ruta());
    if (s.roto()) // what the store writes is always a settings file
        std::abort();
    return s.texto();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static MemoryFile entrada("Tarvel.ini"), ida("Tarvel.ini.1"), vuelta2("Tarvel.ini.2");
    static AppState st; // a fresh one costs more than a run: the start values are put back
    st.ponDefectos();
    st.lGruposCantidad = 0;
    st.lEmuladorEnCurso = 1;
    entrada.pon(data, size);
    QByteArray texto;
    {
        SettingsStore s(entrada.ruta());
        s.datos_lee(st);
        QRect g(10, 20, 300, 200);
        s.RestauraVentana(QStringLiteral("w_mame"), g);
        if (s.roto())
            return 0;
        texto = s.texto();
    }
    const QByteArray segunda = vuelta(ida, texto);
    if (segunda == texto)
        return 0;
    if (!texto.contains("[%General]") || vuelta(vuelta2, segunda) != segunda)
        std::abort();
    return 0;
}
