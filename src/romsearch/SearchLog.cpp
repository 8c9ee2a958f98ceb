#include "SearchLog.h"

#include "AppState.h"
#include "CatalogueFallback.h"
#include "MessageTexts.h"
#include "Messenger.h"
#include "NumberText.h"
#include "PathHelpers.h"
#include "TextFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStringBuilder>

const QChar SearchLog::kMarca(0x00B7);

namespace {
const QChar kTab(QLatin1Char('\t'));
const QLatin1StringView kSiete("-------");
} // namespace

SearchLog::Textos SearchLog::textos(qint32 iLenguaje)
{
    Textos t;
    if (iLenguaje == 0) {
        t.titulo = QStringLiteral("ROM Searching Log File");
        t.contenidos = QStringLiteral("CONTENTS:");
        t.seccion1 = QStringLiteral("1.- ROM Search");
        t.seccion2 = QStringLiteral("2.- MISSING ROM (merged) FILES");
        t.seccion3 = QStringLiteral("3.- Picture files that aren't SNAPSHOTS of ROMS:");
        t.seccion4 = QStringLiteral("4.- ROMS with snapshot:");
        t.seccion5 = QStringLiteral("5.- ROMS WITHOUT snapshot:");
        t.prefijoDirectorio = QStringLiteral("1.- Searching for ROMS in '");
        t.anadida = QStringLiteral("--> OK, added.");
        t.noAnadida = QStringLiteral("--> OK, but not added because it was detected before");
        t.clon = QStringLiteral(
            "--> This ROM is not needed because it's a clon, and have to be included in ");
        t.invalida = QStringLiteral("--> ROM NOT VALID FOR THIS VERSION OF MAME");
        t.prefijoFaltan = QStringLiteral("TOTAL MISSING: ");
        t.prefijoFotos = QStringLiteral("SNAPSHOT FILES ANALISYS IN '");
        t.clonDe = QStringLiteral(" /clone of");
    } else if (iLenguaje == 1 || iLenguaje == 2) {
        t.titulo = QStringLiteral("Fichero de log de ficheros de ROMS");
        t.contenidos = QStringLiteral("CONTENDIDOS:");
        t.seccion1 = QStringLiteral("1.- Búsqueda de ROMS");
        t.seccion2 = QStringLiteral("2.- ARCHIVOS CON ROMS (merged) QUE FALTAN");
        t.seccion3 = QStringLiteral("3.- Archivos de pantallas que no corresponden a ninguna ROM:");
        t.seccion4 = QStringLiteral("4.- ROMS con foto:");
        t.seccion5 = QStringLiteral("5.- ROMS a las que le falta la foto:");
        t.prefijoDirectorio = QStringLiteral("1.- Buscando ROMS en '");
        t.anadida = QStringLiteral("--> CORRECTA, se añade.");
        t.noAnadida = QStringLiteral("--> CORRECTA, pero no se añade al ser ya detectada antes.");
        t.clon = QStringLiteral(
            "--> Esta ROM no se necesita, porque es un clon. Ha de estar incluida en ");
        t.invalida = QStringLiteral("--> ROM NO VALIDA PARA ESTA VERSION DE MAME");
        t.prefijoFaltan = QStringLiteral("Te faltan ");
        t.prefijoFotos = QStringLiteral("ANALISIS DE LAS PANTALLAS QUE TIENES EN '");
        t.clonDe = QStringLiteral(" /clon de");
    }
    return t;
}

SearchLog::SearchLog(AppState &st, Messenger &msg)
    : m_st(st), m_msg(msg), m_t(textos(st.iLenguaje))
{
}

bool SearchLog::crea()
{
    tEmulador &emu = m_st.emu();
    const QStringList lineas = cabecera();
    m_ruta = m_st.resuelve(emu.sArchivoLog);
    QString error;
    if (TextFiles::escribeLineas(m_ruta, lineas, &error)) {
        m_activo = true;
        return true;
    }
    // The start directory's fallback place, as for the catalogue files (the
    // home directory when there is none); the profile's log name follows it
    // for the rest of the run, and the user is told once.
    QString otra = CatalogueFallback::archivo(m_st.sRutaInicial, m_ruta);
    if (otra.isEmpty() || m_st.sRutaInicial.isEmpty())
        otra = QDir::homePath() + QLatin1Char('/') + PathHelpers::NombreDeRuta(m_ruta);
    QDir().mkpath(QFileInfo(otra).absolutePath());
    QString error2;
    if (TextFiles::escribeLineas(otra, lineas, &error2)) {
        emu.sArchivoLog = otra;
        const QString clave = QStringLiteral("log:") + m_ruta;
        if (!m_st.avisados.contains(clave)) {
            m_st.avisados.insert(clave);
            m_msg.muestra(MessageTexts::textoOIngles(MessageTexts::Id::LogEnRespaldo, m_st.iLenguaje)
                              .arg(m_ruta, error, otra));
        }
        m_ruta = otra;
        m_activo = true;
        return true;
    }
    informa(m_ruta, error, otra, error2);
    m_activo = false;
    return false;
}

