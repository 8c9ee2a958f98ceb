#include "AppState.h"
#include "CatalogueFiles.h"
#include "QtMessenger.h"
#include "SettingsStore.h"
#include "WindowPlacement.h"
#include "w_intro.h"
#include "w_imagen.h"
#include "w_mame.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvel"));
    AppState st;
    st.ponDefectos();
    st.sRutaInicial = QDir::currentPath();
    SettingsStore settings;
    QtMessenger messenger;
    w_mame ventana(st, settings, messenger);
    messenger.setPadre(&ventana);
    ventana.ganchos.salir = [] { QApplication::quit(); };

    st.iOcupado = -1;
    WindowPlacement::CentraVentana(&ventana);
    WindowPlacement::RestauraVentana(settings, &ventana);
    ventana.AcomodaEnResize();
    settings.datos_lee(st);
    w_intro splash(st);
    splash.show();
    splash.pumpNow();
    // The saved catalogue when there is one; the full start-up (import,
    // ROM search, first start) is not part of this program yet.
    if (QFileInfo::exists(QStringLiteral("tarvelg.dat")) &&
        QFileInfo::exists(QStringLiteral("tarvelp.dat")))
        CatalogueFiles(st, messenger, splash).CargaCatalogo();
    ventana.SaneaEstado();
    ventana.LlenaListaJuegos();
    ventana.LlenaGrupos();
    ventana.PonIdioma(st.iLenguaje);
    ventana.PonModoVisualizacion();
    splash.close();
    ventana.CargaImagen();
    ventana.PonVisibleImage();
    if (st.MostrarImagen == 0)
        ventana.imagen()->hide();
    else
        ventana.MuestraImagen(st.lJuegoActual);
    ventana.mame_GeneraParametros(st.lJuegoActual);
    ventana.show();
    ventana.RestauraSeleccion();
    st.iOcupado = 0;
    return app.exec();
}
