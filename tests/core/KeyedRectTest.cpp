#include "platform/core/Image.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

namespace varnhold {
namespace {

using testing::MakeImage;

// A 5×4 source whose pixels all differ, with pure white on its diagonal.
Image Source()
{
    return MakeImage(5, 4, 0, [](int x, int y) { return x == y ? KeyColour : Rgb(0x010000 * (y + 1) + 0x20 * x + 7); });
}

// Drawing a rectangle of an image keyed must equal copying that rectangle out and drawing the
// copy keyed, wherever the rectangle and the target position lie.
TEST(Image, KeyedDrawingOfARectangleEqualsDrawingItsCopy)
{
    struct Case {
        int x, y;
        Rect from;
    };
    const Case cases[] = {
        {0, 0, {0, 0, 5, 4}},   {1, 1, {1, 0, 4, 3}},    {-2, -1, {1, 1, 5, 4}}, {4, 3, {0, 0, 3, 3}},
        {0, 0, {-2, -1, 3, 2}}, {2, 0, {3, 2, 8, 6}},    {-9, 0, {0, 0, 5, 4}},  {0, 5, {0, 0, 5, 4}},
        {1, 1, {2, 2, 2, 3}},   {3, -2, {-1, 0, 6, 5}},
    };
    for (const Case& c : cases) {
        Image piece(c.from.Width(), c.from.Height());
        piece.CopyRect(0, 0, Source(), c.from);
        Image expected(6, 5, 0x445566);
        expected.DrawKeyed(c.x, c.y, piece);

        Image drawn(6, 5, 0x445566);
        drawn.DrawKeyed(c.x, c.y, Source(), c.from);
        EXPECT_TRUE(drawn == expected) << "at " << c.x << "," << c.y << " from " << c.from.Left << ","
                                       << c.from.Top << "-" << c.from.Right << "," << c.from.Bottom;
    }
}

} // namespace
} // namespace varnhold
