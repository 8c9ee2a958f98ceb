#include "w_intro.h"

#include "AppState.h"
#include "DialogResources.h"
#include "DialogTexts.h"
#include "MessageTexts.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QResource>

#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

namespace {
// The background picture, stored as plain pixels (a binary PPM) at the size
// it is shown and kept uncompressed in the program: no decoder and no image
// plugin read it. Its pixels are laid out once in the screen's own format, so
// that each paint is a plain copy: a picture in another format is converted
// at every paint, on threads started for it.
QImage fondo()
{
    const QResource recurso(QStringLiteral(":/splash.ppm"));
    const QByteArray d = recurso.compressionAlgorithm() == QResource::NoCompression
                             ? QByteArray::fromRawData(reinterpret_cast<const char *>(recurso.data()),
                                                       recurso.size())
                             : recurso.uncompressedData();
    // "P6", width, height, "255", each followed by one blank or line end.
    int campos[3] = {0, 0, 0};
    qsizetype i = 2;
    for (int &c : campos) {
        if (i >= d.size() || !(d.at(i) == ' ' || d.at(i) == '\n'))
            return QImage();
        ++i;
        while (i < d.size() && d.at(i) >= '0' && d.at(i) <= '9' && c < 100000)
            c = c * 10 + (d.at(i++) - '0');
    }
    const int ancho = campos[0], alto = campos[1];
    if (i >= d.size() || !(d.at(i) == ' ' || d.at(i) == '\n'))
        return QImage();
    ++i;
    if (!d.startsWith("P6") || campos[2] != 255 || ancho <= 0 || alto <= 0
        || d.size() - i < qsizetype(ancho) * alto * 3)
        return QImage();
    QImage imagen(ancho, alto, QImage::Format_RGB32);
    if (imagen.isNull())
        return imagen;
    const auto *p = reinterpret_cast<const uchar *>(d.constData() + i);
    for (int y = 0; y < alto; ++y) {
        auto *fila = reinterpret_cast<QRgb *>(imagen.scanLine(y));
        for (int x = 0; x < ancho; ++x, p += 3)
            fila[x] = qRgb(p[0], p[1], p[2]);
    }
    return imagen;
}

// Faults in the pages of the buffer that a first paint is about to fill,
// with one call: the window's buffer is fresh memory shared with the window
// system, and page by page each first write would fault on its own.
void adelantaPaginas(const QPaintDevice *destino)
{
#ifdef MADV_POPULATE_WRITE
    if (!destino || destino->devType() != QInternal::Image)
        return;
    const auto *imagen = static_cast<const QImage *>(destino);
    if (imagen->isNull())
        return;
    const auto pagina = uintptr_t(sysconf(_SC_PAGESIZE));
    const auto desde = reinterpret_cast<uintptr_t>(imagen->constBits()) & ~(pagina - 1);
    const auto hasta = reinterpret_cast<uintptr_t>(imagen->constBits()) + uintptr_t(imagen->sizeInBytes());
    madvise(reinterpret_cast<void *>(desde), hasta - desde, MADV_POPULATE_WRITE); // a hint
#else
    (void)destino;
#endif
}

QLabel *etiqueta(QWidget *padre, const char *nombre, const QColor &color, const QRect &geom,
                 Qt::Alignment alin = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *l = new QLabel(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
    l->setGeometry(geom);
    l->setAlignment(alin);
    return l;
}
} // namespace

QString w_intro::prefijoEmulador(qint32 iLenguaje)
{
    // The about box shows the same emulator line.
    const DialogTexts::Info *t = DialogTexts::info(iLenguaje);
    return t ? QString::fromUtf16(t->prefijoEmulador) : QString();
}

QString w_intro::textoCargando(qint32 iLenguaje)
{
    return MessageTexts::texto(MessageTexts::Id::Cargando, iLenguaje);
}

w_intro::w_intro(const AppState &st, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint |
                          // Nothing on it takes input, and the pointer passes
                          // through: a splash that opens under the pointer
                          // would otherwise get entered, and the window system
                          // asked about the pointer, while the start waits.
                          Qt::WindowTransparentForInput)
{
    DialogResources::carga();
    setObjectName(QStringLiteral("w_intro"));
    setFixedSize(480, 300);
    // paintEvent covers the whole window with the picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_fondo = fondo();
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);

    Label2 = etiqueta(this, "Label2", QColor(255, 140, 0), QRect(12, 196, 140, 18));
    Label2->setText(QStringLiteral("vORKAN"));
    st_mameversion = etiqueta(this, "st_mameversion", QColor(200, 200, 200), QRect(160, 196, 308, 18),
                              Qt::AlignRight | Qt::AlignVCenter);
    st_version = etiqueta(this, "st_version", Qt::white, QRect(12, 216, 456, 20));
    QFont f = st_version->font();
    f.setBold(true);
    st_version->setFont(f);
    st_n1 = etiqueta(this, "st_n1", QColor(0, 160, 160), QRect(12, 238, 200, 18));
    st_n2 = etiqueta(this, "st_n2", QColor(0, 160, 160), QRect(268, 238, 200, 18),
                     Qt::AlignRight | Qt::AlignVCenter);
    st_info = etiqueta(this, "st_info", QColor(160, 160, 160), QRect(12, 258, 456, 36),
                       Qt::AlignLeft | Qt::AlignTop);
    st_info->setWordWrap(true);

    st_version->setText(st.sTitulo);
    st_n1->clear();
    st_n2->clear();
    st_info->setText(textoCargando(st.iLenguaje));
    st_mameversion->setText(prefijoEmulador(st.iLenguaje) + st.emu().sNombre + QLatin1Char(' ') +
                            st.emu().sVersion);
    WindowPlacement::CentraVentana(this);
    m_ultimo.start();
}

void w_intro::paintEvent(QPaintEvent *e)
{
    // Drawn from the stored pixels as they are: a background brush would
    // first copy the picture into a pixmap of the screen's format.
    QPainter pintor(this);
    if (!m_pintado && pintor.isActive())
        adelantaPaginas(pintor.paintEngine()->paintDevice());
    m_pintado = true;
    if (m_fondo.isNull())
        pintor.fillRect(e->rect(), Qt::black);
    else
        pintor.drawImage(e->rect(), m_fondo, e->rect());
}

void w_intro::hideEvent(QHideEvent *e)
{
    // A splash is not shown again once closed: its picture goes at once.
    m_fondo = QImage();
    QWidget::hideEvent(e);
}

void w_intro::setInfo(const QString &texto)
{
    m_info = {texto, true};
}

void w_intro::setN1(const QString &texto)
{
    m_n1 = {texto, true};
}

void w_intro::setN2(const QString &texto)
{
    m_n2 = {texto, true};
}

void w_intro::aplica()
{
    for (auto [pendiente, etiqueta] : {std::pair{&m_info, st_info}, std::pair{&m_n1, st_n1},
                                       std::pair{&m_n2, st_n2}}) {
        if (pendiente->hay)
            etiqueta->setText(pendiente->texto);
        *pendiente = {};
    }
}

namespace {
constexpr qint64 kCadaMs = 15;
}

void w_intro::pump()
{
    // Thousands of updates: the labels take the latest texts and the splash
    // repaints about every 15 ms, not after each one.
    if (!due())
        return;
    pumpNow();
}

bool w_intro::due() const
{
    return m_ultimo.elapsed() >= kCadaMs;
}

void w_intro::pumpNow()
{
    aplica();
    QCoreApplication::processEvents();
    m_ultimo.restart();
}
