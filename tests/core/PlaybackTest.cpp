/*
 * Checks the playback rules of the animation preview as plain functions: each takes a layout and a
 * playback state and returns the next state, so no timer or window is needed. One table drives the
 * state changes. Each row holds a state before, a step and the state expected after, and the step
 * runs against the small layout built by Layout(). Separate tests read frame lengths and sheet
 * rows from that same layout, and the last one uses a layout with no animations at all. The
 * expected numbers rest on the order and frame counts in Layout(), so a change there means going
 * through them all again.
 */
#include "animation/LibraryLayout.h"
#include "animation/Playback.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <ostream>

namespace varnhold {

// Stays outside the unnamed namespace below: GoogleTest finds it by argument-dependent lookup in
// the namespace of Playback.
void PrintTo(const Playback& playback, std::ostream* out)
{
    *out << "{" << playback.Animation.toStdString() << ", " << playback.Direction.toStdString() << ", frame "
         << playback.Frame << (playback.Playing ? ", playing}" : ", paused}");
}

namespace {

// walk: 4 frames in two directions, looping; hurt: 3 frames, one row, not looping, of its own
// lengths; idle: 2 frames facing up and down, in that order.
LibraryLayout Layout()
{
    LibraryLayout layout;
    layout.TileWidth = 16;
    layout.TileHeight = 16;
    // The order counts: the first animation is the one a lost playback falls back to, and sheet
    // rows are numbered in this order. Each list of lengths has one entry per frame. Since idle
    // lists "up" before "down", a direction that was kept can be told from one that fell back to
    // the first.
    layout.Animations = {
        Animation{"walk", {"down", "left"}, 4, {120, 120, 120, 120}, true},
        Animation{"hurt", {}, 3, {80, 90, 200}, false},
        Animation{"idle", {"up", "down"}, 2, {600, 300}, true},
    };
    return layout;
}

// Step has one signature for every rule, so rules that need a further argument get it from a
// lambda's capture.
struct PlaybackCase {
    const char* What;
    Playback Before;
    std::function<Playback(const LibraryLayout&, const Playback&)> Step;
    Playback After;
};

void PrintTo(const PlaybackCase& c, std::ostream* out)
{
    *out << c.What;
}

// The case's words as its name: "period_steps_on_and_pauses".
std::string CaseName(const testing::TestParamInfo<PlaybackCase>& info)
{
    std::string name = info.param.What;
    // GoogleTest accepts only letters, digits and underscores here, and names must differ within
    // the suite, so two cases may not differ in punctuation alone. The cast matters because
    // isalnum is undefined for negative char values.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

class PlaybackRules : public testing::TestWithParam<PlaybackCase> {};

TEST_P(PlaybackRules, TakeThePlaybackToTheExpectedState)
{
    const PlaybackCase& c = GetParam();
    EXPECT_EQ(c.Step(Layout(), c.Before), c.After) << c.What;
}

const auto Tick = [](const LibraryLayout& l, const Playback& p) { return NextFrameWhilePlaying(l, p); };
const auto Forward = [](const LibraryLayout& l, const Playback& p) { return StepForward(l, p); };
const auto Back = [](const LibraryLayout& l, const Playback& p) { return StepBack(l, p); };
const auto Toggle = [](const LibraryLayout& l, const Playback& p) { return PlayOrPause(l, p); };
const auto Fit = [](const LibraryLayout& l, const Playback& p) { return FitPlayback(l, p); };
// The frame is captured by value, as the lambda outlives this call inside the case table.
auto Show(int frame) { return [frame](const LibraryLayout& l, const Playback& p) { return ShowFrame(l, p, frame); }; }
auto Animate(const char* name)
{
    // Only the pointer is captured, so the name has to be a string literal or something else that
    // lives as long as the tests.
    return [name](const LibraryLayout& l, const Playback& p) { return ChooseAnimation(l, p, name); };
}
auto Face(const char* name)
{
    return [name](const LibraryLayout& l, const Playback& p) { return ChooseDirection(l, p, name); };
}

// Frames count from 0, so walk ends at 3, hurt at 2 and idle at 1. Asking idle for frame 7 gives
// 1, and fitting frame 5 to walk gives 3. Only the timer heeds the loop flag at the end: hurt at 2
// stops there on a tick, but a step forward wraps it to 0.
INSTANTIATE_TEST_SUITE_P(
    Steps, PlaybackRules,
    testing::Values(
        PlaybackCase{"the timer shows the next frame", {"walk", "left", 1, true}, Tick, {"walk", "left", 2, true}},
        PlaybackCase{"a loop starts again after its last frame", {"walk", "down", 3, true}, Tick, {"walk", "down", 0, true}},
        PlaybackCase{"an animation that does not loop stops on its last frame", {"hurt", "", 2, true}, Tick,
                     {"hurt", "", 2, false}},
        PlaybackCase{"the timer moves nothing while paused", {"walk", "down", 1, false}, Tick, {"walk", "down", 1, false}},
        PlaybackCase{"period steps on and pauses", {"walk", "down", 1, true}, Forward, {"walk", "down", 2, false}},
        PlaybackCase{"period steps around the end, looping or not", {"hurt", "", 2, false}, Forward, {"hurt", "", 0, false}},
        PlaybackCase{"comma steps back", {"walk", "left", 2, false}, Back, {"walk", "left", 1, false}},
        PlaybackCase{"comma steps from the first frame to the last", {"idle", "up", 0, true}, Back, {"idle", "up", 1, false}},
        PlaybackCase{"a frame clicked is shown, paused", {"walk", "down", 0, true}, Show(3), {"walk", "down", 3, false}},
        PlaybackCase{"a frame past the last shows the last", {"idle", "down", 0, false}, Show(7), {"idle", "down", 1, false}},
        PlaybackCase{"space plays", {"walk", "down", 2, false}, Toggle, {"walk", "down", 2, true}},
        PlaybackCase{"space pauses", {"walk", "down", 2, true}, Toggle, {"walk", "down", 2, false}},
        PlaybackCase{"playing an ended animation starts it again", {"hurt", "", 2, false}, Toggle, {"hurt", "", 0, true}},
        PlaybackCase{"another animation starts at its first frame, still playing", {"walk", "left", 3, true},
                     Animate("hurt"), {"hurt", "", 0, true}},
        PlaybackCase{"a direction the new animation also faces is kept", {"walk", "down", 1, false}, Animate("idle"),
                     {"idle", "down", 0, false}},
        PlaybackCase{"a direction the new animation lacks becomes its first", {"walk", "left", 1, false},
                     Animate("idle"), {"idle", "up", 0, false}},
        PlaybackCase{"an unknown animation changes nothing", {"walk", "left", 1, true}, Animate("run"),
                     {"walk", "left", 1, true}},
        PlaybackCase{"turning keeps the frame", {"walk", "down", 2, true}, Face("left"), {"walk", "left", 2, true}},
        PlaybackCase{"a direction the animation lacks changes nothing", {"walk", "down", 2, false}, Face("up"),
                     {"walk", "down", 2, false}},
        PlaybackCase{"a reload without the animation falls back to the first", {"run", "east", 5, true}, Fit,
                     {"walk", "down", 3, true}},
        PlaybackCase{"a playback of nothing starts on the first row", {}, Fit, {"walk", "down", 0, false}}),
    CaseName);

TEST(Playback, FrameLengthsComeFromTheFrameShown)
{
    const LibraryLayout layout = Layout();
    EXPECT_EQ(FrameMs(layout, {"hurt", "", 0, true}), 80);
    EXPECT_EQ(FrameMs(layout, {"hurt", "", 1, true}), 90);
    EXPECT_EQ(FrameMs(layout, {"hurt", "", 2, true}), 200);
    // The length follows the frame and not the direction: frame 1 of idle is 300 ms facing down,
    // the second entry of {600, 300}.
    EXPECT_EQ(FrameMs(layout, {"idle", "down", 1, true}), 300);
}

TEST(Playback, EachAnimationAndDirectionHasItsRowOfTheSheet)
{
    // Rows: walk_down 0, walk_left 1, hurt 2, idle_up 3, idle_down 4.
    const LibraryLayout layout = Layout();
    EXPECT_EQ(SheetRowOfPlayback(layout, {"walk", "down", 0, false}), 0);
    EXPECT_EQ(SheetRowOfPlayback(layout, {"walk", "left", 3, false}), 1);
    // An animation without directions still takes one row, which is why idle begins at 3.
    EXPECT_EQ(SheetRowOfPlayback(layout, {"hurt", "", 1, false}), 2);
    EXPECT_EQ(SheetRowOfPlayback(layout, {"idle", "up", 0, false}), 3);
    // Two rows of walk, one of hurt, then "down" as idle's second direction: 2 + 1 + 1 = 4.
    EXPECT_EQ(SheetRowOfPlayback(layout, {"idle", "down", 1, false}), 4);
    EXPECT_EQ(DirectionsOf(layout, "idle"), (std::vector<QString>{"up", "down"}));
    EXPECT_TRUE(DirectionsOf(layout, "hurt").empty());
}

TEST(Playback, ALayoutWithoutAnimationsIsOneStill)
{
    LibraryLayout still;
    still.TileWidth = 24;
    still.TileHeight = 24;
    const Playback playing{"walk", "down", 3, true};
    // With nothing to play, the names are emptied, the frame returns to 0 and playing ends, even
    // when the state before was running.
    EXPECT_EQ(FitPlayback(still, playing), (Playback{"", "", 0, false}));
    EXPECT_EQ(NextFrameWhilePlaying(still, playing), (Playback{"", "", 0, false}));
    EXPECT_EQ(PlayOrPause(still, {}), (Playback{"", "", 0, false}));
    EXPECT_EQ(StepForward(still, {}).Frame, 0);
    EXPECT_EQ(SheetRowOfPlayback(still, {}), 0);
}

} // namespace
} // namespace varnhold
