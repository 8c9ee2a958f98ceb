#pragma once

#include "ProgressSink.h"

#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

class AppState;
class QLabel;

// Splash screen: stands while long work runs and carries its progress.
class w_intro : public QWidget, public ProgressSink
{
    Q_OBJECT
public:
    explicit w_intro(const AppState &st, QWidget *parent = nullptr);

    void setInfo(const QString &texto) override;
    void setN1(const QString &texto) override;
    void setN2(const QString &texto) override;
    void pump() override;
    bool due() const override;
    void pumpNow() override;

    // Painted at least once since it was shown.
    bool pintado() const { return m_pintado; }

    static QString prefijoEmulador(qint32 iLenguaje);
    static QString textoCargando(qint32 iLenguaje);

    QLabel *Label2 = nullptr;
    QLabel *st_mameversion = nullptr;
    QLabel *st_version = nullptr;
    QLabel *st_n1 = nullptr;
    QLabel *st_n2 = nullptr;
    QLabel *st_info = nullptr;

protected:
    void paintEvent(QPaintEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    // Progress texts wait here until the splash is next painted.
    struct Pendiente {
        QString texto;
        bool hay = false;
    };
    void aplica();

    QImage m_fondo;
    QElapsedTimer m_ultimo;
    Pendiente m_info, m_n1, m_n2;
    bool m_pintado = false;
};
