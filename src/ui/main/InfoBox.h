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
    static constexpr qsizetype kMaxMostrado = 65536;

    explicit InfoBox(QWidget *parent = nullptr);

    // Shows t; nothing happens when the box already holds t.
    void ponTexto(const QString &t);
    // The text shown, with the user's edits.
    QString texto() const;
    // True when only the start of the text is shown.
    bool recortado() const { return m_recortado; }

    // What the document holds for a text: every line break (CR LF, a lone
    // CR or LF, a paragraph separator) becomes one block break (U+2029).
    // Stops after maximo characters of the result; fin gets the length of
    // t that was used.
    static QString paraDocumento(const QString &t, qsizetype maximo, qsizetype *fin = nullptr);
    // The length of t that makes up the first n characters of paraDocumento(t).
    static qsizetype longitudOriginal(const QString &t, qsizetype n);
    // original with the edit that turned antes (paraDocumento of original's
    // first fin characters) into despues: the unchanged start and end of the
    // text are taken from original, the changed middle from despues.
    static QString aplicaEdicion(const QString &original, qsizetype fin, const QString &antes,
                                 const QString &despues);

private:
    QString m_original;  // the text as given
    QString m_mostrado;  // what was put into the document
    QString m_crudo;     // what the document held right after
    qsizetype m_fin = 0; // how much of m_original is shown
    bool m_recortado = false;
    bool m_poniendo = false;
    bool m_tocado = false; // the document changed since the text was given
};
