#include "strips/Strip.h"

namespace varnhold {

void Strip::SetCellFiles(std::vector<QString> files)
{
    cellFiles_ = std::move(files);
    fileCells_.clear();
    for (int cell = 1; cell < CellCount(); ++cell)
        if (!cellFiles_[std::size_t(cell)].isEmpty())
            fileCells_.push_back(cell);
    cellOfFile_.clear();
    cellOfFile_.reserve(qsizetype(cellFiles_.size()));
    // Cell 0 never holds a file. From the last cell back, so that a name given twice (never in
    // one folder) keeps its first cell.
    for (int cell = CellCount() - 1; cell >= 1; --cell)
        if (!cellFiles_[std::size_t(cell)].isEmpty())
            cellOfFile_[cellFiles_[std::size_t(cell)]] = cell;
}

void Strip::SetFlippedFrames(std::vector<std::uint8_t> flags, int rows, int columns)
{
    flippedFrames_ = std::move(flags);
    sheetRows_ = rows;
    sheetColumns_ = columns;
}

QString Strip::FileOfCell(int cell) const
{
    if (cell < 0 || cell >= CellCount())
        return {};
    return cellFiles_[std::size_t(cell)];
}

int Strip::CellOfFile(const QString& fileName) const
{
    return cellOfFile_.value(fileName, 0);
}

PerPart<std::vector<QString>> VariantFilesOf(const PartStrips& strips)
{
    PerPart<std::vector<QString>> files;
    for (Part part : AllParts)
        files[part] = strips[part].CellFiles();
    return files;
}

} // namespace varnhold
