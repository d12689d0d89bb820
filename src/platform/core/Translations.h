#pragma once

class QCoreApplication;

namespace varnhold {

// Installs the program's words into application: English, where what a counted message says for
// one and for many ("1 tile", "2 tiles") is chosen, not written into the code; and over it the
// language the desktop asks for (LANGUAGE, else LC_ALL, LC_MESSAGES or LANG, as QLocale::system
// reads them) when Varnhold speaks it, with Qt's own words for its dialogs where they are
// installed. Call once, right after the application object is made; returns false when the
// English words could not be loaded, which leaves counted messages in their "tile(s)" form.
bool InstallTranslations(QCoreApplication& application);

} // namespace varnhold
