/*
 * Tells whether an export's output path is a stream, and runs an export that ends in one. The
 * export itself needs a real file to write, so it runs on a copy of the command pointed at a
 * temporary folder, with its messages held back in a string. Once it returns, the messages are
 * passed on with the stream's name in them, and the finished picture is copied over.
 */
#include "cli/StreamOutput.h"

#include "compose/TileFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

#include <sys/stat.h>

namespace varnhold {

bool IsStreamOutput(const QString& path)
{
    if (path == StandardOutputName)
        return true;
    // /dev/stdout is the file standard output was sent to, a regular one too: still a stream to
    // write into, never a folder to write a file beside it in.
    if (path.startsWith(QLatin1String("/dev/")) || path.startsWith(QLatin1String("/proc/")))
        return QFileInfo::exists(path);
    struct stat status {};
    // stat follows links, so a link to a pipe counts as a stream. A path that does not exist yet
    // is an ordinary file still to be made, and so are regular files and folders not streams here.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    return S_ISCHR(status.st_mode) || S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode);
}

namespace {

QString StreamName(const QString& path)
{
    return path == StandardOutputName ? QCoreApplication::translate("varnhold::CommandLine", "standard output") : path;
}

// Copies the file at from into the stream; its error, or empty.
QString CopyToStream(const QString& from, const QString& stream)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return source.errorString();
    const QByteArray bytes = source.readAll();
    QFile target;
    // DontCloseHandle keeps stdout open for the rest of the program when target goes out of scope.
    const bool opened = stream == StandardOutputName
                            ? target.open(stdout, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)
                            : (target.setFileName(stream), target.open(QIODevice::WriteOnly));
    if (!opened)
        return target.errorString();
    // A short write counts as a failure, and the flush is made here because an error met while
    // target is being destroyed could no longer be returned.
    if (target.write(bytes) != bytes.size() || !target.flush())
        return target.errorString();
    return {};
}

} // namespace

ExportStatus RunExportToStream(const CommandLine& command,
                               const std::function<ExportStatus(const CommandLine&, QTextStream&)>& run,
                               QTextStream& errors)
{
    const QString prefix = MessagePrefix(CommandKind::Export);
    const QString stream = StreamName(command.OutputFile);
    QTemporaryDir folder;
    if (!folder.isValid()) {
        Report(errors, prefix,
               QCoreApplication::translate("varnhold::CommandLine",
                                           "cannot make a temporary folder for the picture to %1: %2")
                   .arg(stream, folder.errorString()));
        return ExportStatus::Unusable;
    }
    // Only the output name and format differ from what was asked.
    CommandLine inFolder = command;
    const TileFormat format = command.ThumbnailSize ? TileFormat::Png : command.Format.value_or(TileFormat::Png);
    inFolder.OutputFile = folder.filePath(QStringLiteral("picture.") + Extension(format));
    inFolder.Format = format;

    QString messages;
    QTextStream captured(&messages);
    const ExportStatus status = run(inFolder, captured);
    // Until this flush, text may still sit in the stream's buffer and be missing from messages.
    captured.flush();
    errors << messages.replace(inFolder.OutputFile, stream);
    errors.flush();
    // A run that reports success but leaves no picture becomes SomeFailed, since nothing reached
    // the stream. A SomeFailed run that did leave a picture goes on to the copy and keeps its
    // status.
    if (status == ExportStatus::Unusable || !QFileInfo(inFolder.OutputFile).isFile())
        return status == ExportStatus::AllWritten ? ExportStatus::SomeFailed : status;
    if (const QString failure = CopyToStream(inFolder.OutputFile, command.OutputFile); !failure.isEmpty()) {
        Report(errors, prefix,
               QCoreApplication::translate("varnhold::CommandLine", "cannot write the picture to %1: %2")
                   .arg(stream, failure));
        return ExportStatus::SomeFailed;
    }
    return status;
}

} // namespace varnhold
