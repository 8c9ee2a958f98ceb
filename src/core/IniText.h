#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// The settings file's text, written the way Qt's INI reader expects it and
// as Qt itself lays it out: top-level keys under [General] first, then one
// section per group in name order, keys in name order within each, values
// escaped and quoted where the reader needs it (a value with a leading or
// trailing blank is quoted: " 12").
namespace IniText {

// Keys as QSettings names them: "key" at the top level, "Group/key" in a
// group. Values are plain strings.
QByteArray write(const QMap<QString, QString> &values);

QByteArray escapedKey(QStringView key);
QByteArray escapedValue(const QString &value);

} // namespace IniText
