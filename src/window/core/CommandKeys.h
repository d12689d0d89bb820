#pragma once

#include <QKeySequence>
#include <QList>

#include <vector>

namespace varnhold {

// The keys one command may have: those the platform gives its standard key sequence (none when
// Qt has no standard one for it), and the keys Varnhold gives it on every platform.
struct CommandKeys {
    QList<QKeySequence> Standard;
    QList<QKeySequence> Own;
};

// Each command's keys, in the order of commands: its standard keys first, so that its menu names
// the key the desktop's other programs name, then its own that are not among them. A standard key
// that another command already has, as its own or as an earlier command's standard, is left out,
// so that no platform can give one key two meanings; own keys are always kept.
std::vector<QList<QKeySequence>> SettleKeys(const std::vector<CommandKeys>& commands);

} // namespace varnhold
