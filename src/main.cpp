#include "BringForward.h"
#include "AuditCommand.h"
#include "FindCommand.h"
#include "HugePages.h"
#include "KeyboardTaking.h"
#include "NumberText.h"
#include "QtMessenger.h"
#include "SettingsStore.h"
#include "StartArguments.h"
#include "StartLock.h"
#include "StartLockNotice.h"
#include "StartMessages.h"
#include "TarvelApp.h"
#include "w_mame.h"
#include "UserDirectory.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QTimer>

#include <cstdio>
#include <thread>
#ifdef TARVEL_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// The interface language as stored; read only, so that a start that ends
// early writes nothing.
qint32 idioma()
{
    SettingsStore settings;
    QString value;
    qint32 lang = 0;
    if (settings.LeeDato(QStringLiteral("General"), QStringLiteral("iLenguaje"), value) == 1)
        NumberText::strict32(value, lang);
    return lang;
}

void write(FILE *f, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), f);
    if (!text.endsWith(QLatin1Char('\n')))
        std::fputc('\n', f);
}

// The font configuration (some dozens of files of rules) is read on a second
// core while the application connects to the display; the windows' first
// text waits for it.
std::jthread readFontConfiguration()
{
#ifdef TARVEL_FONTCONFIG
    return std::jthread([] { FcInit(); });
#else
    return {};
#endif
}

} // namespace

int main(int argc, char *argv[])
{
#ifdef __GLIBC__
    // Blocks freed during the start (the catalogue file's text, the splash's
    // window) are reused for what comes after instead of going back to the
    // system: memory touched for the first time is what a start pays most for.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    HugePages::reserveHeap(16 * 1024 * 1024);
#endif
    QCoreApplication::setApplicationName(QStringLiteral("Tarvel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TARVEL_VERSION));
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const qint32 lang = idioma();
    const StartArguments::Result r =
        StartArguments::read(args, QCoreApplication::applicationVersion(), UserDirectory::path());
    switch (r.action) {
    case StartArguments::Action::Help:
        write(stdout, StartMessages::helpText(lang, UserDirectory::path()));
        return 0;
    case StartArguments::Action::Version:
        write(stdout, r.text);
        return 0;
    case StartArguments::Action::Error:
        write(stderr, QStringLiteral("tarvel: ") + StartMessages::text(r.problem, lang));
        return StartArguments::kErrorExit;
    case StartArguments::Action::Start:
        break;
    case StartArguments::Action::Find: {
        // No display: the search alone, before any window system is touched.
        QCoreApplication app(argc, argv);
        if (!r.directory.isEmpty()) {
            if (const StartProblem problem = StartArguments::parse(r.directory)) {
                write(stderr, QStringLiteral("tarvel: ") + StartMessages::text(problem, lang));
                return StartArguments::kErrorExit;
            }
        }
        return FindCommand::run(r.words, r.all, stdout, stderr);
    }
    case StartArguments::Action::Audit: {
        // No display: MAME's ROM check, in its words.
        QCoreApplication app(argc, argv);
        if (!r.directory.isEmpty()) {
            if (const StartProblem problem = StartArguments::parse(r.directory)) {
                write(stderr, QStringLiteral("tarvel: ") + StartMessages::text(problem, lang));
                return StartArguments::kErrorExit;
            }
        }
        return AuditCommand::run(r.romPath, r.romPathGiven, r.names, stdout, stderr);
    }
    }
    std::jthread fontConfiguration = readFontConfiguration();
    StartProblem problem;
    if (r.user)
        problem = UserDirectory::prepare(r.directory);
    if (!problem && !r.directory.isEmpty())
        problem = StartArguments::parse(r.directory);
    if (problem) {
        const QString error = StartMessages::text(problem, lang);
        write(stderr, QStringLiteral("tarvel: ") + error);
        if (r.user) {
            // Started from the menu, nobody reads the terminal.
            QApplication app(argc, argv);
            QtMessenger qt;
            qt.setLanguage([lang] { return lang; });
            static_cast<Messenger &>(qt).display(error);
        }
        return StartArguments::kErrorExit;
    }

    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.tarvel"));
    // The exit command ends the program after its one save.
    QApplication::setQuitOnLastWindowClosed(false);
    // Accessibility connects to the session bus when it is first asked about,
    // and the main thread waits for that. Asked here, before any window is
    // built: where no session bus runs, D-Bus forks this process to start one,
    // and while the windows were being built that fork made each first write
    // to the memory shared with the child fault again (3 ms in half the starts).
    QAccessible::isActive();
    // Taken after the application exists: the lock records the program's
    // name, which tells a live holder from a process that reused its id.
    // The lock file is written through to the disk, which may take long:
    // meanwhile the windows are built, and nothing is read from the
    // settings until the lock is held.
    StartLock lock(QDir::currentPath());
    std::jthread lockTaking([&lock] { lock.tryLock(); });
    SettingsStore settings{SettingsStore::Unread{}};
    if (fontConfiguration.joinable())
        fontConfiguration.join();
    TarvelApp tarvel(QDir::currentPath(), settings);
    lockTaking.join();
    // A second copy in this directory brings the first forward and ends.
    const QString frontName = BringForward::nameFor(lock.file());
    {
        QtMessenger msg;
        msg.setLanguage([lang] { return lang; });
        if (!StartLockNotice::take(lock, msg, lang, [&frontName] { return BringForward::ask(frontName); }))
            return 1;
    }
    BringForward bringForward(frontName, [&tarvel] { KeyboardTaking::take(KeyboardTaking::target(tarvel.window())); });
    // Not listening only leaves a second copy to say that this one runs.
    if (lock.take() == StartLock::State::Taken)
        bringForward.listen();
    settings.read();
    tarvel.Load();
    // Looking the icon up reads the icon theme's whole index: it waits until
    // the main window is on the screen.
    QTimer::singleShot(0, &app, [] {
        QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.example.tarvel")));
    });
    // Game controllers: SDL looks for them (and through udev) for a while,
    // which the window's first showing does not wait for.
    QTimer::singleShot(TarvelApp::kGamepadStartMs, &app, [&tarvel] { tarvel.startGamepad(); });
    return app.exec();
}
