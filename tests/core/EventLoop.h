#pragma once

#include <QCoreApplication>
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
    return QTest::qWaitFor(done, timeoutMs);
}

} // namespace varnhold::testing
