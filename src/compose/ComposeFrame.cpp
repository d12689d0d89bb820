#include "compose/ComposeFrame.h"

#include "animation/LibraryLayout.h"
#include "compose/Commands.h"
#include "compose/Composition.h"
#include "palettes/Palettes.h"
#include "compose/PartRecolouring.h"
#include "palettes/Recolouring.h"
#include "platform/core/Image.h"
#include "strips/FlipFrames.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace varnhold {

namespace {

bool AnyDrawnBehind(const LibraryLayout& layout)
{
    for (Part part : AllParts)
        if (layout.Attach[part] && !layout.Attach[part]->Behind.empty())
            return true;
    return false;
}

// The cell of the strip the part draws on a frame; nothing when it draws nothing there: no pick,
// or nudged a whole tile or more away (checked in 64 bits, as an offset may be anything its range
// holds).
std::optional<int> CellDrawnOnAFrame(const Strip& strip, const Composition& composition, Part part,
                                     const LibraryLayout& layout)
{
    const int cell = PickedCell(composition, part, strip);
    if (strip.CellWidth <= 0 || cell <= 0)
        return std::nullopt;
    const PartChoice& choice = composition.Parts[part];
    if (std::llabs(static_cast<long long>(choice.OffsetX)) >= layout.TileWidth
        || std::llabs(static_cast<long long>(choice.OffsetY)) >= layout.TileHeight)
        return std::nullopt;
    return cell;
}

} // namespace

DrawOrder DrawOrderInRow(const LibraryLayout& layout, const DrawOrder& order, int row)
{
    if (!AnyDrawnBehind(layout))
        return order;
    DrawOrder inRow = order;
    std::stable_partition(inRow.begin(), inRow.end(), [&](Part part) { return layout.DrawsBehind(part, row); });
    return inRow;
}

void ComposeFrame(Image& frame, const PartStrips& strips, const LibraryLayout& layout,
                  const Composition& composition, const LibraryPalettes& palettes, int row, int column)
{
    if (frame.Width() != layout.TileWidth || frame.Height() != layout.TileHeight)
        frame.SetSize(layout.TileWidth, layout.TileHeight);
    frame.FillRect(frame.Bounds(), KeyColour);
    if (row < 0 || row >= layout.RowCount() || column < 0 || column >= layout.ColumnCount())
        return;
    const DrawOrder order = DrawOrderInRow(layout, composition.Order, row);
    for (Part part : order) {
        const Strip& strip = strips[part];
        const std::optional<int> drawn = CellDrawnOnAFrame(strip, composition, part, layout);
        if (!drawn)
            continue;
        const int cell = *drawn;
        const PartChoice& choice = composition.Parts[part];
        // A frame taken flipped is nudged the other way, so that it stays the mirror image of the
        // frame it is taken from.
        const int offsetX = strip.IsFlippedFrame(cell, row, column) ? -choice.OffsetX : choice.OffsetX;
        const int left = cell * strip.CellWidth + column * layout.TileWidth;
        const int top = row * layout.TileHeight;
        const Rect piece{left, top, left + layout.TileWidth, top + layout.TileHeight};
        const Recolouring recolouring = PartRecolouring(composition, part, palettes);
        // A part mirrored in the composition is its frame flipped about the middle of the tile.
        if (recolouring.IsEmpty()) {
            if (choice.Mirror)
                DrawFlippedKeyed(frame, offsetX, choice.OffsetY, strip.Pixels, piece);
            else
                frame.DrawKeyed(offsetX, choice.OffsetY, strip.Pixels, piece);
            continue;
        }
        Image recoloured(layout.TileWidth, layout.TileHeight);
        recoloured.CopyRect(0, 0, strip.Pixels, piece);
        Recolour(recoloured, recoloured.Bounds(), recolouring);
        if (choice.Mirror)
            DrawFlippedKeyed(frame, offsetX, choice.OffsetY, recoloured, recoloured.Bounds());
        else
            frame.DrawKeyed(offsetX, choice.OffsetY, recoloured);
    }
}

