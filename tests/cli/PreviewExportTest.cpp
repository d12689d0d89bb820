/*
 * Exports the tiny animated knight as a moving picture and checks what lands on disk. The
 * fixture's library and composition feed Export, whose GIF is decoded by ReadGif and compared
 * frame by frame with pixels that KnightFrame computes without running the exporter. APNG and WebP
 * files are recognised only by their signatures and chunk names, not decoded. The last test gives
 * command lines that ask for something unplayable and expects the exact message for each.
 */
#include "TinyAnimatedKnight.h"
#include "support/GifReader.h"

#include <gtest/gtest.h>

namespace varnhold {
namespace {

using testing::Belt;
using testing::BodyColour;
using testing::Bytes;
using testing::GifAnimation;
using testing::ReadGif;

class PreviewExport : public testing::TinyAnimatedKnight {};

// The knight's frame at (row, column) as a GIF shows it at scale: the belt at (1, 4) and (2, 4),
// the body's one pixel at (row + 1, column + 2), transparent elsewhere; every pixel a block.
std::vector<std::uint32_t> KnightFrame(int row, int column, int scale)
{
    // Filled row by row from the top left, the order a decoded frame's Pixels must have for the
    // vectors to be equal.
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < 8 * scale; ++y)
        for (int x = 0; x < 8 * scale; ++x) {
            // Whole-number division turns each picture pixel into a block: at scale 2, x of 2 and
            // 3 both give px 1.
            const int px = x / scale;
            const int py = y / scale;
            // The body's pixel lands on the belt in the third frame, and the head is drawn over the torso.
            pixels.push_back(px == row + 1 && py == column + 2  ? 0xFF000000 | BodyColour(row, column)
                             : py == 4 && (px == 1 || px == 2) ? 0xFF000000 | Belt
                                                               : 0u);
        }
    return pixels;
}

TEST_F(PreviewExport, AGifPlaysTheFirstAnimationFacingItsFirstDirectionUnlessTold)
{
    // Row is the knight's row in KnightFrame: 0 for walk down, 1 for walk up, 2 for hurt. Loop 0
    // is the Netscape block's value for repeating forever, which differs from having no block at
    // all.
    const struct {
        QStringList Options;
        int Row, Scale;
        std::vector<int> Delays;
        std::optional<int> Loop;
    } rows[] = {{{}, 0, 1, {10, 20, 10}, 0},
                {{"--direction", "up", "--scale", "2"}, 1, 2, {10, 20, 10}, 0},
                {{"--animation", "walk", "--direction", "down"}, 0, 1, {10, 20, 10}, 0},
                // Plays once: no Netscape block.
                {{"--animation", "hurt"}, 2, 1, {5, 5}, std::nullopt}};
    for (const auto& row : rows) {
        const std::string label = row.Options.join(' ').toStdString();
        // Each row writes the same name, so the last row's file must go first, or an export that
        // wrote nothing could pass on it.
        QFile::remove(Work() + "knight.gif");
        const auto result = Export(QStringList{"-o", "knight.gif"} + row.Options);
        ASSERT_EQ(result.ExitCode, 0) << label << result.Describe();
        EXPECT_TRUE(result.Err.isEmpty()) << result.Describe();
        const GifAnimation gif = ReadGif(Bytes(Work() + "knight.gif"));
        EXPECT_EQ(gif.Width, 8 * row.Scale) << label;
        EXPECT_EQ(gif.LoopCount, row.Loop) << label;
        // The comparison of delays also fixes the number of frames. The pixel loop below runs only
        // over the frames that were read, so it would not notice a missing one.
        std::vector<int> delays;
        for (const testing::GifFrame& frame : gif.Frames)
            delays.push_back(frame.Delay);
        EXPECT_EQ(delays, row.Delays) << label;
        for (std::size_t frame = 0; frame < gif.Frames.size(); ++frame)
            EXPECT_EQ(gif.Frames[frame].Pixels, KnightFrame(row.Row, int(frame), row.Scale)) << label << " frame " << frame;
        // No sheet and no metadata beside it.
        EXPECT_FALSE(QFile::exists(Work() + "knight.json")) << label;
    }
}

TEST_F(PreviewExport, ApngAndWebPAreWrittenByTheirExtensionsInAnyCase)
{
    for (const QString name : {"knight.APNG", "knight.webp"}) {
        const auto result = Export({"-o", name, "--animation", "hurt"});
        ASSERT_EQ(result.ExitCode, 0) << result.Describe();
        const QByteArray bytes = Bytes(Work() + name);
        // This comparison is case-sensitive and matches the upper-case name in the list. The acTL
        // check gives its length, 12, because the bytes hold zeros that would otherwise end the
        // string: the chunk's name, then 2 frames and 1 play as big-endian numbers.
        if (name.endsWith("APNG")) {
            EXPECT_TRUE(bytes.startsWith("\x89PNG"));
            // hurt's two frames, played once.
            EXPECT_TRUE(bytes.contains(QByteArray("acTL\0\0\0\x02\0\0\0\x01", 12)));
        } else {
            EXPECT_TRUE(bytes.startsWith("RIFF"));
            // In a RIFF file bytes 4 to 7 hold the size, so the form's name starts at byte 8.
            EXPECT_EQ(bytes.mid(8, 4), "WEBP");
            EXPECT_TRUE(bytes.contains("ANIM"));
        }
    }
}

TEST_F(PreviewExport, RefusesWhatCannotBePlayedNamingWhatThereIs)
{
    // A library with one part folder and no library.json, for the last row below: it has stills
    // but nothing to play.
    QDir().mkpath(Work() + "classic/Head");
    testing::WriteBmp(Work() + "classic/Head/one.bmp", Image(32, 32, 0x112233));
    const QString prefix = "varnhold export: ";
    // Only the empty animation name is answered with the hint to --help; the other messages end
    // with the reason itself.
    ExpectRefused({
        {{"export", "--library", "lib", "knight.varnhold", "-o", "k.gif", "--animation", "run"},
         prefix + "the library has no animation \"run\"; its animations are \"walk\", \"hurt\"\n"},
        {{"export", "--library", "lib", "knight.varnhold", "-o", "k.webp", "--direction", "left"},
         prefix + "the animation \"walk\" has no direction \"left\"; its directions are \"down\", \"up\"\n"},
        {{"export", "--library", "lib", "knight.varnhold", "-o", "k.apng", "--animation", "hurt", "--direction", "up"},
         prefix + "the animation \"hurt\" faces no directions, so it takes no direction \"up\"\n"},
        {{"export", "--library", "lib", "knight.varnhold", "-o", "k.png", "--animation", "walk"},
         prefix + "--animation chooses what an animated preview plays: give -o NAME.gif, NAME.apng or NAME.webp\n"},
        {{"export", "--library", "lib", "knight.varnhold", "--out-dir", ".", "--direction", "up"},
         prefix + "--direction chooses what an animated preview plays: give -o NAME.gif, NAME.apng or NAME.webp\n"},
        {{"export", "--library", "lib", "knight.varnhold", "-o", "k.gif", "--meta", "json"},
         prefix + "--meta describes an animated character's sheet, but -o k.gif is an animated preview\n"},
        {{"export", "--library", "lib", "knight.varnhold", "-o", "k.gif", "--animation", ""},
         prefix + "--animation needs an animation's name\nTry 'varnhold --help'.\n"},
        {{"export", "--library", "classic", "knight.varnhold", "-o", "k.gif"},
         prefix + "-o k.gif is an animated preview, but the library " + Work() + "classic/ has no animations (a "
             "library.json that names them); export a still as -o NAME.png\n"},
    });
}

} // namespace
} // namespace varnhold
