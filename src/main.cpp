#include "SettingsStore.h"
#include "TarvelApp.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvel"));
    // The exit command ends the program after its one save.
    QApplication::setQuitOnLastWindowClosed(false);
    SettingsStore settings;
    TarvelApp tarvel(QDir::currentPath(), settings);
    tarvel.Load();
    return app.exec();
}
