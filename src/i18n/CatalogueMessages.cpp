/*
 * Maps a CatalogueProblem to its message by reason. The template is filled with as many of the
 * problem's fields as that message uses: path and error for most, plus the fallback path for some,
 * and for SaveFailed also the fallback's error.
 */
#include "CatalogueMessages.h"

#include "MessageTexts.h"

QString CatalogueMessages::text(const CatalogueProblem &problem, qint32 iLenguaje)
{
    using MessageTexts::Id;
    using Reason = CatalogueProblem::Reason;
    switch (problem.reason) {
    case Reason::Unreadable:
        // The multi-argument arg fills %1 and %2 in one pass, so a path that itself contains "%2"
        // is not filled again.
        return MessageTexts::textOrEnglish(Id::NotRead, iLenguaje).arg(problem.path, problem.error);
    case Reason::UnreadableKept:
        return MessageTexts::textOrEnglish(Id::NotReadKept, iLenguaje).arg(problem.path, problem.error);
    case Reason::SaveFailed:
        return MessageTexts::textOrEnglish(Id::SaveFailed, iLenguaje)
            .arg(problem.path, problem.error, problem.fallbackPath, problem.fallbackError);
    case Reason::NotBesideProgram:
        return MessageTexts::textOrEnglish(Id::MissingBesideProgram, iLenguaje).arg(problem.path);
    case Reason::SavedInFallback:
        return MessageTexts::textOrEnglish(Id::SavedToFallback, iLenguaje)
            .arg(problem.path, problem.error, problem.fallbackPath);
    case Reason::ReadFromFallback:
        return MessageTexts::textOrEnglish(Id::ReadFromFallbackFile, iLenguaje)
            .arg(problem.path, problem.error, problem.fallbackPath);
    case Reason::InUse:
        return MessageTexts::textOrEnglish(Id::InUseByAnotherCopy, iLenguaje).arg(problem.path);
    case Reason::SettingsNotSaved:
        return MessageTexts::textOrEnglish(Id::SettingsNotSaved, iLenguaje).arg(problem.path, problem.error);
    }
    // A reason outside the enumerators gets an empty text.
    return QString();
}
