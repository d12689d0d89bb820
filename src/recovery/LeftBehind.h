#pragma once

#include "recovery/RecoveryFile.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QLockFile;

namespace varnhold {

inline const QString RecoveryFileSuffix = QStringLiteral(".recovery");
// The lock a window holds beside its recovery file while it runs.
QString LockPathOf(const QString& recoveryFile);

// A recovery file a window left when it ended without a clean quit (a crash, a kill), held by
// this process so that no other window offers it meanwhile; let go with the object.
class LeftRecovery {
public:
    LeftRecovery(QString path, RecoveredCharacter character, std::unique_ptr<QLockFile> claim);
    ~LeftRecovery();
    LeftRecovery(LeftRecovery&&) noexcept;
    LeftRecovery& operator=(LeftRecovery&&) noexcept;

    const QString& Path() const { return path_; }
    const RecoveredCharacter& Character() const { return character_; }
    // Removes the file and its lock: it is restored or the artist discards it.
    void Remove();

private:
    QString path_;
    RecoveredCharacter character_;
    std::unique_ptr<QLockFile> claim_;
};

// What a start finds in the recovery folder.
struct LeftBehind {
    // The newest file whose window is gone, claimed; the others wait for a later start.
    std::optional<LeftRecovery> Newest;
    // One sentence for each file that could not be read, naming it and where it is kept aside.
    QStringList Unreadable;
};

// Claims that recovery file, when no running window holds it and it is there; throws Error naming
// it when it cannot be read.
std::optional<LeftRecovery> ClaimRecoveryFile(const QString& path);

// Claims the newest recovery file in folder that no running window holds. A file that cannot be
// read is renamed aside (".unreadable" added) and told of, so that it is neither lost nor offered
// at every start.
LeftBehind ClaimLeftBehind(const QString& folder);

} // namespace varnhold
