#pragma once

#include <QFont>
#include <QHash>
#include <QString>
#include <QStringList>

#include <thread>
#include <utility>
#include <vector>

class QFontMetrics;

// Widths of captions measured ahead on a second core, while the start shows
// its splash and reads the catalogue: the fitting of a language's captions
// then finds most of its measures made. A width is kept by face and text, and
// one not measured ahead is measured when asked, so a wrong guess of the
// texts costs time, never a different width.
class CaptionWidths
{
public:
    // Texts in a face; with ancho, also in faces a quarter point smaller each,
    // down to minimo, until the widest plus extra fits ancho.
    struct Pedido {
        QFont fuente;
        QStringList textos;
        int extra = 0;
        int ancho = 0;
        double minimo = 0;
    };

    CaptionWidths() = default;
    CaptionWidths(const CaptionWidths &) = delete;
    CaptionWidths &operator=(const CaptionWidths &) = delete;
    ~CaptionWidths();

    // Starts measuring (once); the faces are copied apart from the ones the
    // controls hold, which stay with this thread.
    void mide(std::vector<Pedido> pedidos);
    // The width of texto in fm's face f: measured ahead, or with fm now.
    int ancho(const QFont &f, const QString &texto, const QFontMetrics &fm);

private:
    static QString clave(const QString &cara, const QString &texto);
    QString claveDeCara(const QFont &f);
    void espera();

    std::thread m_hilo;
    QHash<QString, int> m_anchos;                     // by face key and text
    std::vector<std::pair<QFont, QString>> m_caras; // faces asked for, with their keys

};
