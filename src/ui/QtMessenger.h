#pragma once

#include "Messenger.h"

class QWidget;

class QtMessenger : public Messenger
{
public:
    explicit QtMessenger(QWidget *padre = nullptr) : m_padre(padre) {}
    void setPadre(QWidget *padre) { m_padre = padre; }
    Respuesta muestra(const QString &texto, const QString &titulo, Botones botones, bool pregunta,
                      Respuesta defecto) override;
    void avisa(const QString &texto, const QString &titulo) override;

private:
    QWidget *m_padre;
};
