#include "WindowFixture.h"

namespace varnhold {
namespace {

using testing::Button;
using testing::Control;
using testing::DrawOrderListOf;
using testing::ClickPicker;
using testing::Grab;
using testing::MakeImage;
using testing::PixelAt;
using testing::LibraryFolderFixture;
using testing::RunningWindow;

constexpr Rgb Grey = 0xAAAAAA;
constexpr Rgb White = 0xFFFFFF;
constexpr Rgb Corner = 0x102030;
constexpr Rgb Body = 0x405060;
constexpr Rgb Grass = 0x2E8B22;

// A head as wide as the tile, so its top-left pixel is the tile's (0, 0).
Image WideHead()
{
    return MakeImage(32, 3, Body, [](int x, int y) { return x == 0 && y == 0 ? Corner : Body; });
}

// The window's three views read back pixel by pixel.
struct Views {
    QImage Preview, Test, Zoomed;
    explicit Views(MainWindow& window)
        : Preview(Grab(Control(window, "previewView"))), Test(Grab(Control(window, "sceneView"))),
          Zoomed(Grab(Control(window, "sceneView2x")))
    {
    }
};

TEST(Views, TilePixelAtTheOriginInAllThreeViews)
{
    LibraryFolderFixture folder;
    folder.AddVariants(Part::Head, {WideHead()});
    folder.SetBackground(MakeImage(96, 96, Grass));
    RunningWindow window(folder.Path());
    ClickPicker(*window, Part::Head, 2 * 34 + 1);
    ASSERT_EQ(window->document().character().tile().Pixel(0, 0), Corner);

    const Views views(*window);
    ASSERT_EQ(views.Preview.size(), QSize(256, 256));
    // Preview: an 8×8 block, white tile pixels white.
    for (const auto& [x, y, colour] : std::vector<std::tuple<int, int, Rgb>>{
             {0, 0, Corner}, {7, 7, Corner}, {8, 0, Body}, {0, 8, Body}, {7, 24, White}, {255, 255, White}})
        EXPECT_EQ(PixelAt(views.Preview, x, y), colour) << "preview " << x << ", " << y;
    // Test view: the tile at (32, 32) over the background, its white leaving the background.
    for (const auto& [x, y, colour] : std::vector<std::tuple<int, int, Rgb>>{
             {32, 32, Corner}, {33, 32, Body}, {31, 32, Grass}, {32, 31, Grass}, {32, 35, Grass}, {95, 95, Grass}})
        EXPECT_EQ(PixelAt(views.Test, x, y), colour) << "test " << x << ", " << y;
    // Zoomed: the test image twice over, so the tile's (0, 0) is the block (64, 64)–(65, 65).
    for (const auto& [x, y, colour] : std::vector<std::tuple<int, int, Rgb>>{{64, 64, Corner},
                                                                              {65, 65, Corner},
                                                                              {66, 64, Body},
                                                                              {63, 64, Grass},
                                                                              {64, 63, Grass},
                                                                              {64, 70, Grass},
                                                                              {191, 191, Grass}})
        EXPECT_EQ(PixelAt(views.Zoomed, x, y), colour) << "zoomed " << x << ", " << y;
}

// Without a background the scene views show the tile over the window's grey, where it would stand
// on a background.
TEST(Views, WithoutBackgroundTheScenesShowTheTileOverGrey)
{
    LibraryFolderFixture folder;
    folder.AddVariants(Part::Head, {WideHead()});
    RunningWindow window(folder.Path());
    ClickPicker(*window, Part::Head, 2 * 34 + 1);

    const Views views(*window);
    EXPECT_EQ(PixelAt(views.Preview, 0, 0), Corner);
    for (int zoom : {1, 2}) {
        const QImage& view = zoom == 1 ? views.Test : views.Zoomed;
        SCOPED_TRACE(zoom);
        for (int y = 0; y < view.height(); ++y)
            for (int x = 0; x < view.width(); ++x) {
                const int tileX = x / zoom - 32;
                const int tileY = y / zoom - 32;
                const bool onTile = tileX >= 0 && tileX < 32 && tileY >= 0 && tileY < 32;
                const Rgb expected = onTile && window->document().character().tile().Pixel(tileX, tileY) != White
                                         ? window->document().character().tile().Pixel(tileX, tileY)
                                         : Grey;
                ASSERT_EQ(PixelAt(view, x, y), expected) << x << ", " << y;
            }
    }
}

TEST(Views, BackgroundOtherThan96IsCutOrScaled)
{
    LibraryFolderFixture folder;
    // 192×192: the test view shows its top-left 96×96, the zoomed view all of it at 1×.
    folder.SetBackground(MakeImage(192, 192, Grass, [](int x, int y) { return x >= 96 || y >= 96 ? 0x0000FF : Grass; }));
    RunningWindow window(folder.Path());
    const Views views(*window);
    EXPECT_EQ(PixelAt(views.Test, 95, 95), Grass);
    EXPECT_EQ(PixelAt(views.Zoomed, 95, 95), Grass);
    EXPECT_EQ(PixelAt(views.Zoomed, 96, 96), 0x0000FFu);
}

// Where the background is pure white the views show the window's grey, never a tile of before.
TEST(Views, WhiteBackgroundAreasKeepNoStalePixels)
{
    LibraryFolderFixture folder;
    folder.AddVariants(Part::Head, {WideHead()});
    folder.SetBackground(MakeImage(96, 96, Grass, [](int x, int y) { return x < 48 && y < 48 ? White : Grass; }));
    RunningWindow window(folder.Path());

    ClickPicker(*window, Part::Head, 2 * 34 + 1);
    {
        const Views views(*window);
        EXPECT_EQ(PixelAt(views.Test, 32, 32), Corner);
        EXPECT_EQ(PixelAt(views.Zoomed, 64, 64), Corner);
    }
    ClickPicker(*window, Part::Head, 1);
    // Painted as part of the window's whole content too, where stale pixels would otherwise linger.
    const QImage inWindow = Grab(Control(*window, "content"));
    const Views views(*window);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{32, 32}, {40, 33}, {0, 0}, {47, 47}}) {
        EXPECT_EQ(PixelAt(views.Test, x, y), Grey) << x << ", " << y;
        EXPECT_EQ(PixelAt(views.Zoomed, 2 * x, 2 * y), Grey) << x << ", " << y;
        // Each scene inside its one-pixel frame.
        EXPECT_EQ(PixelAt(inWindow, 887 + x, 289 + y), Grey) << x << ", " << y;
        EXPECT_EQ(PixelAt(inWindow, 681 + 2 * x + 1, 289 + 2 * y + 1), Grey) << x << ", " << y;
    }
    EXPECT_EQ(PixelAt(views.Test, 60, 60), Grass);
    EXPECT_EQ(PixelAt(views.Preview, 0, 0), White);
}

} // namespace
} // namespace varnhold
