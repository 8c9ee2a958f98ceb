#pragma once

#include "Messenger.h"
#include "ProgressSink.h"

#include <QList>
#include <QString>
#include <QStringList>

// Recording fakes for the seams of the lowest layer and helpers, shared by the tests
// (RecordingStarter.h and RecordingViewer.h hold the fakes of the higher seams).

class RecordingMessenger : public Messenger
{
public:
    struct Mensaje {
        QString texto, titulo;
        Botones botones;
        bool pregunta;
        Respuesta defecto;
        bool sinEsperar = false; // shown through avisa()
    };
    RecordingMessenger() = default;
    RecordingMessenger(const RecordingMessenger &) = delete;
    RecordingMessenger &operator=(const RecordingMessenger &) = delete;
    // Answers queued and never asked for fail the running test.
    ~RecordingMessenger() override;
    // A message with only OK is answered OK. A question (a choice of
    // buttons) takes the next queued answer; with none queued, or one that
    // is not among its buttons, the test fails and the question gets its
    // default button.
    Respuesta muestra(const QString &texto, const QString &titulo, Botones botones, bool pregunta,
                      Respuesta defecto) override;
    void avisa(const QString &texto, const QString &titulo) override
    {
        mensajes.append({texto, titulo, Botones::Ok, false, Respuesta::Ok, true});
    }
    // The user's answer to the next question, queued before the action that asks it.
    void setNextAnswer(Respuesta r) { m_respuestas.append(r); }
    // Queued answers no question has taken yet.
    int answersLeft() const { return int(m_respuestas.size()); }
    QList<Mensaje> mensajes;

private:
    QList<Respuesta> m_respuestas;
};

class RecordingProgress : public ProgressSink
{
public:
    void setInfo(const QString &t) override { info = t; infos << t; }
    void setN1(const QString &t) override { n1 = t; n1s << t; }
    void setN2(const QString &t) override { n2 = t; n2s << t; }
    void pump() override { ++pumps; }
    QString info, n1, n2;
    QStringList infos, n1s, n2s;
    int pumps = 0;
};

class AppState;

namespace TestSupport {
// Puts a fresh record with these identity fields at catalogue index i.
void ponJuego(AppState &st, int i, const QString &ident, const QString &nombre, qint16 existe,
              qint16 grupo = 1, const QString &padre = QString());
// Points the settings store (and the runtime directory, where saves lock
// their files) at a temporary place for the whole test program.
void aislaSettings();
QByteArray leeArchivo(const QString &ruta);

// Fails the test function running now, from code it called (a fake, a
// helper), which cannot return from the test itself; the test goes on.
// Outside any test function the failure is only logged.
void failRunningTest(const QString &what);

// Lets every event already due be handled, and what those cause, until a
// round delivers none: then whatever was coming has come. False when the
// events never ran dry (something keeps posting), which a test treats as a
// failure. Timers not yet due are not waited for.
bool processEventsUntilIdle();
void escribeArchivo(const QString &ruta, const QByteArray &contenido);

// A small file system of its own (tmpfs) mounted on an empty directory, seen
// by this thread only and gone when the process ends. Needs the right to
// mount (root); otherwise the reason, for QSKIP.
QString montaDisco(const QString &dir, int kib);
void desmontaDisco(const QString &dir);
// Fills the file system that holds dir until at most `libres` bytes are left.
void llenaDisco(const QString &dir, qint64 libres);

// While alive, files written by this process cannot grow beyond `bytes`:
// writes past it fail ("File too large") as on a full disk.
class LimiteDeArchivo
{
public:
    explicit LimiteDeArchivo(qint64 bytes);
    ~LimiteDeArchivo();
    LimiteDeArchivo(const LimiteDeArchivo &) = delete;
    LimiteDeArchivo &operator=(const LimiteDeArchivo &) = delete;

private:
    quint64 m_antes[2];
};

// While alive, the file at `ruta` exists and can be written but not read by
// this process, also when it runs as root (the capabilities that pass over
// file permissions are put aside, and given back at the end).
class SinLectura
{
public:
    explicit SinLectura(const QString &ruta);
    ~SinLectura();
    SinLectura(const SinLectura &) = delete;
    SinLectura &operator=(const SinLectura &) = delete;

private:
    QString m_ruta;
    quint32 m_efectivas[2] = {0, 0};
    bool m_capacidades = false;
};
// While alive, the directory `dir` can be read and entered but nothing can
// be made or replaced in it by this process, also as root (as SinLectura);
// files already in it keep their own permissions.
class SinEscritura
{
public:
    explicit SinEscritura(const QString &dir);
    ~SinEscritura();
    SinEscritura(const SinEscritura &) = delete;
    SinEscritura &operator=(const SinEscritura &) = delete;

private:
    QString m_dir;
    quint32 m_efectivas[2] = {0, 0};
    bool m_capacidades = false;
};
} // namespace TestSupport
