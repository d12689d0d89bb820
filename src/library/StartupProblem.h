#pragma once

#include "catalogue/Part.h"

#include <QString>

#include <optional>

namespace varnhold {

// Something start-up could not read, kept to be shown to the artist once the window is open.
struct StartupProblem {
    std::optional<Part> OfPart; // none for a file that belongs to no part (the background)
    QString Path;
    QString Message;

    friend bool operator==(const StartupProblem&, const StartupProblem&) = default;
};

} // namespace varnhold
