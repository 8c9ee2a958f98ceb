/*
 * Counts the essential files a start needs and collects their paths for the message.
 * CompruebaArchivos reads the start directory's listing, and when either MAME list file is absent
 * from it, it calls generateList and reads the listing again. The two catalogue files are tested
 * on disk through CatalogueFallback, while the list files are matched by name against the listing.
 * missing() holds the " ; "-joined paths of the last count.
 */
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

void StartupCheck::readListing()
{
    // A directory that cannot be listed counts as empty, so both list files then count as missing.
    if (!PathHelpers::listFiles(m_st.sRutaInicial, m_listing))
        m_listing.clear();
}

bool StartupCheck::listsPresent() const
{
    // The stored names are compared whole with the bare file names.
    return ExisteEnLista(m_listing, m_st.emu().sArchivoConROMS) &&
           ExisteEnLista(m_listing, m_st.emu().sArchivoConClones);
}

bool StartupCheck::cataloguePresent() const
{
    // The catalogue may be kept elsewhere: its configured paths are tested.
    // A copy that an earlier run kept in the fallback place stands for it.
    return QFileInfo(CatalogueFallback::toRead(m_st, m_st.sArchivoDataJuegos)).isFile() &&
           QFileInfo(CatalogueFallback::toRead(m_st, m_st.sArchivoDataGrupos)).isFile();
}

QString StartupCheck::ArchivoQueFalta(const QString &path, qint32 &missingCount) const
{
    if (ExisteEnLista(m_listing, NombreDeRuta(path)))
        return QString();
    ++missingCount;
    return QStringLiteral(" ; ") + path;
}

qint16 StartupCheck::CompruebaArchivos()
{
    readListing();
    if (!listsPresent()) {
        if (generateList)
            generateList();
        // The listing is read again after generating, or it would still lack the files
        // generateList just wrote.
        readListing();
    }
    qint32 missingCount = 0;
    m_missing.clear();
    for (const QString &dataFile : {m_st.sArchivoDataJuegos, m_st.sArchivoDataGrupos}) {
        if (!QFileInfo(CatalogueFallback::toRead(m_st, dataFile)).isFile()) {
            ++missingCount;
            m_missing += QStringLiteral(" ; ") + dataFile;
        }
    }
    m_missing += ArchivoQueFalta(m_st.emu().sArchivoConROMS, missingCount);
    m_missing += ArchivoQueFalta(m_st.emu().sArchivoConClones, missingCount);
    // Example: one catalogue file absent and both list files still absent after generation gives
    // 3, with m_missing " ; <catalogue path> ; listfull.txt ; listclones.txt" under the default
    // names.
    return qint16(missingCount);
}

QString StartupCheck::missingTitle(qint32 iLenguaje)
{
    // Language 0 is English; every other number gets Spanish.
    return iLenguaje == 0 ? QStringLiteral("Missing files") : QStringLiteral("Faltan ficheros");
}

QString StartupCheck::missingText(qint32 iLenguaje)
{
    return iLenguaje == 0
               ? QStringLiteral("Some files that are essential for TARVEL are missing. This are the missing files:")
               : QStringLiteral("No se han podido encontrar algunos ficheros que son fundamentales para que "
                                "TARVEL funcione. Estos son los ficheros que faltan:");
}
