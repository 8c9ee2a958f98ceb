#pragma once

#include <QProxyStyle>

// The platform's style with check-box captions set close to their box: the
// design's check boxes are sized for narrower faces than ours.
class CompactStyle : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
};
