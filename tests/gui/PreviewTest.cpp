#include "WindowFixture.h"

#include "views/PreviewView.h"

#include <QWheelEvent>

namespace varnhold {
namespace {

using testing::Grab;
using testing::MakeImage;
using testing::PixelAt;

constexpr Rgb Black = 0x000000;
constexpr Rgb White = 0xFFFFFF;
constexpr Rgb Yellow = 0xFFD400;
constexpr Rgb Red = 0xFF0000;
constexpr Rgb Ink = 0x336699;

// A tile whose every pixel differs from its neighbours, so that a mistake of one tile pixel shows.
Image Checkered()
{
    return MakeImage(32, 32, 0, [](int x, int y) { return Rgb(0x010000 * (x * 7) + 0x0100 * (y * 7) + 0x40); });
}

// The left half black, the right half white.
Image HalfBlack()
{
    return MakeImage(32, 32, 0, [](int x, int) { return x < 16 ? Black : White; });
}

struct Preview {
    PreviewView view;
    std::vector<int> zooms;

    Preview(const QSize& size, const Image& tile)
    {
        view.resize(size);
        view.setImage(tile);
        view.show();
        QObject::connect(&view, &PreviewView::zoomChanged, &view, [this](int zoom) { zooms.push_back(zoom); });
    }

    QImage Shown() { return Grab(&view); }
    Rgb Around() const { return view.palette().color(QPalette::Window).rgb() & 0xFFFFFF; }
};

// Every screen pixel of the tile's square is the one colour of the tile pixel it magnifies; all
// else is the window's grey.
void ExpectNearestNeighbour(Preview& preview, const Image& tile, int zoom, const QRect& area)
{
    ASSERT_EQ(preview.view.zoom(), zoom);
    ASSERT_EQ(preview.view.tileArea(), area);
    const QImage shown = preview.Shown();
    int wrong = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const Rgb expected = area.contains(x, y) ? tile.Pixel((x - area.left()) / zoom, (y - area.top()) / zoom)
                                                     : preview.Around();
            if (PixelAt(shown, x, y) != expected && ++wrong < 5)
                ADD_FAILURE() << "zoom " << zoom << " at " << x << ", " << y;
        }
    EXPECT_EQ(wrong, 0) << "zoom " << zoom;
}

void TurnWheel(QWidget& widget, int angle, Qt::KeyboardModifiers modifiers, bool* accepted = nullptr)
{
    QWheelEvent turn(QPointF(10, 10), widget.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, angle), Qt::NoButton,
                     modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&widget, &turn);
    if (accepted)
        *accepted = turn.isAccepted();
}

TEST(Preview, EightfoldByDefaultFillingTheViewAsBefore)
{
    Preview preview({256, 256}, Checkered());
    EXPECT_FALSE(preview.view.canZoomIn());
    EXPECT_TRUE(preview.view.canZoomOut());
    EXPECT_FALSE(preview.view.gridShown());
    EXPECT_FALSE(preview.view.pieceOutlined());
    ExpectNearestNeighbour(preview, Checkered(), 8, {0, 0, 256, 256});
}

// Steps of about the same ratio each (4, 6, 8, 12, …), from 4× to the largest the view holds.
TEST(Preview, EvenStepsFromFourToTheLargestThatFits)
{
    Preview preview({640, 400}, Checkered());
    for (int step = 0; step < 10; ++step)
        preview.view.zoomIn();
    EXPECT_EQ(preview.zooms, std::vector<int>({12}));
    EXPECT_FALSE(preview.view.canZoomIn());
    ExpectNearestNeighbour(preview, Checkered(), 12, {128, 8, 384, 384});

    preview.zooms.clear();
    preview.view.zoomOut();
    preview.view.zoomOut();
    ExpectNearestNeighbour(preview, Checkered(), 6, {224, 104, 192, 192});
    for (int step = 0; step < 5; ++step)
        preview.view.zoomOut();
    EXPECT_EQ(preview.zooms, std::vector<int>({8, 6, 4}));
    EXPECT_FALSE(preview.view.canZoomOut());
    ExpectNearestNeighbour(preview, Checkered(), 4, {256, 136, 128, 128});

    preview.view.resetZoom();
    ExpectNearestNeighbour(preview, Checkered(), 8, {192, 72, 256, 256});
}

