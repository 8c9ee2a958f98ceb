/*
 * Keeps at most one Qt translator installed. apply maps every language to either qtbase_es (lang
 * 1) or none. It swaps the translator only when that choice changes or a load is still owed.
 */
#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

std::unique_ptr<QTranslator> &installedTranslator()
{
    static std::unique_ptr<QTranslator> t;
    return t;
}

qint32 &installedLanguage()
{
    static qint32 lang = 0;
    return lang;
}

} // namespace

bool QtTranslations::apply(qint32 lang)
{
    const qint32 qtLang = lang == 1 ? 1 : 0;
    // A failed load leaves installedLanguage at 1 with no translator, so the second test makes the
    // next call retry.
    if (qtLang == installedLanguage() && (qtLang == 0 || installedTranslator()))
        return true;
    if (installedTranslator()) {
        QCoreApplication::removeTranslator(installedTranslator().get());
        installedTranslator().reset();
    }
    installedLanguage() = qtLang;
    if (qtLang == 0)
        return true;
    auto t = std::make_unique<QTranslator>();
    if (!t->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(t.get());
    installedTranslator() = std::move(t);
    return true;
}
