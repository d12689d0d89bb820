#include "compose/SceneBackground.h"
#include "platform/core/BmpFile.h"
#include "support/BmpBuilder.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

namespace varnhold {
namespace {

// The scene as it was first built: the whole background with the tile keyed onto it, against
// which the scenes built from the prepared background are checked. The classic tile stands at
// (32, 32); one of another size is centred on the 96×96 around it.
Image WholeBackgroundScene(const Image& background, const Image& tile)
{
    Image scene = background;
    scene.DrawKeyed((96 - tile.Width()) / 2, (96 - tile.Height()) / 2, tile);
    return scene;
}

using testing::MakeImage;

// A background in which every pixel differs from its neighbours, with white patches the views
// show as ground.
Image Background(int width, int height)
{
    return MakeImage(width, height, 0, [](int x, int y) {
        if ((x / 7 + y / 5) % 6 == 0)
            return KeyColour;
        return Rgb(x * 0x010307 + y * 0x0B0501) & 0xFFFFFF;
    });
}

// 32×32 with a white hole in the middle and a white corner, so keyed drawing shows.
Image Tile()
{
    return MakeImage(32, 32, 0, [](int x, int y) {
        if ((x >= 12 && x < 20 && y >= 12 && y < 20) || (x < 3 && y < 3))
            return KeyColour;
        return Rgb(0x800000 | (x << 8) | (y * 4));
    });
}

// What the views showed before: the whole test image, its top-left 96×96 at 1×, all of it
// stretched to 192×192.
Image OldTestView(const Image& test)
{
    Image view(std::min(test.Width(), SceneViewSize), std::min(test.Height(), SceneViewSize));
    view.Draw(0, 0, test);
    return view;
}

Image OldZoomedView(const Image& test)
{
    Image view(ZoomedSceneSize, ZoomedSceneSize);
    for (int y = 0; y < ZoomedSceneSize; ++y)
        for (int x = 0; x < ZoomedSceneSize; ++x)
            view.SetPixel(x, y, test.Pixel(int(static_cast<long long>(x) * test.Width() / ZoomedSceneSize),
                                           int(static_cast<long long>(y) * test.Height() / ZoomedSceneSize)));
    return view;
}

struct SizeCase {
    int Width;
    int Height;
};

void PrintTo(const SizeCase& c, std::ostream* out)
{
    *out << c.Width << " × " << c.Height;
}

class SceneSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SceneSize, BothViewsShowExactlyWhatTheyShowedBefore)
{
    const Image background = Background(GetParam().Width, GetParam().Height);
    const SceneBackground scene = PrepareSceneBackground(background);
    ASSERT_LE(scene.TopLeft.Width(), SceneViewSize);
    ASSERT_LE(scene.TopLeft.Height(), SceneViewSize);
    ASSERT_EQ(scene.Zoomed.Width(), ZoomedSceneSize);
    ASSERT_EQ(scene.Zoomed.Height(), ZoomedSceneSize);
    for (const Image& tile : {Tile(), Image(), MakeImage(5, 40, 0x123456)}) {
        const Image test = WholeBackgroundScene(background, tile);
        EXPECT_TRUE(BuildScene(scene, tile) == OldTestView(test));
        EXPECT_TRUE(BuildZoomedScene(scene, tile) == OldZoomedView(test));
    }
}

// Exactly the view's size, smaller and larger each way, too small to hold the tile, one pixel,
// one line, and far wider than tall.
INSTANTIATE_TEST_SUITE_P(Sizes, SceneSize,
                         ::testing::Values(SizeCase{96, 96}, SizeCase{50, 70}, SizeCase{300, 200},
                                           SizeCase{192, 192}, SizeCase{40, 40}, SizeCase{33, 500},
                                           SizeCase{1, 1}, SizeCase{1000, 1}, SizeCase{4097, 3}));

// A library's own tile size stands in the middle of both views, as the classic tile does: a
// 48×48 frame from (24, 24) at 1× and (48, 48) at 2×; one larger than the view shows its middle.
TEST(Scene, ATileOfAnotherSizeIsCentred)
{
    const SceneBackground scene = PrepareSceneBackground(MakeImage(96, 96, 0x202020));
    const Image frame = MakeImage(48, 48, 0xAA0000, [](int x, int y) { return x == 0 && y == 0 ? 0x00BB00 : 0xAA0000; });
    const Image test = BuildScene(scene, frame);
    EXPECT_EQ(test.Pixel(23, 23), 0x202020u);
    EXPECT_EQ(test.Pixel(24, 24), 0x00BB00u);
    EXPECT_EQ(test.Pixel(71, 71), 0xAA0000u);
    EXPECT_EQ(test.Pixel(72, 72), 0x202020u);
    const Image zoomed = BuildZoomedScene(scene, frame);
    EXPECT_EQ(zoomed.Pixel(47, 47), 0x202020u);
    EXPECT_EQ(zoomed.Pixel(48, 49), 0x00BB00u);
    EXPECT_EQ(zoomed.Pixel(143, 143), 0xAA0000u);
    EXPECT_EQ(zoomed.Pixel(144, 144), 0x202020u);

    const Image large = MakeImage(128, 128, 0, [](int x, int y) { return Rgb(x << 8 | y); });
    EXPECT_EQ(BuildScene(scene, large).Pixel(0, 0), Rgb(16 << 8 | 16));
    EXPECT_EQ(BuildZoomedScene(scene, large).Pixel(191, 0), Rgb(111 << 8 | 16));
}

TEST(Scene, NoBackgroundNoScene)
{
    const SceneBackground scene = PrepareSceneBackground(Image());
    EXPECT_TRUE(scene.IsEmpty());
    EXPECT_TRUE(BuildScene(scene, Tile()).IsEmpty());
    EXPECT_TRUE(BuildZoomedScene(scene, Tile()).IsEmpty());
}

// A run-length background of 8192 × 8192, written out in full: what the views keep of it is the
// same small pair of pictures as for any other, and its pixels are the old views' pixels.
TEST(Scene, AHugeBackgroundIsKeptAsLargeAsTheViewsShowIt)
{
    constexpr int Side = 8192;
    // Bands of colours 1 and 2, 256 pixels each, swapping places from row to row.
    const QByteArray rows[2] = {QByteArray::fromHex("80018001 80028002").repeated(Side / 512) + QByteArray(2, '\0'),
                                QByteArray::fromHex("80028002 80018001").repeated(Side / 512) + QByteArray(2, '\0')};
    QByteArray stream;
    stream.reserve(rows[0].size() * Side + 2);
    for (int row = 0; row < Side; ++row)
        stream += rows[row % 2];
    stream += QByteArray::fromHex("0001");
    testing::BmpLayout layout;
    layout.Width = Side;
    layout.Height = Side;
    layout.BitCount = 8;
    layout.Compression = 1;
    layout.Palette = {0x000000, 0x336699, 0x996633};
    layout.ColoursUsed = 3;
    layout.Pixels = stream;
    const Image background = DecodeBmp(testing::BuildBmp(layout), "Background.bmp");
    ASSERT_EQ(background.Width(), Side);

    const SceneBackground scene = PrepareSceneBackground(background);
    EXPECT_EQ(scene.TopLeft.Width(), SceneViewSize);
    EXPECT_EQ(scene.TopLeft.Height(), SceneViewSize);
    EXPECT_EQ(scene.Width, Side);
    EXPECT_EQ(scene.Height, Side);
    const Image test = WholeBackgroundScene(background, Tile());
    EXPECT_TRUE(BuildScene(scene, Tile()) == OldTestView(test));
    EXPECT_TRUE(BuildZoomedScene(scene, Tile()) == OldZoomedView(test));
}

} // namespace
} // namespace varnhold
