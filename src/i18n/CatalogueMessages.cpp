#include "CatalogueMessages.h"

#include "MessageTexts.h"

QString CatalogueMessages::text(const CatalogueProblem &problema, qint32 iLenguaje)
{
    using MessageTexts::Id;
    using Reason = CatalogueProblem::Reason;
    switch (problema.reason) {
    case Reason::Unreadable:
        return MessageTexts::textOrEnglish(Id::NotRead, iLenguaje).arg(problema.path, problema.error);
    case Reason::UnreadableKept:
        return MessageTexts::textOrEnglish(Id::NotReadKept, iLenguaje).arg(problema.path, problema.error);
    case Reason::SaveFailed:
        return MessageTexts::textOrEnglish(Id::SaveFailed, iLenguaje)
            .arg(problema.path, problema.error, problema.otraRuta, problema.otroError);
    case Reason::NotBesideProgram:
        return MessageTexts::textOrEnglish(Id::FaltaJuntoAlPrograma, iLenguaje).arg(problema.path);
    case Reason::SavedInFallback:
        return MessageTexts::textOrEnglish(Id::GuardadoEnRespaldo, iLenguaje)
            .arg(problema.path, problema.error, problema.otraRuta);
    case Reason::ReadFromFallback:
        return MessageTexts::textOrEnglish(Id::LeidoDeRespaldo, iLenguaje)
            .arg(problema.path, problema.error, problema.otraRuta);
    case Reason::InUse:
        return MessageTexts::textOrEnglish(Id::EnUsoPorOtraCopia, iLenguaje).arg(problema.path);
    case Reason::SettingsNotSaved:
        return MessageTexts::textOrEnglish(Id::SettingsNotSaved, iLenguaje).arg(problema.path, problema.error);
    }
    return QString();
}
