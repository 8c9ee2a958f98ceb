#include "w_textos.h"

#include "AppState.h"
#include "MachineTextTexts.h"
#include "MachineTexts.h"
#include "SettingsStore.h"
#include "WindowPlacement.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
using Source = MachineTextIndex::Source;
using Tab = MachineTextTexts::Tab;

// Qt lays a paragraph out whole, in a time that grows faster than its
// length: a line longer than this (no text of the community's has one; a
// damaged or hostile file may) is broken, at a space near its end when
// there is one.
constexpr qsizetype kLongestLine = 4000;

QString withShortLines(const QString &text)
{
    QString out;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\n')) {
            lineStart = out.size() + 1;
        } else if (out.size() - lineStart >= kLongestLine) {
            const qsizetype space = out.lastIndexOf(QLatin1Char(' '));
            if (space > lineStart + kLongestLine / 2) {
                out[space] = QLatin1Char('\n');
                lineStart = space + 1;
            } else {
                out += QLatin1Char('\n');
                lineStart = out.size();
            }
        }
        out += c;
    }
    return out;
}
} // namespace

w_textos::w_textos(AppState &st, SettingsStore &settings, MachineTexts &texts, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_st(st), m_settings(settings), m_texts(texts)
{
    setObjectName(QStringLiteral("w_textos"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    note = new QLabel(this);
    note->setObjectName(QStringLiteral("textNote"));
    note->setWordWrap(true);
    note->setTextFormat(Qt::PlainText);
    note->hide();
    layout->addWidget(note);
    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("textTabs"));
    tabs->installEventFilter(this);
    layout->addWidget(tabs);
    for (int i = 0; i < 3; ++i) {
        pages[i] = new QPlainTextEdit(this);
        pages[i]->setObjectName(QStringLiteral("textPage%1").arg(i));
        pages[i]->setReadOnly(true);
        // Read-only but still a place for the keyboard: arrows and pages scroll.
        pages[i]->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        // A line with no space in it (a damaged or hostile file) breaks
        // anywhere: searching it for a word's end at every row takes seconds.
        pages[i]->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        // The commands' button pictures are drawn with spaces: a fixed pitch keeps them.
        if (i == int(Tab::Commands))
            pages[i]->setFont(QFont(QStringLiteral("Monospace")));
        pages[i]->hide();
        pages[i]->installEventFilter(this);
    }
    resize(480, 520);
    WindowPlacement::RestauraVentana(m_settings, this);
    connect(&m_texts, &MachineTexts::progressed, this, [this] { note->setText(buildNote()); note->setVisible(!note->text().isEmpty()); });
    connect(&m_texts, &MachineTexts::ready, this, [this] { showGame(m_game); });
    idioma(m_st.iLenguaje);
}

void w_textos::idioma(int lang)
{
    setWindowTitle(MachineTextTexts::windowTitle(lang));
    for (int t = 0; t < 3; ++t) {
        const int at = tabs->indexOf(pages[t]);
        if (at >= 0)
            tabs->setTabText(at, MachineTextTexts::tabName(lang, Tab(t)));
    }
    note->setText(buildNote());
    note->setVisible(!note->text().isEmpty());
}

QString w_textos::buildNote() const
{
    const qint32 lang = m_st.iLenguaje;
    QStringList lines;
    if (m_texts.building())
        lines << MachineTextTexts::building(
            lang, QString::fromLatin1(MachineTexts::fileName(m_texts.buildingSource())), m_texts.percent());
    if (!m_texts.failure().isEmpty())
        lines << MachineTextTexts::indexFailed(lang, m_texts.failure());
    for (int s = 0; s < MachineTexts::kSources; ++s) {
        const MachineTextOutcome o = m_texts.outcome(Source(s));
        const QString name = QFileInfo(m_texts.file(Source(s))).fileName();
        if (o.damaged)
            lines << MachineTextTexts::damaged(lang, name, o.errorLine);
        if (o.nameless > 0)
            lines << MachineTextTexts::nameless(lang, name, o.nameless);
    }
    if (!m_parent.isEmpty())
        lines << MachineTextTexts::fromParent(lang, m_parent);
    if (m_cut)
        lines << MachineTextTexts::cut(lang, MachineText::kMaxText);
    return lines.join(QLatin1Char('\n'));
}

void w_textos::showGame(qint32 n)
{
    m_game = n;
    const std::array<MachineTexts::Text, 3> texts = m_texts.forGame(n);
    QWidget *current = tabs->currentWidget();
    m_parent.clear();
    m_cut = false;
    tabs->clear();
    for (int t = 0; t < 3; ++t) {
        const MachineTexts::Text &text = texts[size_t(t)];
        // Plain text: whatever markup the file holds is shown as written.
        bool longLine = false;
        for (qsizetype from = 0; from < text.text.size() && !longLine;) {
            qsizetype eol = text.text.indexOf(QLatin1Char('\n'), from);
            if (eol < 0)
                eol = text.text.size();
            longLine = eol - from > kLongestLine;
            from = eol + 1;
        }
        pages[t]->setPlainText(longLine ? withShortLines(text.text) : text.text);
        if (text.text.isEmpty()) {
            pages[t]->hide();
            continue;
        }
        tabs->addTab(pages[t], MachineTextTexts::tabName(m_st.iLenguaje, Tab(t)));
        if (!text.parent.isEmpty() && m_parent.isEmpty())
            m_parent = text.parent;
        m_cut = m_cut || text.cut;
    }
    if (current && tabs->indexOf(current) >= 0)
        tabs->setCurrentWidget(current);
    note->setText(buildNote());
    note->setVisible(!note->text().isEmpty());
    // Without a text the window stays only to tell of a build or a failure.
    if (tabs->count() == 0 && !m_texts.building() && m_texts.failure().isEmpty()) {
        hide();
        return;
    }
    if (isHidden())
        show();
}

void w_textos::takeFocus()
{
    if (isHidden())
        return;
    show();
    raise();
    activateWindow();
    if (QWidget *page = tabs->currentWidget())
        page->setFocus(Qt::ShortcutFocusReason);
    else
        tabs->setFocus(Qt::ShortcutFocusReason);
}

bool w_textos::giveFocusBack()
{
    if (!m_focusTarget)
        return false;
    m_focusTarget->window()->activateWindow();
    m_focusTarget->setFocus(Qt::OtherFocusReason);
    return true;
}

bool w_textos::eventFilter(QObject *obj, QEvent *e)
{
    // The main window's shortcuts reach its tool windows too: Escape here is
    // this window's, not the main window's exit.
    if (e->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape) {
        e->accept();
        return true;
    }
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape
        && giveFocusBack())
        return true;
    return QWidget::eventFilter(obj, e);
}

void w_textos::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape && giveFocusBack()) {
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void w_textos::closeEvent(QCloseEvent *e)
{
    if (x() > 0 && y() > 0)
        WindowPlacement::GuardaVentana(m_settings, this);
    QWidget::closeEvent(e);
}
