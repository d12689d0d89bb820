// Animated previews, measured as an artist shares one: the sample walker's walk facing down, 4
// frames at 32×32 written 4× as GIF, APNG and WebP by "varnhold export" in a fresh process, each
// beside the same character's PNG sheet exported in a fresh process. Runs take turns, so that any
// drift of the machine hits every format alike. Prints one JSON object of rows for
// varnhold_bench_report:
//   {"rows": [{"label": ..., "value": seconds or ratio, "unit": "s" or "×", "target": ..., "limit": ...}, ...]}
//
//   varnhold_bench_previews ROOT   every row, the files written under ROOT

#include "ChildRun.h"
#include "Median.h"
#include "Rows.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <map>
#include <stdexcept>
#include <vector>

namespace varnhold::bench {
namespace {

constexpr int FreshRuns = 15;

int Measure(const QString& root)
{
    const QString varnhold = QCoreApplication::applicationDirPath() + QStringLiteral("/../varnhold");
    const QString walker = QStringLiteral(VARNHOLD_WALKER_LIBRARY);
    QDir().mkpath(root);
    RunTimed(varnhold,
             {QStringLiteral("cast"), QStringLiteral("1"), QStringLiteral("--seed"), QStringLiteral("7"), QStringLiteral("--library"),
              walker, QStringLiteral("--out-dir"), QStringLiteral("."), QStringLiteral("--overwrite")},
             root);
    const QStringList exportOne{QStringLiteral("export"), QStringLiteral("--library"), walker,
                                QStringLiteral("character-0001.varnhold"), QStringLiteral("-o")};
    const QStringList walk{QStringLiteral("--animation"), QStringLiteral("walk"), QStringLiteral("--direction"),
                           QStringLiteral("down"), QStringLiteral("--scale"), QStringLiteral("4")};
    const std::vector<std::pair<QString, QStringList>> commands = {
        {QStringLiteral("png"), exportOne + QStringList{QStringLiteral("sheet.png")}},
        {QStringLiteral("gif"), exportOne + QStringList{QStringLiteral("walk.gif")} + walk},
        {QStringLiteral("apng"), exportOne + QStringList{QStringLiteral("walk.apng")} + walk},
        {QStringLiteral("webp"), exportOne + QStringList{QStringLiteral("walk.webp")} + walk},
    };
    Progress(QStringLiteral("the walker's PNG sheet and its walk as GIF, APNG and WebP, %1 fresh processes each").arg(FreshRuns));
    std::map<QString, std::vector<double>> samples;
    for (const auto& [format, arguments] : commands)
        RunTimed(varnhold, arguments, root);
    for (int run = 0; run < FreshRuns; ++run)
        for (const auto& [format, arguments] : commands)
            samples[format].push_back(RunTimed(varnhold, arguments, root).Seconds);
    for (const QString name : {"walk.gif", "walk.apng", "walk.webp"})
        if (QFile(root + QLatin1Char('/') + name).size() <= 0)
            throw std::runtime_error(("no " + name + " was written").toStdString());

    QJsonArray rows;
    const double sheet = Median(samples[QStringLiteral("png")]);
    rows.append(Row(QStringLiteral("the walker's PNG sheet (4 × 25 cells of 32×32), \"varnhold export\" in a fresh process "
                                   "(median of %1)")
                        .arg(FreshRuns),
                    sheet, QStringLiteral("s")));
    const std::pair<QString, QString> previews[] = {
        {QStringLiteral("gif"), QStringLiteral("GIF")}, {QStringLiteral("apng"), QStringLiteral("APNG")}, {QStringLiteral("webp"), QStringLiteral("WebP")}};
    for (const auto& [format, name] : previews) {
        const double seconds = Median(samples[format]);
        rows.append(Row(QStringLiteral("  its walk facing down as %1, 4 frames of 32×32 at ×4, fresh (median of %2)")
                            .arg(name)
                            .arg(FreshRuns),
                        seconds, QStringLiteral("s")));
        rows.append(Row(QStringLiteral("    %1 ÷ PNG sheet").arg(name), seconds / sheet, QStringLiteral("×"),
                        QStringLiteral("≤ 2×"), 2));
    }
    PrintRows(rows);
    return 0;
}

} // namespace
} // namespace varnhold::bench

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    return varnhold::bench::RunReportingFailure([&] {
        if (arguments.size() != 2)
            throw std::runtime_error("usage: varnhold_bench_previews ROOT");
        return varnhold::bench::Measure(arguments[1]);
    });
}
