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
    // A notice with an OK button that does not hold up the caller: it
    // returns at once and the box stays until the user closes it.
    virtual void avisa(const QString &texto, const QString &titulo = QString())
    {
        muestra(texto, titulo);
    }
};
