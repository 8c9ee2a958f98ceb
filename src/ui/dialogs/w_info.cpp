/*
 * The about box: labels and read-only line edits arranged in two columns of nested layouts. The
 * dialog is sized to fit its layout and cannot be resized. The title and version come from
 * AppState, and language-dependent captions come from DialogTexts through setLanguage(). Addresses
 * are line edits so they can be selected and copied. It is centred on opening and its position is
 * never saved.
 */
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

const QString w_info::kCreditUrl = QStringLiteral("https://tarvel.example.org/about/");

namespace {
// Creates a child label with an object name; the parent widget owns and deletes it.
QLabel *label(QWidget *parent, const char *name, const QString &text = QString())
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// Reads like a label, but can be selected and copied.
QLineEdit *address(QWidget *parent, const char *name, const QString &text = QString())
{
    // Frameless and read-only, with its base colour set to the parent's window colour so it looks
    // like a label.
    auto *e = new QLineEdit(text, parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    e->setFrame(false);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, parent->palette().color(QPalette::Window));
    e->setPalette(p);
    e->setCursorPosition(0);
    return e;
}

QFrame *rule(QWidget *parent)
{
    auto *f = new QFrame(parent);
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
    // Resources are loaded before the pixmaps below read resource paths; a missing resource gives
    // a null pixmap and an empty label.
    DialogResources::load();
    // English fallback title; setLanguage() replaces it when the language has a table.
    setWindowTitle(QStringLiteral("The Tarvel Info"));
    setModal(true);

    Picture1 = label(this, "Picture1");
    Picture1->setPixmap(QPixmap(QStringLiteral(":/tarvel_icon.png")));
    st_1 = label(this, "st_1");
    QFont large = st_1->font();
    // 1.5 times the default size, for example 8 pt becomes 12 pt, in bold.
    large.setPointSizeF(large.pointSizeF() * 1.5);
    large.setBold(true);
    st_1->setFont(large);
    st_mameversion = label(this, "st_mameversion");
    Label2 = label(this, "Label2", QStringLiteral("Written by the Tarvel developers"));
    Label3 = label(this, "Label3", QStringLiteral("Built with Qt 6 for Linux"));
    sle_mail = address(this, "sle_mail", QStringLiteral("tarvel@example.org"));
    sle_url0 = address(this, "sle_url0", QStringLiteral("https://tarvel.example.org/team/"));
    st_freeware = label(this, "st_freeware");
    st_mensaje = label(this, "st_mensaje");
    st_fechas = label(this, "st_fechas");
    Label1 = label(this, "Label1", QStringLiteral("Official URL"));
    sle_url1 = address(this, "sle_url1", QStringLiteral("https://tarvel.example.org/"));
    sle_url2 = address(this, "sle_url2", QStringLiteral("https://www.example.org/tarvel/"));
    st_mirror = label(this, "st_mirror", QStringLiteral("MIRROR"));
    sle_url3 = address(this, "sle_url3", QStringLiteral("https://mirror.example.net/tarvel/"));
    st_add1 = label(this, "st_add1");
    sle_url4 = address(this, "sle_url4");
    st_copypaste = label(this, "st_copypaste");
    QFont small = st_copypaste->font();
    // 0.85 times the default size, for example 10 pt becomes 8.5 pt.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    st_copypaste->setFont(small);

    st_irc1 = label(this, "st_irc1");
    Label5 = label(this, "Label5", QStringLiteral("ExampleNet"));
    Label4 = label(this, "Label4", QStringLiteral("irc.example.net"));
    Label8 = label(this, "Label8", QStringLiteral("#tarvel"));
    Label9 = label(this, "Label9", QStringLiteral("nick: "));
    Label10 = label(this, "Label10", QStringLiteral("tarvel"));
    Image1 = label(this, "Image1");
    Image1->setPixmap(QPixmap(QStringLiteral(":/tarvel_logo.png")));
    cb_ok = new QPushButton(QStringLiteral("OK"), this);
    cb_ok->setObjectName(QStringLiteral("cb_ok"));
    cb_ok->setDefault(true);
    // OK is the only way out; as the default button it also takes Enter.
    connect(cb_ok, &QPushButton::clicked, this, &QDialog::accept);

    // Left column: name, author, addresses. Right column: chat, logo, OK.
    auto *header = new QHBoxLayout;
    header->addWidget(Picture1, 0, Qt::AlignTop);
    auto *title = new QVBoxLayout;
    title->addWidget(st_1);
    title->addWidget(st_mameversion);
    header->addLayout(title, 1);

    auto *left = new QVBoxLayout;
    left->addLayout(header);
    left->addWidget(rule(this));
    // The entries are cast to QWidget* because a braced list needs a single element type and these
    // mix labels and line edits.
    for (QWidget *w : {static_cast<QWidget *>(Label2), static_cast<QWidget *>(Label3),
                       static_cast<QWidget *>(sle_mail), static_cast<QWidget *>(sle_url0)})
        left->addWidget(w);
    left->addWidget(rule(this));
    left->addWidget(st_freeware);
    left->addWidget(st_mensaje);
    left->addWidget(st_fechas);
    left->addWidget(rule(this));
    left->addWidget(Label1);
    left->addWidget(sle_url1);
    left->addWidget(sle_url2);
    left->addWidget(st_mirror);
    left->addWidget(sle_url3);
    left->addWidget(rule(this));
    left->addWidget(st_add1);
    left->addWidget(sle_url4);
    left->addWidget(st_copypaste);

    auto *right = new QVBoxLayout;
    right->addWidget(st_irc1);
    right->addWidget(Label5);
    right->addWidget(Label4);
    right->addWidget(Label8);
    auto *nick = new QHBoxLayout;
    nick->addWidget(Label9);
    nick->addWidget(Label10, 1);
    right->addLayout(nick);
    right->addWidget(rule(this));
    // Equal stretches above and below centre the logo vertically between the chat lines and OK.
    right->addStretch(1);
    right->addWidget(Image1, 0, Qt::AlignHCenter);
    right->addStretch(1);
    right->addWidget(cb_ok);

    auto *everything = new QHBoxLayout(this);
    // The left column gets three parts of spare width for every two the right column gets.
    everything->addLayout(left, 3);
    auto *separator = new QFrame(this);
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Sunken);
    everything->addWidget(separator);
    everything->addLayout(right, 2);
    // The dialog's size is pinned to the layout's size hint, so the user cannot resize it.
    everything->setSizeConstraint(QLayout::SetFixedSize);

