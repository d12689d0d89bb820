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

// The artist's answer when a new cast would replace files of an earlier one in its folder.
enum class CastReplaceChoice { Replace, NewFolder, Cancel };

// Asks the question with a box offering to replace, to make the cast in a new folder, or neither.
CastReplaceChoice AskToReplaceCastWithQuestionBox(QWidget* window, const QString& question);

// A folder beside folder, named as it is with " 2", " 3" and so on after it, the first that is
// not there yet: where a new cast goes instead of over an earlier one.
QString UnusedFolderBeside(const QString& folder);

} // namespace varnhold