void SearchLog::agrega(const QStringList &lineas)
{
    if (!m_activo || lineas.isEmpty())
        return;
    QString error;
    if (!TextFiles::agregaLineas(m_ruta, lineas, &error)) {
        informa(m_ruta, error, QString(), QString());
        m_activo = false;
    }
}

void SearchLog::informa(const QString &ruta, const QString &error, const QString &otra,
                        const QString &error2)
{
    const bool es = m_st.iLenguaje == 1 || m_st.iLenguaje == 2;
    QString texto = m_st.iLenguaje == 2
                        ? QStringLiteral("Nun se pudo escribir el rexistru de la gueta de ROMS '%1' (%2).")
                    : es ? QStringLiteral("No se ha podido escribir el log de la búsqueda de ROMS '%1' (%2).")
                         : QStringLiteral("The ROM search log '%1' could not be written (%2).");
    texto = texto.arg(ruta, error);
    if (!otra.isEmpty())
        texto += QLatin1Char(' ')
                 + (es ? QStringLiteral("Tampoco en '%1' (%2).")
                       : QStringLiteral("Nor could '%1' (%2)."))
                       .arg(otra, error2);
    m_msg.muestra(texto);
}

QStringList SearchLog::cabecera() const
{
    return {m_t.titulo,   QStringLiteral("----------"),
            m_t.contenidos, QString(),
            m_t.seccion1, QString(),
            m_t.seccion2, QString(),
            m_t.seccion3, QString(),
            m_t.seccion4, QString(),
            m_t.seccion5, QString(),
            QStringLiteral("--------------------"), QString()};
}

QString SearchLog::encabezadoDirectorio(const QString &rutaCompleta) const
{
    return m_t.prefijoDirectorio % rutaCompleta % QLatin1Char('\'');
}

QString SearchLog::lineaAnadida(const QString &archivo) const
{
    return archivo % kTab % m_t.anadida;
}

QString SearchLog::lineaNoAnadida(const QString &archivo) const
{
    return archivo % kTab % m_t.noAnadida;
}

QString SearchLog::lineaClon(const QString &archivo, const QString &padre) const
{
    return kMarca % archivo % kTab % m_t.clon % padre % QLatin1String(".zip");
}

QString SearchLog::lineaInvalida(const QString &archivo) const
{
    return kMarca % archivo % kTab % m_t.invalida;
}

QString SearchLog::lineaFaltan(const QString &ident, const QString &nombre)
{
    return ident % QLatin1String(".zip") % kTab % nombre;
}

QStringList SearchLog::seccionFaltan(const QStringList &faltan, qint32 cantidad) const
{
    QStringList l{QString(), QString(), m_t.seccion2, kSiete};
    l += faltan;
    l << kSiete;
    if (cantidad > 0)
        l << m_t.prefijoFaltan + NumberText::conBlanco(cantidad) + QLatin1String(" ROMS");
    return l;
}

QStringList SearchLog::encabezadoFotos(const QString &rutaPICS) const
{
    return {QString(), QString(), m_t.prefijoFotos + rutaPICS + QLatin1Char('\''), kSiete,
            m_t.seccion3};
}

QString SearchLog::lineaFotoSuelta(const QString &archivo)
{
    return QLatin1Char(' ') % archivo;
}

QStringList SearchLog::encabezadoSeccion(int seccion) const
{
    return {QString(), QString(), kSiete, seccion == 4 ? m_t.seccion4 : m_t.seccion5, QString()};
}

QString SearchLog::lineaPadre(const QString &ident, const QString &nombre)
{
    return QLatin1Char('[') % ident % QLatin1Char(']') % kTab % QLatin1Char('\'') % nombre
           % QLatin1Char('\'');
}

QString SearchLog::lineaClonDe(const QString &ident, const QString &nombre, const QString &padre,
                               const QString &nombrePadre) const
{
    return QLatin1String(" _[") % ident % QLatin1Char(']') % kTab % QLatin1Char('\'') % nombre
           % QLatin1String("' ") % m_t.clonDe % QLatin1String(" [") % padre % QLatin1String("] '")
           % nombrePadre % QLatin1Char('\'');
}
