#pragma once

#include <QString>

// Message boxes. The windows implement it with QMessageBox; tests record.
class Messenger
{
public:
    enum class Botones { Ok, OkCancel, YesNo };
    enum class Respuesta { Ok, Cancel, Yes, No };

    virtual ~Messenger() = default;
    // An empty title stands for the application's default title. With
    // pregunta the box carries a question icon; defecto is the button that
    // Enter presses.
    virtual Respuesta muestra(const QString &texto, const QString &titulo = QString(),
                              Botones botones = Botones::Ok, bool pregunta = false,
                              Respuesta defecto = Respuesta::Ok) = 0;
    // A message that holds nothing up: the program goes on while it is on
    // view, and the box stays until the user closes it. By default it is
    // shown like any other.
    virtual void avisa(const QString &texto, const QString &titulo = QString())
    {
        muestra(texto, titulo);
    }
};
