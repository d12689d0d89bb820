/*
 * Words the notes about choices and part names in a composition that cannot be matched. Entries
 * flattens the missing variants and palettes into pairs of label and name, variants first, and
 * Report lays them out one to a line. The summary and the full text differ only in how many
 * entries they list and how long a name may be. Each text is empty when there is nothing to tell,
 * and JoinedLines drops such texts.
 */
#include "window/core/MissingVariantsReport.h"

#include "catalogue/Catalogue.h"
#include "platform/core/ShownText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

namespace varnhold {
namespace {

// What is missing, each as where it was chosen ("Head: ", "ramp Skin: palette ") and the name
// chosen, which is cut on its own to fit.
std::vector<std::pair<QString, QString>> Entries(const MissingChoices& missing)
{
    std::vector<std::pair<QString, QString>> entries;
    for (const MissingVariant& variant : missing.Variants)
        entries.emplace_back(PartName(variant.InPart) + QStringLiteral(": "), variant.Variant);
    // A palette is labelled by its part when it has one, otherwise by its ramp. The ramp's name is
    // escaped here because Report escapes only the second half of a pair.
    for (const MissingPalette& palette : missing.Palettes)
        entries.emplace_back(
            palette.InPart
                ? QCoreApplication::translate("varnhold::WindowReports", "%1: palette ").arg(PartName(*palette.InPart))
                : QCoreApplication::translate("varnhold::WindowReports", "ramp %1: palette ")
                      .arg(ShownName(palette.Ramp)),
            palette.Palette);
    return entries;
}

// count must not exceed the number of entries, as the loop indexes them unchecked.
QString Report(const QString& compositionPath, const std::vector<std::pair<QString, QString>>& entries,
               std::size_t count, int nameLength)
{
    QStringList lines{
        QCoreApplication::translate("varnhold::WindowReports",
                                    "Some choices %1 makes are not in the library; they are kept, and drawn once "
                                    "their files are back:")
            .arg(ShownName(QFileInfo(compositionPath).fileName(), nameLength))};
    for (std::size_t i = 0; i < count; ++i)
        lines << entries[i].first + ShownName(entries[i].second, nameLength);
    // With 13 entries and a count of 10, the last line says "and 3 more".
    if (count < entries.size())
        lines << QCoreApplication::translate("varnhold::WindowReports", "and %1 more").arg(entries.size() - count);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QString MissingChoicesSummary(const QString& compositionPath, const MissingChoices& missing, int listed)
{
    const auto entries = Entries(missing);
    if (entries.empty())
        return {};
    // A negative listed becomes 0 before the cast; cast as it stands, it would turn into a huge
    // size and list everything.
    return Report(compositionPath, entries, std::min(entries.size(), std::size_t(std::max(listed, 0))),
                  ShownNameLength);
}

QString MissingChoicesText(const QString& compositionPath, const MissingChoices& missing)
{
    const auto entries = Entries(missing);
    if (entries.empty())
        return {};
    return Report(compositionPath, entries, entries.size(), DetailedNameLength);
}

QString UnknownPartsText(const QString& compositionPath, const QStringList& unknownParts, int nameLength)
{
    if (unknownParts.isEmpty())
        return {};
    // The unknown names are cut together as one description, so nameLength applies to the whole
    // list.
    return QCoreApplication::translate("varnhold::WindowReports",
                                       "%1 names a part the catalogue does not have, which is left out: %2")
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
