#pragma once

#include <QString>
#include <QtGlobal>

// The two number-to-text forms and the readers used by the files and the
// settings store.
namespace NumberText {

// Plain decimal, "-" when negative: command lines and catalogue files.
QString plain(qint64 n);
// One leading blank for zero and positive values, "-" in its place when
// negative: labels, list entries, settings, log totals.
QString withBlank(qint64 n);
// A fraction with "." whatever the locale and no trailing zeros.
QString fraction(double v);

// The catalogue files' reading rule: leading blanks skipped, the longest
// leading decimal number taken (sign, digits, optional "." and fraction),
// 0 when there is none; rounded half to even; saturated to the field.
// Whole numbers of up to 18 digits are read straight into integers; a
// fraction or a longer number goes through decimal().
qint16 read16(QStringView text);
qint32 read32(QStringView text);
// The longest leading decimal number as a double (0 when there is none; an
// overflow gives an infinity of its sign).
double decimal(QStringView text);

// Plain decimal appended to a byte buffer (catalogue files), or written at
// target (room for 20 characters) returning the end.
void appendPlain(QByteArray &out, qint64 n);
char *writePlain(char *target, qint64 n);

// Strict decimal conversion that allows blanks around the digits. Returns
// false (and leaves out untouched) when the text is not a whole number or
// does not fit.
bool strict16(const QString &text, qint16 &out);
bool strict32(const QString &text, qint32 &out);

} // namespace NumberText
