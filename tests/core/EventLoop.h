#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>

#include <functional>

namespace varnhold::testing {

// The application object that timers, socket notifiers and queued results need; made once for
// the whole test program and never destroyed, since tests that need none run in the same process.
inline QCoreApplication& EventLoopApplication()
{
    static int argc = 1;
    static char name[] = "varnhold_core_tests";
    static char* argv[] = {name, nullptr};
    static auto* application = QCoreApplication::instance() ? QCoreApplication::instance()
                                                            : new QCoreApplication(argc, argv);
    return *application;
}

// Runs the event loop until done() holds or the generous timeout has passed; what done() says then.
inline bool RunEventsUntil(const std::function<bool()>& done, int timeoutMs = 30000)
{
    EventLoopApplication();
    const QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired())
        QTest::qWait(5);
    return done();
}

// Runs the event loop for the given time, so that whatever was going to happen has happened.
inline void RunEventsFor(int milliseconds)
{
    EventLoopApplication();
    QTest::qWait(milliseconds);
}

} // namespace varnhold::testing
