#pragma once

#include <QString>
#include <QtGlobal>

// A user group. The name is a fixed field of exactly 40 characters,
// left-aligned and padded with blanks; longer names are cut.
struct tGrupo {
    static constexpr int kAnchoNombre = 40;

    qint32 idGrupo = 0;
    QString sNombre = QString(kAnchoNombre, QLatin1Char(' '));

    void setNombre(const QString &nombre)
    {
        sNombre = nombre.left(kAnchoNombre).leftJustified(kAnchoNombre, QLatin1Char(' '));
    }
    bool operator==(const tGrupo &) const = default;
};
