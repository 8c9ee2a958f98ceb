#include "DesktopLogViewer.h"

#include <QDesktopServices>
#include <QUrl>

bool DesktopLogViewer::abre(const QString &ruta)
{
    // False when no opener (xdg-open or the desktop's own) could be started.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(ruta));
}
