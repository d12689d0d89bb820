#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <functional>

namespace varnhold::bench {

// A line of what a benchmark is doing, on stderr: stdout carries its rows alone.
void Progress(const QString& text);

// One row of the rows varnhold_bench_report reads: a label, a value in unit ("s", "×", ...) and,
// when it is held to one, the target as the table prints it and its limit.
QJsonObject Row(const QString& label, double value, const QString& unit, const QString& target = {}, double limit = 0);

// Prints {"rows": rows} as one line of compact JSON on stdout.
void PrintRows(const QJsonArray& rows);

// What a benchmark's main returns: run's value, or 1 once a std::exception it throws is on stderr.
int RunReportingFailure(const std::function<int()>& run);

} // namespace varnhold::bench
