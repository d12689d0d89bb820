/*
 * Draws a progress line on standard error from the step counts that work reports through Control.
 * Each step reaches Advance, which decides by the time since construction whether to draw, and the
 * destructor takes the line away.
 */
#include "cli/TerminalProgress.h"

#include <QCoreApplication>

#include <cstdio>

#include <unistd.h>

namespace varnhold {
namespace {

// Often enough to look alive, seldom enough that a million steps write a few hundred lines.
constexpr qint64 RedrawEveryMs = 100;

} // namespace

TerminalProgress::TerminalProgress(const QString& prefix, const QString& what, bool quiet)
    : prefix_(prefix), what_(what), enabled_(!quiet && isatty(STDERR_FILENO)), delay_(Delay())
{
    started_.start();
}

TerminalProgress::~TerminalProgress()
{
    ClearLine();
}

std::chrono::milliseconds TerminalProgress::Delay()
{
    bool set = false;
    const int ms = qEnvironmentVariableIntValue("VARNHOLD_PROGRESS_AFTER_MS", &set);
    // An unset, non-numeric or negative value gives 1000 ms; 0 shows the line from the first step.
    return std::chrono::milliseconds(set && ms >= 0 ? ms : 1000);
}

void TerminalProgress::Advance(int done, int total)
{
    if (!enabled_ || total <= 0)
        return;
    const qint64 elapsed = started_.elapsed();
    // The last step is drawn however recent the previous one was, and so is the first step after
    // ClearLine, which resets shown_.
    if (elapsed < delay_.count() || (lastShown_ >= 0 && shown_ && elapsed - lastShown_ < RedrawEveryMs && done < total))
        return;
    lastShown_ = elapsed;
    shown_ = true;
    // The product is taken in 64 bits, as done × 100 passes the int range from about 21.5 million
    // steps.
    const QString percent = QStringLiteral("%1%2%").arg(prefix_).arg(int(qint64(done) * 100 / total));
    const QString line = QLatin1Char('\r') + percent
                         + (what_.isEmpty() ? QString()
                                            : QCoreApplication::translate("varnhold::CommandLine", " (%1 of %2 %3)")
                                                  .arg(done)
                                                  .arg(total)
                                                  .arg(what_))
                         + QStringLiteral("\033[K");
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

WorkControl TerminalProgress::Control()
{
    // The callback holds this object's address, so it must not be called after the object is gone.
    return WorkControl{[this](int done, int total) { Advance(done, total); }, {}};
}

void TerminalProgress::ClearLine()
{
    if (!shown_)
        return;
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
    shown_ = false;
}

} // namespace varnhold
