#include "RomSearch.h"

#include "AppState.h"
#include "ClonesIndex.h"
#include "CurrentMameSearch.h"
#include "Messenger.h"
#include "PathHelpers.h"
#include "ProgressSink.h"

#include <algorithm>
#include <vector>

RomSearch::RomSearch(AppState &st, Messenger &msg, ProgressSink &progreso)
    : m_st(st), m_msg(msg), m_progreso(progreso)
{
}

RomSearch::~RomSearch() = default;

QString RomSearch::textoDirectorios(qint32 iLenguaje)
{
    if (iLenguaje == 0)
        return QStringLiteral("Searching ROMS stored in directories");
    if (iLenguaje == 1 || iLenguaje == 2)
        return QStringLiteral("Buscando ROMS en directorios");
    return QString();
}

QString RomSearch::textoZips(qint32 iLenguaje, const QString &sRutaZIPS)
{
    if (iLenguaje == 0)
        return QStringLiteral("Searching ROMS ZIPped stored in '") + sRutaZIPS + QLatin1Char('\'');
    if (iLenguaje == 1 || iLenguaje == 2)
        return QStringLiteral("Buscando ROMS en ficheros ZIP en el directorio '") + sRutaZIPS
               + QLatin1Char('\'');
    return QString();
}

QString RomSearch::directorio(const QString &ruta) const
{
    // Relative paths, the empty one included, stand for places in the start directory.
    const QString r = m_st.resuelve(ruta);
    return r.isEmpty() ? m_st.sRutaInicial : r;
}

void RomSearch::marcaPadre(int p, qint16 v)
{
    tEmulador &emu = m_st.emu();
    m_st.juegos[p].iExiste = v;
    emu.lEncontrados += 1;
    emu.lEncontrados += m_st.SetClonesExisteEnDiscoDuro(m_st.juegos[p].sIdent, v, m_clones.get());
}

void RomSearch::buscaSubdirectorios(const QStringList &subdirs)
{
    for (const QString &ruta : subdirs) {
        const int p = m_st.GetPosOfROM(PathHelpers::NombreDeRuta(ruta).toLower());
        // A parent is counted once, however many directories name it (two
        // names that differ only in case can stand side by side here).
        if (p > 0 && !m_st.juegos[p].esClon() && m_st.juegos[p].iExiste == 0)
            marcaPadre(p, 1);
        m_progreso.pump();
    }
    m_progreso.pumpNow();
}

void RomSearch::buscaZips(const QString &rutaCompleta, const QStringList &archivos, qint16 v,
                          SearchLog &log)
{
    tEmulador &emu = m_st.emu();
    QStringList lineas{log.encabezadoDirectorio(rutaCompleta)};
    for (const QString &f : archivos) {
        if (f.size() < 3 || f.right(3).toLower() != QLatin1String("zip"))
            continue;
        const int p = m_st.GetPosOfROM(f);
        if (p == 0) {
            lineas << log.lineaInvalida(f);
        } else if (m_st.juegos[p].esClon()) {
            lineas << log.lineaClon(f, m_st.juegos[p].sClonDe);
        } else if (m_st.juegos[p].iExiste == 0) {
            emu.lArchivos += 1;
            marcaPadre(p, v);
            lineas << log.lineaAnadida(f);
        } else {
            lineas << log.lineaNoAnadida(f);
        }
        m_progreso.pump();
    }
    m_progreso.pumpNow();
    log.agrega(lineas);
}

