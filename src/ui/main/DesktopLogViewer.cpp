#include "DesktopLogViewer.h"

#include <QDesktopServices>
#include <QUrl>

void DesktopLogViewer::abre(const QString &ruta)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(ruta));
}
