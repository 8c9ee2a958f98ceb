#include "QtMessenger.h"

#include "DialogTexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

Messenger::Respuesta QtMessenger::muestra(const QString &texto, const QString &titulo,
                                          Botones botones, bool pregunta, Respuesta defecto)
{
    QMessageBox box(m_padre);
    box.setWindowTitle(titulo.isEmpty() ? QApplication::applicationName() : titulo);
    box.setText(texto);
    box.setIcon(pregunta ? QMessageBox::Question : QMessageBox::NoIcon);
    auto std = [](Respuesta r) {
        switch (r) {
        case Respuesta::Ok: return QMessageBox::Ok;
        case Respuesta::Cancel: return QMessageBox::Cancel;
        case Respuesta::Yes: return QMessageBox::Yes;
        case Respuesta::No: return QMessageBox::No;
        }
        return QMessageBox::Ok;
    };
    switch (botones) {
    case Botones::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Botones::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Botones::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    }
    box.setDefaultButton(std(defecto));
    if (m_lang) {
        const qint32 lang = m_lang();
        using DialogTexts::Button;
        // Qt has no Asturian translation: the texts are the program's own.
        const struct {
            QMessageBox::StandardButton cual;
            Button texto;
        } kBotones[] = {{QMessageBox::Ok, Button::Ok}, {QMessageBox::Cancel, Button::Cancel},
                        {QMessageBox::Yes, Button::Yes}, {QMessageBox::No, Button::No}};
        for (const auto &b : kBotones)
            if (QAbstractButton *boton = box.button(b.cual))
                boton->setText(DialogTexts::button(lang, b.texto));
    }
    switch (box.exec()) {
    case QMessageBox::Cancel: return Respuesta::Cancel;
    case QMessageBox::Yes: return Respuesta::Yes;
    case QMessageBox::No: return Respuesta::No;
    default: return Respuesta::Ok;
    }
}

void QtMessenger::avisa(const QString &texto, const QString &titulo)
{
    auto *box = new QMessageBox(QMessageBox::Warning,
                                titulo.isEmpty() ? QApplication::applicationName() : titulo, texto,
                                QMessageBox::Ok, m_padre);
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (m_lang)
        box->button(QMessageBox::Ok)->setText(DialogTexts::button(m_lang(), DialogTexts::Button::Ok));
    box->setWindowModality(Qt::NonModal);
    // The text (a path, a reason) can be selected and copied.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->show();
    m_ultimoAviso = box;
}
