#pragma once

#include <QProxyStyle>

// The platform's style with small check boxes: the box fits the window's
// rows of check boxes, the caption is set close to it.
class CompactStyle : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
};
