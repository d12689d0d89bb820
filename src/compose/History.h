#pragma once

#include "compose/Composition.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace varnhold {

// The compositions the artist went through, for undo and redo. A plain value: the window keeps
// one and shows its Current().
class History {
public:
    static constexpr std::size_t DefaultLimit = 10000;

    explicit History(Composition initial = {}, std::size_t limit = DefaultLimit);

    const Composition& Current() const { return steps_[current_].State; }
    bool CanUndo() const { return current_ > 0; }
    bool CanRedo() const { return current_ + 1 < steps_.size(); }

    // Makes next the current composition as one step that can be undone; part is the part the
    // step acted on, if one. What could have been redone is dropped. A step that changes nothing
    // is not a step.
    void Commit(const Composition& next, std::optional<Part> part = std::nullopt);
    // Takes back the last step, or does it again; returns the part it acted on. Nothing happens,
    // and nothing is returned, at either end.
    std::optional<Part> Undo();
    std::optional<Part> Redo();
    // Changes the current composition without a step of its own: what the library did to it
    // (a reload found a picked file gone) is not the artist's to undo.
    void ReplaceCurrent(const Composition& composition);

private:
    struct Step {
        Composition State;
        // The part the step that led here acted on.
        std::optional<Part> ActedOn;
    };
    std::vector<Step> steps_;
    std::size_t current_ = 0;
    std::size_t limit_;
};

} // namespace varnhold
