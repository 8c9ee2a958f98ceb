#include "AppState.h"
#include "QtMessenger.h"
#include "SettingsStore.h"
#include "WindowPlacement.h"
#include "w_intro.h"
#include "w_mame.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvel"));
    AppState st;
    st.sRutaInicial = QDir::currentPath();
    SettingsStore settings;
    QtMessenger messenger;
    w_intro splash(st);
    splash.show();
    w_mame ventana(st, settings, messenger);
    messenger.setPadre(&ventana);
    WindowPlacement::CentraVentana(&ventana);
    WindowPlacement::RestauraVentana(settings, &ventana);
    ventana.AcomodaEnResize();
    ventana.show();
    splash.close();
    return app.exec();
}
