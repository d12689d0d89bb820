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

// The lines of the box: both ends of a long path or message kept, every control shown escaped.
QString SummaryPath(const QString& line)
{
    return ShownName(line, StartupReportLineLength);
}

QString SummaryMessage(const QString& line)
{
    return ShownName(line, StartupReportMessageLength);
}

// A line of the details: whole unless it is longer than any path.
QString DetailedLine(const QString& line)
{
    return ShownName(line, DetailedNameLength);
}

// Appends rather than formats: a library with a broken folder of fifty thousand files makes a
// report of as many problems, and it must be ready as soon as the window is.
template <typename PathLine, typename MessageLine>
QString Report(const std::vector<StartupProblem>& problems, std::size_t count, PathLine pathLine, MessageLine messageLine)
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
        text += pathLine(problems[i].Path);
        text += QLatin1Char('\n');
        text += Indent;
        text += messageLine(problems[i].Message);
    }
    return text;
}

} // namespace

QString StartupReportSummary(const std::vector<StartupProblem>& problems, int listed)
{
    if (problems.empty())
        return {};
    const std::size_t shown = std::min(problems.size(), static_cast<std::size_t>(std::max(listed, 0)));
    QString summary = Report(problems, shown, SummaryPath, SummaryMessage);
    if (shown < problems.size())
        summary += QCoreApplication::translate("varnhold::WindowReports", "\nand %1 more").arg(problems.size() - shown);
    return summary;
}

QString StartupReportText(const std::vector<StartupProblem>& problems)
{
    if (problems.empty())
        return {};
    return Report(problems, problems.size(), DetailedLine, DetailedLine);
}

} // namespace varnhold
