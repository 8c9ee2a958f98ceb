#include "w_intro.h"

#include "AppState.h"
#include "DialogResources.h"
#include "DialogTexts.h"
#include "MessageTexts.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>

namespace {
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
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    DialogResources::carga();
    setObjectName(QStringLiteral("w_intro"));
    setFixedSize(480, 300);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setBrush(QPalette::Window, QBrush(QPixmap(QStringLiteral(":/splash.png"))));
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

void w_intro::setInfo(const QString &texto)
{
    st_info->setText(texto);
}

void w_intro::setN1(const QString &texto)
{
    st_n1->setText(texto);
}

void w_intro::setN2(const QString &texto)
{
    st_n2->setText(texto);
}

void w_intro::pump()
{
    // Thousands of updates: repaint about every 15 ms, not after each one.
    if (m_ultimo.elapsed() < 15)
        return;
    pumpNow();
}

void w_intro::pumpNow()
{
    QCoreApplication::processEvents();
    m_ultimo.restart();
}
