#pragma once

#include "sheets/Work.h"

#include <QElapsedTimer>
#include <QString>

#include <chrono>

namespace varnhold {

// How far a long command has come, on standard error, for the artist watching a terminal: one
// line rewritten in place, "varnhold cast: 41% (41000 of 100000 characters)". Nothing when
// standard error is no terminal (a log, a build's pipe), when --quiet asks for nothing, or before
// the work has taken about a second: a short command prints only what it has to say. The line is
// cleared when the work ends, so that what follows starts on a clean line.
class TerminalProgress {
public:
    // what names the steps in the line ("characters"); with none, the line gives the share done alone.
    TerminalProgress(const QString& prefix, const QString& what, bool quiet);
    ~TerminalProgress();
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    void Advance(int done, int total);
    // What a piece of work calls as it goes.
    WorkControl Control();

    // How long work goes before its progress is shown. VARNHOLD_PROGRESS_AFTER_MS sets it, so
    // that a test sees the line without making a second's work.
    static std::chrono::milliseconds Delay();

    // Takes the line away, for a message to be printed in its place; the next step draws it again.
    void ClearLine();

private:
    QString prefix_;
    QString what_;
    bool shown_ = false;
    bool enabled_ = false;
    std::chrono::milliseconds delay_;
    QElapsedTimer started_;
    qint64 lastShown_ = -1;
};

} // namespace varnhold
