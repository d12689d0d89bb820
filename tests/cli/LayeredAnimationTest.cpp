/*
 * Exports a small animated character through the command line and checks the layered files and
 * metadata that come out, pixel by pixel and value by value. The fixture supplies the export call
 * and the working directory; each test exports, reads the result back and compares it with
 * positions worked out by hand from the frame's row and column. In the sheet, rows are animations
 * and columns are their frames, in 8 × 8 cells, three by three. The body's pixel moves with row
 * and column while the belt stays put, so a frame or cell in the wrong place shows up as a wrong
 * pixel.
 */
#include "TinyAnimatedKnight.h"
#include "support/AsepriteReader.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <zip.h>

namespace varnhold {
namespace {

using testing::Belt;
using testing::BodyColour;
using testing::Bytes;

// An empty subclass, because TEST_F takes the suite's name from the fixture class.
class LayeredAnimation : public testing::TinyAnimatedKnight {};

// The whole test runs at scale 1 and 2, so that sizes, cel boxes and pixels must grow together
// while durations, tags and layer names stay the same.
TEST_F(LayeredAnimation, AnAsepriteFileHoldsEveryFrameWithItsDurationAndATagPerRow)
{
    for (const int scale : {1, 2}) {
        const QString name = QStringLiteral("knight%1.aseprite").arg(scale);
        const auto result = Export({"-o", name, "--scale", QString::number(scale)});
        ASSERT_EQ(result.ExitCode, 0) << result.Describe();
        // No --meta was given, so no metadata file may appear beside the sprite.
        EXPECT_FALSE(QFile::exists(Work() + QStringLiteral("knight%1.json").arg(scale)));
        // Declared outside the try block because the checks below need it; a parse error ends the
        // test through FAIL, with the reader's message.
        testing::AseSprite sprite;
        try {
            sprite = testing::ReadAseprite(Bytes(Work() + name));
        } catch (const std::exception& error) {
            FAIL() << error.what();
        }
        EXPECT_EQ(sprite.Width, 8 * scale);
        EXPECT_EQ(sprite.Height, 8 * scale);
        // An assertion, not an expectation: the next two lines index the layers. They are numbered
        // bottom first, so the torso is 0.
        ASSERT_EQ(sprite.Layers.size(), 2u);
        EXPECT_EQ(sprite.Layers[0].Name, "Torso");
        EXPECT_EQ(sprite.Layers[1].Name, "Head");
        // walk_down, walk_up, then hurt: the cell past hurt's last frame is no frame.
        std::vector<int> durations;
        for (const testing::AseFrame& frame : sprite.Frames)
            durations.push_back(frame.Ms);
        EXPECT_EQ(durations, (std::vector<int>{100, 200, 100, 100, 200, 100, 50, 50}));
        ASSERT_EQ(sprite.Tags.size(), 3u);
        const struct {
            QString Name;
            // Frame numbers count from 0 through the whole sprite and To is inclusive: walk_up
            // follows the three frames of walk_down and so runs from 3 to 5. A Repeat of 1 plays
            // the tag once; 0 sets no limit.
            int From, To, Repeat;
        } tags[] = {{"walk_down", 0, 2, 0}, {"walk_up", 3, 5, 0}, {"hurt", 6, 7, 1}};
        for (std::size_t index = 0; index < 3; ++index) {
            EXPECT_EQ(sprite.Tags[index].Name, tags[index].Name);
            EXPECT_EQ(sprite.Tags[index].From, tags[index].From);
            EXPECT_EQ(sprite.Tags[index].To, tags[index].To);
            EXPECT_EQ(sprite.Tags[index].Direction, 0);
            EXPECT_EQ(sprite.Tags[index].Repeat, tags[index].Repeat) << tags[index].Name.toStdString();
        }
        // The sheet cell each frame comes from. Frame 7 is row 2, column 1, so its body pixel is
        // expected at (3, 3). Cell (2, 2) is absent because hurt has only two frames.
        const int rowOf[] = {0, 0, 0, 1, 1, 1, 2, 2};
        const int columnOf[] = {0, 1, 2, 0, 1, 2, 0, 1};
        for (std::size_t frame = 0; frame < sprite.Frames.size(); ++frame) {
            const std::vector<testing::AseCel>& cels = sprite.Frames[frame].Cels;
            ASSERT_EQ(cels.size(), 2u) << "frame " << frame;
            const int row = rowOf[frame];
            const int column = columnOf[frame];
            // The belt, two pixels at (1, 4) on every frame; the body's one pixel at (row + 1, column + 2).
            EXPECT_EQ(cels[0].Layer, 0);
            // The cel is trimmed to what it draws: at scale 2 the belt's box is (2, 8), 4 wide and
            // 2 high.
            EXPECT_EQ(QRect(cels[0].X, cels[0].Y, cels[0].Width, cels[0].Height), QRect(1 * scale, 4 * scale, 2 * scale, 1 * scale));
            EXPECT_EQ(cels[1].Layer, 1);
            EXPECT_EQ(QRect(cels[1].X, cels[1].Y, cels[1].Width, cels[1].Height),
                      QRect((row + 1) * scale, (column + 2) * scale, scale, scale))
                << "frame " << frame;
            // The loop covers the whole canvas, not just the cel's box, so At must give 0 wherever
            // the trimmed cel holds nothing.
            for (int y = 0; y < 8 * scale; ++y)
                for (int x = 0; x < 8 * scale; ++x) {
                    // Integer division maps a scaled pixel back to its tile pixel: at scale 2, x
                    // from 2 to 5 gives 1 or 2, the belt's two columns.
                    const bool belt = y / scale == 4 && (x / scale == 1 || x / scale == 2);
                    const bool body = x / scale == row + 1 && y / scale == column + 2;
                    ASSERT_EQ(cels[0].At(x, y), belt ? 0xFF000000 | Belt : 0u) << frame << ": " << x << ", " << y;
                    ASSERT_EQ(cels[1].At(x, y), body ? 0xFF000000 | BodyColour(row, column) : 0u)
                        << frame << ": " << x << ", " << y;
                }
        }
    }
}

// Unlike the Aseprite export, which splits the animation into frames, this one keeps the sheet as
// a single picture, so each layer is 24 × 24 and holds all the cells.
TEST_F(LayeredAnimation, AnOpenRasterFileHoldsTheWholeSheetAsLayers)
{
    ASSERT_EQ(Export({"-o", "knight.ora"}).ExitCode, 0);
    // The plain PNG export is the reference for the merged picture below.
    ASSERT_EQ(Export({"-o", "knight.png"}).ExitCode, 0);
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(Work() + "knight.ora").constData(), ZIP_RDONLY, &error);
    ASSERT_NE(archive, nullptr);
    // A missing entry yields a text that is no PNG, so the comparison or the size check that
    // follows fails instead of the read.
    const auto read = [&](const char* name) {
        zip_stat_t stat;
        if (zip_stat(archive, name, 0, &stat) != 0)
            return QByteArray("(no such entry)");
        QByteArray bytes(qsizetype(stat.size), '\0');
        zip_file_t* file = zip_fopen(archive, name, 0);
        // Cut to the count actually read, so a short read shows up as a difference.
        bytes.resize(qsizetype(zip_fread(file, bytes.data(), stat.size)));
        zip_fclose(file);
        return bytes;
    };
    EXPECT_EQ(read("mergedimage.png"), Bytes(Work() + "knight.png"));
    const QImage belt = QImage::fromData(read("data/torso.png"), "png").convertToFormat(QImage::Format_ARGB32);
    const QImage body = QImage::fromData(read("data/head.png"), "png").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(belt.size(), QSize(24, 24));
    ASSERT_EQ(body.size(), QSize(24, 24));
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            const int row = y / 8;
            const int column = x / 8;
            // The last cell lies past hurt's second frame and has to stay empty in both layers.
            const bool used = !(row == 2 && column == 2);
            const bool isBelt = used && y % 8 == 4 && (x % 8 == 1 || x % 8 == 2);
            // For example, row 1, column 1 starts at (8, 8), so its body pixel is (8 + 2, 8 + 3) =
            // (10, 11).
            const bool isBody = used && x % 8 == row + 1 && y % 8 == column + 2;
            // Transparent, whatever colour it holds, is 0 here.
            const auto seen = [](QRgb pixel) { return qAlpha(pixel) == 0 ? 0u : pixel; };
            EXPECT_EQ(seen(belt.pixel(x, y)), isBelt ? 0xFF000000 | Belt : 0u) << x << ", " << y;
            EXPECT_EQ(seen(body.pixel(x, y)), isBody ? 0xFF000000 | BodyColour(row, column) : 0u) << x << ", " << y;
        }
    zip_close(archive);
}

