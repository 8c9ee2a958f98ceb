#pragma once

#include "Messenger.h"

// Message boxes that nobody sees: the default button answers.
class Quiet : public Messenger
{
public:
    Respuesta muestra(const QString &, const QString &, Botones, bool, Respuesta d) override { return d; }
};
