#pragma once

#include "Messenger.h"

// Message boxes that nobody sees: the default button answers.
class Quiet : public Messenger
{
public:
    Answer display(const QString &, const QString &, Buttons, bool, Answer d) override { return d; }
};
