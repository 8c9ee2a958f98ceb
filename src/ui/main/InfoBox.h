#pragma once

#include <QPlainTextEdit>

// The game's info text box. It gives back the text it was given exactly
// (carriage returns, no-break spaces, line and paragraph separators, ...)
// unless the user edited it; an edit changes only the part of the text the
// user touched, and what the user typed is kept as typed (Enter gives a line
// feed). A text too long to lay out at once is shown in part and cannot be
// edited here; it is still given back whole. A text with a word far wider
// than the box wraps anywhere, which lays it out in linear time.
class InfoBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    // Longest text (in characters) that is shown whole and can be edited.
    static constexpr qsizetype kMaxShown = 65536;

    explicit InfoBox(QWidget *parent = nullptr);

    // Shows t; nothing happens when the box already holds t.
    void setText(const QString &t);
    // The text shown, with the user's edits.
    QString text() const;
    // True when only the start of the text is shown.
    bool trimmed() const { return m_trimmed; }

    // What the document holds for a text: every line break (CR LF, a lone
    // CR or LF, a paragraph separator) becomes one block break (U+2029).
    // Stops after maximum characters of the result; end gets the length of
    // t that was used.
    static QString forDocument(const QString &t, qsizetype maximum, qsizetype *end = nullptr);
    // The length of t that makes up the first n characters of forDocument(t).
    static qsizetype originalLength(const QString &t, qsizetype n);
    // original with the edit that turned before (forDocument of original's
    // first end characters) into after: the unchanged start and end of the
    // text are taken from original, the changed middle from after.
    static QString applyEdit(const QString &original, qsizetype end, const QString &before,
                                 const QString &after);

private:
    QString m_original;  // the text as given
    QString m_shown;  // what was put into the document
    QString m_raw;     // what the document held right after
    qsizetype m_end = 0; // how much of m_original is shown
    bool m_trimmed = false;
    bool m_setting = false;
    bool m_touched = false; // the document changed since the text was given
};
