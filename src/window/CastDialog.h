#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace varnhold {

// What a cast made from the window is: how many characters, drawn with which seed (one is chosen
// when none is given), written with their sheet into which folder.
struct CastRequest {
    int Count = 16;
    std::optional<quint64> Seed;
    QString Folder;
};

// Asks for a cast, starting from proposed; nothing when the artist cancels. The folder need not
// exist yet: the window makes it.
std::optional<CastRequest> AskWithCastDialog(QWidget* window, const CastRequest& proposed);

} // namespace varnhold