namespace {

// The box around the pixels of the strip's frame at (cell, row, column) that are not the key.
Rect FrameBox(const Strip& strip, int cell, int row, int column, int tileWidth, int tileHeight)
{
    const int left = std::max(cell * strip.CellWidth + column * tileWidth, 0);
    const int top = std::max(row * tileHeight, 0);
    const int right = std::min(cell * strip.CellWidth + (column + 1) * tileWidth, strip.Pixels.Width());
    const int bottom = std::min((row + 1) * tileHeight, strip.Pixels.Height());
    Rect box{right, bottom, left, top};
    for (int y = top; y < bottom; ++y) {
        const std::uint32_t* line = strip.Pixels.ScanLine(y);
        for (int x = left; x < right; ++x) {
            if (IsKeyPixel(line[x]))
                continue;
            box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1), std::max(box.Bottom, y + 1)};
        }
    }
    return box.IsEmpty() ? Rect{} : box;
}

} // namespace

// A variant's boxes are unknown, being looked for by one thread, or found.
enum : int { Unknown, Looking, Found };

FrameBoxes::FrameBoxes(const PartStrips& strips, const LibraryLayout& layout)
    : strips_(strips), rows_(layout.RowCount()), columns_(layout.ColumnCount()), tileWidth_(layout.TileWidth),
      tileHeight_(layout.TileHeight)
{
    for (Part part : AllParts) {
        const std::size_t cells = std::size_t(std::max(strips[part].CellCount(), 0));
        boxes_[part].resize(cells * std::size_t(rows_) * std::size_t(columns_));
        state_[part] = std::make_unique<std::atomic<int>[]>(cells);
        for (std::size_t cell = 0; cell < cells; ++cell)
            state_[part][cell].store(Unknown, std::memory_order_relaxed);
    }
}

Rect FrameBoxes::Of(Part part, int cell, int row, int column) const
{
    const Strip& strip = strips_[part];
    if (cell < 0 || cell >= strip.CellCount() || row < 0 || row >= rows_ || column < 0 || column >= columns_)
        return FrameBox(strip, cell, row, column, tileWidth_, tileHeight_);
    std::atomic<int>& state = state_[part][std::size_t(cell)];
    const std::size_t first = std::size_t(cell) * std::size_t(rows_) * std::size_t(columns_);
    if (state.load(std::memory_order_acquire) == Found)
        return boxes_[part][first + std::size_t(row * columns_ + column)];
    int unknown = Unknown;
    if (!state.compare_exchange_strong(unknown, Looking, std::memory_order_acq_rel))
        return FrameBox(strip, cell, row, column, tileWidth_, tileHeight_); // another thread is looking
    for (int y = 0; y < rows_; ++y)
        for (int x = 0; x < columns_; ++x)
            boxes_[part][first + std::size_t(y * columns_ + x)] = FrameBox(strip, cell, y, x, tileWidth_, tileHeight_);
    state.store(Found, std::memory_order_release);
    return boxes_[part][first + std::size_t(row * columns_ + column)];
}

namespace {

// Draws source's sourceRect keyed into the sheet's cell with its corner at (x, y) within the cell,
// clipped to the cell as a frame of the cell's size would clip it.
void DrawKeyedInCell(Image& sheet, const Rect& cell, int x, int y, const Image& source, const Rect& sourceRect)
{
    const int left = std::max(cell.Left + x, cell.Left);
    const int top = std::max(cell.Top + y, cell.Top);
    const int right = std::min(cell.Left + x + sourceRect.Width(), cell.Right);
    const int bottom = std::min(cell.Top + y + sourceRect.Height(), cell.Bottom);
    if (right <= left || bottom <= top)
        return;
    const int fromLeft = sourceRect.Left + (left - cell.Left - x);
    const int fromTop = sourceRect.Top + (top - cell.Top - y);
    sheet.DrawKeyed(left, top, source, {fromLeft, fromTop, fromLeft + (right - left), fromTop + (bottom - top)});
}

// What one part draws into every frame of a sheet, found once for the sheet.
struct SheetPiece {
    Part InPart;
    const Strip* From;
    int Cell;
    int OffsetX, OffsetY;
    bool Mirror;
    Recolouring Colours;
};

} // namespace