TEST(Preview, ASmallerViewShowsWhatFitsAndALargerOneTheZoomAskedFor)
{
    Preview preview({640, 400}, Checkered());
    for (int step = 0; step < 4; ++step)
        preview.view.zoomIn();
    preview.zooms.clear();
    preview.view.resize(256, 300);
    ExpectNearestNeighbour(preview, Checkered(), 8, {0, 22, 256, 256});
    preview.view.resize(640, 400);
    EXPECT_EQ(preview.view.zoom(), 12);
    EXPECT_EQ(preview.zooms, std::vector<int>({8, 12}));
    // Zooming out from what a small view shows starts from there.
    preview.view.resize(256, 300);
    preview.view.zoomOut();
    EXPECT_EQ(preview.view.zoom(), 6);
}

TEST(Preview, ControlWheelZoomsByWholeNotches)
{
    Preview preview({640, 400}, Checkered());
    bool accepted = false;
    TurnWheel(preview.view, 120, Qt::ControlModifier, &accepted);
    EXPECT_TRUE(accepted);
    EXPECT_EQ(preview.view.zoom(), 12);
    TurnWheel(preview.view, -240, Qt::ControlModifier);
    EXPECT_EQ(preview.view.zoom(), 6);
    // Half notches add up, as a touchpad turns.
    TurnWheel(preview.view, 60, Qt::ControlModifier);
    EXPECT_EQ(preview.view.zoom(), 6);
    TurnWheel(preview.view, 60, Qt::ControlModifier);
    EXPECT_EQ(preview.view.zoom(), 8);
    // Without Ctrl the wheel is not the preview's: it goes on to what holds it.
    TurnWheel(preview.view, 120, Qt::NoModifier, &accepted);
    EXPECT_FALSE(accepted);
    EXPECT_EQ(preview.view.zoom(), 8);
    EXPECT_EQ(preview.zooms, std::vector<int>({12, 6, 8}));
    ExpectNearestNeighbour(preview, Checkered(), 8, {192, 72, 256, 256});
}

// One-pixel lines between tile pixels, black and white by turns, so that they show on both.
TEST(Preview, GridBetweenTilePixelsShowsOnBlackAndWhite)
{
    Preview preview({256, 256}, HalfBlack());
    const QImage plain = preview.Shown();
    preview.view.setGridShown(true);
    EXPECT_TRUE(preview.view.gridShown());
    const QImage grid = preview.Shown();

    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const bool onLine = (x % 8 == 0 && x > 0) || (y % 8 == 0 && y > 0);
            const Rgb expected = !onLine ? (x < 128 ? Black : White) : (x + y) % 2 == 0 ? Black : White;
            if (PixelAt(grid, x, y) != expected) {
                ADD_FAILURE() << x << ", " << y;
                return;
            }
        }
    // Where the tile is black, its grid is seen by its white pixels; where white, by its black.
    EXPECT_EQ(PixelAt(grid, 8, 1), White);
    EXPECT_EQ(PixelAt(grid, 200, 2), Black);
    // No line on the tile's outer edge: the first row and column are the tile's.
    EXPECT_EQ(PixelAt(grid, 0, 0), Black);
    EXPECT_EQ(PixelAt(grid, 255, 255), White);

    preview.view.setGridShown(false);
    EXPECT_EQ(preview.Shown(), plain);
}

TEST(Preview, GridFollowsTheZoom)
{
    Preview preview({640, 400}, MakeImage(32, 32, Ink));
    preview.view.setGridShown(true);
    preview.view.zoomIn(); // 12×, the tile at (128, 8)
    const QImage grid = preview.Shown();
    for (int k = 1; k < 32; ++k) {
        EXPECT_NE(PixelAt(grid, 128 + 12 * k, 9), Ink) << k;
        EXPECT_EQ(PixelAt(grid, 128 + 12 * k + 1, 9), Ink) << k;
        EXPECT_EQ(PixelAt(grid, 128 + 12 * k - 1, 9), Ink) << k;
    }
    EXPECT_EQ(PixelAt(grid, 128, 9), Ink);
    EXPECT_EQ(PixelAt(grid, 127, 9), preview.Around());
}

bool IsOutline(Rgb colour)
{
    return colour == Yellow || colour == Black;
}

