/*
 * Moves a Playback (animation, direction, frame, playing or not) through a LibraryLayout. The
 * functions hold no state of their own: each takes the playback by value or const reference and
 * gives back a new one, or a fact read from it, so the caller must keep what is returned. Those
 * that change the frame or the playing state pass it through FitPlayback, which makes it name
 * something the layout has. The lookups and TurnDirection take the playback as it is and fall back
 * when a name is not found.
 */
#include "animation/Playback.h"

#include "animation/LibraryLayout.h"

#include <algorithm>

namespace varnhold {
namespace {

// The pointer is into layout.Animations, so it holds only while the layout lives and that vector
// is unchanged; null when no animation has the name.
const Animation* AnimationNamed(const LibraryLayout& layout, const QString& name)
{
    const auto found = std::find_if(layout.Animations.begin(), layout.Animations.end(),
                                    [&](const Animation& animation) { return animation.Name == name; });
    return found == layout.Animations.end() ? nullptr : &*found;
}

// At least 1, even without an animation, since the steps below divide by it.
int FrameCount(const LibraryLayout& layout, const Playback& playback)
{
    const Animation* animation = PlayingAnimation(layout, playback);
    return animation ? std::max(1, animation->Frames) : 1;
}

} // namespace

Playback FitPlayback(const LibraryLayout& layout, Playback playback)
{
    if (layout.Animations.empty())
        return Playback{{}, {}, 0, false};
    const Animation* animation = AnimationNamed(layout, playback.Animation);
    // An unknown animation becomes the first one, and below an unknown direction becomes the
    // animation's first.
    if (!animation)
        animation = &layout.Animations.front();
    playback.Animation = animation->Name;
    const std::vector<QString>& directions = animation->Directions;
    if (directions.empty())
        playback.Direction.clear();
    else if (std::find(directions.begin(), directions.end(), playback.Direction) == directions.end())
        playback.Direction = directions.front();
    // The upper bound is kept from falling below 0, which std::clamp requires: frame 9 of 4
    // becomes 3.
    playback.Frame = std::clamp(playback.Frame, 0, std::max(1, animation->Frames) - 1);
    return playback;
}

const Animation* PlayingAnimation(const LibraryLayout& layout, const Playback& playback)
{
    return AnimationNamed(layout, playback.Animation);
}

std::vector<QString> DirectionsOf(const LibraryLayout& layout, const QString& animation)
{
    const Animation* found = AnimationNamed(layout, animation);
    return found ? found->Directions : std::vector<QString>();
}

int SheetRowOfPlayback(const LibraryLayout& layout, const Playback& playback)
{
    // Row 0 stands in when the layout has no such row.
    return SheetRowOf(layout, playback.Animation, playback.Direction).value_or(0);
}

int FrameMs(const LibraryLayout& layout, const Playback& playback)
{
    const Animation* animation = PlayingAnimation(layout, playback);
    if (!animation || animation->Ms.empty())
        return 0;
    // The frame is clamped here because the playback may not have been fitted to this layout.
    return animation->Ms[std::size_t(std::clamp(playback.Frame, 0, int(animation->Ms.size()) - 1))];
}

Playback NextFrameWhilePlaying(const LibraryLayout& layout, Playback playback)
{
    playback = FitPlayback(layout, playback);
    const Animation* animation = PlayingAnimation(layout, playback);
    if (!animation || !playback.Playing)
        return playback;
    // With 4 frames, 0 to 2 move on by one; at 3 a loop returns to 0, while a one-shot stays on 3
    // and stops.
    if (playback.Frame + 1 < animation->Frames)
        ++playback.Frame;
    else if (animation->Loop)
        playback.Frame = 0;
    else
        playback.Playing = false;
    return playback;
}

Playback StepForward(const LibraryLayout& layout, Playback playback)
{
    playback = FitPlayback(layout, playback);
    playback.Frame = (playback.Frame + 1) % FrameCount(layout, playback);
    playback.Playing = false;
    return playback;
}

Playback StepBack(const LibraryLayout& layout, Playback playback)
{
    playback = FitPlayback(layout, playback);
    const int frames = FrameCount(layout, playback);
    // Adding frames first keeps the remainder from being negative: from frame 0 of 4, (0 + 4 - 1)
    // % 4 is 3.
    playback.Frame = (playback.Frame + frames - 1) % frames;
    playback.Playing = false;
    return playback;
}

Playback ShowFrame(const LibraryLayout& layout, Playback playback, int frame)
{
    // Set before fitting, so that a frame out of range is clamped.
    playback.Frame = frame;
    playback.Playing = false;
    return FitPlayback(layout, playback);
}

Playback PlayOrPause(const LibraryLayout& layout, Playback playback)
{
    playback = FitPlayback(layout, playback);
    const Animation* animation = PlayingAnimation(layout, playback);
    if (!animation)
        return playback;
    if (playback.Playing) {
        playback.Playing = false;
        return playback;
    }
    // A finished one-shot starts over; left on its last frame, it would stop again at the next
    // advance.
    if (!animation->Loop && playback.Frame == animation->Frames - 1)
        playback.Frame = 0;
    playback.Playing = true;
    return playback;
}

Playback ChooseAnimation(const LibraryLayout& layout, Playback playback, const QString& animation)
{
    if (!AnimationNamed(layout, animation))
        return FitPlayback(layout, playback);
    // The direction is kept if the new animation has it, and so is whether it plays.
    playback.Animation = animation;
    playback.Frame = 0;
    return FitPlayback(layout, playback);
}

Playback ChooseDirection(const LibraryLayout& layout, Playback playback, const QString& direction)
{
    playback = FitPlayback(layout, playback);
    const std::vector<QString> directions = DirectionsOf(layout, playback.Animation);
    if (std::find(directions.begin(), directions.end(), direction) != directions.end())
        playback.Direction = direction;
    return playback;
}

} // namespace varnhold

namespace varnhold {

Playback TurnDirection(const LibraryLayout& layout, Playback playback, int steps)
{
    std::vector<QString> directions = DirectionsOf(layout, playback.Animation);
    if (directions.empty())
        return playback;
    const auto compassIndex = [](const QString& direction) {
        const auto found = std::find(CompassDirections.begin(), CompassDirections.end(), direction);
        return int(found - CompassDirections.begin());
    };
    // Sorts a copy, so the layout's row order stays. Names outside the compass all get index 8 and
    // come last, in their written order.
    std::stable_sort(directions.begin(), directions.end(),
                     [&](const QString& a, const QString& b) { return compassIndex(a) < compassIndex(b); });
    const auto at = std::find(directions.begin(), directions.end(), playback.Direction);
    const int count = int(directions.size());
    const int from = at == directions.end() ? 0 : int(at - directions.begin());
    // The second remainder makes negative steps wrap: from 0 of 4 by -1, -1 + 4 gives 3.
    playback.Direction = directions[std::size_t(((from + steps) % count + count) % count)];
    return playback;
}

} // namespace varnhold