Image ComposeSheet(const PartStrips& strips, const LibraryLayout& layout, const Composition& composition,
                   const LibraryPalettes& palettes, const FrameBoxes* boxes)
{
    Image sheet(layout.SheetWidth(), layout.SheetHeight());
    // As ComposeFrame draws into each frame, each frame drawn straight into its cell.
    PerPart<std::optional<SheetPiece>> pieces;
    for (Part part : composition.Order) {
        const Strip& strip = strips[part];
        const std::optional<int> cell = CellDrawnOnAFrame(strip, composition, part, layout);
        if (!cell)
            continue;
        const PartChoice& choice = composition.Parts[part];
        pieces[part] = SheetPiece{part,          &strip,        *cell, choice.OffsetX, choice.OffsetY, choice.Mirror,
                                  PartRecolouring(composition, part, palettes)};
    }
    Image piecePixels;
    Image flipped;
    const std::vector<SheetRow> rows = layout.Rows();
    for (int row = 0; row < int(rows.size()); ++row) {
        const int frames = layout.Animations.empty() ? 1 : layout.Animations[std::size_t(rows[std::size_t(row)].AnimationIndex)].Frames;
        // A part drawn behind the body in this row's direction goes first, as in ComposeFrame.
        const DrawOrder order = DrawOrderInRow(layout, composition.Order, row);
        for (int column = 0; column < frames; ++column) {
            const Rect cell{column * layout.TileWidth, row * layout.TileHeight, (column + 1) * layout.TileWidth,
                            (row + 1) * layout.TileHeight};
            for (Part part : order) {
                if (!pieces[part])
                    continue;
                const SheetPiece& piece = *pieces[part];
                // A frame taken flipped is nudged the other way, as ComposeFrame nudges it.
                const int offsetX = piece.From->IsFlippedFrame(piece.Cell, row, column) ? -piece.OffsetX : piece.OffsetX;
                const int left = piece.Cell * piece.From->CellWidth + column * layout.TileWidth;
                const int top = row * layout.TileHeight;
                const Rect whole{left, top, left + layout.TileWidth, top + layout.TileHeight};
                if (!piece.Colours.IsEmpty() || piece.Mirror) {
                    piecePixels.SetSize(layout.TileWidth, layout.TileHeight);
                    piecePixels.CopyRect(0, 0, piece.From->Pixels, whole);
                    if (!piece.Colours.IsEmpty())
                        Recolour(piecePixels, piecePixels.Bounds(), piece.Colours);
                    if (!piece.Mirror) {
                        DrawKeyedInCell(sheet, cell, offsetX, piece.OffsetY, piecePixels, piecePixels.Bounds());
                        continue;
                    }
                    // Flipped about the middle of the tile, as on a frame of its own.
                    flipped.SetSize(layout.TileWidth, layout.TileHeight);
                    flipped.FillRect(flipped.Bounds(), KeyColour);
                    DrawFlippedKeyed(flipped, offsetX, piece.OffsetY, piecePixels, piecePixels.Bounds());
                    DrawKeyedInCell(sheet, cell, 0, 0, flipped, flipped.Bounds());
                    continue;
                }
                const Rect box = boxes ? boxes->Of(piece.InPart, piece.Cell, row, column) : whole;
                if (!box.IsEmpty())
                    DrawKeyedInCell(sheet, cell, offsetX + (box.Left - left), piece.OffsetY + (box.Top - top),
                                    piece.From->Pixels, box);
            }
        }
    }
    return sheet;
}

} // namespace varnhold
