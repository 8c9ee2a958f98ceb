#include "w_info.h"

#include "AppState.h"
#include "DialogResources.h"
#include "DialogTexts.h"
#include "MameVersion.h"
#include "WindowPlacement.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

const QString w_info::kUrlCredito = QStringLiteral("https://tarvel.example.org/about/");

namespace {
QLabel *etiqueta(QWidget *padre, const char *nombre, const QString &texto = QString())
{
    auto *l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    return l;
}

// Reads like a label, but can be selected and copied.
QLineEdit *direccion(QWidget *padre, const char *nombre, const QString &texto = QString())
{
    auto *e = new QLineEdit(texto, padre);
    e->setObjectName(QString::fromLatin1(nombre));
    e->setReadOnly(true);
    e->setFrame(false);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, padre->palette().color(QPalette::Window));
    e->setPalette(p);
    e->setCursorPosition(0);
    return e;
}

QFrame *regla(QWidget *padre)
{
    auto *f = new QFrame(padre);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}
} // namespace

w_info::w_info(const AppState &st, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_st(st)
{
    setObjectName(QStringLiteral("w_info"));
    DialogResources::carga();
    setWindowTitle(QStringLiteral("The Tarvel Info"));
    setModal(true);

    Picture1 = etiqueta(this, "Picture1");
    Picture1->setPixmap(QPixmap(QStringLiteral(":/tarvel_icon.png")));
    st_1 = etiqueta(this, "st_1");
    QFont grande = st_1->font();
    grande.setPointSizeF(grande.pointSizeF() * 1.5);
    grande.setBold(true);
    st_1->setFont(grande);
    st_mameversion = etiqueta(this, "st_mameversion");
    Label2 = etiqueta(this, "Label2", QStringLiteral("Written by the Tarvel developers"));
    Label3 = etiqueta(this, "Label3", QStringLiteral("Built with Qt 6 for Linux"));
    sle_mail = direccion(this, "sle_mail", QStringLiteral("tarvel@example.org"));
    sle_url0 = direccion(this, "sle_url0", QStringLiteral("https://tarvel.example.org/team/"));
    st_freeware = etiqueta(this, "st_freeware");
    st_mensaje = etiqueta(this, "st_mensaje");
    st_fechas = etiqueta(this, "st_fechas");
    Label1 = etiqueta(this, "Label1", QStringLiteral("Official URL"));
    sle_url1 = direccion(this, "sle_url1", QStringLiteral("https://tarvel.example.org/"));
    sle_url2 = direccion(this, "sle_url2", QStringLiteral("https://www.example.org/tarvel/"));
    st_mirror = etiqueta(this, "st_mirror", QStringLiteral("MIRROR"));
    sle_url3 = direccion(this, "sle_url3", QStringLiteral("https://mirror.example.net/tarvel/"));
    st_add1 = etiqueta(this, "st_add1");
    sle_url4 = direccion(this, "sle_url4");
    st_copypaste = etiqueta(this, "st_copypaste");
    QFont pequena = st_copypaste->font();
    pequena.setPointSizeF(pequena.pointSizeF() * 0.85);
    st_copypaste->setFont(pequena);

    st_irc1 = etiqueta(this, "st_irc1");
    Label5 = etiqueta(this, "Label5", QStringLiteral("ExampleNet"));
    Label4 = etiqueta(this, "Label4", QStringLiteral("irc.example.net"));
    Label8 = etiqueta(this, "Label8", QStringLiteral("#tarvel"));
    Label9 = etiqueta(this, "Label9", QStringLiteral("nick: "));
    Label10 = etiqueta(this, "Label10", QStringLiteral("tarvel"));
    Image1 = etiqueta(this, "Image1");
    Image1->setPixmap(QPixmap(QStringLiteral(":/tarvel_logo.png")));
    cb_ok = new QPushButton(QStringLiteral("OK"), this);
    cb_ok->setObjectName(QStringLiteral("cb_ok"));
    cb_ok->setDefault(true);
    connect(cb_ok, &QPushButton::clicked, this, &QDialog::accept);

    // Left column: name, author, addresses. Right column: chat, logo, OK.
    auto *cabecera = new QHBoxLayout;
    cabecera->addWidget(Picture1, 0, Qt::AlignTop);
    auto *titulo = new QVBoxLayout;
    titulo->addWidget(st_1);
    titulo->addWidget(st_mameversion);
    cabecera->addLayout(titulo, 1);

    auto *izq = new QVBoxLayout;
    izq->addLayout(cabecera);
    izq->addWidget(regla(this));
    for (QWidget *w : {static_cast<QWidget *>(Label2), static_cast<QWidget *>(Label3),
                       static_cast<QWidget *>(sle_mail), static_cast<QWidget *>(sle_url0)})
        izq->addWidget(w);
    izq->addWidget(regla(this));
    izq->addWidget(st_freeware);
    izq->addWidget(st_mensaje);
    izq->addWidget(st_fechas);
    izq->addWidget(regla(this));
    izq->addWidget(Label1);
    izq->addWidget(sle_url1);
    izq->addWidget(sle_url2);
    izq->addWidget(st_mirror);
    izq->addWidget(sle_url3);
    izq->addWidget(regla(this));
    izq->addWidget(st_add1);
    izq->addWidget(sle_url4);
    izq->addWidget(st_copypaste);

    auto *der = new QVBoxLayout;
    der->addWidget(st_irc1);
    der->addWidget(Label5);
    der->addWidget(Label4);
    der->addWidget(Label8);
    auto *nick = new QHBoxLayout;
    nick->addWidget(Label9);
    nick->addWidget(Label10, 1);
    der->addLayout(nick);
    der->addWidget(regla(this));
    der->addStretch(1);
    der->addWidget(Image1, 0, Qt::AlignHCenter);
    der->addStretch(1);
    der->addWidget(cb_ok);

    auto *todo = new QHBoxLayout(this);
    todo->addLayout(izq, 3);
    auto *separador = new QFrame(this);
    separador->setFrameShape(QFrame::VLine);
    separador->setFrameShadow(QFrame::Sunken);
    todo->addWidget(separador);
    todo->addLayout(der, 2);
    todo->setSizeConstraint(QLayout::SetFixedSize);

    st_1->setText(m_st.sTitulo);
    ponIdioma(m_st.iLenguaje);
    sle_url4->setText(kUrlCredito);
    for (QLineEdit *e : {sle_mail, sle_url0, sle_url1, sle_url2, sle_url3, sle_url4}) {
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(e->text()) + 12);
        e->setCursorPosition(0);
    }
    adjustSize();
    WindowPlacement::CentraVentana(this);
    cb_ok->setFocus();
}

void w_info::ponIdioma(qint32 lang)
{
    const DialogTexts::Info *t = DialogTexts::info(lang);
    if (!t)
        return;
    st_freeware->setText(QString::fromUtf16(t->st_freeware));
    st_mensaje->setText(QString::fromUtf16(t->st_mensaje));
    st_irc1->setText(QString::fromUtf16(t->st_irc1));
    st_fechas->setText(QString::fromUtf16(t->st_fechas));
    st_copypaste->setText(QString::fromUtf16(t->st_copypaste));
    st_mameversion->setText(QString::fromUtf16(t->prefijoEmulador) + MameVersion::label(m_st));
    st_add1->setText(QString::fromUtf16(t->st_add1));
    setWindowTitle(QString::fromUtf16(t->title));
    Label2->setText(QString::fromUtf16(t->writtenBy));
    Label3->setText(QString::fromUtf16(t->builtWith));
    Label1->setText(QString::fromUtf16(t->officialUrl));
}
