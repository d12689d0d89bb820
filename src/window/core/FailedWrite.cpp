/*
 * Turns a failed save or export into the sentences the artist reads. FilesThere has to be called
 * before the write, because afterwards an earlier file could not be told from a new one.
 * ReportFailedWrite joins that list with the error, and FailedWriteText words the result: what
 * failed and why, then what is still on disk.
 */
#include "window/core/FailedWrite.h"

#include "platform/core/Error.h"
#include "platform/core/ShownText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace varnhold {
namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("varnhold::FailedWrite", text);
}

QString WhatFailed(FailedWriteKind kind)
{
    switch (kind) {
    case FailedWriteKind::Composition:
        return Tr("The character was not saved");
    case FailedWriteKind::Tile:
        return Tr("The tile was not exported");
    case FailedWriteKind::Sheet:
        return Tr("The sheet was not exported");
    case FailedWriteKind::Animation:
        return Tr("The animation was not exported");
    }
    return {};
}

QString Name(const QString& path)
{
    return ShownName(QFileInfo(path).fileName());
}

} // namespace

QString ReasonOf(const Error& error)
{
    const QString marker = error.Path() + QStringLiteral(": ");
    // The last match is taken, so a path that also occurs earlier in the message does not cut it
    // short. An empty path would leave only ": " to look for, which could match anywhere, so the
    // whole message is kept.
    const qsizetype at = error.Path().isEmpty() ? -1 : error.Message().lastIndexOf(marker);
    return at < 0 ? error.Message() : error.Message().mid(at + marker.size());
}

FailedWriteReport ReportFailedWrite(FailedWriteKind kind, const QStringList& paths, const QStringList& thereBefore,
                                    const Error& error)
{
    // An error that names no file is put down to the first path; value(0) gives an empty string
    // when there are no paths.
    return {kind, paths, thereBefore, error.Path().isEmpty() ? paths.value(0) : error.Path(), ReasonOf(error)};
}

QString FailedWriteText(const FailedWriteReport& report)
{
    // The three texts go in through one arg call, so a "%2" inside a file name is not taken for a
    // placeholder.
    const QString failed = Tr("%1: %2 could not be written (%3).")
                               .arg(WhatFailed(report.Kind),
                                    ShownName(QDir::toNativeSeparators(report.FailedPath), DetailedNameLength),
                                    ShownName(report.Reason, DetailedNameLength));
    QStringList intact;
    for (const QString& path : report.ThereBefore)
        intact << Name(path);
    QString after;
    if (intact.isEmpty())
        after = report.Paths.size() == 1 ? Tr("Nothing was written in its place.") : Tr("None of the files was written.");
    else if (intact.size() == 1 && report.Paths.size() == 1)
        after = Tr("The earlier %1 is intact.").arg(intact[0]);
    else if (intact.size() == 1)
        after = Tr("Nothing was replaced: the earlier %1 is intact.").arg(intact[0]);
    else
        after = Tr("Nothing was replaced: the earlier %1 are intact.").arg(intact.join(QStringLiteral(", ")));
    return failed + QLatin1Char(' ') + after;
}

QStringList FilesThere(const QStringList& paths)
{
    QStringList there;
    for (const QString& path : paths)
        if (QFileInfo(path).isFile())
            there << path;
    return there;
}

} // namespace varnhold
