#pragma once

#include <QDialog>

class AppState;
class QLabel;
class QLineEdit;
class QPushButton;

// The about box: what the program is, its version, and where to find it.
// Modal, centred, position not kept; OK (Enter or Escape) closes it.
class w_info : public QDialog
{
    Q_OBJECT
public:
    explicit w_info(const AppState &st, QWidget *parent = nullptr);

    // The language-dependent labels for a language; others leave them.
    void setLanguage(qint32 lang);

    QLabel *Picture1 = nullptr, *st_1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    QLabel *st_freeware = nullptr, *st_mensaje = nullptr, *st_fechas = nullptr;
    QLabel *st_copypaste = nullptr, *st_mameversion = nullptr, *st_add1 = nullptr;
    QLabel *Label1 = nullptr, *st_mirror = nullptr;
    QLabel *st_irc1 = nullptr, *Label5 = nullptr, *Label4 = nullptr, *Label8 = nullptr;
    QLabel *Label9 = nullptr, *Label10 = nullptr, *Image1 = nullptr;
    QLineEdit *sle_mail = nullptr, *sle_url0 = nullptr, *sle_url1 = nullptr, *sle_url2 = nullptr;
    QLineEdit *sle_url3 = nullptr, *sle_url4 = nullptr;
    QPushButton *cb_ok = nullptr;

    static const QString kCreditUrl;

private:
    const AppState &m_st;
};
