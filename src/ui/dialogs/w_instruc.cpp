/*
 * A modeless help window kept to a single instance by open() and a caller-held QPointer. The
 * pointer turns null once WA_DeleteOnClose deletes the window on close. fill_mame() joins the
 * language's help lines, adding the search and machine-text lines when mameIsCurrent is set.
 * fitText() keeps the text box filling the window on every resize. Placement is restored at
 * construction and saved on close.
 */
#include "w_instruc.h"

#include "AppState.h"
#include "DialogTexts.h"
#include "MachineTextTexts.h"
#include "SearchTexts.h"
#include "SettingsStore.h"
#include "Twips.h"
#include "WindowPlacement.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

w_instruc::w_instruc(const AppState &st, SettingsStore &settings, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint),
      m_st(st), m_settings(settings)
{
    setObjectName(QStringLiteral("w_instruc"));
    // Closing deletes the window, which nulls the caller's QPointer, so the next open() builds a
    // new one.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(Twips::x(this, 9600), Twips::y(this, 5400));

    cb_teclas = new QPushButton(this);
    cb_teclas->setObjectName(QStringLiteral("cb_teclas"));
    cb_teclas->setGeometry(Twips::rect(this, 0, 0, 1215, 345));
    cb_teclas->setText(QStringLiteral("Keys"));
    cb_salir = new QPushButton(QStringLiteral("Salir"), this);
    cb_salir->setObjectName(QStringLiteral("cb_salir"));
    cb_salir->setGeometry(Twips::rect(this, 1215, 0, 1215, 345));
    mle_texto = new QPlainTextEdit(this);
    mle_texto->setObjectName(QStringLiteral("mle_texto"));
    // Only the position is set here; fitText() sets the size from the window's.
    mle_texto->move(0, Twips::y(this, 360));
    mle_texto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mle_texto->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont fixedFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixedFont.setPointSizeF(8.25);
    mle_texto->setFont(fixedFont);

    // The Keys button reloads the help text, replacing whatever the box holds.
    connect(cb_teclas, &QPushButton::clicked, this, &w_instruc::fill_mame);
    connect(cb_salir, &QPushButton::clicked, this, &QWidget::close);
    for (Qt::Key k : {Qt::Key_Escape, Qt::Key_F9}) {
        auto *shortcut = new QShortcut(QKeySequence(k), this);
        // WindowShortcut limits Escape and F9 to when this window is active.
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }

    // Placement is restored first so that fitText() sizes the box to the restored window.
    WindowPlacement::RestauraVentana(m_settings, this);
    fitText();
    idioma();
    fill_mame();
}

w_instruc *w_instruc::open(const AppState &st, SettingsStore &settings, QPointer<w_instruc> &opened,
                           QWidget *parent)
{
    // A null pointer means there is no window yet or the last one was deleted on close.
    if (!opened)
        opened = new w_instruc(st, settings, parent);
    // A minimized window has to be restored with showNormal(); show() alone would not bring it
    // back.
    if (opened->isMinimized())
        opened->showNormal();
    else
        opened->show();
    opened->raise();
    opened->activateWindow();
    return opened;
}

void w_instruc::fill_mame()
{
    setWindowTitle(QStringLiteral("MAME"));
    QStringList lines = DialogTexts::helpLines(m_st.iLenguaje);
    // For a language with no help lines only the caption changes, and the old text stays.
    if (lines.isEmpty())
        return;
    // Beside a current MAME the search field also takes filter words.
    if (m_st.mameIsCurrent)
        lines << QString() << SearchTexts::helpLines(m_st.iLenguaje) << QString()
              << MachineTextTexts::helpLines(m_st.iLenguaje);
    // Lines are joined with the program's own line break, held in sCrLf.
    mle_texto->setPlainText(lines.join(m_st.sCrLf));
}

void w_instruc::idioma()
{
    if (const char16_t *t = DialogTexts::keysText(m_st.iLenguaje))
        cb_teclas->setText(QString::fromUtf16(t));
    cb_salir->setText(DialogTexts::button(m_st.iLenguaje, DialogTexts::Button::Exit));
}

void w_instruc::fitText()
{
    // A window smaller than the margins leaves the box at zero size.
    const int widthPx = qMax(0, width() - Twips::x(this, 50));
    // For example, at 96 DPI a 9600 x 5400 twip window is 640 x 360 pixels, and 50 twips rounds to
    // 3. The box starts 360 twips (24 pixels) down, so it becomes 637 by 360 - 24 - 3 = 333.
    const int heightPx = qMax(0, height() - mle_texto->y() - Twips::y(this, 50));
    mle_texto->resize(widthPx, heightPx);
}

void w_instruc::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    fitText();
}

void w_instruc::closeEvent(QCloseEvent *e)
{
    // Saved before the base handler, while the window still has its final geometry.
    WindowPlacement::GuardaVentana(m_settings, this);
    QWidget::closeEvent(e);
}
