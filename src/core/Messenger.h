#pragma once

#include <QString>

// Message boxes. The windows implement it with QMessageBox; tests record.
class Messenger
{
public:
    enum class Buttons { Ok, OkCancel, YesNo };
    enum class Answer { Ok, Cancel, Yes, No };

    virtual ~Messenger() = default;
    // An empty title stands for the application's default title. With
    // question the box carries a question icon; defaultButton is the button that
    // Enter presses.
    virtual Answer display(const QString &text, const QString &title = QString(),
                              Buttons buttons = Buttons::Ok, bool question = false,
                              Answer defaultButton = Answer::Ok) = 0;
    // A message that holds nothing up: the program goes on while it is on
    // view, and the box stays until the user closes it. By default it is
    // shown like any other.
    virtual void warn(const QString &text, const QString &title = QString())
    {
        display(text, title);
    }
};
