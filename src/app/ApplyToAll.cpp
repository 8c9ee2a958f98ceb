#include "ApplyToAll.h"

#include "AppState.h"
#include "LanguageTables.h"
#include "Messenger.h"
#include "OptionsPanel.h"

qint32 ApplyToAll::argumentoDe(const QString &boton)
{
    if (boton == QLatin1String("cb_setall"))
        return -1;
    if (boton.size() == 8 && boton.startsWith(QLatin1String("Command"))) {
        const int k = boton.at(7).digitValue();
        if (k >= 1 && k <= 8)
            return -(k + 1);
    }
    return 0;
}

bool ApplyToAll::FijarATodos(AppState &st, Messenger &messenger, qint32 a, PanelValues &p)
{
    if (a > -1 || a < -9)
        return false;
    const auto q = LanguageTables::preguntaFijar(st.iLenguaje, a == -1);
    const auto r = messenger.muestra(q.texto, q.titulo, Messenger::Botones::YesNo, true,
                                     Messenger::Respuesta::No);
    if (r != Messenger::Respuesta::Yes)
        return false;
    OptionsPanel::GuardaOpciones(st, a, p);
    return true;
}

bool ApplyToAll::clickSetAll(AppState &st, Messenger &messenger, PanelValues &p,
                             const std::function<void(const QString &)> &ponCaption)
{
    if (ponCaption)
        ponCaption(LanguageTables::captionPreguntando());
    const bool hecho = FijarATodos(st, messenger, -1, p);
    if (ponCaption)
        ponCaption(LanguageTables::captionSetAll());
    return hecho;
}
