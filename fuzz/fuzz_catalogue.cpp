// Feeds arbitrary bytes to the line splitter and to both catalogue loaders.
#include "AppState.h"
#include "CatalogueFiles.h"
#include "FieldSplitter.h"
#include "Messenger.h"
#include "ProgressSink.h"
#include "TextFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
class Quiet : public Messenger
{
public:
    Respuesta muestra(const QString &, const QString &, Botones, bool, Respuesta d) override { return d; }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    FieldSplitter fs;
    for (const QString &l : TextFiles::separaLineas(TextFiles::decodifica(bytes)))
        fs.SeparaCampos(l, QLatin1Char('~'));

    for (const char *n : {"tarvelg.dat", "tarvelp.dat"}) {
        QFile f(dir.filePath(QString::fromLatin1(n)));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }
    AppState st;
    st.sRutaInicial = dir.path();
    Quiet msg;
    NullProgress prog;
    CatalogueFiles(st, msg, prog).CargaCatalogo();
    for (int i = 1; i <= st.cantidad(); ++i)
        (void)CatalogueFiles::lineaJuego(st.juegos[i]);
    return 0;
}