    st_1->setText(m_st.sTitulo);
    // Language captions are applied after the title, so a language without a table keeps the
    // English defaults set above.
    setLanguage(m_st.iLenguaje);
    sle_url4->setText(kCreditUrl);
    for (QLineEdit *e : {sle_mail, sle_url0, sle_url1, sle_url2, sle_url3, sle_url4}) {
        // Each address gets its text width plus 12 pixels, for example 200 becomes 212, so it
        // shows whole without scrolling. The cursor is moved back to 0 because setText leaves it
        // at the end.
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(e->text()) + 12);
        e->setCursorPosition(0);
    }
    // Sized before centring so centring uses the final size.
    adjustSize();
    WindowPlacement::CentraVentana(this);
    cb_ok->setFocus();
}

void w_info::setLanguage(qint32 lang)
{
    const DialogTexts::Info *t = DialogTexts::info(lang);
    // A language with no table changes nothing; labels created without default text stay blank.
    if (!t)
        return;
    st_freeware->setText(QString::fromUtf16(t->st_freeware));
    st_mensaje->setText(QString::fromUtf16(t->st_mensaje));
    st_irc1->setText(QString::fromUtf16(t->st_irc1));
    st_fechas->setText(QString::fromUtf16(t->st_fechas));
    st_copypaste->setText(QString::fromUtf16(t->st_copypaste));
    // The version label from MameVersion is appended to the language's prefix.
    st_mameversion->setText(QString::fromUtf16(t->emulatorPrefix) + MameVersion::label(m_st));
    st_add1->setText(QString::fromUtf16(t->st_add1));
    setWindowTitle(QString::fromUtf16(t->title));
    Label2->setText(QString::fromUtf16(t->writtenBy));
    Label3->setText(QString::fromUtf16(t->builtWith));
    Label1->setText(QString::fromUtf16(t->officialUrl));
}
