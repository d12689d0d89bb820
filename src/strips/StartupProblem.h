#pragma once

#include <QString>

namespace varnhold {

// Something start-up could not read, kept to be shown to the artist once the window is open.
struct StartupProblem {
    int Part = 0; // the part number, or 0 for a file that belongs to no part (the background)
    QString Path;
    QString Message;
};

} // namespace varnhold
