#include "strips/Strip.h"

namespace varnhold {

QString Strip::FileOfCell(int cell) const
{
    if (cell < 0 || cell >= CellCount())
        return {};
    return CellFiles[std::size_t(cell)];
}

int Strip::CellOfFile(const QString& fileName) const
{
    if (fileName.isEmpty())
        return 0;
    for (int cell = 1; cell < CellCount(); ++cell)
        if (CellFiles[std::size_t(cell)] == fileName)
            return cell;
    return 0;
}

} // namespace varnhold
