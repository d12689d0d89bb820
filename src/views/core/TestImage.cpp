/*
 * Draws the tile on a copy of the background, leaving the caller's background as it was.
 */
#include "views/core/TestImage.h"

#include "platform/core/Image.h"

namespace varnhold {

Image BuildTestImage(const Image& background, const Image& tile)
{
    Image test = background;
    test.DrawKeyed(TestTileLeft, TestTileTop, tile);
    return test;
}

} // namespace varnhold
