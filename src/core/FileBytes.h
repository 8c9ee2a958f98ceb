#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

// The bytes of a whole file, for reading it once from start to end. Mapped
// into memory where the system allows it (nothing is copied: the pages come
// straight from the file cache, many at a time), else read.
class FileBytes
{
public:
    // False when the file cannot be opened; error gets the reason.
    bool abre(const QString &ruta, QString *error = nullptr);
    QByteArrayView bytes() const { return m_bytes; }

private:
    QFile m_f;
    QByteArray m_leidos;
    QByteArrayView m_bytes;
};
