#pragma once

#include "Messenger.h"

#include <QPointer>
#include <QWidget>
#include <QtGlobal>
#include <functional>

class QtMessenger : public Messenger
{
public:
    explicit QtMessenger(QWidget *padre = nullptr) : m_padre(padre) {}
    void setPadre(QWidget *padre) { m_padre = padre; }
    // The interface language the boxes' buttons are worded in, asked at
    // each box; without it they keep Qt's own texts.
    void setLanguage(std::function<qint32()> lang) { m_lang = std::move(lang); }
    Respuesta muestra(const QString &texto, const QString &titulo, Botones botones, bool pregunta,
                      Respuesta defecto) override;
    void avisa(const QString &texto, const QString &titulo) override;
    // The last notice shown by avisa while it is open; null once closed.
    QWidget *lastNotice() const { return m_ultimoAviso; }

private:
    QWidget *m_padre;
    std::function<qint32()> m_lang;
    QPointer<QWidget> m_ultimoAviso;
};
