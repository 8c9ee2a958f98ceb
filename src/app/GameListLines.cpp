#include "GameListLines.h"

#include "AppState.h"
#include "Blanks.h"
#include "NumberText.h"

#include <QHash>

#include <algorithm>
#include <optional>
#include <string_view>

namespace {

constexpr int kResto = GameListLines::kBlancosOrden + 1; // blanks after a name in its sorting entry

// A parent's sorting entry, "full name + 100 blanks + the index with a
// leading blank", compared without regard to case as the text it would be:
// only the folded name is made (into one buffer for all), the blanks and the
// index text are read from the index when a comparison gets that far.
struct Clave {
    quint64 prefijo; // the entry's first four code units, the first highest
    qint32 desde;    // of the folded name in the buffer
    qint32 largo;
    qint32 indice;
    GameListLines::Tipo tipo;
};

int cifras(qint32 i, char16_t *d)
{
    char16_t al[11];
    int k = 0;
    for (quint32 v = quint32(i); v > 0 || k == 0; v /= 10)
        al[k++] = char16_t(u'0' + v % 10);
    for (int n = 0; n < k; ++n)
        d[n] = al[k - 1 - n];
    return k;
}

// From position desde on, where the names no longer decide.
bool restoAntes(const char16_t *base, const Clave &a, const Clave &b, qsizetype desde)
{
    char16_t da[11], db[11];
    const qsizetype ta = a.largo + kResto + cifras(a.indice, da);
    const qsizetype tb = b.largo + kResto + cifras(b.indice, db);
    const auto en = [base](const Clave &c, const char16_t *d, qsizetype p) {
        return p < c.largo ? base[c.desde + p] : p < c.largo + kResto ? u' ' : d[p - c.largo - kResto];
    };
    for (qsizetype p = desde;; ++p) {
        if (p >= ta || p >= tb)
            return ta < tb;
        const char16_t ca = en(a, da, p), cb = en(b, db, p);
        if (ca != cb)
            return ca < cb;
    }
}

// Appends the name folded as QString::toCaseFolded does; plain ASCII (nearly
// every name) without a temporary.
void agregaSinMayusculas(QString &out, const QString &s)
{
    for (QChar c : s)
        if (c.unicode() >= 0x80) {
            out.append(s.toCaseFolded());
            return;
        }
    const qsizetype desde = out.size();
    out.resize(desde + s.size());
    QChar *d = out.data() + desde;
    for (QChar c : s) {
        const char16_t u = c.unicode();
        *d++ = QChar(u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u);
    }
}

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

qint32 GameListLines::indiceDeLinea(const QString &linea)
{
    return NumberText::lee32(recortaBlancos(linea.right(6)));
}

const QString &GameListLines::sufijo(Tipo t)
{
    static const QString kNada;
    static const QString kAlt = QStringLiteral(" (ALT.DIR)");
    static const QString kNo = QStringLiteral(" (NO EXISTE)");
    return t == Tipo::PadreAltDir ? kAlt : t == Tipo::PadreNoExiste ? kNo : kNada;
}

const QString &GameListLines::sufijo(Tipo t, qint32 lang)
{
    // The Spanish one is the list's own; the other languages name it theirs.
    static const QString kNoIngles = QStringLiteral(" (MISSING)");
    static const QString kNoAsturiano = QStringLiteral(" (NUN ESISTE)");
    if (t == Tipo::PadreNoExiste && lang == 0)
        return kNoIngles;
    if (t == Tipo::PadreNoExiste && lang == 2)
        return kNoAsturiano;
    return sufijo(t);
}

bool GameListLines::seLista(qint16 iExiste, qint32 modo, QString *sufijoOut)
{
    const std::optional<Tipo> t = tipoPadre(iExiste, modo);
    if (t && sufijoOut)
        *sufijoOut = sufijo(*t);
    return t.has_value();
}

std::vector<GameListLines::Linea> GameListLines::filas(const AppState &st, qint32 grupo, qint32 modo)
{
    const int hasta = qMax(0, st.cantidad());

    // The parents of the group that the view mode lists, with their names
    // folded (pages of the buffer that a short list leaves unwritten are
    // never taken).
    QString plegados;
    plegados.reserve(qsizetype(hasta) * 24);
    std::vector<Clave> orden;
    orden.reserve(size_t(hasta));
    for (int i = 1; i <= hasta; ++i) {
        const tJuego &j = st.juegos[i];
        if (!j.sClonDe.isEmpty() || j.iExiste < 0 || (grupo != 0 && j.idGrupo != grupo))
            continue;
        if (const std::optional<Tipo> t = tipoPadre(j.iExiste, modo)) {
            const qint32 desde = qint32(plegados.size());
            agregaSinMayusculas(plegados, j.sNombre);
            const qint32 largo = qint32(plegados.size()) - desde;
            quint64 prefijo = 0;
            for (qint32 k = 0; k < 4; ++k)
                prefijo = prefijo << 16 | (k < largo ? plegados.at(desde + k).unicode() : u' ');
            orden.push_back({prefijo, desde, largo, i, *t});
        }
    }
    const char16_t *base = reinterpret_cast<const char16_t *>(plegados.constData());
    std::sort(orden.begin(), orden.end(), [base](const Clave &a, const Clave &b) {
        if (a.prefijo != b.prefijo)
            return a.prefijo < b.prefijo;
        const qint32 comun = qMin(a.largo, b.largo);
        // Code unit by code unit, as QString orders texts.
        const int c = QStringView(base + a.desde, comun).compare(QStringView(base + b.desde, comun));
        if (c != 0)
            return c < 0;
        // Equal names: the blanks match, the index texts decide.
        return restoAntes(base, a, b, a.largo == b.largo ? a.largo + kResto : comun);
    });

    // A slot for each short name of a listed parent (a nameless record has
    // no clones: every parent carries the empty parent name), and the clones
    // of those names in catalogue order; other clones are not listed.
    QHash<QStringView, int> ranuras;
    ranuras.reserve(qsizetype(orden.size()));
    for (const Clave &c : orden)
        if (const QString &ident = st.juegos[c.indice].sIdent; !ident.isEmpty() && !ranuras.contains(ident))
            ranuras.insert(QStringView(ident), int(ranuras.size()));
    std::vector<std::pair<int, qint32>> clones; // (slot, clone), catalogue order
    if (!ranuras.isEmpty()) {
        for (int i = 1; i <= hasta; ++i) {
            const QString &padre = st.juegos[i].sClonDe;
            if (padre.isEmpty())
                continue;
            const auto it = ranuras.constFind(QStringView(padre));
            if (it != ranuras.cend())
                clones.emplace_back(it.value(), i);
        }
    }

    // Each slot's clones together, in catalogue order.
    std::vector<int> primero(size_t(ranuras.size()) + 1, 0);
    for (const auto &c : clones)
        ++primero[size_t(c.first) + 1];
    for (size_t k = 1; k < primero.size(); ++k)
        primero[k] += primero[k - 1];
    std::vector<qint32> deRanura(clones.size());
    {
        std::vector<int> lleno(primero.begin(), primero.end() - 1);
        for (const auto &c : clones)
            deRanura[size_t(lleno[size_t(c.first)]++)] = c.second;
    }

    std::vector<Linea> out;
    out.reserve(orden.size() + clones.size());
    for (const Clave &c : orden) {
        out.push_back({c.indice, c.tipo});
        const QString &ident = st.juegos[c.indice].sIdent;
        if (ident.isEmpty())
            continue;
        const int r = ranuras.value(QStringView(ident));
        for (int k = primero[size_t(r)]; k < primero[size_t(r) + 1]; ++k)
            out.push_back({deRanura[size_t(k)], Tipo::Clon});
    }
    return out;
}

QString GameListLines::texto(const AppState &st, Linea l)
{
    const QString &nombre = st.juegos[l.indice].sNombre;
    return l.tipo == Tipo::Clon ? lineaClon(nombre, l.indice) : lineaPadre(nombre, sufijo(l.tipo, st.iLenguaje), l.indice);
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
