#include "AppState.h"
#include "w_intro.h"

#include <QApplication>
#include <QDir>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvel"));
    AppState st;
    st.sRutaInicial = QDir::currentPath();
    w_intro splash(st);
    splash.show();
    QWidget w_mame;
    w_mame.setObjectName(QStringLiteral("w_mame"));
    w_mame.setWindowTitle(st.sTitulo);
    w_mame.resize(640, 480);
    w_mame.show();
    splash.close();
    return app.exec();
}
