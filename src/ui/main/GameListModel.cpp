#include "GameListModel.h"

#include "AppState.h"

GameListModel::GameListModel(const AppState &st, QObject *parent) : QAbstractListModel(parent), m_st(st) {}

void GameListModel::pon(std::vector<GameListLines::Linea> filas)
{
    beginResetModel();
    m_filas = std::move(filas);
    qint32 mayor = 0;
    for (const GameListLines::Linea &l : m_filas)
        mayor = qMax(mayor, l.indice);
    m_filaDe.assign(size_t(mayor) + 1, -1);
    for (int f = 0; f < int(m_filas.size()); ++f)
        if (m_filas[size_t(f)].indice >= 0)
            m_filaDe[size_t(m_filas[size_t(f)].indice)] = f;
    endResetModel();
}

void GameListModel::vacia()
{
    pon({});
}

qint32 GameListModel::indice(int fila) const
{
    return fila >= 0 && fila < count() ? m_filas[size_t(fila)].indice : 0;
}

int GameListModel::fila(qint32 indice) const
{
    return indice >= 0 && size_t(indice) < m_filaDe.size() ? m_filaDe[size_t(indice)] : -1;
}

QString GameListModel::linea(int fila) const
{
    return fila >= 0 && fila < count() ? GameListLines::texto(m_st, m_filas[size_t(fila)]) : QString();
}

int GameListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant GameListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= count())
        return QVariant();
    return linea(index.row());
}

bool GameListModel::empiezaPor(int fila, QStringView texto, Qt::CaseSensitivity cs) const
{
    static const QString marca = GameListLines::marcaClon();
    static const QString blancos(GameListLines::kBlancosLinea, QLatin1Char(' '));
    const GameListLines::Linea l = m_filas[size_t(fila)];
    // Takes the next piece of the line: false on a difference; done once
    // the whole text was matched.
    bool hecho = texto.isEmpty();
    auto pieza = [&](QStringView p) {
        if (hecho)
            return true;
        const qsizetype n = qMin(texto.size(), p.size());
        if (texto.first(n).compare(p.first(n), cs) != 0)
            return false;
        texto = texto.sliced(n);
        hecho = texto.isEmpty();
        return true;
    };
    const bool clon = l.tipo == GameListLines::Tipo::Clon;
    if (!pieza(clon ? QStringView(marca) : QStringView()) || !pieza(m_st.juegos[l.indice].sNombre) ||
        !pieza(clon ? QStringView() : QStringView(GameListLines::sufijo(l.tipo, m_st.iLenguaje))) || !pieza(blancos))
        return false;
    if (hecho)
        return true;
    return pieza(GameListLines::textoIndice(l.indice)) && hecho;
}

QModelIndexList GameListModel::match(const QModelIndex &start, int role, const QVariant &value, int hits,
                                     Qt::MatchFlags flags) const
{
    const Qt::MatchFlags otras = flags & ~Qt::MatchFlags(Qt::MatchTypeMask | Qt::MatchWrap | Qt::MatchCaseSensitive);
    if (role != Qt::DisplayRole || (flags & Qt::MatchTypeMask) != Qt::MatchStartsWith || otras ||
        value.userType() != QMetaType::QString || start.parent().isValid() || start.column() != 0)
        return QAbstractListModel::match(start, role, value, hits, flags);
    // Rows from start to the end and then, wrapping, from the first to start.
    const QString texto = value.toString();
    const Qt::CaseSensitivity cs = flags.testFlag(Qt::MatchCaseSensitive) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    QModelIndexList out;
    int desde = start.row(), hasta = count();
    for (int vuelta = 0; vuelta < (flags.testFlag(Qt::MatchWrap) ? 2 : 1); ++vuelta) {
        for (int f = qMax(desde, 0); f < hasta && (hits == -1 || out.size() < hits); ++f)
            if (empiezaPor(f, texto, cs))
                out.append(index(f));
        desde = 0;
        hasta = start.row();
    }
    return out;
}
