#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

// The state behind the directory picker: the drives (mounted volumes), the
// directory open on the current drive, the lines of the directory tree
// (the chain from the drive's root down to the open directory, then its
// subdirectories) and the files of the open directory. A directory that
// cannot be read is refused and the previous one stays open.
class DirectoryTree
{
public:
    struct Linea {
        QString ruta; // absolute, no trailing "/" except for "/"
        int nivel;    // 0 for the drive's root
        bool abierto; // on the chain down to the open directory
    };

    // Drives are the roots given, "/" first and each once; opens inicial.
    DirectoryTree(const QStringList &unidades, const QString &inicial);

    // The mounted volumes' root paths, "/" first.
    static QStringList unidadesMontadas();

    const QStringList &unidades() const { return m_unidades; }
    QString unidad() const { return m_unidad; }
    QString actual() const { return m_actual; }
    const std::vector<Linea> &lineas() const { return m_lineas; }
    const QStringList &archivos() const { return m_archivos; }

    // Opens a directory; false (nothing changes) when it cannot be read.
    bool abre(const QString &dir);
    // Opens a drive at the directory last open on it (its root at first);
    // false when it cannot be read, the previous drive and directory stay.
    bool cambiaUnidad(const QString &raiz);

private:
    QString unidadDe(const QString &ruta) const;

    QStringList m_unidades;
    QString m_unidad;
    QString m_actual;
    std::vector<Linea> m_lineas;
    QStringList m_archivos;
    QHash<QString, QString> m_ultimoEnUnidad;
};
