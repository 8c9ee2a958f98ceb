#include "RomSearch.h"

#include "AppState.h"
#include "ClonesIndex.h"
#include "CurrentMameSearch.h"
#include "Messenger.h"
#include "PathHelpers.h"
#include "ProgressSink.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A catalogue index written in decimal, for comparing as text (12 before 5).
std::string indiceComoTexto(int i)
{
    return std::to_string(i);
}

} // namespace

RomSearch::RomSearch(AppState &st, Messenger &msg, ProgressSink &progreso)
    : m_st(st), m_msg(msg), m_progreso(progreso)
{
}

RomSearch::~RomSearch() = default;

QString RomSearch::textoDirectorios(qint32 iLenguaje)
{
    if (iLenguaje == 0)
        return QStringLiteral("Searching ROMS stored in directories");
    if (iLenguaje == 1)
        return QStringLiteral("Buscando ROMS en directorios");
    if (iLenguaje == 2)
        return QStringLiteral("Guetando ROMS en direutorios");
    return QString();
}

QString RomSearch::textoZips(qint32 iLenguaje, const QString &sRutaZIPS)
{
    if (iLenguaje == 0)
        return QStringLiteral("Searching ROMS ZIPped stored in '") + sRutaZIPS + QLatin1Char('\'');
    if (iLenguaje == 1)
        return QStringLiteral("Buscando ROMS en ficheros ZIP en el directorio '") + sRutaZIPS
               + QLatin1Char('\'');
    if (iLenguaje == 2)
        return QStringLiteral("Guetando ROMS en ficheros ZIP nel direutoriu '") + sRutaZIPS + QLatin1Char('\'');
    return QString();
}

QString RomSearch::directorio(const QString &ruta) const
{
    // Relative paths, the empty one included, stand for places in the start directory.
    const QString r = m_st.resuelve(ruta);
    return r.isEmpty() ? m_st.sRutaInicial : r;
}

const DirListing *RomSearch::listado(const QString &dir)
{
    const QString clave = PathHelpers::rutaCompleta(dir);
    auto it = m_listados.find(clave);
    if (it == m_listados.end()) {
        DirListing l;
        it = m_listados.insert(clave, l.lee(dir) ? std::optional(std::move(l)) : std::nullopt);
    }
    return it->has_value() ? &**it : nullptr;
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
    // The order does not matter here: every directory found marks with 1.
    for (const QString &nombre : subdirs) {
        const int p = m_st.GetPosOfROM(PathHelpers::NombreDeRuta(nombre).toLower());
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
    // Only zip files get a line, in the listing's name order.
    QStringList zips;
    for (const QString &f : archivos)
        if (f.size() >= 3 && f.endsWith(QLatin1String("zip"), Qt::CaseInsensitive))
            zips.append(f);
    DirListing::ordena(zips);

    tEmulador &emu = m_st.emu();
    QStringList lineas{log.encabezadoDirectorio(rutaCompleta)};
    lineas.reserve(zips.size() + 1);
    for (const QString &f : zips) {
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
    m_listados.clear();

    // A directory that cannot be listed is skipped; the search goes on.
    const QString inicial = m_st.sRutaInicial;
    if (const DirListing *l = listado(inicial)) {
        buscaSubdirectorios(l->subdirectorios);
        buscaZips(PathHelpers::rutaCompleta(inicial), l->archivos, 1, log);
    }

    const QString roms = directorio(emu.sRutaROMS);
    const QString completaROMS = PathHelpers::rutaCompleta(roms);
    if (const DirListing *l = listado(roms)) {
        buscaSubdirectorios(l->subdirectorios);
        buscaZips(completaROMS, l->archivos, 1, log);
    }

    const QString zips = directorio(emu.sRutaZIPS);
    const QString completaZIPS = PathHelpers::rutaCompleta(zips);
    if (completaZIPS != completaROMS) {
        if (const DirListing *l = listado(zips)) {
            m_progreso.setInfo(textoZips(m_st.iLenguaje, emu.sRutaZIPS));
            m_progreso.pumpNow();
            buscaZips(completaZIPS, l->archivos, 2, log);
        }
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
    m_listados.clear();
}

bool RomSearch::analizaFotos(SearchLog &log)
{
    const tEmulador &emu = m_st.emu();
    log.agrega(log.encabezadoFotos(emu.sRutaPICS));
    const DirListing *l = listado(directorio(emu.sRutaPICS));
    if (!l)
        return false;
    // Marking needs no order; the pictures of no game are listed in name order.
    QStringList sueltas;
    for (const QString &f : l->archivos) {
        // Names too short to carry an extension match no game.
        const int p = f.size() < 4 ? 0 : m_st.GetPosOfROM(f.left(f.size() - 4).toLower());
        if (p > 0)
            m_st.juegos[p].iTieneFoto = -1;
        else
            sueltas << f;
        m_progreso.pump();
    }
    m_progreso.pumpNow();
    if (m_st.lMameActual)
        CurrentMameSearch::fotosEnCarpetas(m_st, directorio(emu.sRutaPICS), l->subdirectorios, m_progreso);
    DirListing::ordena(sueltas);
    for (QString &f : sueltas)
        f = SearchLog::lineaFotoSuelta(f);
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
        const QString *nombre;
        // An ASCII name lower-cased: compared byte by byte, to the same result
        // as Qt's case-insensitive comparison; empty for other names.
        QByteArray clave;
        const QList<int> *clones;
    };
    std::vector<Entrada> padres;
    padres.reserve(size_t(cantidad));
    for (int i = 1; i <= cantidad; ++i) {
        const tJuego &j = m_st.juegos[i];
        if (j.esClon())
            continue;
        QByteArray clave(j.sNombre.size(), Qt::Uninitialized);
        char *d = clave.data();
        for (QChar c : j.sNombre) {
            const char16_t u = c.unicode();
            if (u >= 0x80) {
                clave.clear();
                break;
            }
            *d++ = char(char16_t(u - u'A') < 26 ? u + 32 : u);
        }
        // The clone index files every parent under the empty name.
        static const QList<int> ninguno;
        padres.push_back({i, &j.sNombre, clave, j.sIdent.isEmpty() ? &ninguno : &m_clones->clonesDe(j.sIdent)});
    }
    std::sort(padres.begin(), padres.end(), [](const Entrada &a, const Entrada &b) {
        const bool ascii = (!a.clave.isEmpty() || a.nombre->isEmpty()) && (!b.clave.isEmpty() || b.nombre->isEmpty());
        const int c = ascii ? a.clave.compare(b.clave) : QString::compare(*a.nombre, *b.nombre, Qt::CaseInsensitive);
        if (c != 0)
            return c < 0;
        return indiceComoTexto(a.i) < indiceComoTexto(b.i);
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
            for (int c : *e.clones) {
                const tJuego &j = m_st.juegos[c];
                if (califica(j))
                    lineas << log.lineaClonDe(j.sIdent, j.sNombre, p.sIdent, p.sNombre);
            }
        }
    }
    log.agrega(lineas);
}
