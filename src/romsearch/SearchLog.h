#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class AppState;
class Messenger;

// The ROM search log: its texts in the report's two languages, the lines it
// is made of, and the file itself (created with the header, then appended
// to section by section; UTF-8 with CR LF after every line).
class SearchLog
{
public:
    // Texts of the report; all empty for a language it does not speak.
    struct Textos {
        QString titulo, contenidos, seccion1, seccion2, seccion3, seccion4, seccion5;
        QString prefijoDirectorio, anadida, noAnadida, clon, invalida;
        QString prefijoFaltan, prefijoFotos, clonDe;
    };
    // English for 0, Spanish for 1 and 2 (Asturian shares the Spanish report).
    static Textos textos(qint32 iLenguaje);

    SearchLog(AppState &st, Messenger &msg);

    // Creates the file (replacing one of that name) with the header. When it
    // cannot be created under its own name, the profile's log name moves to
    // the start directory's fallback place for the rest of the run (the user
    // is told once); when that fails too the user is told once and the
    // search goes on without a log. False when there is no log.
    bool crea();
    // Appends lines; a failure is reported once and ends the log.
    void agrega(const QStringList &lineas);
    bool activo() const { return m_activo; }
    // The file written, absolute; empty when there is none.
    QString ruta() const { return m_activo ? m_ruta : QString(); }

    // Lines of the report.
    QStringList cabecera() const;
    QString encabezadoDirectorio(const QString &rutaCompleta) const;
    QString lineaAnadida(const QString &archivo) const;
    QString lineaNoAnadida(const QString &archivo) const;
    QString lineaClon(const QString &archivo, const QString &padre) const;
    QString lineaInvalida(const QString &archivo) const;
    QStringList seccionFaltan(const QStringList &faltan, qint32 cantidad) const;
    static QString lineaFaltan(const QString &ident, const QString &nombre);
    QStringList encabezadoFotos(const QString &rutaPICS) const;
    static QString lineaFotoSuelta(const QString &archivo);
    QStringList encabezadoSeccion(int seccion) const; // 4 or 5
    static QString lineaPadre(const QString &ident, const QString &nombre);
    QString lineaClonDe(const QString &ident, const QString &nombre, const QString &padre,
                        const QString &nombrePadre) const;

    static const QChar kMarca; // starts every line of a rejected zip file

private:
    void informa(const QString &ruta, const QString &error, const QString &otra,
                 const QString &error2);

    AppState &m_st;
    Messenger &m_msg;
    Textos m_t;
    QString m_ruta;
    bool m_activo = false;
};
