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

    void setInfo(const QString &text) override;
    void setN1(const QString &text) override;
    void setN2(const QString &text) override;
    void pump() override;
    bool due() const override;
    void pumpNow() override;

    // Painted at least once since it was shown.
    bool painted() const { return m_painted; }

    static QString emulatorPrefix(qint32 iLenguaje);
    static QString loadingText(qint32 iLenguaje);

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
    struct Pending {
        QString text;
        bool pending = false;
    };
    void apply();

    QImage m_background;
    QElapsedTimer m_last;
    Pending m_info, m_n1, m_n2;
    bool m_painted = false;
};
