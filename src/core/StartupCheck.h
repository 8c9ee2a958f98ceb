#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class AppState;

// The essential-files check of a start: MAME's two list files in the start
// directory (generated first when missing) and the two catalogue files.
class StartupCheck
{
public:
    explicit StartupCheck(const AppState &st);

    // Runs when a list file is missing, before the files are counted.
    std::function<void()> generaLista;

    // Number of essential files missing (0 when all are there).
    qint16 CompruebaArchivos();
    // "" when the file named by the last part of ruta is in the start
    // directory listing; otherwise counts it and returns " ; " + ruta.
    QString ArchivoQueFalta(const QString &ruta, qint32 &faltan) const;

    bool listasPresentes() const;
    bool catalogoPresente() const;
    QString faltantes() const { return m_faltantes; }
    static QString tituloFaltan(qint32 iLenguaje);
    static QString textoFaltan(qint32 iLenguaje);

private:
    void leeListado();
    const AppState &m_st;
    QStringList m_listado;
    QString m_faltantes;
};
