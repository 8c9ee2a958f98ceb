#include "StartupCheck.h"

#include "AppState.h"
#include "CatalogueFallback.h"
#include "PathHelpers.h"

#include <QFileInfo>

using PathHelpers::ExisteEnLista;
using PathHelpers::NombreDeRuta;

StartupCheck::StartupCheck(const AppState &st) : m_st(st)
{
}

void StartupCheck::leeListado()
{
    if (!PathHelpers::listaArchivos(m_st.sRutaInicial, m_listado))
        m_listado.clear();
}

bool StartupCheck::listasPresentes() const
{
    // The stored names are compared whole with the bare file names.
    return ExisteEnLista(m_listado, m_st.emu().sArchivoConROMS) &&
           ExisteEnLista(m_listado, m_st.emu().sArchivoConClones);
}

bool StartupCheck::catalogoPresente() const
{
    // The catalogue may be kept elsewhere: its configured paths are tested.
    // A copy that an earlier run kept in the fallback place stands for it.
    return QFileInfo(CatalogueFallback::aLeer(m_st, m_st.sArchivoDataJuegos)).isFile() &&
           QFileInfo(CatalogueFallback::aLeer(m_st, m_st.sArchivoDataGrupos)).isFile();
}

QString StartupCheck::ArchivoQueFalta(const QString &ruta, qint32 &faltan) const
{
    if (ExisteEnLista(m_listado, NombreDeRuta(ruta)))
        return QString();
    ++faltan;
    return QStringLiteral(" ; ") + ruta;
}

qint16 StartupCheck::CompruebaArchivos()
{
    leeListado();
    if (!listasPresentes()) {
        if (generaLista)
            generaLista();
        leeListado();
    }
    qint32 faltan = 0;
    m_faltantes.clear();
    for (const QString &dato : {m_st.sArchivoDataJuegos, m_st.sArchivoDataGrupos}) {
        if (!QFileInfo(CatalogueFallback::aLeer(m_st, dato)).isFile()) {
            ++faltan;
            m_faltantes += QStringLiteral(" ; ") + dato;
        }
    }
    m_faltantes += ArchivoQueFalta(m_st.emu().sArchivoConROMS, faltan);
    m_faltantes += ArchivoQueFalta(m_st.emu().sArchivoConClones, faltan);
    return qint16(faltan);
}

QString StartupCheck::tituloFaltan(qint32 iLenguaje)
{
    return iLenguaje == 0 ? QStringLiteral("Missing files") : QStringLiteral("Faltan ficheros");
}

QString StartupCheck::textoFaltan(qint32 iLenguaje)
{
    return iLenguaje == 0
               ? QStringLiteral("Some files that are essential for TARVEL are missing. This are the missing files:")
               : QStringLiteral("No se han podido encontrar algunos ficheros que son fundamentales para que "
                                "TARVEL funcione. Estos son los ficheros que faltan:");
}
