#pragma once

#include "Messenger.h"

#include <QPointer>
#include <QWidget>
#include <QtGlobal>
#include <functional>

class QtMessenger : public Messenger
{
public:
    explicit QtMessenger(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParentWidget(QWidget *parent) { m_parent = parent; }
    // The interface language the boxes' buttons are worded in, asked at
    // each box; without it they keep Qt's own texts.
    void setLanguage(std::function<qint32()> lang) { m_lang = std::move(lang); }
    Answer display(const QString &text, const QString &title, Buttons buttons, bool question,
                      Answer defaultButton) override;
    void warn(const QString &text, const QString &title) override;
    // The last notice shown by warn while it is open; null once closed.
    QWidget *lastNotice() const { return m_lastNotice; }

private:
    QWidget *m_parent;
    std::function<qint32()> m_lang;
    QPointer<QWidget> m_lastNotice;
};
