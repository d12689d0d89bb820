#include "layered/ComposeLayers.h"

#include "animation/LibraryLayout.h"
#include "catalogue/Catalogue.h"
#include "compose/ComposeFrame.h"
#include "compose/ComposeTile.h"
#include "compose/Composition.h"
#include "compose/VariantsUsed.h"
#include "platform/core/Error.h"

#include <QCoreApplication>

#include <algorithm>

namespace varnhold {
namespace {

// The composition with only part picked: composed, it is part's layer, drawn by the very code
// that draws the tile, so that a layer can never stand where the tile shows the part elsewhere.
Composition Alone(const Composition& composition, Part part)
{
    // Only the other parts' variants are cleared in the copy; the drawing order and the part's own
    // settings stay as they were.
    Composition alone = composition;
    for (Part other : AllParts)
        if (other != part)
            alone.Parts[other].Variant.clear();
    return alone;
}

// The frames a layered file may hold: its frame count is 16 bits.
constexpr std::size_t MostFrames = 65535;

// A layered file stacks its layers in one order for every frame, where the library may draw an
// attached part behind the body in some directions: such a part has a second layer under all the
// others, which holds it in those rows, while its own layer holds it in the rest.
struct AnimatedLayer {
    Part Of;
    // Which of the part's two layers: the one at the bottom, for the rows it is drawn behind in.
    bool Behind = false;
};

std::vector<AnimatedLayer> AnimatedLayersOf(const std::vector<Part>& parts, const LibraryLayout& layout)
{
    std::vector<AnimatedLayer> layers;
    for (Part part : parts)
        for (int row = 0; row < layout.RowCount(); ++row)
            if (layout.DrawsBehind(part, row)) {
                layers.push_back({part, true});
                break;
            }
    for (Part part : parts)
        layers.push_back({part, false});
    return layers;
}

QString LayerName(const AnimatedLayer& layer)
{
    return layer.Behind ? QStringLiteral("%1 (behind)").arg(PartName(layer.Of)) : PartName(layer.Of);
}

// Whether the layer holds its part in the row.
bool HoldsRow(const AnimatedLayer& layer, const LibraryLayout& layout, int row)
{
    return layout.DrawsBehind(layer.Of, row) == layer.Behind;
}

} // namespace

LayeredPicture ComposeTileLayers(const PartStrips& strips, const Composition& composition,
                                 const LibraryPalettes& palettes, PieceBoxes& boxes)
{
    LayeredPicture picture{TileSize, TileSize, {}, {LayeredFrame{}}, {}, BottomCentre(TileSize, TileSize)};
    for (Part part : DrawnParts(composition, strips)) {
        picture.LayerNames.push_back(PartName(part));
        Image layer(TileSize, TileSize);
        ComposeTile(layer, strips, Alone(composition, part), palettes, boxes);
        picture.Frames.front().Layers.push_back(std::move(layer));
    }
    return picture;
}

LayeredPicture ComposeAnimationLayers(const PartStrips& strips, const LibraryLayout& layout,
                                      const Composition& composition, const LibraryPalettes& palettes)
{
    LayeredPicture picture{layout.TileWidth, layout.TileHeight, {}, {}, {}, layout.OriginPixel()};
    const std::vector<AnimatedLayer> parts = AnimatedLayersOf(DrawnParts(composition, strips), layout);
    std::vector<Composition> alone;
    for (const AnimatedLayer& part : parts) {
        picture.LayerNames.push_back(LayerName(part));
        alone.push_back(Alone(composition, part.Of));
    }
    const std::vector<SheetRow> rows = layout.Rows();
    std::size_t frameCount = 0;
    for (int row = 0; row < int(rows.size()); ++row)
        frameCount += std::size_t(layout.AnimationOfRow(row).Frames);
    if (frameCount > MostFrames)
        throw Error(QCoreApplication::translate("varnhold::Layered",
                                                "the character has %1 frames, more than the %2 a layered file holds")
                        .arg(frameCount)
                        .arg(MostFrames));
    // Every layer of every frame is held until the file is written.
    if (static_cast<long long>(frameCount) * static_cast<long long>(std::max<std::size_t>(parts.size(), 1))
            * layout.TileWidth * layout.TileHeight
        > MaxImagePixels)
        throw Error(QCoreApplication::translate(
                        "varnhold::Layered",
                        "the character's %1 frames of %2 layers are more pixels than Varnhold holds at once")
                        .arg(frameCount)
                        .arg(parts.size()));
    for (int row = 0; row < int(rows.size()); ++row) {
        const Animation animation = layout.AnimationOfRow(row);
        const int first = int(picture.Frames.size());
        for (int column = 0; column < animation.Frames; ++column) {
            LayeredFrame frame{animation.Ms[std::size_t(column)], {}};
            for (std::size_t index = 0; index < parts.size(); ++index) {
                Image layer(layout.TileWidth, layout.TileHeight);
                if (HoldsRow(parts[index], layout, row))
                    ComposeFrame(layer, strips, layout, alone[index], palettes, row, column);
                frame.Layers.push_back(std::move(layer));
            }
            picture.Frames.push_back(std::move(frame));
        }
        // A library of one still and no animations has nothing to name.
        if (!rows[std::size_t(row)].Name.isEmpty())
            picture.Tags.push_back({rows[std::size_t(row)].Name, first, int(picture.Frames.size()) - 1, animation.Loop});
    }
    return picture;
}

LayeredPicture ComposeSheetLayers(const PartStrips& strips, const LibraryLayout& layout,
                                  const Composition& composition, const LibraryPalettes& palettes)
{
    LayeredPicture picture{layout.SheetWidth(), layout.SheetHeight(), {}, {LayeredFrame{}}, {}};
    for (const AnimatedLayer& part : AnimatedLayersOf(DrawnParts(composition, strips), layout)) {
        picture.LayerNames.push_back(LayerName(part));
        Image sheet = ComposeSheet(strips, layout, Alone(composition, part.Of), palettes);
        for (int row = 0; row < layout.RowCount(); ++row)
            if (!HoldsRow(part, layout, row))
                sheet.FillRect(Rect{0, row * layout.TileHeight, sheet.Width(), (row + 1) * layout.TileHeight}, KeyColour);
        picture.Frames.front().Layers.push_back(std::move(sheet));
    }
    return picture;
}

} // namespace varnhold
