#pragma once

#include "CatalogueProblem.h"

#include <QString>
#include <QtGlobal>

// A catalogue file's problem in the user's words (English for a language
// outside 0 to 2); CatalogueFiles is given text to tell its problems.
class CatalogueMessages
{
public:
    static QString text(const CatalogueProblem &problem, qint32 iLenguaje);
};
