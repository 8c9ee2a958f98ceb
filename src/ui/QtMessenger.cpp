#include "QtMessenger.h"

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
    box->setWindowModality(Qt::NonModal);
    // The text (a path, a reason) can be selected and copied.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->show();
    m_ultimoAviso = box;
}
