#include "CompactStyle.h"

int CompactStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                              const QWidget *widget) const
{
    if (metric == PM_CheckBoxLabelSpacing)
        return 2;
    // The window stacks check boxes 12 pixels apart, each 13 high.
    if (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight)
        return qMin(12, QProxyStyle::pixelMetric(metric, option, widget));
    return QProxyStyle::pixelMetric(metric, option, widget);
}
