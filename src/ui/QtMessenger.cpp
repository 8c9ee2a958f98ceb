/*
 * Shows the Messenger's dialogs with QMessageBox. display runs a blocking box, maps Answer to and
 * from standard buttons, and returns the result. warn leaves a non-modal warning open. When a
 * language getter is set, both name their buttons through DialogTexts.
 */
#include "QtMessenger.h"

#include "DialogTexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

Messenger::Answer QtMessenger::display(const QString &text, const QString &title,
                                          Buttons buttons, bool question, Answer defaultButton)
{
    QMessageBox box(m_parent);
    box.setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
    box.setText(text);
    box.setIcon(question ? QMessageBox::Question : QMessageBox::NoIcon);
    // The return after the switch covers only values outside the enum.
    auto std = [](Answer r) {
        switch (r) {
        case Answer::Ok: return QMessageBox::Ok;
        case Answer::Cancel: return QMessageBox::Cancel;
        case Answer::Yes: return QMessageBox::Yes;
        case Answer::No: return QMessageBox::No;
        }
        return QMessageBox::Ok;
    };
    switch (buttons) {
    case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    }
    box.setDefaultButton(std(defaultButton));
    // box.button gives null for buttons not in this box, so only the ones set above are renamed.
    if (m_lang) {
        const qint32 lang = m_lang();
        using DialogTexts::Button;
        // Qt has no Asturian translation: the texts are the program's own.
        const struct {
            QMessageBox::StandardButton which;
            Button text;
        } kButtons[] = {{QMessageBox::Ok, Button::Ok}, {QMessageBox::Cancel, Button::Cancel},
                        {QMessageBox::Yes, Button::Yes}, {QMessageBox::No, Button::No}};
        for (const auto &b : kButtons)
            if (QAbstractButton *button = box.button(b.which))
                button->setText(DialogTexts::button(lang, b.text));
    }
    // exec blocks until the box closes; any result not matched here, Ok included, comes back as
    // Ok.
    switch (box.exec()) {
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Ok;
    }
}

void QtMessenger::warn(const QString &text, const QString &title)
{
    auto *box = new QMessageBox(QMessageBox::Warning,
                                title.isEmpty() ? QApplication::applicationName() : title, text,
                                QMessageBox::Ok, m_parent);
    // m_lastNotice is a QPointer, so once the box deletes itself on close, lastNotice returns
    // null.
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (m_lang)
        box->button(QMessageBox::Ok)->setText(DialogTexts::button(m_lang(), DialogTexts::Button::Ok));
    // Non-modal: warn returns at once and the user can keep working.
    box->setWindowModality(Qt::NonModal);
    // The text (a path, a reason) can be selected and copied.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->show();
    m_lastNotice = box;
}
