/*
 * Builds result rows as JSON and prints them to stdout, while progress and a caught exception's
 * text go to stderr under one prefix.
 */
#include "Rows.h"

#include <QJsonDocument>

#include <cstdio>
#include <exception>

namespace varnhold::bench {

void Progress(const QString& text)
{
    std::fprintf(stderr, "bench: %s\n", qPrintable(text));
}

QJsonObject Row(const QString& label, double value, const QString& unit, const QString& target, double limit)
{
    QJsonObject row{{QStringLiteral("label"), label}, {QStringLiteral("value"), value}, {QStringLiteral("unit"), unit}};
    // Without a target the limit is left out too, even a nonzero one.
    if (!target.isEmpty()) {
        row.insert(QStringLiteral("target"), target);
        row.insert(QStringLiteral("limit"), limit);
    }
    return row;
}

void PrintRows(const QJsonArray& rows)
{
    // The temporary byte array lives until printf returns, so constData stays valid.
    std::printf("%s\n", QJsonDocument(QJsonObject{{QStringLiteral("rows"), rows}}).toJson(QJsonDocument::Compact).constData());
}

int RunReportingFailure(const std::function<int()>& run)
{
    // Exceptions not derived from std::exception pass through to the caller.
    try {
        return run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return 1;
    }
}

} // namespace varnhold::bench
