#pragma once

#include <QGroupBox>

// A frame whose caption sits on its top border line, so that controls
// placed from the frame's top edge (as the design places them) clear the
// border instead of straddling it.
class FrameBox : public QGroupBox
{
    Q_OBJECT
public:
    explicit FrameBox(const QString &title, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *e) override;
};
