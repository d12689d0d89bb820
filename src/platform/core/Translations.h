#pragma once

class QCoreApplication;

namespace varnhold {

// Installs the program's English words into application: what a counted message says for one
// and for many ("1 tile", "2 tiles") is chosen there, not written into the code. Call once, right
// after the application object is made; returns false when they could not be loaded, which leaves
// such messages in their "tile(s)" form.
bool InstallTranslations(QCoreApplication& application);

} // namespace varnhold
