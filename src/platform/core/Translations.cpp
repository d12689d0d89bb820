#include "platform/core/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace varnhold {
namespace {

const QString Folder = QStringLiteral(":/translations");

bool Install(QCoreApplication& application, std::unique_ptr<QTranslator> translator)
{
    translator->setParent(&application);
    return QCoreApplication::installTranslator(translator.release());
}

} // namespace

bool InstallTranslations(QCoreApplication& application)
{
    // English is loaded whatever the desktop's language, for the counted forms live in it; a
    // translator installed later is asked first, so the desktop's language goes over it.
    auto english = std::make_unique<QTranslator>();
    const bool englishLoaded
        = english->load(Folder + QStringLiteral("/varnhold_en.qm")) && Install(application, std::move(english));
    // The first of the desktop's languages (LANGUAGE=de:fr) that Varnhold has; English among them
    // ends the search, as the desktop prefers it to the languages after it.
    auto chosen = std::make_unique<QTranslator>();
    if (chosen->load(QLocale::system(), QStringLiteral("varnhold"), QStringLiteral("_"), Folder)
        && !chosen->language().startsWith(QLatin1String("en"))) {
        const QLocale language(chosen->language());
        Install(application, std::move(chosen));
        // Qt's own words (a file dialog's, a standard button's), where the desktop has them.
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            Install(application, std::move(qt));
    }
    return englishLoaded;
}

} // namespace varnhold
