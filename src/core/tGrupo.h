#pragma once

#include <QString>
#include <QtGlobal>

// A user group. The name is a fixed field of exactly 40 characters,
// left-aligned and padded with blanks; longer names are cut.
struct tGrupo {
    static constexpr int kNameWidth = 40;

    qint32 idGrupo = 0;
    QString sNombre = QString(kNameWidth, QLatin1Char(' '));

    void setName(const QString &name)
    {
        sNombre = name.left(kNameWidth).leftJustified(kNameWidth, QLatin1Char(' '));
    }
    bool operator==(const tGrupo &) const = default;
};
