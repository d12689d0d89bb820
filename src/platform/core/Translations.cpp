#include "platform/core/Translations.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

namespace varnhold {

bool InstallTranslations(QCoreApplication& application)
{
    // English is the only language, so it is loaded whatever the desktop's: the counted forms
    // live in it.
    auto english = std::make_unique<QTranslator>();
    if (!english->load(QStringLiteral(":/translations/varnhold_en.qm")))
        return false;
    english->setParent(&application);
    return QCoreApplication::installTranslator(english.release());
}

} // namespace varnhold
