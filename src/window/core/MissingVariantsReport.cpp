#include "window/core/MissingVariantsReport.h"

#include "catalogue/Catalogue.h"
#include "platform/core/ShownText.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace varnhold {
namespace {

QString Report(const QString& compositionPath, const std::vector<MissingVariant>& missing, std::size_t count,
               int nameLength)
{
    QStringList lines{QStringLiteral("Some variants %1 names are not in their part folders; those parts are left empty:")
                          .arg(ShownName(QFileInfo(compositionPath).fileName(), nameLength))};
    for (std::size_t i = 0; i < count; ++i)
        lines << QStringLiteral("%1: %2").arg(PartName(missing[i].InPart), ShownName(missing[i].Variant, nameLength));
    if (count < missing.size())
        lines << QStringLiteral("and %1 more").arg(missing.size() - count);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QString MissingVariantsSummary(const QString& compositionPath, const std::vector<MissingVariant>& missing, int listed)
{
    if (missing.empty())
        return {};
    return Report(compositionPath, missing, std::min(missing.size(), std::size_t(std::max(listed, 0))),
                  ShownNameLength);
}

QString MissingVariantsText(const QString& compositionPath, const std::vector<MissingVariant>& missing)
{
    if (missing.empty())
        return {};
    return Report(compositionPath, missing, missing.size(), DetailedNameLength);
}

QString UnknownPartsText(const QString& compositionPath, const QStringList& unknownParts, int nameLength)
{
    if (unknownParts.isEmpty())
        return {};
    return QStringLiteral("%1 names a part the catalogue does not have, which is left out: %2")
        .arg(ShownName(QFileInfo(compositionPath).fileName(), nameLength),
             ShownName(DescribeUnknownParts(unknownParts), nameLength));
}

QString JoinedLines(const QStringList& texts)
{
    QStringList kept = texts;
    kept.removeAll(QString());
    return kept.join(QStringLiteral("\n\n"));
}

} // namespace varnhold
