/*
 * Shares keys out in two passes: every command's own keys are gathered first, then standard keys
 * are granted in command order, so the earlier of two commands wanting one gets it.
 */
#include "window/core/CommandKeys.h"

#include <QSet>

namespace varnhold {

std::vector<QList<QKeySequence>> SettleKeys(const std::vector<CommandKeys>& commands)
{
    QSet<QKeySequence> owned;
    for (const CommandKeys& command : commands)
        for (const QKeySequence& key : command.Own)
            owned.insert(key);
    // Starting from all own keys lets a later command's own key bar an earlier command's standard
    // one.
    QSet<QKeySequence> taken = owned;
    std::vector<QList<QKeySequence>> settled;
    settled.reserve(commands.size());
    for (const CommandKeys& command : commands) {
        QList<QKeySequence> keys;
        for (const QKeySequence& key : command.Standard) {
            if (key.isEmpty() || keys.contains(key))
                continue;
            // Its own key is the command's to have; any other taken key is another command's.
            if (taken.contains(key) && !command.Own.contains(key))
                continue;
            keys << key;
            taken.insert(key);
        }
        // Standard F5 and Ctrl+R with own Ctrl+R settle as F5, Ctrl+R, without a repeat.
        for (const QKeySequence& key : command.Own)
            if (!keys.contains(key))
                keys << key;
        settled.push_back(keys);
    }
    return settled;
}

} // namespace varnhold
