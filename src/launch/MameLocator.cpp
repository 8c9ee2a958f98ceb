#include "MameLocator.h"

#include "AppState.h"

#include <QFileInfo>
#include <QStandardPaths>

QString MameLocator::busca(const QStringList &otros)
{
    const QString nombre = QStringLiteral("mame");
    const QString enPath = QStandardPaths::findExecutable(nombre);
    if (!enPath.isEmpty())
        return enPath;
    return otros.isEmpty() ? QString() : QStandardPaths::findExecutable(nombre, otros);
}

bool MameLocator::adopta(AppState &st, const QStringList &otros)
{
    tEmulador defecto;
    defecto.ponDefectos();
    tEmulador &emu = st.emu();
    if (emu.sRutaEXE != defecto.sRutaEXE || QFileInfo(st.resuelve(emu.sRutaEXE)).isFile())
        return false;
    const QString mame = busca(otros);
    if (mame.isEmpty())
        return false;
    emu.sRutaEXE = mame;
    return true;
}
