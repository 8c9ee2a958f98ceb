#include "InfoBox.h"

#include <QTextDocument>

namespace {
constexpr QChar kBloque = QChar::ParagraphSeparator;

bool esSalto(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator;
}

// Laying out a word takes time that grows with the square of its length
// when lines break at words; a word far wider than the box breaks anywhere
// in either case.
constexpr qsizetype kPalabraLarga = 256;

bool tienePalabraLarga(const QString &t)
{
    qsizetype seguidos = 0;
    for (const QChar c : t) {
        seguidos = c.isSpace() ? 0 : seguidos + 1;
        if (seguidos > kPalabraLarga)
            return true;
    }
    return false;
}
} // namespace

InfoBox::InfoBox(QWidget *parent) : QPlainTextEdit(parent)
{
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (!m_poniendo)
            m_tocado = true;
    });
}

QString InfoBox::paraDocumento(const QString &t, qsizetype maximo, qsizetype *fin)
{
    QString d;
    d.reserve(qMin(t.size(), maximo));
    qsizetype i = 0;
    while (i < t.size() && d.size() < maximo) {
        const QChar c = t.at(i);
        if (esSalto(c)) {
            d += kBloque;
            i += (c == QLatin1Char('\r') && i + 1 < t.size() && t.at(i + 1) == QLatin1Char('\n')) ? 2 : 1;
        } else {
            d += c;
            ++i;
        }
    }
    if (fin)
        *fin = i;
    return d;
}

qsizetype InfoBox::longitudOriginal(const QString &t, qsizetype n)
{
    qsizetype fin = 0;
    paraDocumento(t, n, &fin);
    return fin;
}

QString InfoBox::aplicaEdicion(const QString &original, qsizetype fin, const QString &antes,
                               const QString &despues)
{
    // The changed middle lies between the longest common start and end.
    const qsizetype corto = qMin(antes.size(), despues.size());
    qsizetype inicio = 0;
    while (inicio < corto && antes.at(inicio) == despues.at(inicio))
        ++inicio;
    qsizetype final = 0;
    while (final < corto - inicio &&
           antes.at(antes.size() - 1 - final) == despues.at(despues.size() - 1 - final))
        ++final;
    QString medio = despues.mid(inicio, despues.size() - inicio - final);
    medio.replace(kBloque, QLatin1Char('\n')); // Enter typed in the box
    const qsizetype desde = longitudOriginal(original, inicio);
    const qsizetype hasta = longitudOriginal(original, antes.size() - final);
    return original.left(desde) + medio + original.mid(hasta, fin - hasta) + original.mid(fin);
}

void InfoBox::ponTexto(const QString &t)
{
    if (t == texto())
        return;
    m_poniendo = true;
    m_original = t;
    const QString mostrado = paraDocumento(t, kMaxMostrado, &m_fin);
    m_recortado = m_fin < t.size();
    // A very long line takes long to lay out: a long text is shown in part,
    // and an edit of a part could not be told from the rest.
    setReadOnly(m_recortado);
    const QTextOption::WrapMode modo = tienePalabraLarga(mostrado) ? QTextOption::WrapAnywhere
                                                                   : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (modo != wordWrapMode()) {
        // Emptied first: the new mode would lay out the old text again.
        setPlainText(QString());
        setWordWrapMode(modo);
    }
    setPlainText(mostrado);
    m_mostrado = mostrado;
    m_crudo = document()->toRawText();
    m_tocado = false;
    m_poniendo = false;
}

QString InfoBox::texto() const
{
    if (!m_tocado)
        return m_original;
    const QString ahora = document()->toRawText();
    if (ahora == m_crudo)
        return m_original;
    return aplicaEdicion(m_original, m_fin, m_mostrado, ahora);
}
