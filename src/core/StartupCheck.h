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
    std::function<void()> generateList;

    // Number of essential files missing (0 when all are there).
    qint16 CompruebaArchivos();
    // "" when the file named by the last part of path is in the start
    // directory listing; otherwise counts it and returns " ; " + path.
    QString ArchivoQueFalta(const QString &path, qint32 &missingCount) const;

    bool listsPresent() const;
    bool cataloguePresent() const;
    QString missing() const { return m_missing; }
    static QString missingTitle(qint32 iLenguaje);
    static QString missingText(qint32 iLenguaje);

private:
    void readListing();
    const AppState &m_st;
    QStringList m_listing;
    QString m_missing;
};
