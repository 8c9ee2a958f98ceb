#include "CaptionWidths.h"

#include <QFontMetrics>

CaptionWidths::~CaptionWidths()
{
    espera();
}

QString CaptionWidths::clave(const QString &cara, const QString &texto)
{
    return cara + QChar(0) + texto;
}

QString CaptionWidths::claveDeCara(const QFont &f)
{
    // A face's key is slow to make and the fitting asks for a few faces only.
    for (const auto &[cara, clave] : m_caras)
        if (cara == f)
            return clave;
    m_caras.emplace_back(f, f.key());
    return m_caras.back().second;
}

void CaptionWidths::mide(std::vector<Pedido> pedidos)
{
    if (m_hilo.joinable())
        return;
    for (Pedido &p : pedidos) {
        // A face of its own (its resolution and all), not one shared with a
        // control: a change detaches it, the second puts the size back.
        const qreal puntos = p.fuente.pointSizeF();
        if (puntos <= 0)
            continue;
        p.fuente.setPointSizeF(puntos + 1);
        p.fuente.setPointSizeF(puntos);
    }
    m_hilo = std::thread([this, pedidos = std::move(pedidos)] {
        for (const Pedido &p : pedidos) {
            QFont f = p.fuente;
            while (f.pointSizeF() > 0) {
                const QFontMetrics fm(f);
                const QString cara = f.key();
                int mas = 0;
                for (const QString &t : p.textos) {
                    const QString k = clave(cara, t);
                    auto it = m_anchos.constFind(k);
                    if (it == m_anchos.constEnd())
                        it = m_anchos.insert(k, fm.horizontalAdvance(t));
                    mas = qMax(mas, *it);
                }
                if (p.ancho <= 0 || mas + p.extra <= p.ancho || f.pointSizeF() - 0.25 < p.minimo)
                    break;
                f.setPointSizeF(f.pointSizeF() - 0.25);
            }
        }
    });
}

void CaptionWidths::espera()
{
    if (m_hilo.joinable())
        m_hilo.join();
}

int CaptionWidths::ancho(const QFont &f, const QString &texto, const QFontMetrics &fm)
{
    espera();
    const auto it = m_anchos.constFind(clave(claveDeCara(f), texto));
    return it != m_anchos.constEnd() ? *it : fm.horizontalAdvance(texto);
}
