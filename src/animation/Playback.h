#pragma once

#include <QString>

#include <vector>

namespace varnhold {

struct Animation;
struct LibraryLayout;

// What the window plays of an animated library: the animation and direction the artist chose (by
// name, so that a reload that reorders the file keeps the choice), the frame shown, and whether
// it plays. A layout without animations has one still: no names, frame 0.
struct Playback {
    QString Animation;
    // Empty for an animation without directions.
    QString Direction;
    int Frame = 0;
    bool Playing = false;

    friend bool operator==(const Playback&, const Playback&) = default;
};

// The playback as layout can show it: an animation the layout lacks becomes its first; a
// direction the animation lacks becomes its first (kept when the new animation faces it too); a
// frame past the animation's last becomes its last.
Playback FitPlayback(const LibraryLayout& layout, Playback playback);

// The animation playing, or nothing for a layout without animations.
const Animation* PlayingAnimation(const LibraryLayout& layout, const Playback& playback);
// The directions the chosen animation faces, in the order written; empty without directions.
std::vector<QString> DirectionsOf(const LibraryLayout& layout, const QString& animation);
// The row of the sheet that shows the playback's animation and direction.
int SheetRowOfPlayback(const LibraryLayout& layout, const Playback& playback);
// How long the frame shown stays, in milliseconds.
int FrameMs(const LibraryLayout& layout, const Playback& playback);

// The timer's step: the next frame; after the last, the first again for a looping animation, and
// for one that does not loop, the last frame stays and playing stops.
Playback NextFrameWhilePlaying(const LibraryLayout& layout, Playback playback);
// The artist's steps: one frame on or back, around the ends whether the animation loops or not,
// and playing stops, for the artist wants to see that frame.
Playback StepForward(const LibraryLayout& layout, Playback playback);
Playback StepBack(const LibraryLayout& layout, Playback playback);
// Shows the frame, paused.
Playback ShowFrame(const LibraryLayout& layout, Playback playback, int frame);
// Plays or pauses. An animation that stopped on its last frame without looping starts again from
// its first.
Playback PlayOrPause(const LibraryLayout& layout, Playback playback);
// The animation chosen, from its first frame, still playing if it played.
Playback ChooseAnimation(const LibraryLayout& layout, Playback playback, const QString& animation);
// The direction chosen, on the same frame: a walk turns without losing its step.
Playback ChooseDirection(const LibraryLayout& layout, Playback playback, const QString& direction);
// The playback turned by steps (clockwise seen from above when positive) through the animation's
// directions in the order of the compass (CompassDirections), on the same frame; directions the
// compass does not name come after its own, in the order written.
Playback TurnDirection(const LibraryLayout& layout, Playback playback, int steps);

} // namespace varnhold
