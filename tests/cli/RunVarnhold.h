#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <map>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace varnhold::testing {

struct RunResult {
    bool Finished = false;
    int ExitCode = -1;
    QString Out;
    QString Err;
    // Standard output as written, for a picture sent there.
    QByteArray OutBytes;

    std::string Describe() const
    {
        return "exit " + std::to_string(ExitCode) + "\nstdout: " + Out.toStdString() + "\nstderr: " + Err.toStdString();
    }
};

// Runs the varnhold binary in workingFolder as a shell would on a machine with no display: no
// DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM, and HOME and XDG_DATA_HOME inside homeFolder, with
// no XDG_STATE_HOME (a window's recovery file goes under HOME), so that nothing of the user's is
// ever touched. asNobody drops root first, so that a folder's permissions bind the binary even
// when the tests run as root. It speaks English, whatever the language of the desktop the tests
// run on, unless the variables of language say otherwise ({"LANGUAGE", "de"}).
inline RunResult RunVarnhold(const QStringList& arguments, const QString& workingFolder, const QString& homeFolder,
                             bool asNobody = false, const std::map<QString, QString>& language = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_DATA_HOME", "XDG_CONFIG_HOME",
                             "XDG_STATE_HOME", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    for (const auto& [name, value] : language)
        environment.insert(name, value);
    environment.insert(QStringLiteral("HOME"), homeFolder);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), homeFolder + QStringLiteral("/.local/share"));

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingFolder);
    if (asNobody && geteuid() == 0)
        process.setChildProcessModifier([] {
            if (setgid(65534) != 0 || setuid(65534) != 0)
                _exit(97);
        });
    // The build may lie in a folder only its owner can enter (a fresh clone in a private temporary
    // folder): the user nobody then runs a copy of the program from a folder anyone can enter.
    QString program = QStringLiteral(VARNHOLD_EXECUTABLE);
    QTemporaryDir open;
    if (asNobody && geteuid() == 0) {
        ::chmod(QFile::encodeName(open.path()).constData(), 0755);
        const QString copy = open.path() + QStringLiteral("/varnhold");
        if (QFile::copy(program, copy)) {
            ::chmod(QFile::encodeName(copy).constData(), 0755);
            program = copy;
        }
    }
    process.start(program, arguments);
    RunResult result;
    result.Finished = process.waitForFinished(60 * 1000) && process.exitStatus() == QProcess::NormalExit;
    if (!result.Finished)
        process.kill();
    result.ExitCode = process.exitCode();
    result.OutBytes = process.readAllStandardOutput();
    result.Out = QString::fromLocal8Bit(result.OutBytes);
    result.Err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

} // namespace varnhold::testing
