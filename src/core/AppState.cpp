#include "AppState.h"

#include "ClonesIndex.h"

#include <QDir>

AppState::AppState()
{
    ponDefectos();
}

void AppState::ponDefectos()
{
    emuladores[1].ponDefectos();
    lEmuladorEnCurso = 1;
    sRutaDatos.clear();
    sRutaTempZIP = QStringLiteral("roms");
    sLanzador = QStringLiteral("mlnch.sh");
    sArchivoDataJuegos = sRutaDatos.trimmed() + QStringLiteral("tarvelg.dat");
    sArchivoDataGrupos = sRutaDatos.trimmed() + QStringLiteral("tarvelp.dat");
    iLenguaje = 0;
    lJuegoActual = 1;
    lGrupoEnCurso = 0;
    MostrarImagen = 1;
    SiempreVisible = 1;
    iRecolocarImagen = 0;
    lVisualizarLista = 0;
    lBuscarAlComenzar = 1;
}

QString AppState::resuelve(const QString &ruta) const
{
    QString r = ruta;
    r.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (r.isEmpty() || QDir::isAbsolutePath(r) || sRutaInicial.isEmpty())
        return r;
    return QDir(sRutaInicial).filePath(r);
}

namespace {
// The last four characters, lower-cased, are ".zip".
bool terminaEnZip(const QString &s)
{
    if (s.size() >= 4) {
        const char16_t *c = QStringView(s).last(4).utf16();
        if (c[0] < 0x80 && c[1] < 0x80 && c[2] < 0x80 && c[3] < 0x80) // no copy for plain names
            return c[0] == u'.' && (c[1] | 0x20) == u'z' && (c[2] | 0x20) == u'i' && (c[3] | 0x20) == u'p';
    }
    return s.right(4).toLower() == QLatin1String(".zip");
}
} // namespace

qint32 AppState::GetPosOfROM(const QString &sIdent) const
{
    QString clave = sIdent;
    if (terminaEnZip(sIdent))
        clave = sIdent.left(sIdent.size() - 4).toLower();
    const int i = juegos.primeroCon(clave);
    return (i > 0 && i <= cantidad()) ? i : 0;
}

qint32 AppState::SetClonesExisteEnDiscoDuro(const QString &sROMPRINCIPAL, qint16 iValor,
                                            const ClonesIndex *indice)
{
    if (indice) {
        const QList<int> &clones = indice->clonesDe(sROMPRINCIPAL);
        for (int i : clones)
            juegos[i].iExiste = iValor;
        return qint32(clones.size());
    }
    qint32 n = 0;
    const qint32 hasta = qMin(cantidad(), qint32(GameCatalogue::kMaxJuegos));
    for (qint32 i = 1; i <= hasta; ++i) {
        tJuego &j = juegos[i];
        if (j.sClonDe == sROMPRINCIPAL) {
            j.iExiste = iValor;
            ++n;
        }
    }
    return n;
}

QString AppState::NombreDeGrupo(qint16 idGrupo) const
{
    if (lGruposCantidad <= 1)
        return QString();
    QString nombre;
    const qint32 hasta = qMin(lGruposCantidad, qint32(kMaxGrupos));
    for (qint32 i = 1; i <= hasta; ++i)
        if (grupos[static_cast<size_t>(i)].idGrupo == idGrupo)
            nombre = grupos[static_cast<size_t>(i)].sNombre;
    return nombre;
}
