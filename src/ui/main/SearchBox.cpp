#include "SearchBox.h"

#include "GameListModel.h"

#include <QEvent>
#include <QLineEdit>

SearchBox::SearchBox(const AppState &st, QLineEdit &campo, GameListModel &modelo, QObject *parent)
    : QObject(parent), m_st(st), m_campo(campo), m_modelo(modelo)
{
    connect(&m_campo, &QLineEdit::textChanged, this, [this] { cambiaTexto(); });
    m_campo.installEventFilter(this);
}

bool SearchBox::eventFilter(QObject *obj, QEvent *e)
{
    if (obj == &m_campo && e->type() == QEvent::FocusIn)
        m_busqueda.prepara(m_st);
    return QObject::eventFilter(obj, e);
}

void SearchBox::llena(std::vector<GameListLines::Linea> filas)
{
    m_busqueda.ponLineas(std::move(filas));
    aplica();
}

void SearchBox::vacia()
{
    m_busqueda.vacia();
    m_modelo.vacia();
}

void SearchBox::borra()
{
    m_campo.clear();
}

qint32 SearchBox::aplica()
{
    int primera = -1;
    m_modelo.pon(m_busqueda.filtra(m_st, m_palabras, &primera));
    return filtrando() && primera >= 0 ? m_modelo.indice(primera) : 0;
}

void SearchBox::cambiaTexto()
{
    QStringList palabras = GameSearch::palabras(m_campo.text());
    // Blanks typed between or after the words: the same list.
    if (palabras == m_palabras)
        return;
    m_palabras = std::move(palabras);
    const qint32 primero = aplica();
    if (alBuscar)
        alBuscar(primero);
}
