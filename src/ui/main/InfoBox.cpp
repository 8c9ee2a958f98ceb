#include "InfoBox.h"

#include <QTextDocument>

namespace {
constexpr QChar kBlockSize = QChar::ParagraphSeparator;

bool isBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator;
}

// Laying out a word takes time that grows with the square of its length
// when lines break at words; a word far wider than the box breaks anywhere
// in either case.
constexpr qsizetype kLongWord = 256;

bool hasLongWord(const QString &t)
{
    qsizetype inARow = 0;
    for (const QChar c : t) {
        inARow = c.isSpace() ? 0 : inARow + 1;
        if (inARow > kLongWord)
            return true;
    }
    return false;
}
} // namespace

InfoBox::InfoBox(QWidget *parent) : QPlainTextEdit(parent)
{
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (!m_setting)
            m_touched = true;
    });
}

QString InfoBox::forDocument(const QString &t, qsizetype maximum, qsizetype *end)
{
    QString d;
    d.reserve(qMin(t.size(), maximum));
    qsizetype i = 0;
    while (i < t.size() && d.size() < maximum) {
        const QChar c = t.at(i);
        if (isBreak(c)) {
            d += kBlockSize;
            i += (c == QLatin1Char('\r') && i + 1 < t.size() && t.at(i + 1) == QLatin1Char('\n')) ? 2 : 1;
        } else {
            d += c;
            ++i;
        }
    }
    if (end)
        *end = i;
    return d;
}

qsizetype InfoBox::originalLength(const QString &t, qsizetype n)
{
    qsizetype end = 0;
    forDocument(t, n, &end);
    return end;
}

QString InfoBox::applyEdit(const QString &original, qsizetype end, const QString &before,
                               const QString &after)
{
    // The changed middle lies between the longest common start and end.
    const qsizetype shortName = qMin(before.size(), after.size());
    qsizetype start = 0;
    while (start < shortName && before.at(start) == after.at(start))
        ++start;
    qsizetype final = 0;
    while (final < shortName - start &&
           before.at(before.size() - 1 - final) == after.at(after.size() - 1 - final))
        ++final;
    QString middle = after.mid(start, after.size() - start - final);
    middle.replace(kBlockSize, QLatin1Char('\n')); // Enter typed in the box
    const qsizetype from = originalLength(original, start);
    const qsizetype to = originalLength(original, before.size() - final);
    return original.left(from) + middle + original.mid(to, end - to) + original.mid(end);
}

void InfoBox::setText(const QString &t)
{
    if (t == text())
        return;
    m_setting = true;
    m_original = t;
    const QString shownText = forDocument(t, kMaxShown, &m_end);
    m_trimmed = m_end < t.size();
    // A very long line takes long to lay out: a long text is shown in part,
    // and an edit of a part could not be told from the rest.
    setReadOnly(m_trimmed);
    const QTextOption::WrapMode modo = hasLongWord(shownText) ? QTextOption::WrapAnywhere
                                                                   : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (modo != wordWrapMode()) {
        // Emptied first: the new mode would lay out the old text again.
        setPlainText(QString());
        setWordWrapMode(modo);
    }
    setPlainText(shownText);
    m_shown = shownText;
    m_raw = document()->toRawText();
    m_touched = false;
    m_setting = false;
}

QString InfoBox::text() const
{
    if (!m_touched)
        return m_original;
    const QString now = document()->toRawText();
    if (now == m_raw)
        return m_original;
    return applyEdit(m_original, m_end, m_shown, now);
}
