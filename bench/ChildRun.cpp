/*
 * Starts a program with fork and execv, waits for that one child with wait4, and turns what it
 * reports into wall time, peak memory and processor time. The arguments are encoded before the
 * clock starts. A child that cannot be started, waited for or brought to status 0 becomes an
 * exception, so a returned ChildRun stands for a completed run.
 */
#include "ChildRun.h"

#include <QElapsedTimer>
#include <QFile>

#include <stdexcept>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace varnhold::bench {
namespace {

[[noreturn]] void Fail(const QString& text)
{
    throw std::runtime_error(text.toStdString());
}

} // namespace

ChildRun RunTimed(const QString& program, const QStringList& arguments, const QString& workingFolder)
{
    // Made before the fork, so that the child only changes folder and runs the program.
    std::vector<QByteArray> words{QFile::encodeName(program)};
    for (const QString& argument : arguments)
        words.push_back(QFile::encodeName(argument));
    // These point into words, which must not change or go away before execv.
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const QByteArray folder = QFile::encodeName(workingFolder);
    QElapsedTimer timer;
    timer.start();
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(folder.constData()) == 0)
            execv(argv[0], argv.data());
        // Tells the parent of a failed chdir or execv through status 127. _exit skips the exit
        // handlers and buffers copied from the parent.
        _exit(127);
    }
    if (child < 0)
        Fail(QStringLiteral("cannot start %1").arg(program));
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        Fail(QStringLiteral("lost %1").arg(program));
    const double seconds = timer.nsecsElapsed() * 1e-9;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Fail(QStringLiteral("%1 %2 failed (status %3)").arg(program, arguments.join(QLatin1Char(' '))).arg(status));
    const auto inSeconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) * 1e-6; };
    return {seconds, double(usage.ru_maxrss) * 1024, // KiB on Linux
            inSeconds(usage.ru_utime) + inSeconds(usage.ru_stime)};
}

} // namespace varnhold::bench