void RomSearch::mame_BuscaROMS()
{
    tEmulador &emu = m_st.emu();
    const qint32 cantidad = qBound(0, emu.lCantidad, GameCatalogue::kMaxJuegos);

    SearchLog log(m_st, m_msg);
    log.crea();
    if (!m_nota.isEmpty())
        log.agrega({m_nota});

    emu.lEncontrados = 0;
    emu.lArchivos = 0;
    m_progreso.setInfo(textoDirectorios(m_st.iLenguaje));
    m_progreso.setN1(QString());
    m_progreso.setN2(QStringLiteral("0"));
    m_progreso.pump();
    m_progreso.pumpNow();

    for (int i = 1; i <= cantidad; ++i) {
        m_st.juegos[i].iExiste = 0;
        m_st.juegos[i].iTieneFoto = 0;
    }
    // The parents and clones do not change during the search.
    m_clones = std::make_unique<ClonesIndex>(m_st);

    // A directory that cannot be listed is skipped; the search goes on.
    QStringList subdirs, archivos;
    const QString inicial = m_st.sRutaInicial;
    if (PathHelpers::listaSubdirectorios(inicial, subdirs)
        && PathHelpers::listaArchivos(inicial, archivos)) {
        buscaSubdirectorios(subdirs);
        buscaZips(PathHelpers::rutaCompleta(inicial), archivos, 1, log);
    }

    const QString roms = directorio(emu.sRutaROMS);
    const QString completaROMS = PathHelpers::rutaCompleta(roms);
    if (PathHelpers::listaSubdirectorios(roms, subdirs)
        && PathHelpers::listaArchivos(roms, archivos)) {
        buscaSubdirectorios(subdirs);
        buscaZips(completaROMS, archivos, 1, log);
    }

    const QString zips = directorio(emu.sRutaZIPS);
    const QString completaZIPS = PathHelpers::rutaCompleta(zips);
    if (completaZIPS != completaROMS && PathHelpers::listaArchivos(zips, archivos)) {
        m_progreso.setInfo(textoZips(m_st.iLenguaje, emu.sRutaZIPS));
        m_progreso.pumpNow();
        buscaZips(completaZIPS, archivos, 2, log);
    }

    log.agrega(CurrentMameSearch::marcaSinRoms(m_st, log));

    // Parent sets that were not found.
    QStringList faltan;
    for (int i = 1; i <= cantidad; ++i) {
        const tJuego &j = m_st.juegos[i];
        if (!j.esClon() && j.iExiste == 0)
            faltan << SearchLog::lineaFaltan(j.sIdent, j.sNombre);
    }
    log.agrega(log.seccionFaltan(faltan, qint32(faltan.size())));

    if (analizaFotos(log))
        escribeFotos(log);

    m_rutaLog = log.ruta();
    m_clones.reset();
}

bool RomSearch::analizaFotos(SearchLog &log)
{
    const tEmulador &emu = m_st.emu();
    log.agrega(log.encabezadoFotos(emu.sRutaPICS));
    QStringList archivos;
    if (!PathHelpers::listaArchivos(directorio(emu.sRutaPICS), archivos))
        return false;
    QStringList sueltas;
    for (const QString &f : archivos) {
        // Names too short to carry an extension match no game.
        const int p = f.size() < 4 ? 0 : m_st.GetPosOfROM(f.left(f.size() - 4).toLower());
        if (p > 0)
            m_st.juegos[p].iTieneFoto = -1;
        else
            sueltas << SearchLog::lineaFotoSuelta(f);
        m_progreso.pump();
    }
    m_progreso.pumpNow();
    if (m_st.lMameActual)
        CurrentMameSearch::fotosEnCarpetas(m_st, directorio(emu.sRutaPICS), m_progreso);
    log.agrega(sueltas);
    return true;
}

void RomSearch::escribeFotos(SearchLog &log)
{
    const qint32 cantidad = qBound(0, m_st.emu().lCantidad, GameCatalogue::kMaxJuegos);
    // Parents by full name without regard to case; equal names keep the
    // order of their indexes compared as text (12 before 5).
    struct Entrada {
        int i;
        QString clave;
    };
    std::vector<Entrada> padres;
    padres.reserve(size_t(cantidad));
    for (int i = 1; i <= cantidad; ++i)
        if (!m_st.juegos[i].esClon())
            padres.push_back({i, QString::number(i)});
    std::sort(padres.begin(), padres.end(), [this](const Entrada &a, const Entrada &b) {
        const int c = QString::compare(m_st.juegos[a.i].sNombre, m_st.juegos[b.i].sNombre,
                                       Qt::CaseInsensitive);
        if (c != 0)
            return c < 0;
        return a.clave < b.clave;
    });

    QStringList lineas;
    for (int seccion = 4; seccion <= 5; ++seccion) {
        lineas << log.encabezadoSeccion(seccion);
        const auto califica = [seccion](const tJuego &j) {
            return seccion == 4 ? j.iTieneFoto != 0 : j.iTieneFoto == 0;
        };
        for (const Entrada &e : padres) {
            const tJuego &p = m_st.juegos[e.i];
            if (califica(p))
                lineas << SearchLog::lineaPadre(p.sIdent, p.sNombre);
            if (p.sIdent.isEmpty())
                continue; // the clone index files every parent under the empty name
            for (int c : m_clones->clonesDe(p.sIdent)) {
                const tJuego &j = m_st.juegos[c];
                if (califica(j))
                    lineas << log.lineaClonDe(j.sIdent, j.sNombre, p.sIdent, p.sNombre);
            }
        }
    }
    log.agrega(lineas);
}
