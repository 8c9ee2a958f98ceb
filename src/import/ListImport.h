#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

class AppState;
class Messenger;
class ProgressSink;

// Builds the catalogue's games from MAME's full game list and clone list.
//
// Two layouts are read. The classic one: the short name in characters 1 to 8,
// the quoted full name from character 11 (the parent from character 10 in
// the clone list). Current MAME releases write wider columns; their heading
// ("Name:" followed by "Description:" or "Clone of:" further right) tells
// where the second column starts.
//
// A record takes its identity (short name, full name, parent) from the k-th
// accepted line of the full list; everything the user keeps about a game
// (info text, options, play counter, group, reserved fields) follows the
// game's short name, so a game added or removed in MAME's list does not move
// the settings of the games after it.
class ListImport
{
public:
    ListImport(AppState &st, Messenger &msg, ProgressSink &progreso);

    // Short names kept out of the catalogue (machines that are no games); a
    // clone listed under such a parent stays a parent. Unset: none.
    std::function<bool(const QString &)> dejaFuera;

    // 1 when both lists were read, 0 when one could not be opened.
    qint16 mame_ImportaLista();

    // True when the full list's heading is the current, wide one.
    static bool esFormatoActual(const QString &primeraLinea);

    // 0-based column of the second piece of the list's lines, read from the
    // heading: the position of `segunda` in a wide heading, otherwise the
    // classic column. `ancho` tells which one was taken.
    static int columnaDe(const QString &cabecera, QLatin1StringView segunda, int columnaClasica,
                         bool &ancho);
    // Splits a list line into its two pieces, trimmed of blanks.
    static void partes(QStringView linea, int columna, bool ancho, QString &corto,
                       QString &resto);

private:
    class Lineas;
    bool fuera(const QString &corto) const;
    void importaCompleta(Lineas &lineas);
    void importaClones(Lineas &lineas);

    AppState &m_st;
    Messenger &m_msg;
    ProgressSink &m_progreso;
};
