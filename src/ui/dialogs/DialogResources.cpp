#include "DialogResources.h"

#include <QtCore/qglobal.h>

static void registraRecursos()
{
    Q_INIT_RESOURCE(resources);
}

namespace DialogResources {
void carga()
{
    static const bool hecho = (registraRecursos(), true);
    (void)hecho;
}
} // namespace DialogResources
