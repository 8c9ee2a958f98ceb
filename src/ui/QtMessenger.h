#pragma once

#include "Messenger.h"

#include <QPointer>
#include <QWidget>

class QtMessenger : public Messenger
{
public:
    explicit QtMessenger(QWidget *padre = nullptr) : m_padre(padre) {}
    void setPadre(QWidget *padre) { m_padre = padre; }
    Respuesta muestra(const QString &texto, const QString &titulo, Botones botones, bool pregunta,
                      Respuesta defecto) override;
    void avisa(const QString &texto, const QString &titulo) override;
    // The last notice shown by avisa while it is open; null once closed.
    QWidget *lastNotice() const { return m_ultimoAviso; }

private:
    QWidget *m_padre;
    QPointer<QWidget> m_ultimoAviso;
};
