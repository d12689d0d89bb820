/*
 * Builds the JSON manifest that describes a character's paper dolls. It reads the grid from the
 * layout, one entry per part from the layers, and the ramp choices from the composition, and
 * returns indented text without writing a file. Row names come from NameOfRow both in the list of
 * rows and in a part's "behind" list, so a reader can match the two.
 */
#include "dolls/PaperDollManifest.h"

#include "animation/LibraryLayout.h"
#include "catalogue/Catalogue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace varnhold {
namespace {

// Used for both sizes and positions: width or x comes first, height or y second.
QJsonArray Pair(int first, int second)
{
    return QJsonArray{first, second};
}

// The rows as the SpriteFrames beside each sheet name them: a library without animations has one
// still, as its .tres calls it.
QJsonArray Rows(const LibraryLayout& layout)
{
    QJsonArray rows;
    const std::vector<SheetRow> sheetRows = layout.Rows();
    // The index in Rows() is also the row number the layout's other methods take, so the name and
    // the animation below belong to the same row.
    for (int row = 0; row < int(sheetRows.size()); ++row) {
        const Animation animation = layout.AnimationOfRow(row);
        QJsonArray ms;
        // One duration per entry of the animation's Ms, in frame order.
        for (int frameMs : animation.Ms)
            ms.append(frameMs);
        rows.append(QJsonObject{{"name", NameOfRow(sheetRows[std::size_t(row)])},
                                {"frames", animation.Frames},
                                {"ms", ms},
                                {"loop", animation.Loop}});
    }
    return rows;
}

} // namespace

QByteArray EncodePaperDollManifest(const QString& name, const LibraryLayout& layout, int scale,
                                   const std::vector<PaperDollLayer>& layers, const std::map<QString, QString>& ramps,
                                   const QString& scene)
{
    QJsonArray parts;
    const std::vector<SheetRow> sheetRows = layout.Rows();
    // QJsonArray keeps the order of insertion, so the layers must already be back to front when
    // they are passed in.
    for (const PaperDollLayer& layer : layers) {
        QJsonObject part{
            {"part", PartName(layer.Of)},
            {"variant", layer.Choice.Variant},
            {"palette", layer.Choice.Palette.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(layer.Choice.Palette)},
            {"offset", Pair(int(layer.Choice.OffsetX), int(layer.Choice.OffsetY))},
            {"sheet", layer.Sheet},
            {"frames", layer.Frames},
            {"credits", QJsonObject{{"author", layer.Credits.Author},
                                    {"licence", layer.Credits.Licence},
                                    {"url", layer.Credits.Url}}},
        };
        // The rows in which the library draws the part behind every other, which a game stacks
        // first there; said only of a part that is, so that other manifests read as before.
        QJsonArray behind;
        // Names are gathered in sheet order. With three rows and the part behind in the last
        // alone, the list holds just that row's name.
        for (int row = 0; row < int(sheetRows.size()); ++row)
            if (layout.DrawsBehind(layer.Of, row))
                behind.append(NameOfRow(sheetRows[std::size_t(row)]));
        if (!behind.isEmpty())
            part.insert(QStringLiteral("behind"), behind);
        // append copies the object, so "behind" has to be inserted before this.
        parts.append(part);
    }
    QJsonObject rampObject;
    for (const auto& [ramp, palette] : ramps)
        rampObject.insert(ramp, palette);
    // QJsonObject sorts its keys, so the written file lists them alphabetically, not in the order
    // given here.
    const QJsonObject manifest{
        {"format", "varnhold-layers"},
        {"version", 1},
        {"app", "Varnhold"},
        {"appVersion", QStringLiteral(VARNHOLD_VERSION)},
        {"name", name},
        {"tile", Pair(layout.TileWidth, layout.TileHeight)},
        {"size", Pair(layout.SheetWidth(), layout.SheetHeight())},
        {"origin", Pair(layout.OriginPixel().x(), layout.OriginPixel().y())},
        {"scale", scale},
        {"rows", Rows(layout)},
        {"ramps", rampObject},
        {"scene", scene},
        {"parts", parts},
    };
    return QJsonDocument(manifest).toJson(QJsonDocument::Indented);
}

} // namespace varnhold
