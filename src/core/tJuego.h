#pragma once

#include <QString>
#include <QtGlobal>

// One game of the catalogue: identity, presence, group, play counter and a
// complete set of emulator options of its own. A fresh record is all zeros
// and empty texts.
struct tJuego {
    QString sIdent;
    QString sClonDe;
    QString sNombre;
    QString sInfo;
    qint16 iExiste = 0;
    qint16 iNoScanlines = 0;
    qint16 iVesa = 0;
    qint16 iResolucion = 0;
    QString sResX;
    QString sResY;
    qint16 iSkipLines = 0;
    qint16 iNoDouble = 0;
    qint16 iVgaFreq = 0;
    qint16 iVSync = 0;
    qint16 iRor = 0;
    qint16 iRol = 0;
    qint16 iFlipX = 0;
    qint16 iFlipY = 0;
    qint16 iNoRotate = 0;
    qint16 iSoundCard = 0;
    qint16 iReservado1 = 0;
    qint16 iReservado2 = 0;
    qint16 iLog = 0;
    qint16 iNoMouse = 0;
    qint16 iReservado3 = 0;
    qint16 iFrameSkip = 0;
    qint16 iAntiAlias = 0;
    qint16 iCheat = 0;
    qint16 idGrupo = 0;
    qint32 lVecesJugadas = 0;
    qint16 iSampleRate = 0;
    qint16 iSampleBits = 0;
    QString sJoy;
    qint32 lDepth = 0;
    qint32 lBeam = 0;
    qint32 lFlicker = 0;
    qint16 iReservado4 = 0;
    qint16 iYm3812 = 0;
    qint16 iTieneFoto = 0; // in memory only: -1 when the last search saw a picture
    qint16 iTweak = 0;
    qint16 iAlwaysSynced = 0;
    qint16 iTripleBuffer = 0;
    qint16 iWaitInterlace = 0;
    QString sMonitor;
    qint16 iNoStretch = 0;
    qint16 iNoTranslucency = 0;
    qint16 iNoStereo = 0;
    qint16 iVolumen = 0;

    bool operator==(const tJuego &) const = default;
    bool isClone() const { return !sClonDe.isEmpty(); }
    // Anything the user keeps about the game (info text, options, group, play
    // counter, reserved fields): what a record fresh from the import lacks.
    bool holdsUserData() const
    {
        tJuego j = *this;
        j.sIdent.clear();
        j.sClonDe.clear();
        j.sNombre.clear();
        j.iExiste = 0;
        j.iTieneFoto = 0;
        return !(j == tJuego{});
    }
};
