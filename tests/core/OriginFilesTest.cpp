/*
 * Checks how one origin pixel is written into three outputs: the animation JSON, the Tiled tileset
 * and the Aseprite sprite. The first two encode the same small layout, while the sprite starts
 * from a layered picture of the same size with the same origin, so its numbers can be compared
 * with theirs. The encoders' bytes are compared directly.
 */
#include "animation/LibraryLayout.h"
#include "layered/AsepriteFile.h"
#include "layered/LayeredPicture.h"
#include "sheets/AnimationMetadata.h"
#include "support/AsepriteReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>

namespace varnhold {
namespace {

LibraryLayout TenByTwelveStandingOn(QPoint origin)
{
    LibraryLayout layout;
    layout.TileWidth = 10;
    layout.TileHeight = 12;
    layout.Origin = origin;
    // Two frames of a tile 10 wide give the tileset test its tilecount of 2 and its image width of
    // 20.
    layout.Animations = {{"walk", {}, 2, {100, 100}, true}};
    return layout;
}

TEST(OriginFiles, TheJsonCarriesTheOriginAsASlicePivotAsAsepriteWritesOne)
{
    const QJsonObject meta = QJsonDocument::fromJson(EncodeAnimationJson(TenByTwelveStandingOn(QPoint(3, 11)),
                                                                         {"Varnhold", "1", "walker.png"}))
                                 .object()["meta"]
                                 .toObject();
    // QJsonObject keeps its keys sorted, so the compact text is the same whatever order the
    // encoder inserts them in.
    EXPECT_EQ(QJsonDocument(meta["slices"].toArray()).toJson(QJsonDocument::Compact),
              R"([{"color":"#0000ffff","keys":[{"bounds":{"h":12,"w":10,"x":0,"y":0},"frame":0,"pivot":{"x":3,"y":11}}],"name":"origin"}])");
}

TEST(OriginFiles, TheTilesetAlignsItsObjectsByTheCornerAndDrawsThemBackByTheOrigin)
{
    const QByteArray tileset = EncodeTiledTileset(TenByTwelveStandingOn(QPoint(3, 11)), {"Varnhold", "1", "walker.png"},
                                                  "walker");
    // The tile offset is the origin negated, (3, 11) becoming (-3, -11).
    EXPECT_TRUE(tileset.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                   "<tileset version=\"1.8\" name=\"walker\" tilewidth=\"10\" tileheight=\"12\" "
                                   "tilecount=\"2\" columns=\"2\" objectalignment=\"topleft\">\n"
                                   " <tileoffset x=\"-3\" y=\"-11\"/>\n"
                                   " <image source=\"walker.png\" width=\"20\" height=\"12\"/>\n"))
        << tileset.toStdString();
}

TEST(OriginFiles, TheAsepriteSpriteHoldsTheOriginAsASliceWithAPivotAtEveryScale)
{
    LayeredPicture picture{10, 12, {"Body"}, {LayeredFrame{100, {Image(10, 12)}}}, {}, QPoint(3, 11)};
    const QByteArray sprite = EncodeAseprite(picture, 2, "walker.aseprite");
    // Chunk size 54, type 0x2022; one key, flags 2 (a pivot), reserved; the name "origin"; the key
    // from frame 0 at (0, 0), 20 × 24; the pivot (6, 22), the origin's scaled pixel.
    const QByteArray slice = QByteArray::fromHex("36000000" "2220" "01000000" "02000000" "00000000"
                                                 "0600" "6f726967696e"
                                                 "00000000" "00000000" "00000000" "14000000" "18000000"
                                                 "06000000" "16000000");
    // The numbers are little-endian, so 36000000 is 54: 26 bytes up to the end of the name, 20 for
    // the key and 8 for the pivot.
    EXPECT_TRUE(sprite.contains(slice)) << sprite.toHex().toStdString();
    // And the file still reads chunk by chunk, the slice among the first frame's chunks.
    const testing::AseSprite read = testing::ReadAseprite(sprite);
    // A bare byte search could match inside other data; counting chunk types proves there is one
    // real slice chunk.
    EXPECT_EQ(std::count(read.ChunkTypes.begin(), read.ChunkTypes.end(), 0x2022), 1);
    EXPECT_EQ(read.DeclaredSize, std::uint32_t(sprite.size()));
}

} // namespace
} // namespace varnhold
