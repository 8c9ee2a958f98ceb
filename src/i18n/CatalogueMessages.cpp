#include "CatalogueMessages.h"

#include "MessageTexts.h"

QString CatalogueMessages::texto(const CatalogueProblem &problema, qint32 iLenguaje)
{
    using MessageTexts::Id;
    using Reason = CatalogueProblem::Reason;
    switch (problema.reason) {
    case Reason::Unreadable:
        return MessageTexts::textoOIngles(Id::NoLeido, iLenguaje).arg(problema.ruta, problema.error);
    case Reason::UnreadableKept:
        return MessageTexts::textoOIngles(Id::NoLeidoGuardado, iLenguaje).arg(problema.ruta, problema.error);
    case Reason::SaveFailed:
        return MessageTexts::textoOIngles(Id::GuardadoFallido, iLenguaje)
            .arg(problema.ruta, problema.error, problema.otraRuta, problema.otroError);
    case Reason::NotBesideProgram:
        return MessageTexts::textoOIngles(Id::FaltaJuntoAlPrograma, iLenguaje).arg(problema.ruta);
    case Reason::SavedInFallback:
        return MessageTexts::textoOIngles(Id::GuardadoEnRespaldo, iLenguaje)
            .arg(problema.ruta, problema.error, problema.otraRuta);
    case Reason::ReadFromFallback:
        return MessageTexts::textoOIngles(Id::LeidoDeRespaldo, iLenguaje)
            .arg(problema.ruta, problema.error, problema.otraRuta);
    case Reason::InUse:
        return MessageTexts::textoOIngles(Id::EnUsoPorOtraCopia, iLenguaje).arg(problema.ruta);
    case Reason::SettingsNotSaved:
        return MessageTexts::textoOIngles(Id::AjustesNoGuardados, iLenguaje).arg(problema.ruta, problema.error);
    }
    return QString();
}