// The piece's rectangle outlined two pixels wide across its edge; where it reaches past the
// tile, a red bar inside the tile's edge along the stretch it crosses.
TEST(Preview, OutlineOfThePieceAndItsCut)
{
    Preview preview({256, 256}, MakeImage(32, 32, Ink));
    // "Item left", 64×64 at (1, 0): 33 pixels cut on the right, 32 at the bottom.
    preview.view.setSelectedPiece(TileRect{1, 0, 65, 64});
    const QImage plain = preview.Shown();
    EXPECT_EQ(PixelAt(plain, 8, 100), Ink) << "outlined before it is asked for";

    preview.view.setPieceOutlined(true);
    const QImage shown = preview.Shown();
    // The left edge at 8 screen pixels: one outline pixel each side of it, all the way down.
    for (int y = 1; y < 253; ++y) {
        EXPECT_TRUE(IsOutline(PixelAt(shown, 7, y)) && IsOutline(PixelAt(shown, 8, y))) << y;
        EXPECT_EQ(PixelAt(shown, 6, y), Ink) << y;
        EXPECT_EQ(PixelAt(shown, 9, y), Ink) << y;
    }
    // The top edge lies on the tile's: its inner half shows along the top row.
    for (int x = 8; x < 253; ++x)
        EXPECT_TRUE(IsOutline(PixelAt(shown, x, 0))) << x;
    EXPECT_EQ(PixelAt(shown, 100, 1), Ink);
    EXPECT_EQ(PixelAt(shown, 4, 0), Ink) << "left of the piece";
    // Striped: both colours along an edge.
    int yellow = 0;
    for (int y = 0; y < 253; ++y)
        yellow += PixelAt(shown, 8, y) == Yellow;
    EXPECT_GT(yellow, 60);
    EXPECT_LT(yellow, 190);
    // The cut: red bars three pixels wide inside the right and bottom edges, over the piece only.
    for (int y = 0; y < 256; ++y)
        for (int x = 253; x < 256; ++x)
            ASSERT_EQ(PixelAt(shown, x, y), Red) << x << ", " << y;
    for (int x = 8; x < 256; ++x)
        ASSERT_EQ(PixelAt(shown, x, 254), Red) << x;
    EXPECT_EQ(PixelAt(shown, 6, 254), Ink) << "the bar covers the piece's stretch only";
    EXPECT_EQ(PixelAt(shown, 252, 100), Ink);
    EXPECT_EQ(PixelAt(shown, 100, 252), Ink);
    EXPECT_EQ(PixelAt(shown, 100, 100), Ink);

    preview.view.setPieceOutlined(false);
    EXPECT_EQ(preview.Shown(), plain);
}

TEST(Preview, ZoomedOutTheCutShowsBeyondTheTile)
{
    Preview preview({256, 256}, MakeImage(32, 32, Ink));
    preview.view.zoomOut();
    preview.view.zoomOut();
    preview.view.zoomOut();
    preview.view.zoomOut(); // 4×, the tile at (64, 64)–(192, 192)
    preview.view.setPieceOutlined(true);
    preview.view.setSelectedPiece(TileRect{1, 0, 65, 64});
    const QImage shown = preview.Shown();
    // Beyond the tile's right edge the piece's rectangle is hatched red on the grey.
    int red = 0;
    int other = 0;
    for (int y = 66; y < 256; ++y)
        for (int x = 194; x < 256; ++x) {
            const Rgb pixel = PixelAt(shown, x, y);
            red += pixel == Red;
            other += pixel != Red && pixel != preview.Around();
        }
    EXPECT_GT(red, 200);
    EXPECT_EQ(other, 0);
    // Above the piece, left of it, nothing.
    for (int x = 0; x < 256; ++x)
        EXPECT_NE(PixelAt(shown, x, 40), Red) << x;
    // The outline's top edge stands across the tile's top edge.
    EXPECT_TRUE(IsOutline(PixelAt(shown, 100, 63)) && IsOutline(PixelAt(shown, 100, 64)));
    EXPECT_EQ(PixelAt(shown, 100, 65), Ink);

    // A piece wholly off the tile: its rectangle only, nothing red on the tile.
    preview.view.setSelectedPiece(TileRect{40, 0, 50, 10});
    const QImage off = preview.Shown();
    for (int y = 64; y < 192; ++y)
        for (int x = 64; x < 192; ++x)
            ASSERT_EQ(PixelAt(off, x, y), Ink) << x << ", " << y;
    EXPECT_TRUE(IsOutline(PixelAt(off, 64 + 160, 80)));
}

// A piece nudged to the end of the offsets' range draws nothing amiss and does not wrap.
TEST(Preview, APieceFarOffTheTile)
{
    Preview preview({256, 256}, MakeImage(32, 32, Ink));
    preview.view.setPieceOutlined(true);
    preview.view.setSelectedPiece(TileRect{2147483667LL, -2147483648LL, 2147483670LL, -2147483645LL});
    const QImage shown = preview.Shown();
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            ASSERT_EQ(PixelAt(shown, x, y), Ink) << x << ", " << y;
}

} // namespace
} // namespace varnhold
