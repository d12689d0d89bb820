#include "catalogue/Catalogue.h"
#include "compose/ComposeTile.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

namespace varnhold {
namespace {

// The README's table of where each part lands, as the catalogue has it. The artist draws by that
// table, so it must say what the program does; when a place changes, this prints the new table
// to paste.
QString PlacesTable()
{
    QStringList lines{QStringLiteral("| part | left edge | top edge | room without being cut |"),
                      QStringLiteral("|---|---:|---:|---:|")};
    for (Part part : AllParts) {
        const QString left = Centred[part] ? QStringLiteral("centred") : QString::number(BaseX[part]);
        const int roomX = Centred[part] ? TileSize : TileSize - BaseX[part];
        lines << QStringLiteral("| %1 | %2 | %3 | %4 × %5 |")
                     .arg(PartName(part), left)
                     .arg(BaseY[part])
                     .arg(roomX)
                     .arg(TileSize - BaseY[part]);
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

TEST(Readme, SaysWhereEachPartLands)
{
    QFile readme(QStringLiteral(VARNHOLD_SOURCE_DIR "/README.md"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    const QString table = PlacesTable();
    EXPECT_TRUE(text.contains(table)) << "README.md should hold:\n" << table.toStdString();
    // Two rows stated here as well, so that a table made wrong the same way in both is caught.
    EXPECT_TRUE(table.contains(QStringLiteral("| Head | centred | 0 | 32 × 32 |")));
    EXPECT_TRUE(table.contains(QStringLiteral("| Item right | 20 | 0 | 12 × 32 |")));
}

} // namespace
} // namespace varnhold
