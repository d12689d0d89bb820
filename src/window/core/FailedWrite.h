#pragma once

#include <QString>
#include <QStringList>

namespace varnhold {

class Error;

// What failed to be written, as the artist is told it.
enum class FailedWriteKind { Composition, Tile, Sheet, Animation };

// The files a save or an export was to write, which of them existed before it began, and the
// error that stopped it. Every write goes beside its file and replaces it only once whole, so the
// files that were there are as they were.
struct FailedWriteReport {
    FailedWriteKind Kind;
    QStringList Paths;
    QStringList ThereBefore;
    // Which file the error was about, and the system's reason alone ("No space left on device").
    QString FailedPath;
    QString Reason;
};

// The system's reason in an error about path: what follows "path: " in its message, or the whole
// message when it says none.
QString ReasonOf(const Error& error);
FailedWriteReport ReportFailedWrite(FailedWriteKind kind, const QStringList& paths, const QStringList& thereBefore,
                                    const Error& error);
// "The character was not saved: /art/knight.varnhold could not be written (No space left on
// device). The earlier knight.varnhold is intact." Names are shown escaped and cut to fit.
QString FailedWriteText(const FailedWriteReport& report);
// Those of paths that are files now: taken before a write, to say after it failed which are intact.
QStringList FilesThere(const QStringList& paths);

} // namespace varnhold
