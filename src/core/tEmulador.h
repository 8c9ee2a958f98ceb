#pragma once

#include <QString>
#include <QtGlobal>

// Emulator profile. Only profile 1 is ever used.
struct tEmulador {
    qint32 idEmulador = 0;
    QString sNombre;
    QString sVersion;
    QString sDescripcion;
    qint32 lReservado = 0;
    QString sRutaEXE;
    QString sRutaROMS;
    QString sRutaZIPS;
    QString sRutaPICS;
    QString sArchivoConROMS;
    QString sArchivoConClones;
    qint32 lCantidad = 0;
    qint32 lEncontrados = 0;
    qint32 lArchivos = 0;
    QString sArchivoLog;

    // The defaults every start puts into profile 1 before the settings are read.
    // lArchivos is left as it was.
    void setDefaults()
    {
        idEmulador = 1;
        sNombre = QStringLiteral("MAME");
        sVersion = QStringLiteral("36b6");
        sDescripcion = QStringLiteral("Juegos de los 80");
        lReservado = 1;
        sRutaEXE = QStringLiteral("pmame36a.exe");
        sRutaROMS = QStringLiteral("roms/");
        sRutaZIPS = QStringLiteral("roms/");
        sRutaPICS = QStringLiteral("pantallas/");
        sArchivoConROMS = QStringLiteral("listfull.txt");
        sArchivoConClones = QStringLiteral("listclones.txt");
        lCantidad = 0;
        lEncontrados = 0;
        sArchivoLog = QStringLiteral("_MAMERomSearch.log");
    }
};
