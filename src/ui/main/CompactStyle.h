#pragma once

#include <QProxyStyle>

// The platform's style with check boxes as small as the design's: the box
// fits the design's rows, the caption is set close to it.
class CompactStyle : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
};
