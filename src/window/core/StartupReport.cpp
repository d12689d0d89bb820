#include "window/core/StartupReport.h"

#include <QStringList>

namespace varnhold {

QString StartupReportText(const std::vector<StartupProblem>& problems)
{
    if (problems.empty())
        return {};
    QStringList lines{QStringLiteral("Varnhold started, but some files could not be read:"), QString()};
    for (const StartupProblem& problem : problems)
        lines << QStringLiteral("%1\n    %2").arg(problem.Path, problem.Message);
    return lines.join(QLatin1Char('\n'));
}

} // namespace varnhold
