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
QImage background()
{
    const QResource resource(QStringLiteral(":/splash.ppm"));
    const QByteArray d = resource.compressionAlgorithm() == QResource::NoCompression
                             ? QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                                       resource.size())
                             : resource.uncompressedData();
    // "P6", width, height, "255", each followed by one blank or line end.
    int fields[3] = {0, 0, 0};
    qsizetype i = 2;
    for (int &c : fields) {
        if (i >= d.size() || !(d.at(i) == ' ' || d.at(i) == '\n'))
            return QImage();
        ++i;
        while (i < d.size() && d.at(i) >= '0' && d.at(i) <= '9' && c < 100000)
            c = c * 10 + (d.at(i++) - '0');
    }
    const int widthPx = fields[0], heightPx = fields[1];
    if (i >= d.size() || !(d.at(i) == ' ' || d.at(i) == '\n'))
        return QImage();
    ++i;
    if (!d.startsWith("P6") || fields[2] != 255 || widthPx <= 0 || heightPx <= 0
        || d.size() - i < qsizetype(widthPx) * heightPx * 3)
        return QImage();
    QImage picture(widthPx, heightPx, QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    const auto *p = reinterpret_cast<const uchar *>(d.constData() + i);
    for (int y = 0; y < heightPx; ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < widthPx; ++x, p += 3)
            row[x] = qRgb(p[0], p[1], p[2]);
    }
    return picture;
}

// Faults in the pages of the buffer that a first paint is about to fill,
// with one call: the window's buffer is fresh memory shared with the window
// system, and page by page each first write would fault on its own.
void prefaultPages(const QPaintDevice *target)
{
#ifdef MADV_POPULATE_WRITE
    if (!target || target->devType() != QInternal::Image)
        return;
    const auto *picture = static_cast<const QImage *>(target);
    if (picture->isNull())
        return;
    const auto page = uintptr_t(sysconf(_SC_PAGESIZE));
    const auto from = reinterpret_cast<uintptr_t>(picture->constBits()) & ~(page - 1);
    const auto to = reinterpret_cast<uintptr_t>(picture->constBits()) + uintptr_t(picture->sizeInBytes());
    madvise(reinterpret_cast<void *>(from), to - from, MADV_POPULATE_WRITE); // a hint
#else
    (void)target;
#endif
}

QLabel *label(QWidget *parent, const char *name, const QColor &color, const QRect &geom,
                 Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
    l->setGeometry(geom);
    l->setAlignment(align);
    return l;
}
} // namespace

QString w_intro::emulatorPrefix(qint32 iLenguaje)
{
    // The about box shows the same emulator line.
    const DialogTexts::Info *t = DialogTexts::info(iLenguaje);
    return t ? QString::fromUtf16(t->emulatorPrefix) : QString();
}

QString w_intro::loadingText(qint32 iLenguaje)
{
    return MessageTexts::text(MessageTexts::Id::Loading, iLenguaje);
}

w_intro::w_intro(const AppState &st, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint |
                          // Nothing on it takes input, and the pointer passes
                          // through: a splash that opens under the pointer
                          // would otherwise get entered, and the window system
                          // asked about the pointer, while the start waits.
                          Qt::WindowTransparentForInput)
{
    DialogResources::load();
    setObjectName(QStringLiteral("w_intro"));
    setFixedSize(480, 300);
    // paintEvent covers the whole window with the picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_background = background();
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);

    Label2 = label(this, "Label2", QColor(255, 140, 0), QRect(12, 196, 140, 18));
    Label2->setText(QStringLiteral("vORKAN"));
    st_mameversion = label(this, "st_mameversion", QColor(200, 200, 200), QRect(160, 196, 308, 18),
                              Qt::AlignRight | Qt::AlignVCenter);
    st_version = label(this, "st_version", Qt::white, QRect(12, 216, 456, 20));
    QFont f = st_version->font();
    f.setBold(true);
    st_version->setFont(f);
    st_n1 = label(this, "st_n1", QColor(0, 160, 160), QRect(12, 238, 200, 18));
    st_n2 = label(this, "st_n2", QColor(0, 160, 160), QRect(268, 238, 200, 18),
                     Qt::AlignRight | Qt::AlignVCenter);
    st_info = label(this, "st_info", QColor(160, 160, 160), QRect(12, 258, 456, 36),
                       Qt::AlignLeft | Qt::AlignTop);
    st_info->setWordWrap(true);

    st_version->setText(st.sTitulo);
    st_n1->clear();
    st_n2->clear();
    st_info->setText(loadingText(st.iLenguaje));
    st_mameversion->setText(emulatorPrefix(st.iLenguaje) + st.emu().sNombre + QLatin1Char(' ') +
                            st.emu().sVersion);
    WindowPlacement::CentraVentana(this);
    m_last.start();
}

void w_intro::paintEvent(QPaintEvent *e)
{
    // Drawn from the stored pixels as they are: a background brush would
    // first copy the picture into a pixmap of the screen's format.
    QPainter painter(this);
    if (!m_painted && painter.isActive())
        prefaultPages(painter.paintEngine()->paintDevice());
    m_painted = true;
    if (m_background.isNull())
        painter.fillRect(e->rect(), Qt::black);
    else
        painter.drawImage(e->rect(), m_background, e->rect());
}

void w_intro::hideEvent(QHideEvent *e)
{
    // A splash is not shown again once closed: its picture goes at once.
    m_background = QImage();
    QWidget::hideEvent(e);
}

void w_intro::setInfo(const QString &text)
{
    m_info = {text, true};
}

void w_intro::setN1(const QString &text)
{
    m_n1 = {text, true};
}

void w_intro::setN2(const QString &text)
{
    m_n2 = {text, true};
}

void w_intro::apply()
{
    for (auto [queued, label] : {std::pair{&m_info, st_info}, std::pair{&m_n1, st_n1},
                                       std::pair{&m_n2, st_n2}}) {
        if (queued->pending)
            label->setText(queued->text);
        *queued = {};
    }
}

namespace {
constexpr qint64 kEveryMs = 15;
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
    return m_last.elapsed() >= kEveryMs;
}

void w_intro::pumpNow()
{
    apply();
    QCoreApplication::processEvents();
    m_last.restart();
}
