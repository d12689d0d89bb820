#include "window/core/StartupReport.h"

#include "platform/core/ShownText.h"

#include <QCoreApplication>

#include <algorithm>

namespace varnhold {
namespace {

QString Heading()
{
    return QCoreApplication::translate("varnhold::WindowReports",
                                       "Varnhold started, but some files could not be read:");
}
const QString Indent = QStringLiteral("    ");

// A line of the box: both ends of a long path or message kept, every control shown escaped.
QString SummaryLine(const QString& line)
{
    return ShownName(line, StartupReportLineLength);
}

// A line of the details: whole unless it is longer than any path.
QString DetailedLine(const QString& line)
{
    return ShownName(line, DetailedNameLength);
}

// Appends rather than formats: a library with a broken folder of fifty thousand files makes a
// report of as many problems, and it must be ready as soon as the window is.
template <typename Line>
QString Report(const std::vector<StartupProblem>& problems, std::size_t count, Line line)
{
    QString text;
    // Room for the lines as they stand; a line shown cut takes less, one with escapes a little more.
    qsizetype length = Heading().size() + 1;
    for (std::size_t i = 0; i < count; ++i)
        length += problems[i].Path.size() + problems[i].Message.size() + Indent.size() + 2;
    text.reserve(length + 64);
    text += Heading();
    text += QLatin1Char('\n');
    for (std::size_t i = 0; i < count; ++i) {
        text += QLatin1Char('\n');
        text += line(problems[i].Path);
        text += QLatin1Char('\n');
        text += Indent;
        text += line(problems[i].Message);
    }
    return text;
}

} // namespace

QString StartupReportSummary(const std::vector<StartupProblem>& problems, int listed)
{
    if (problems.empty())
        return {};
    const std::size_t shown = std::min(problems.size(), static_cast<std::size_t>(std::max(listed, 0)));
    QString summary = Report(problems, shown, SummaryLine);
    if (shown < problems.size())
        summary += QCoreApplication::translate("varnhold::WindowReports", "\nand %1 more").arg(problems.size() - shown);
    return summary;
}

QString StartupReportText(const std::vector<StartupProblem>& problems)
{
    if (problems.empty())
        return {};
    return Report(problems, problems.size(), DetailedLine);
}

} // namespace varnhold
