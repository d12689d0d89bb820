#pragma once

#include "catalogue/Part.h"
#include "platform/core/Image.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <vector>

namespace varnhold {

// One part's variants side by side: cell 0 empty, then each loadable file centred in a cell one
// pixel wider and taller on every side than the largest variant.
struct Strip {
    Image Pixels;
    // Width of one cell in pixels; 0 means the part has no loaded variant.
    std::int32_t CellWidth = 0;
    // The width of the variant each cell holds, centred in its cell; 0 for cell 0 and the white
    // cells. Empty where every variant fills its cell (an animated library's sheets).
    std::vector<std::int32_t> VariantWidths;

    // The file name (within the part folder) each cell was drawn from; empty for cell 0 and for
    // the white cells at the end that folders named like pictures and unreadable files leave.
    const std::vector<QString>& CellFiles() const { return cellFiles_; }
    void SetCellFiles(std::vector<QString> files);

    int CellCount() const { return int(cellFiles_.size()); }
    // The cells that hold a file, in order: every cell a pick can show.
    const std::vector<int>& FileCells() const { return fileCells_; }
    // The file name of the cell, empty when the cell has none or does not exist.
    QString FileOfCell(int cell) const;
    // The cell drawn from the named file, or 0 when no cell is. Looked up on every composition,
    // so it costs the same for a thousand variants as for ten.
    int CellOfFile(const QString& fileName) const;

    // In an animated library's strip: whether the frame at (row, column) of the cell's sheet was
    // taken flipped left to right (a mirrored row's empty frame, an attached picture facing a
    // mirrored direction), so that the part's nudge is mirrored with it there.
    bool IsFlippedFrame(int cell, int row, int column) const
    {
        if (flippedFrames_.empty() || cell < 0 || row < 0 || column < 0 || row >= sheetRows_ || column >= sheetColumns_)
            return false;
        const std::size_t at = (std::size_t(cell) * std::size_t(sheetRows_) + std::size_t(row)) * std::size_t(sheetColumns_)
                               + std::size_t(column);
        return at < flippedFrames_.size() && flippedFrames_[at] != 0;
    }
    // Which frames are flipped, rows × columns a cell in cell order; empty when none is.
    void SetFlippedFrames(std::vector<std::uint8_t> flags, int rows, int columns);

private:
    std::vector<QString> cellFiles_;
    std::vector<int> fileCells_;
    QHash<QString, int> cellOfFile_;
    std::vector<std::uint8_t> flippedFrames_;
    int sheetRows_ = 0;
    int sheetColumns_ = 0;
};

using PartStrips = PerPart<Strip>;

// Each part's variant files as its strip holds them (each strip's CellFiles()): what a reader on
// another thread needs of the strips, copied.
PerPart<std::vector<QString>> VariantFilesOf(const PartStrips& strips);

} // namespace varnhold
