#include "MameLocator.h"

#include "AppState.h"

#include <QFileInfo>
#include <QStandardPaths>

QString MameLocator::find(const QStringList &others)
{
    const QString nombre = QStringLiteral("mame");
    const QString onPath = QStandardPaths::findExecutable(nombre);
    if (!onPath.isEmpty())
        return onPath;
    return others.isEmpty() ? QString() : QStandardPaths::findExecutable(nombre, others);
}

bool MameLocator::adoptFound(AppState &st, const QStringList &others)
{
    tEmulador defecto;
    defecto.setDefaults();
    tEmulador &emu = st.emu();
    if (emu.sRutaEXE != defecto.sRutaEXE || QFileInfo(st.resolve(emu.sRutaEXE)).isFile())
        return false;
    const QString mame = find(others);
    if (mame.isEmpty())
        return false;
    emu.sRutaEXE = mame;
    return true;
}
