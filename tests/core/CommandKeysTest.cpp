/*
 * Checks how SettleKeys shares out shortcut keys between two commands, each given as a pair of
 * standard keys and own keys. Keys turns the names in a table row into sequences, SettleKeys
 * settles both commands in one call, and Names turns the result back into text, so a failure
 * prints readable keys.
 */
#include "window/core/CommandKeys.h"

#include <gtest/gtest.h>

namespace varnhold {
namespace {

QList<QKeySequence> Keys(const QStringList& names)
{
    QList<QKeySequence> keys;
    for (const QString& name : names)
        keys << QKeySequence(name, QKeySequence::PortableText);
    return keys;
}

QStringList Names(const QList<QKeySequence>& keys)
{
    QStringList names;
    for (const QKeySequence& key : keys)
        names << key.toString(QKeySequence::PortableText);
    return names;
}

// Two commands as a platform might give them their standard keys, and the keys each ends with.
TEST(CommandKeys, StandardKeysComeFirstAndNeverTakeAnotherCommandsKey)
{
    // The first four lists go in and the last two are expected back, in exact order. With F5
    // standard for both commands, the first keeps it and the second is left with Ctrl+R.
    const struct {
        const char* Case;
        QStringList FirstStandard, FirstOwn, SecondStandard, SecondOwn;
        QStringList First, Second;
    } rows[] = {
        {"the platform's keys first, then the own it lacks", {"Ctrl+Y", "Alt+Shift+Backspace", "Ctrl+Shift+Z"},
         {"Ctrl+Shift+Z", "Ctrl+Y"}, {}, {}, {"Ctrl+Y", "Alt+Shift+Backspace", "Ctrl+Shift+Z"}, {}},
        {"no standard keys: the own alone", {}, {"Ctrl+Shift+S"}, {}, {}, {"Ctrl+Shift+S"}, {}},
        {"a standard key that is another command's own is left to it", {"Alt+Left", "Backspace"}, {}, {},
         {"Alt+Left"}, {"Backspace"}, {"Alt+Left"}},
        {"an own key that comes later still wins", {}, {"Ctrl+E"}, {"End", "Ctrl+E"}, {}, {"Ctrl+E"}, {"End"}},
        {"two standard sequences with one key: the first command has it", {"F5"}, {}, {"F5", "Ctrl+R"}, {},
         {"F5"}, {"Ctrl+R"}},
        {"a standard key is not doubled", {"Ctrl+C", "Ctrl+C"}, {"Ctrl+C"}, {}, {}, {"Ctrl+C"}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Case);
        const std::vector<QList<QKeySequence>> settled =
            SettleKeys({{Keys(row.FirstStandard), Keys(row.FirstOwn)}, {Keys(row.SecondStandard), Keys(row.SecondOwn)}});
        // Stops here on a wrong size, since the next lines index both entries.
        ASSERT_EQ(settled.size(), 2u);
        EXPECT_EQ(Names(settled[0]), row.First);
        EXPECT_EQ(Names(settled[1]), row.Second);
    }
}

} // namespace
} // namespace varnhold
