/*
 * Registers the compiled-in resource bundle once, however often load is called.
 */
#include "DialogResources.h"

#include <QtCore/qglobal.h>

static void registerResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace DialogResources {
void load()
{
    static const bool done = (registerResources(), true);
    (void)done;
}
} // namespace DialogResources
