/*
 * Builds the game list's lines from the catalogue. The parents a view mode shows are chosen by
 * their presence and group, sorted with a key that orders them as their sorting text would, and
 * each is followed by its clones in catalogue order. The line texts are made separately from each
 * row's index and kind, so a row can be kept without its text.
 */
#include "GameListLines.h"

#include "AppState.h"
#include "Blanks.h"
#include "NumberText.h"

#include <QHash>

#include <algorithm>
#include <optional>
#include <string_view>

namespace {

// A parent's sorting entry, "full name + 100 blanks + index with a leading
// blank", compared without regard to case, as the text it would be: only
// the folded name is made, the rest is read from the index.
struct Clave {
    // Case-folded full name; the blanks and index of the entry are never stored as text.
    QString nombre; // case folded
    qint32 indice;
    GameListLines::Tipo tipo;
    quint8 cifras;
    // The index's decimal digits, most significant first, with cifras of them in use: index 42
    // gives "42" and cifras 2.
    char16_t digitos[11];

    Clave(QString n, qint32 i, GameListLines::Tipo t) : nombre(std::move(n)), indice(i), tipo(t)
    {
        char16_t al[11];
        quint8 k = 0;
        // Digits come out least significant first and are reversed below; the loop runs at least
        // once, so index 0 gives "0". A 32-bit value has at most 10 digits, within the 11 slots.
        for (quint32 v = quint32(i); v > 0 || k == 0; v /= 10)
            al[k++] = char16_t(u'0' + v % 10);
        cifras = k;
        for (quint8 d = 0; d < k; ++d)
            digitos[d] = al[k - 1 - d];
    }
    // Length of the whole entry, and its character at p (past the name).
    qsizetype largo() const { return nombre.size() + GameListLines::kBlancosOrden + 1 + cifras; }
    // Positions below the name's length are name characters, then come kBlancosOrden + 1 blanks,
    // then the digits; p must be below largo().
    char16_t en(qsizetype p) const
    {
        const qsizetype n = nombre.size();
        if (p < n)
            return nombre.utf16()[p];
        if (p < n + GameListLines::kBlancosOrden + 1)
            return u' ';
        return digitos[p - n - GameListLines::kBlancosOrden - 1];
    }
};

// Strict weak order for std::sort, as a comparison of the two whole entry texts by UTF-16 code
// units would give.
bool antes(const Clave &a, const Clave &b)
{
    const qsizetype la = a.nombre.size(), lb = b.nombre.size();
    const qsizetype comun = std::min(la, lb);
    const int c = std::u16string_view(reinterpret_cast<const char16_t *>(a.nombre.utf16()), size_t(comun))
                      .compare(std::u16string_view(reinterpret_cast<const char16_t *>(b.nombre.utf16()), size_t(comun)));
    if (c != 0)
        return c < 0;
    const qsizetype ta = a.largo(), tb = b.largo();
    // Equal names: the blanks match, the index texts decide.
    for (qsizetype p = la == lb ? la + GameListLines::kBlancosOrden + 1 : comun;; ++p) {
        if (p >= ta || p >= tb)
            return ta < tb;
        const char16_t ca = a.en(p), cb = b.en(p);
        if (ca != cb)
            return ca < cb;
    }
}

// Modes: 0 lists present (iExiste 1) and alternative-directory (2) parents, 1 only present, 2 only
// alternative, 3 only missing (0), 4 all three; any other mode lists none.
std::optional<GameListLines::Tipo> tipoPadre(qint16 iExiste, qint32 modo)
{
    using T = GameListLines::Tipo;
    switch (modo) {
    case 0:
        return iExiste == 1 ? std::optional(T::Padre) : iExiste == 2 ? std::optional(T::PadreAltDir) : std::nullopt;
    case 1:
        return iExiste == 1 ? std::optional(T::Padre) : std::nullopt;
    case 2:
        return iExiste == 2 ? std::optional(T::PadreAltDir) : std::nullopt;
    case 3:
        return iExiste == 0 ? std::optional(T::PadreNoExiste) : std::nullopt;
    case 4:
        if (iExiste == 0)
            return T::PadreNoExiste;
        return iExiste == 1 ? std::optional(T::Padre) : iExiste == 2 ? std::optional(T::PadreAltDir) : std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace

QString GameListLines::marcaClon()
{
    return QStringLiteral("  \\___");
}

// A non-negative index is padded to three digits (7 gives "007", 1234 stays); a negative one is
// written plainly.
QString GameListLines::textoIndice(qint32 i)
{
    if (i < 0)
        return QString::number(i);
    return QString::number(i).rightJustified(3, QLatin1Char('0'));
}

QString GameListLines::lineaPadre(const QString &sNombre, const QString &sufijo, qint32 i)
{
    return sNombre + sufijo + QString(kBlancosLinea, QLatin1Char(' ')) + textoIndice(i);
}

QString GameListLines::lineaClon(const QString &sNombre, qint32 i)
{
    return marcaClon() + sNombre + QString(kBlancosLinea, QLatin1Char(' ')) + textoIndice(i);
}

// Takes the last six characters of the line, with blanks trimmed, as the index text.
qint32 GameListLines::indiceDeLinea(const QString &linea)
{
    return NumberText::lee32(recortaBlancos(linea.right(6)));
}

// Static strings, so the returned reference stays valid after the call.
const QString &GameListLines::sufijo(Tipo t)
{
    static const QString kNada;
    static const QString kAlt = QStringLiteral(" (ALT.DIR)");
    static const QString kNo = QStringLiteral(" (NO EXISTE)");
    return t == Tipo::PadreAltDir ? kAlt : t == Tipo::PadreNoExiste ? kNo : kNada;
}

// The suffix is written only when the game is listed and sufijoOut is not null.
bool GameListLines::seLista(qint16 iExiste, qint32 modo, QString *sufijoOut)
{
    const std::optional<Tipo> t = tipoPadre(iExiste, modo);
    if (t && sufijoOut)
        *sufijoOut = sufijo(*t);
    return t.has_value();
}

// Records 1 to cantidad() are read; a negative count reads none.
std::vector<GameListLines::Linea> GameListLines::filas(const AppState &st, qint32 grupo, qint32 modo)
{
    const int hasta = qMax(0, st.cantidad());

    // The parents of the group that the view mode lists, in name order.
    std::vector<Clave> orden;
    QHash<QString, std::vector<qint32>> clones; // parent short name -> clones, catalogue order
    for (int i = 1; i <= hasta; ++i) {
        const tJuego &j = st.juegos[i];
        // Clones are gathered before any filter: they follow a listed parent whatever their own
        // group or presence.
        if (!j.sClonDe.isEmpty()) {
            clones[j.sClonDe].push_back(i);
            continue;
        }
        // A negative iExiste excludes a parent from every mode; group 0 takes all groups.
        if (j.iExiste < 0 || (grupo != 0 && j.idGrupo != grupo))
            continue;
        if (const std::optional<Tipo> t = tipoPadre(j.iExiste, modo))
            orden.emplace_back(j.sNombre.toCaseFolded(), i, *t);
    }
    std::sort(orden.begin(), orden.end(), antes);

    std::vector<Linea> out;
    // Room for the parents plus a guess at half the catalogue in clones; the vector grows past it
    // when needed.
    out.reserve(orden.size() + size_t(hasta / 2));
    for (const Clave &c : orden) {
        out.push_back({c.indice, c.tipo});
        // A nameless record has no clones: every parent carries the empty
        // parent name.
        const QString &ident = st.juegos[c.indice].sIdent;
        if (ident.isEmpty())
            continue;
        const auto it = clones.constFind(ident);
        if (it != clones.cend())
            for (qint32 k : it.value())
                out.push_back({k, Tipo::Clon});
    }
    return out;
}

// Clone lines carry the clone mark and no suffix; parent lines carry their kind's suffix.
QString GameListLines::texto(const AppState &st, Linea l)
{
    const QString &nombre = st.juegos[l.indice].sNombre;
    return l.tipo == Tipo::Clon ? lineaClon(nombre, l.indice) : lineaPadre(nombre, sufijo(l.tipo), l.indice);
}

QStringList GameListLines::lineas(const AppState &st, qint32 grupo, qint32 modo)
{
    const std::vector<Linea> f = filas(st, grupo, modo);
    QStringList out;
    out.reserve(qsizetype(f.size()));
    for (const Linea &l : f)
        out.append(texto(st, l));
    return out;
}

QString GameListLines::textoCantidad(qint64 n)
{
    return NumberText::conBlanco(n);
}
