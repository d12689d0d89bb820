#pragma once

#include <QString>
#include <QStringList>

namespace varnhold::bench {

// A program run to its end in a fresh process of its own: its wall time, and its own peak
// resident set, which wait4 reports for that one child.
struct ChildRun {
    double Seconds = 0;
    double PeakBytes = 0;
    // Processor time on every core, user and system: what the run cost whatever else the machine did.
    double ProcessorSeconds = 0;
};

// Runs program with arguments in workingFolder, timed from fork to wait4. Throws
// std::runtime_error when it cannot start or ends other than with status 0.
ChildRun RunTimed(const QString& program, const QStringList& arguments, const QString& workingFolder);

} // namespace varnhold::bench
