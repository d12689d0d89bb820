/*
 * Keeps undo history as a list of whole compositions and an index to the one shown: Commit cuts
 * off what lies beyond the index and appends, while Undo and Redo only move it. One entry more
 * than the limit is kept, since the first is a starting point.
 */
#include "compose/History.h"

namespace varnhold {

History::History(Composition initial, std::size_t limit) : limit_(limit < 1 ? 1 : limit)
{
    steps_.push_back({std::move(initial), std::nullopt});
}

void History::Commit(const Composition& next, std::optional<Part> part)
{
    if (next == Current())
        return;
    steps_.erase(steps_.begin() + std::ptrdiff_t(current_) + 1, steps_.end());
    steps_.push_back({next, part});
    // The oldest steps go first once there are more than the limit.
    if (steps_.size() > limit_ + 1)
        steps_.erase(steps_.begin(), steps_.begin() + std::ptrdiff_t(steps_.size() - limit_ - 1));
    current_ = steps_.size() - 1;
}

std::optional<Part> History::Undo()
{
    if (!CanUndo())
        return std::nullopt;
    // The part is read from the step being left, before the index moves back.
    return steps_[current_--].ActedOn;
}

std::optional<Part> History::Redo()
{
    if (!CanRedo())
        return std::nullopt;
    return steps_[++current_].ActedOn;
}

void History::ReplaceCurrent(const Composition& composition)
{
    steps_[current_].State = composition;
}

} // namespace varnhold
