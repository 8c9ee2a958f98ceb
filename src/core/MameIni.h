#pragma once

#include <QByteArray>
#include <QDir>
#include <QHash>
#include <QString>
#include <QStringList>

// The settings of the user's MAME on Linux: mame.ini and ui.ini in each
// directory of its inipath, a directory listed earlier overriding a later
// one key by key (Debian: the user's ~/.mame over /etc/mame), as MAME
// itself reads them. Lines are "key  value"; "#" starts a comment outside
// double quotes; a value may be quoted. Paths are ";"-separated lists
// with $HOME, ${HOME}, other $VARIABLES and a leading "~" expanded.
class MameIni
{
public:
    // home stands for $HOME and "~"; inipath lists the directories, the
    // first one winning (empty: defaultInipath).
    static MameIni load(const QString &home = QDir::homePath(), const QStringList &inipath = {});

    explicit MameIni(const QString &home = QDir::homePath()) : m_home(home) {}

    // Adds one file's text, its keys replacing those read before.
    void merge(const QByteArray &text);

    // The value as written, quotes taken off; empty when the key is not set.
    QString value(const QString &key) const;
    bool contains(const QString &key) const { return m_values.contains(key); }
    // The value split at ";", each entry expanded; empty entries dropped.
    QStringList paths(const QString &key) const;
    // One entry with $HOME, ${HOME}, other variables and a leading "~" expanded.
    QString expanded(const QString &entry) const;

    // The inipath of Debian's MAME, "$HOME/.mame;/etc/mame"; a MAME built
    // with another one is named by TARVEL_MAME_INIPATH (";"-separated).
    static QStringList defaultInipath(const QString &home);

private:
    QString m_home;
    QHash<QString, QString> m_values;
};
