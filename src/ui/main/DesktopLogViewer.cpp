#include "DesktopLogViewer.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

DesktopLogViewer::~DesktopLogViewer()
{
    // An opener still running is left to end on its own (with the viewer it
    // may be waiting for); nobody is told about it any more.
    for (QProcess *p : m_openers.findChildren<QProcess *>(Qt::FindDirectChildrenOnly)) {
        p->disconnect();
        if (p->state() == QProcess::NotRunning) {
            delete p;
            continue;
        }
        p->setParent(nullptr);
        QObject::connect(p, &QProcess::finished, p, &QObject::deleteLater);
    }
}

bool DesktopLogViewer::open(const QString &path, std::function<void()> onLaterFailure)
{
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty()) {
        // The desktop's own opener, if any; it only tells whether it started.
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
    auto *p = new QProcess(&m_openers);
    p->setProgram(xdgOpen);
    p->setArguments({path});
    p->setStandardInputFile(QProcess::nullDevice());
    p->setProcessChannelMode(QProcess::ForwardedChannels); // its complaints go to our stderr
    ++m_running;
    auto finish = [this, p, onLaterFailure](bool ok) {
        --m_running;
        p->disconnect();
        p->deleteLater();
        if (!ok && onLaterFailure)
            onLaterFailure();
    };
    QObject::connect(p, &QProcess::finished, p, [finish](int code, QProcess::ExitStatus state) {
        finish(state == QProcess::NormalExit && code == 0);
    });
    // A start that fails gives no finished().
    QObject::connect(p, &QProcess::errorOccurred, p, [finish](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish(false);
    });
    p->start();
    return true;
}
