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

QByteArray roundTrip(MemoryFile &file, const QByteArray &text)
{
    file.setContents(text.constData(), size_t(text.size()));
    SettingsStore s(file.path());
    if (s.brokenPath()) // what the store writes is always a settings file
        std::abort();
    return s.text();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static MemoryFile entry("Tarvel.ini"), firstFile("Tarvel.ini.1"), secondFile("Tarvel.ini.2");
    static AppState st; // a fresh one costs more than a run: the start values are put back
    st.setDefaults();
    st.lGruposCantidad = 0;
    st.lEmuladorEnCurso = 1;
    entry.setContents(data, size);
    QByteArray text;
    {
        SettingsStore s(entry.path());
        s.datos_lee(st);
        QRect g(10, 20, 300, 200);
        s.RestauraVentana(QStringLiteral("w_mame"), g);
        if (s.brokenPath())
            return 0;
        text = s.text();
    }
    const QByteArray second = roundTrip(firstFile, text);
    if (second == text)
        return 0;
    if (!text.contains("[%General]") || roundTrip(secondFile, second) != second)
        std::abort();
    return 0;
}
