#pragma once

#include "sheets/Work.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QProgressDialog>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <optional>
#include <utility>

namespace varnhold {

// Runs work (a function of a WorkControl returning its outcome) on another thread behind a
// window-modal progress dialog with Cancel, and returns the outcome once the work has ended. The
// window goes on painting and answering meanwhile; Cancel asks the work to stop, which it does
// cleanly and says so in its outcome. An exception the work throws is thrown again here, on the
// window's thread, where every error is shown.
template <typename Work>
auto RunWithProgress(QWidget* window, const QString& label, Work work) -> decltype(work(WorkControl{}))
{
    using Outcome = decltype(work(WorkControl{}));
    QProgressDialog progress(label, QProgressDialog::tr("Cancel"), 0, 0, window);
    progress.setWindowModality(Qt::WindowModal);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    QFutureWatcher<void> watcher;
    QEventLoop untilDone;
    QObject::connect(&watcher, &QFutureWatcherBase::progressRangeChanged, &progress, &QProgressDialog::setRange);
    QObject::connect(&watcher, &QFutureWatcherBase::progressValueChanged, &progress, &QProgressDialog::setValue);
    QObject::connect(&progress, &QProgressDialog::canceled, &watcher, &QFutureWatcherBase::cancel);
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &untilDone, &QEventLoop::quit);

    // Handed back through these rather than the future's result, which a cancelled future drops.
    std::optional<Outcome> outcome;
    std::exception_ptr failure;
    watcher.setFuture(QtConcurrent::run([&](QPromise<void>& promise) {
        int range = -1;
        const WorkControl control{[&promise, &range](int done, int total) {
                                      if (total != range)
                                          promise.setProgressRange(0, range = total);
                                      promise.setProgressValue(done);
                                  },
                                  [&promise] { return promise.isCanceled(); }};
        try {
            outcome.emplace(work(control));
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    untilDone.exec();
    watcher.waitForFinished();
    if (failure)
        std::rethrow_exception(failure);
    // Cancelled before the work began, it never ran: it is asked once, here, to end at once.
    if (!outcome)
        return work(WorkControl{{}, [] { return true; }});
    return std::move(*outcome);
}

} // namespace varnhold
