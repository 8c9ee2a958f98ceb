#include "GameSearch.h"

#include "AppState.h"

namespace {

constexpr char16_t kSeparador = u'\n';

// Appends the folded form of s. Names are nearly always plain ASCII: those
// are lowered as they are copied, the rest go the whole way.
void agregaPlegado(std::u16string &out, QStringView s)
{
    const size_t desde = out.size();
    out.resize(desde + size_t(s.size()));
    char16_t *d = out.data() + desde;
    const char16_t *o = s.utf16();
    for (qsizetype k = 0; k < s.size(); ++k) {
        const char16_t u = o[k];
        if (u >= 0x80) {
            out.resize(desde);
            const QString descompuesto = s.toString().normalized(QString::NormalizationForm_KD);
            QString sinMarcas;
            sinMarcas.reserve(descompuesto.size());
            for (QChar c : descompuesto) {
                const QChar::Category cat = c.category();
                if (cat != QChar::Mark_NonSpacing && cat != QChar::Mark_SpacingCombining && cat != QChar::Mark_Enclosing)
                    sinMarcas.append(c);
            }
            const QString plegado = sinMarcas.toCaseFolded();
            out.append(reinterpret_cast<const char16_t *>(plegado.utf16()), size_t(plegado.size()));
            return;
        }
        d[k] = u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u;
    }
}

} // namespace

QString GameSearch::pliega(QStringView s)
{
    std::u16string out;
    agregaPlegado(out, s);
    return QString::fromUtf16(out.data(), qsizetype(out.size()));
}

QStringList GameSearch::palabras(QStringView texto)
{
    QStringList out;
    const QString plegado = pliega(texto);
    qsizetype i = 0;
    const qsizetype n = plegado.size();
    while (i < n) {
        while (i < n && plegado.at(i).isSpace())
            ++i;
        qsizetype j = i;
        while (j < n && !plegado.at(j).isSpace())
            ++j;
        if (j > i)
            out.append(plegado.sliced(i, j - i));
        i = j;
    }
    return out;
}

void GameSearch::ponLineas(std::vector<GameListLines::Linea> filas)
{
    m_filas = std::move(filas);
    m_textos.clear();
    m_textos.shrink_to_fit();
    m_desde.clear();
    m_desde.shrink_to_fit();
    m_preparada = false;
}

void GameSearch::prepara(const AppState &st)
{
    if (m_preparada)
        return;
    const bool detalles = !st.detalles.isEmpty();
    m_textos.clear();
    m_textos.reserve(m_filas.size() * (detalles ? 64 : 40));
    m_desde.clear();
    m_desde.reserve(m_filas.size() + 1);
    for (const GameListLines::Linea &l : m_filas) {
        m_desde.push_back(m_textos.size());
        const tJuego &j = st.juegos[l.indice];
        agregaPlegado(m_textos, j.sNombre);
        m_textos.push_back(kSeparador);
        agregaPlegado(m_textos, j.sIdent);
        if (!detalles)
            continue;
        if (const MachineDetails::Machine *m = st.detalles.find(j.sIdent)) {
            m_textos.push_back(kSeparador);
            agregaPlegado(m_textos, m->manufacturer);
            m_textos.push_back(kSeparador);
            agregaPlegado(m_textos, m->year);
        }
    }
    m_desde.push_back(m_textos.size());
    m_preparada = true;
}

std::vector<GameListLines::Linea> GameSearch::filtra(const AppState &st, const QStringList &palabras, int *primera)
{
    if (primera)
        *primera = -1;
    if (palabras.isEmpty()) {
        if (primera && !m_filas.empty())
            *primera = 0;
        return m_filas;
    }
    prepara(st);
    std::vector<GameListLines::Linea> out;
    const QStringView textos(m_textos.data(), qsizetype(m_textos.size()));
    int padre = -1;             // the line of the last parent passed
    bool padreListado = false;  // already in out
    for (size_t k = 0; k < m_filas.size(); ++k) {
        const GameListLines::Linea &l = m_filas[k];
        const bool clon = l.tipo == GameListLines::Tipo::Clon;
        if (!clon) {
            padre = int(k);
            padreListado = false;
        }
        const QStringView suyo = textos.sliced(qsizetype(m_desde[k]), qsizetype(m_desde[k + 1] - m_desde[k]));
        bool hallado = true;
        for (const QString &p : palabras)
            if (!suyo.contains(p)) {
                hallado = false;
                break;
            }
        if (!hallado)
            continue;
        if (clon && !padreListado && padre >= 0) {
            out.push_back(m_filas[size_t(padre)]);
            padreListado = true;
        }
        if (primera && *primera < 0)
            *primera = int(out.size());
        out.push_back(l);
        if (!clon)
            padreListado = true;
    }
    return out;
}
