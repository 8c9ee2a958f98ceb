#include "DetailsRun.h"

#include "AppState.h"
#include "CommandLine.h"
#include "ListImport.h"
#include "ListXmlReader.h"
#include "NumberText.h"
#include "ProcessStarter.h"
#include "ProgressSink.h"
#include "TextFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

using CurrentMameTexts::Failure;

DetailsRun::DetailsRun(AppState &st, ProcessStarter *starter, ProgressSink &progreso)
    : m_st(st), m_starter(starter), m_progreso(progreso)
{
}

bool DetailsRun::currentLists(const AppState &st)
{
    QString primera;
    return TextFiles::leePrimeraLinea(st.resuelve(st.emu().sArchivoConROMS), primera)
           && ListImport::esFormatoActual(primera);
}

QString DetailsRun::path(const AppState &st)
{
    return QDir(st.sRutaInicial).filePath(QString::fromLatin1(MachineDetails::kArchivo));
}

bool DetailsRun::stale(const QString &details, const QString &list)
{
    const QFileInfo d(details), l(list);
    return !d.isFile() || (l.exists() && d.lastModified() < l.lastModified());
}

bool DetailsRun::falla(Failure f, const QString &dato)
{
    m_st.detalles.clear();
    m_fallo = f;
    m_dato = dato;
    return false;
}

bool DetailsRun::update()
{
    m_fallo = Failure::None;
    m_dato.clear();
    const QString archivo = path(m_st);
    if (!stale(archivo, m_st.resuelve(m_st.emu().sArchivoConROMS)) && m_st.detalles.read(archivo)
        && !m_st.detalles.isEmpty())
        return true;
    m_st.detalles.clear();
    return m_starter && run();
}

namespace {

// A name as MAME gives its machines: anything else would be read as an
// option ("-rompath") or a pattern ("pac*"), and names no machine anyway.
bool nombreDeMaquina(const QString &n)
{
    for (QChar c : n) {
        const char16_t u = c.unicode();
        if (!((u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'_'))
            return false;
    }
    return !n.isEmpty();
}

// MAME's exit code when a name given matches no machine; the others are listed.
constexpr int kSinMaquina = 5;

} // namespace

QStringList DetailsRun::arguments(const AppState &st)
{
    QStringList args{QStringLiteral("-listxml")};
    QStringList nombres;
    if (!ListImport::nombresCortos(st.resuelve(st.emu().sArchivoConROMS), kPorNombre, nombres))
        return args;
    for (const QString &n : std::as_const(nombres))
        if (nombreDeMaquina(n))
            args.append(n);
    return args;
}

bool DetailsRun::run()
{
    const QString programa = CommandLine::programa(m_st, m_st.emu().sRutaEXE.trimmed());
    if (programa.isEmpty())
        return falla(Failure::NoEmulator);
    m_progreso.setInfo(CurrentMameTexts::readingDetails(m_st.iLenguaje));
    m_progreso.setN1(QString());
    m_progreso.setN2(QString());
    m_progreso.pumpNow();

    QString error;
    const QStringList argumentos = arguments(m_st);
    const bool porNombre = argumentos.size() > 1;
    std::unique_ptr<QProcess> p = m_starter->startReading(programa, argumentos, m_st.sRutaInicial, &error);
    if (!p)
        return falla(Failure::NotStarted, error);

    MachineDetails nuevos;
    ListXmlReader lector(nuevos);
    // Counters: machines read, and megabytes of MAME's list.
    const auto cuenta = [this](qsizetype maquinas, qint64 mb) {
        m_progreso.setN1(NumberText::conBlanco(maquinas));
        m_progreso.setN2(NumberText::conBlanco(mb) + QStringLiteral(" MB"));
    };
    qint64 mostrado = -1;
    const bool leido = lector.read(*p, &error, kSilencioMs, [&](qsizetype maquinas, qint64 bytes) {
        if ((bytes >> 20) != mostrado) {
            mostrado = bytes >> 20;
            cuenta(maquinas, mostrado);
        }
        m_progreso.pump();
    });
    cuenta(lector.machines(), lector.bytes() >> 20);
    m_progreso.pumpNow();
    // A list that went wrong is not waited for to its end: this run is ours.
    if (!leido || !p->waitForFinished(10000)) {
        p->kill();
        p->waitForFinished();
    }
    if (p->exitStatus() == QProcess::CrashExit && leido)
        return falla(Failure::Signal, QString::number(p->exitCode()));
    // A machine of the list that this MAME does not know leaves the others' details.
    const bool desconocidas = porNombre && p->exitCode() == kSinMaquina && leido && !nuevos.isEmpty();
    if (p->exitStatus() == QProcess::NormalExit && p->exitCode() != 0 && !desconocidas)
        return falla(Failure::ExitCode, QString::number(p->exitCode()));
    if (!leido)
        return falla(Failure::BadList, error);
    if (nuevos.isEmpty())
        return falla(Failure::NoMachines);

    m_st.detalles = std::move(nuevos);
    if (!m_st.detalles.write(path(m_st), &error)) {
        m_fallo = Failure::NotSaved; // the details serve this run all the same
        m_dato = error;
    }
    return true;
}
