/*
 * Checks Image pixel by pixel against values worked out in the test itself. The drawing test lays
 * a small source over a plain target at offsets that hang over the edges, and compares each target
 * pixel with the source pixel that should have landed there. The other tests cover near-white
 * colours, copying a rectangle, empty images and conversion from QImage.
 */
#include "platform/core/Image.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

namespace varnhold {
namespace {

using testing::MakeImage;

// A 3×2 source whose pixels are all different, with one pure-white pixel at (1, 0).
Image Source()
{
    // The row factor starts at 1, so (0, 0) is 0x100000 and (2, 1) is 0x200002. None of these
    // equals the target's 0xABCDEF, so a drawn pixel cannot pass for an untouched one.
    return MakeImage(3, 2, 0, [](int x, int y) { return x == 1 && y == 0 ? KeyColour : Rgb(0x100000 * (y + 1) + x); });
}

TEST(Image, KeyedDrawingSkipsOnlyPureWhiteAndClipsAtEveryEdge)
{
    struct Case { int x, y; };
    // At (-1, -1) only source pixels (1, 1) and (2, 1) remain, landing on target (0, 0) and (1,
    // 0). At (3, 2) only source (0, 0) lands, in the last corner. (10, 0) and (-3, 0) miss the
    // target entirely.
    for (const Case c : {Case{0, 0}, {-1, -1}, {3, 2}, {-2, 1}, {2, -1}, {10, 0}, {-3, 0}}) {
        Image target(4, 3, 0xABCDEF);
        target.DrawKeyed(c.x, c.y, Source());
        Image opaque(4, 3, 0xABCDEF);
        opaque.Draw(c.x, c.y, Source());
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                const int sx = x - c.x;
                const int sy = y - c.y;
                const bool inside = sx >= 0 && sx < 3 && sy >= 0 && sy < 2;
                const Rgb source = inside ? Source().Pixel(sx, sy) : 0xABCDEF;
                EXPECT_EQ(opaque.Pixel(x, y), source) << c.x << "," << c.y << " at " << x << "," << y;
                // The two drawings differ just at the white pixel: with offset (0, 0), target (1,
                // 0) stays 0xABCDEF when keyed but turns white when opaque.
                EXPECT_EQ(target.Pixel(x, y), source == KeyColour ? 0xABCDEFu : source)
                    << c.x << "," << c.y << " at " << x << "," << y;
            }
    }
}

TEST(Image, NearWhiteIsAColourLikeAnyOther)
{
    Image target(2, 1, 0x000000);
    target.DrawKeyed(0, 0, MakeImage(2, 1, 0xFFFFFE, [](int x, int) { return x ? 0xFEFFFF : 0xFFFFFE; }));
    EXPECT_EQ(target.Pixel(0, 0), 0xFFFFFEu);
    EXPECT_EQ(target.Pixel(1, 0), 0xFEFFFFu);
}

TEST(Image, CopyRectTakesThePixelsUnchanged)
{
    Image piece(2, 2, 0);
    // The rectangle is left, top, right, bottom with the last two exclusive, so it takes source
    // columns 1 and 2 and piece (1, 1) comes from source (2, 1). The white pixel must arrive as
    // white, since copying knows no key.
    piece.CopyRect(0, 0, Source(), {1, 0, 3, 2});
    EXPECT_EQ(piece.Pixel(0, 0), KeyColour);
    EXPECT_EQ(piece.Pixel(1, 1), Source().Pixel(2, 1));
}

TEST(Image, EmptyImagesDrawNothingAndCompareEqual)
{
    Image target(2, 2, 0x123456);
    target.Draw(0, 0, Image());
    target.DrawKeyed(0, 0, Image());
    EXPECT_TRUE(target == Image(2, 2, 0x123456));
    // An image with no width holds no pixels, so its height of 5 must not make it differ from a
    // default one.
    EXPECT_TRUE(Image() == Image(0, 5));
    EXPECT_FALSE(Image() == target);
}

TEST(Image, FromQImageDropsAlphaAndKeepsTheColour)
{
    QImage translucent(1, 1, QImage::Format_ARGB32);
    // ARGB32 is not premultiplied, so 10, 20, 30 survives an alpha of 0 and must come out as
    // 0x0A141E, not black.
    translucent.setPixel(0, 0, qRgba(10, 20, 30, 0));
    EXPECT_EQ(Image::FromQImage(translucent).Pixel(0, 0), 0x0A141Eu);

    // Here the pixels hold indexes into the colour table, so the conversion has to look each one
    // up: index 1 becomes white, the key colour.
    QImage indexed(2, 1, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(1, 2, 3), qRgb(255, 255, 255)});
    indexed.setPixel(0, 0, 0);
    indexed.setPixel(1, 0, 1);
    const Image converted = Image::FromQImage(indexed);
    EXPECT_EQ(converted.Pixel(0, 0), 0x010203u);
    EXPECT_EQ(converted.Pixel(1, 0), KeyColour);
}

} // namespace
} // namespace varnhold
