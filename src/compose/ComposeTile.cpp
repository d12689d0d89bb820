#include "compose/ComposeTile.h"

#include "catalogue/Catalogue.h"
#include "catalogue/PartState.h"
#include "compose/VariantBounds.h"
#include "platform/core/Image.h"

namespace varnhold {

void ComposeTile(Image& tile, const PartState& state, const QStringList& drawOrder)
{
    tile.FillRect(tile.Bounds(), KeyColour);
    for (const QString& row : drawOrder) {
        const int index = IndexOfPartName(row);
        if (index < 0)
            continue;
        const int part = index + 1;
        if (state.CellWidth[part] <= 0 || state.SelectedVariant[part] <= 0)
            continue;
        const Rect piece = VariantBounds(state, part);
        if (piece.IsEmpty())
            continue; // an all-white cell: nothing to draw

        // Truncating division: a piece one pixel wider than the tile sits at 0, not -1.
        long long x = Centred[part] ? (tile.Width() - piece.Width()) / 2 : BaseX[part];
        x += state.NudgeX[part];
        const long long y = static_cast<long long>(BaseY[part]) + state.NudgeY[part];
        if (x < -piece.Width() || x > tile.Width() || y < -piece.Height() || y > tile.Height())
            continue; // wholly off the tile
        // Drawn straight from the strip: the piece is the strip's pixels inside the box, so a
        // copy of them would change nothing but the time a click takes.
        tile.DrawKeyed(int(x), int(y), state.Strips[part], piece);
    }
}

} // namespace varnhold
