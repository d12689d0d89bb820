/*
 * Copies a tile to the clipboard in three ways, by a direct call, through the window's own method
 * and by Ctrl+C, and checks the pixels that come back. The picture is read back as 32-bit ARGB, so
 * a pixel compares as one number with its alpha in the top byte. The clipboard outlives each test,
 * so two of them first put text there: a copy that did nothing would then leave no picture to
 * find.
 */
#include "WindowFixture.h"

#include "platform/widgets/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStatusBar>

namespace varnhold {
namespace {

using testing::LibraryFolderFixture;
using testing::MakeImage;
using testing::PickVariant;
using testing::RunningWindow;

// What the clipboard holds now, as 32-bit colours with alpha.
QImage ClipboardPicture()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    EXPECT_NE(data, nullptr);
    if (!data)
        return {};
    EXPECT_TRUE(data->hasImage());
    return QGuiApplication::clipboard()->image(QClipboard::Clipboard).convertToFormat(QImage::Format_ARGB32);
}

TEST(Clipboard, TheTileWithItsTransparency)
{
    // This text must be gone at the end: the copy replaces what the clipboard held and does not
    // add a picture beside it.
    QGuiApplication::clipboard()->setText(QStringLiteral("something from before"));
    Image tile(32, 32);
    tile.SetPixel(3, 4, 0x123456);
    tile.SetPixel(31, 31, 0x000000);
    tile.SetPixel(0, 31, 0xFEFEFE);
    // Opaque white drawn by a PNG variant.
    tile.ScanLine(5)[6] = VisibleWhite;

    CopyTileToClipboard(tile);

    const QImage pasted = ClipboardPicture();
    ASSERT_EQ(pasted.size(), QSize(32, 32));
    const struct {
        int x, y;
        QRgb argb;
    } rows[] = {
        {3, 4, 0xFF123456}, {31, 31, 0xFF000000}, {0, 31, 0xFFFEFEFE}, {6, 5, 0xFFFFFFFF},
    };
    for (const auto& row : rows)
        EXPECT_EQ(pasted.pixel(row.x, row.y), row.argb) << row.x << ", " << row.y;
    // Everything else: the tile's ground, fully transparent.
    int transparent = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            transparent += qAlpha(pasted.pixel(x, y)) == 0;
    // Four pixels were drawn, so 1024 - 4 = 1020 stay transparent. The black one at (31, 31)
    // counts as drawn, since alpha is counted and not colour.
    EXPECT_EQ(transparent, 32 * 32 - 4);
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasText());
}

TEST(Clipboard, TheWindowCopiesTheTileItShows)
{
    LibraryFolderFixture folder;
    folder.AddVariants(Part::Head, {MakeImage(4, 6, 0xCC2222)});
    RunningWindow window(folder.Path());
    PickVariant(*window, Part::Head, 1);
    ASSERT_EQ(window->document().character().tile().Pixel(14, 0), 0xCC2222u);

    window->copyTile();

    const QImage pasted = ClipboardPicture();
    ASSERT_EQ(pasted.size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // A head 4 wide and 6 high is centred across the 32 pixels, (32 - 4) / 2 = 14, and
            // touches the top: x 14 to 17, y 0 to 5.
            const bool head = x >= 14 && x < 18 && y < 6;
            ASSERT_EQ(pasted.pixel(x, y), head ? 0xFFCC2222 : 0u) << x << ", " << y;
        }
}

// Ctrl+C where the focus is when the window opens, in the drawing-order list, copies the tile
// and not the list's row, and says so.
TEST(Clipboard, CtrlCCopiesTheTileAndSaysSo)
{
    LibraryFolderFixture folder;
    folder.AddVariants(Part::Head, {MakeImage(4, 6, 0x2266AA)});
    RunningWindow window(folder.Path());
    PickVariant(*window, Part::Head, 1);
    QGuiApplication::clipboard()->setText(QStringLiteral("something from before"));
    testing::DrawOrderListOf(*window)->setFocus();

    QTest::keyClick(testing::DrawOrderListOf(*window), Qt::Key_C, Qt::ControlModifier);

    const QImage pasted = ClipboardPicture();
    ASSERT_EQ(pasted.size(), QSize(32, 32));
    // The lowest row of the head, which covers y 0 to 5.
    EXPECT_EQ(pasted.pixel(15, 5), 0xFF2266AAu);
    EXPECT_EQ(pasted.pixel(0, 0), 0u);
    EXPECT_EQ(pasted.pixel(31, 31), 0u);
    EXPECT_EQ(window->statusBar()->currentMessage(), "Copied the tile to the clipboard");
}

} // namespace
} // namespace varnhold
