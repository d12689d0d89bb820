#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace varnhold {

// How a sheet or a cast ended.
enum class WorkStatus {
    // Everything asked for was written.
    AllDone,
    // Something was written, but not all that was asked: the problems say what was left out.
    SomeLeftOut,
    // Nothing was written because not one input could be used: the problems name each.
    NothingComposed,
    // Nothing was written: the output could not be (the problems say why).
    NotWritten,
    // Stopped when asked to; nothing of the work is left on disk.
    Cancelled,
};

// One thing that went wrong or was left out, in the core's words, naming the file it concerns.
// The command line prints it after its own prefix; the window shows it as it stands.
struct WorkProblem {
    QString Message;
    QString Path;
};
using WorkProblems = std::vector<WorkProblem>;

// What the caller of a long piece of work hears from it and may ask of it: how far it has come
// (steps done of the total it said), and whether to stop. Either may be left empty. Advanced is
// called on the thread that started the work; CancelRequested on any thread the work uses.
struct WorkControl {
    std::function<void(int done, int total)> Advanced;
    std::function<bool()> CancelRequested;

    void Advance(int done, int total) const
    {
        if (Advanced)
            Advanced(done, total);
    }
    bool Cancelled() const { return CancelRequested && CancelRequested(); }
};

// Thrown inside a piece of work to unwind it once cancelling was asked for; never leaves it.
struct WorkCancelled {};

} // namespace varnhold
