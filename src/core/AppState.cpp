/*
 * Holds the defaults, path resolution and catalogue lookups over the shared tables, which are all
 * used from index 1; the clone and group routines bound their loops by the counters and by the
 * table sizes.
 */
#include "AppState.h"

#include "ClonesIndex.h"

#include <QDir>

AppState::AppState()
{
    setDefaults();
}

void AppState::setDefaults()
{
    // Only profile 1 is reset; emu() and count() read that slot alone.
    emulators[1].setDefaults();
    lEmuladorEnCurso = 1;
    sRutaDatos.clear();
    sRutaTempZIP = QStringLiteral("roms");
    sLanzador = QStringLiteral("mlnch.sh");
    // sRutaDatos was cleared just above, so both data files start as bare names.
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

QString AppState::resolve(const QString &path) const
{
    QString r = path;
    r.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Empty or absolute paths, or a missing start directory, come back unchanged apart from the
    // separators.
    if (r.isEmpty() || QDir::isAbsolutePath(r) || sRutaInicial.isEmpty())
        return r;
    return QDir(sRutaInicial).filePath(r);
}

namespace {
// The last four characters, lower-cased, are ".zip".
bool endsInZip(const QString &s)
{
    if (s.size() >= 4) {
        const char16_t *c = QStringView(s).last(4).utf16();
        // For four ASCII characters, OR-ing 0x20 lower-cases the letters in place, so ".ZIP" and
        // ".zip" both match without building a lower-cased copy; other characters fall through to
        // toLower.
        if (c[0] < 0x80 && c[1] < 0x80 && c[2] < 0x80 && c[3] < 0x80) // no copy for plain names
            return c[0] == u'.' && (c[1] | 0x20) == u'z' && (c[2] | 0x20) == u'i' && (c[3] | 0x20) == u'p';
    }
    return s.right(4).toLower() == QLatin1String(".zip");
}
} // namespace

qint32 AppState::GetPosOfROM(const QString &sIdent) const
{
    QString key = sIdent;
    // Only a ".zip" name is lower-cased: "Pacman.ZIP" becomes "pacman", while "Pacman" is looked
    // up as given.
    if (endsInZip(sIdent))
        key = sIdent.left(sIdent.size() - 4).toLower();
    const int i = games.firstWith(key);
    // A hit past the current count is reported as 0, like no hit.
    return (i > 0 && i <= count()) ? i : 0;
}

qint32 AppState::SetClonesExisteEnDiscoDuro(const QString &sROMPRINCIPAL, qint16 iValor,
                                            const ClonesIndex *index)
{
    if (index) {
        const QList<int> &clones = index->clonesOf(sROMPRINCIPAL);
        for (int i : clones)
            games[i].iExiste = iValor;
        return qint32(clones.size());
    }
    qint32 n = 0;
    // Without an index, rows 1 to count are scanned, capped at the table size.
    const qint32 to = qMin(count(), qint32(GameCatalogue::kMaxGames));
    for (qint32 i = 1; i <= to; ++i) {
        tJuego &j = games[i];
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
    QString name;
    const qint32 to = qMin(lGruposCantidad, qint32(kMaxGroups));
    for (qint32 i = 1; i <= to; ++i)
        if (groups[static_cast<size_t>(i)].idGrupo == idGrupo)
            name = groups[static_cast<size_t>(i)].sNombre;
    return name;
}
