#include "CompactStyle.h"

int CompactStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                              const QWidget *widget) const
{
    if (metric == PM_CheckBoxLabelSpacing)
        return 2;
    return QProxyStyle::pixelMetric(metric, option, widget);
}
