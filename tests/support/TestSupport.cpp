#include "TestSupport.h"

#include "AppState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

Messenger::Respuesta RecordingMessenger::muestra(const QString &texto, const QString &titulo,
                                                 Botones botones, bool pregunta, Respuesta defecto)
{
    mensajes.append({texto, titulo, botones, pregunta, defecto});
    if (!respuestas.isEmpty())
        return respuestas.takeFirst();
    return defecto;
}

bool RecordingStarter::startDetached(const QString &programa, const QStringList &argumentos,
                                     const QString &directorio, QString *error)
{
    Inicio i{programa, argumentos, directorio};
    if (alIniciar)
        alIniciar(i);
    inicios.append(i);
    if (!resultado && error)
        *error = QStringLiteral("No such file or directory");
    return resultado;
}

bool RecordingStarter::startWatched(const QString &programa, const QStringList &argumentos,
                                    const QString &directorio, int watchMs,
                                    std::function<void(const Ending &)> ended, QString *error)
{
    const bool ok = startDetached(programa, argumentos, directorio, error);
    inicios.last().vigilancia = watchMs;
    if (ok)
        avisos.append(std::move(ended));
    return ok;
}

std::unique_ptr<QProcess> RecordingStarter::startReading(const QString &programa,
                                                         const QStringList &argumentos,
                                                         const QString &directorio, QString *error)
{
    Inicio i{programa, argumentos, directorio};
    lecturas.append(i);
    std::unique_ptr<QProcess> p = lector ? lector(i) : nullptr;
    if (!p && error)
        *error = QStringLiteral("No such file or directory");
    return p;
}

namespace TestSupport {

void ponJuego(AppState &st, int i, const QString &ident, const QString &nombre, qint16 existe,
              qint16 grupo, const QString &padre)
{
    tJuego j;
    j.sIdent = ident;
    j.sNombre = nombre;
    j.iExiste = existe;
    j.idGrupo = grupo;
    j.sClonDe = padre;
    st.juegos.assign(i, j);
}

void aislaSettings()
{
    static QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
}

QByteArray leeArchivo(const QString &ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

void escribeArchivo(const QString &ruta, const QByteArray &contenido)
{
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly))
        f.write(contenido);
}

} // namespace TestSupport
