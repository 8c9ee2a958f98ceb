/*
 * Runs the ROM audit from the command line: it reads the settings, loads the machines' ROM lists
 * and prints what AuditReport produces. load tries the start directory's file, then a cache file
 * named after the emulator build. Only when both fail does it run the emulator with -listxml, fill
 * the list through ListXmlReader, ask RomOrder for the order and write the result back. The
 * emulator comes from the profile when that path is executable, else from MameLocator.
 */
#include "AuditCommand.h"

#include "AppState.h"
#include "AuditReport.h"
#include "CommandLine.h"
#include "DetailsRun.h"
#include "ListXmlReader.h"
#include "MameIni.h"
#include "MameLocator.h"
#include "QtProcessStarter.h"
#include "RomOrder.h"
#include "MachineDetails.h"
#include "SettingsStore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>
#include <QFileInfo>
#include <QProcess>

namespace {

void print(FILE *f, const QByteArray &text)
{
    std::fwrite(text.constData(), 1, size_t(text.size()), f);
}

QString emulator(const AppState &st)
{
    const QString configured = CommandLine::program(st, st.emu().sRutaEXE.trimmed());
    if (!configured.isEmpty() && QFileInfo(configured).isExecutable())
        return configured;
    return MameLocator::find();
}

} // namespace

QStringList AuditCommand::folders(const AppState &st, const QString &romPath, bool given)
{
    if (given)
        return romPath.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return CommandLine::romPaths(st);
}

QString AuditCommand::cachePath(const QString &program)
{
    // One copy per emulator build, for every start directory: named after
    // the program's path, size and time of change.
    const QFileInfo p(program);
    // The key joins the path, the size and the time of change in milliseconds, so a rebuilt or
    // replaced emulator gets a new name. Only the first 16 hex digits of the key's SHA-1 are used.
    const QByteArray key = QFile::encodeName(p.absoluteFilePath()) + ' ' + QByteArray::number(p.size()) + ' '
                           + QByteArray::number(p.lastModified().toMSecsSinceEpoch());
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
                        + QStringLiteral("/tarvel");
    return dir + QStringLiteral("/listroms-")
           + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16))
           + QStringLiteral(".txt");
}

AuditCommand::Source AuditCommand::source(const AppState &st)
{
    return {DetailsRun::romsPath(st), emulator(st), st.sRutaInicial, DetailsRun::path(st)};
}

bool AuditCommand::load(const AppState &st, MachineRoms &roms, QString &problem)
{
    return load(source(st), roms, problem);
}

bool AuditCommand::load(const Source &from, MachineRoms &roms, QString &problem)
{
    const QString &file = from.file;
    const QString &program = from.program;
    const QFileInfo info(file);
    // A start directory file older than the emulator is passed over. When no emulator is found,
    // the file is taken whatever its age.
    const bool older = !program.isEmpty() && info.lastModified() < QFileInfo(program).lastModified();
    if (info.isFile() && !older && roms.read(file))
        return true;
    const QString cached = program.isEmpty() ? QString() : cachePath(program);
    if (!cached.isEmpty() && roms.read(cached))
        return true;
    if (program.isEmpty()) {
        problem = QStringLiteral("no emulator found to list its machines");
        return false;
    }
    QProcess mame;
    mame.setProgram(program);
    mame.setArguments({QStringLiteral("-listxml")});
    mame.setWorkingDirectory(from.startDir);
    // Standard error is discarded so that only the XML is read from the process.
    mame.setStandardErrorFile(QProcess::nullDevice());
    mame.start(QIODevice::ReadOnly);
    if (!mame.waitForStarted()) {
        problem = mame.errorString();
        return false;
    }
    MachineDetails details;
    roms.clear();
    ListXmlReader reader(details, nullptr, &roms);
    QString error;
    // Reading stops when the emulator stays silent for DetailsRun::kSilenceMs; waitForFinished(-1)
    // then waits without a time limit.
    const bool ok = reader.read(mame, &error, DetailsRun::kSilenceMs);
    mame.waitForFinished(-1);
    // An empty list fails like a reading error, and roms is cleared so the caller is not left with
    // a partial list.
    if (!ok || roms.isEmpty()) {
        problem = error.isEmpty() ? QStringLiteral("the emulator listed no machines") : error;
        roms.clear();
        return false;
    }
    QtProcessStarter starter;
    RomOrder::ask(roms, starter, program, from.startDir);
    // For the next run; one that cannot be saved asks MAME again then. The
    // start directory gets its own copy when it holds the machine details.
    QDir().mkpath(QFileInfo(cached).path());
    roms.write(cached);
    if (QFileInfo::exists(from.detailsFile))
        roms.write(file);
    return true;
}

int AuditCommand::run(const QString &romPath, bool romPathGiven, const QStringList &names, FILE *out, FILE *err)
{
    AppState st;
    st.setDefaults();
    st.sRutaInicial = QDir::currentPath();
    SettingsStore settings;
    settings.datos_lee(st);
    MachineRoms roms;
    QString problem;
    if (!load(st, roms, problem)) {
        // A failed load exits with kNoList and prints nothing to out.
        print(err, "tarvel: " + problem.toLocal8Bit() + '\n');
        return kNoList;
    }
    RomFolders folders(AuditCommand::folders(st, romPath, romPathGiven));
    const int exit = AuditReport::run(
        roms, folders, names, [out](const QByteArray &t) { print(out, t); },
        [out, err](const QByteArray &t) {
            std::fflush(out); // in MAME's order, when both go to one place
            print(err, t);
        });
    std::fflush(out);
    return exit;
}