TEST_F(LayeredAnimation, AScaledSheetsMetadataGivesTheScaledCells)
{
    const auto result = Export({"-o", "knight.png", "--scale", "2", "--meta", "json,godot,tiled"});
    ASSERT_EQ(result.ExitCode, 0) << result.Describe();
    const QImage sheet(Work() + "knight.png");
    // Three cells of 8 pixels, doubled: 3 × 8 × 2 = 48.
    ASSERT_EQ(sheet.size(), QSize(48, 48));
    // The belt of walk_up's second frame, a 2 × 2 block a pixel.
    for (const QPoint at : {QPoint(16 + 2, 16 + 8), QPoint(16 + 5, 16 + 9)})
        EXPECT_EQ(sheet.pixel(at), 0xFF000000 | Belt) << at.x() << ", " << at.y();
    // One pixel right of the belt's block, which covers x 2 to 5 of the cell; the points above are
    // its opposite corners. Together they catch a belt scaled too narrow or too wide.
    EXPECT_EQ(qAlpha(sheet.pixel(16 + 6, 16 + 8)), 0);
    const QJsonObject json = QJsonDocument::fromJson(Bytes(Work() + "knight.json")).object();
    // Index 4 is the second frame of walk_up, after walk_down's 0 to 2 and walk_up's own 3. Names
    // count from 0, hence "walk_up 1".
    const QJsonObject walkUp1 = json["frames"].toArray()[4].toObject();
    EXPECT_EQ(walkUp1["filename"].toString(), "walk_up 1");
    EXPECT_EQ(walkUp1["frame"].toObject(), (QJsonObject{{"x", 16}, {"y", 16}, {"w", 16}, {"h", 16}}));
    EXPECT_EQ(walkUp1["sourceSize"].toObject(), (QJsonObject{{"w", 16}, {"h", 16}}));
    EXPECT_EQ(json["meta"].toObject()["size"].toObject(), (QJsonObject{{"w", 48}, {"h", 48}}));
    const QByteArray godot = Bytes(Work() + "knight.tres");
    EXPECT_TRUE(godot.contains("region = Rect2(16, 16, 16, 16)\n")) << godot.toStdString();
    // The unscaled region of the same frame must not be there either.
    EXPECT_FALSE(godot.contains("region = Rect2(8, 8, 8, 8)\n"));
    const QByteArray tiled = Bytes(Work() + "knight.tsx");
    // The tile count covers the full 3 × 3 grid, including the cell that holds no frame.
    EXPECT_TRUE(tiled.contains(R"(tilewidth="16" tileheight="16" tilecount="9" columns="3")")) << tiled.toStdString();
    EXPECT_TRUE(tiled.contains(R"(<image source="knight.png" width="48" height="48"/>)")) << tiled.toStdString();
    // The origin, the 8 × 8 tile's bottom-centre pixel (4, 7), is the top-left pixel of its 2 × 2
    // block in every file: (8, 14).
    EXPECT_EQ(json["meta"].toObject()["slices"].toArray(),
              (QJsonArray{QJsonObject{{"name", "origin"},
                                      {"color", "#0000ffff"},
                                      {"keys", QJsonArray{QJsonObject{
                                                   {"frame", 0},
                                                   {"bounds", QJsonObject{{"x", 0}, {"y", 0}, {"w", 16}, {"h", 16}}},
                                                   {"pivot", QJsonObject{{"x", 8}, {"y", 14}}}}}}}}));
    EXPECT_TRUE(tiled.contains(R"(columns="3" objectalignment="topleft">)")) << tiled.toStdString();
    // The origin negated: moving the tile by (-8, -14) from its top-left corner puts pixel (8, 14)
    // on the object's position. The Godot scene below uses the same offset.
    EXPECT_TRUE(tiled.contains(R"(<tileoffset x="-8" y="-14"/>)")) << tiled.toStdString();
    const QByteArray scene = Bytes(Work() + "knight.tscn");
    EXPECT_TRUE(scene.contains("\noffset = Vector2(-8, -14)\n")) << scene.toStdString();
}

} // namespace
} // namespace varnhold
