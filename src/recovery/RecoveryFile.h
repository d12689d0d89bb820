#pragma once

#include "compose/Composition.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace varnhold {

// What a window keeps of a changed character so that a crash never costs it: the composition as
// edited, the file it was opened from or saved to, and the library it is drawn from.
struct RecoveredCharacter {
    Composition Character;
    // Empty for a character never saved.
    QString CompositionFile;
    QString LibraryFolder;
    // When it was kept, which the artist is told when it is offered back.
    QDateTime Kept;
};

// A recovery file is JSON: "composition" holds the composition as its own file writes it.
QByteArray EncodeRecovery(const RecoveredCharacter& recovered);
// Throws Error naming path when the bytes are not what EncodeRecovery writes.
RecoveredCharacter DecodeRecovery(const QByteArray& bytes, const QString& path);
RecoveredCharacter ReadRecoveryFile(const QString& path);

// Where recovery files are kept: $XDG_STATE_HOME/varnhold, and ~/.local/state/varnhold where that
// is unset or not an absolute path, as the XDG base directories say. Ends in a separator.
QString DefaultRecoveryFolder();

} // namespace varnhold
