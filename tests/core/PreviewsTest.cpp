/*
 * Encodes small animations as GIF, APNG and WebP and reads them back to compare size, delays, loop
 * count and pixels, then checks which row of a library is chosen for a preview. Several tests
 * start from the same two-frame animation, so one table of expected pixels serves all three
 * formats. GIFs come back through the shared test reader, an APNG through a walk over its chunks
 * and Qt's PNG reader, and a WebP through libwebp. Pixels are compared as 0xAARRGGBB, with 0 for a
 * transparent one.
 */
#include "animation/LibraryLayout.h"
#include "platform/core/Error.h"
#include "previews/AnimatedPreview.h"
#include "previews/PreviewEncoders.h"
#include "support/GifReader.h"

#include <QImage>

#include <webp/demux.h>

#include <gtest/gtest.h>

namespace varnhold {
namespace {

using testing::GifAnimation;
using testing::ReadGif;

TEST(Previews, GifDelaysAreRoundedHundredthsAndNeverBelowTwo)
{
    // GIF counts delays in hundredths of a second. Halves round up: 24 ms is 2.4 and gives 2, 25
    // ms is 2.5 and gives 3, 144 gives 14 and 145 gives 15. The floor acts after that: 1 ms and 14
    // ms would round to 0 and 1 and are raised to 2, while 15 ms reaches 2 by rounding alone.
    const struct {
        int Ms, Hundredths;
    } rows[] = {{1, 2}, {10, 2}, {14, 2}, {15, 2}, {24, 2}, {25, 3}, {80, 8}, {140, 14}, {144, 14}, {145, 15},
                {160, 16}, {700, 70}, {60000, 6000}};
    for (const auto& row : rows)
        EXPECT_EQ(GifDelay(row.Ms), row.Hundredths) << row.Ms << " ms";
}

constexpr std::uint32_t Red = 0xFFCC1100;
constexpr std::uint32_t Blue = 0xFF0022DD;
constexpr std::uint32_t Opaque = 0xFF000000;

// Two frames of 3 × 2: nothing drawn at the corners, drawn white beside them, then a colour each.
AnimatedPreview TwoFrames(bool loop)
{
    AnimatedPreview preview{3, 2, {}, loop};
    for (const std::uint32_t colour : {Red, Blue}) {
        // A fresh Image has nothing drawn, so (0, 0), (1, 1) and (2, 1) are left alone and must
        // come back transparent.
        Image picture(3, 2);
        picture.SetPixel(1, 0, 0xFFFFFF);
        // This write comes second and decides the pixel at (1, 0), which has to read back as
        // opaque white and not as undrawn.
        picture.ScanLine(0)[1] = VisibleWhite;
        picture.SetPixel(2, 0, colour & 0xFFFFFF);
        picture.SetPixel(0, 1, colour & 0xFFFFFF);
        // 140 ms and 25 ms show how each format keeps time: GIF rounds them to 14 and 3
        // hundredths, APNG stores them as thousandths, and WebP's end times add up to 140 and 165.
        preview.Frames.push_back({picture, colour == Red ? 140 : 25});
    }
    return preview;
}

// What each frame shows: transparent at the key, opaque white where white is drawn.
const std::vector<std::uint32_t> FrameShown[] = {{0, Opaque | 0xFFFFFF, Red, Red, 0, 0},
                                                 {0, Opaque | 0xFFFFFF, Blue, Blue, 0, 0}};

TEST(Previews, AGifLoopsByItsNetscapeBlockAndIsTransparentWhereNothingIsDrawn)
{
    for (const bool loop : {true, false}) {
        const GifAnimation gif = ReadGif(EncodeGif(TwoFrames(loop), 1, "t.gif"));
        EXPECT_EQ(gif.Width, 3);
        EXPECT_EQ(gif.Height, 2);
        // A count of 0 in the Netscape block means without end. An animation that plays once has
        // no such block, so the reader reports no count rather than 1.
        EXPECT_EQ(gif.LoopCount, loop ? std::optional<int>(0) : std::nullopt);
        ASSERT_EQ(gif.Frames.size(), 2u);
        EXPECT_EQ(gif.Frames[0].Delay, 14);
        EXPECT_EQ(gif.Frames[1].Delay, 3);
        for (std::size_t frame = 0; frame < 2; ++frame) {
            // Cleared before the next, so the one before never shows through.
            EXPECT_EQ(gif.Frames[frame].Disposal, DISPOSE_BACKGROUND);
            // White, red, blue and the transparent entry fit one table for the whole file, so
            // neither frame carries its own.
            EXPECT_FALSE(gif.Frames[frame].LocalTable);
            EXPECT_EQ(gif.Frames[frame].Pixels, FrameShown[frame]) << frame;
        }
    }
}

TEST(Previews, AnApngPlaysOnceOrForEverWithOneSequenceOverItsFrameChunks)
{
    for (const bool loop : {true, false}) {
        const QByteArray file = EncodeApng(TwoFrames(loop), 1, "t.apng");
        ASSERT_TRUE(file.startsWith("\x89PNG\r\n\x1a\n"));
        // PNG numbers are big-endian. Each byte goes through uint8_t first because char may be
        // signed: 0x89 would otherwise turn negative and set the higher bits too.
        const auto number = [&](qsizetype at) {
            return std::uint32_t(std::uint8_t(file[at])) << 24 | std::uint32_t(std::uint8_t(file[at + 1])) << 16
                   | std::uint32_t(std::uint8_t(file[at + 2])) << 8 | std::uint8_t(file[at + 3]);
        };
        QStringList chunks;
        std::vector<std::uint32_t> sequence;
        std::vector<std::uint32_t> delays;
        std::vector<std::uint32_t> plays;
        // The first chunk follows the eight bytes of the signature. A chunk is a length, a type of
        // four letters, the data and a CRC, so its data starts 8 bytes in and the next chunk 12
        // plus the length further on. The bound lets length and type be read without leaving the
        // file.
        for (qsizetype at = 8; at + 8 <= file.size();) {
            const std::uint32_t length = number(at);
            const QString type = QString::fromLatin1(file.mid(at + 4, 4));
            chunks << type;
            if (type == "acTL")
                plays = {number(at + 8), number(at + 12)};
            // fcTL and fdAT draw on one counter, held in their first four bytes; IDAT has none.
            // Here the two fcTL take 0 and 1 and the fdAT takes 2.
            if (type == "fcTL" || type == "fdAT")
                sequence.push_back(number(at + 8));
            // The delay lies after five four-byte fields: sequence number, width, height and the
            // two offsets. Numerator and denominator are 16 bits each and are read here as one
            // number.
            if (type == "fcTL")
                delays.push_back(number(at + 8 + 20));
            at += 12 + length;
        }
        // With its fcTL ahead of IDAT, the first frame doubles as the still picture, and the
        // second is the one that needs an fdAT.
        EXPECT_EQ(chunks, QStringList({"IHDR", "acTL", "fcTL", "IDAT", "fcTL", "fdAT", "IEND"}));
        EXPECT_EQ(plays, (std::vector<std::uint32_t>{2, loop ? 0u : 1u}));
        EXPECT_EQ(sequence, (std::vector<std::uint32_t>{0, 1, 2}));
        // delay_num / delay_den: 140/1000 and 25/1000.
        EXPECT_EQ(delays, (std::vector<std::uint32_t>{140u << 16 | 1000, 25u << 16 | 1000}));
        // A reader without animation shows the first frame, CRCs checked.
        const QImage still = QImage::fromData(file, "PNG").convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(still.size(), QSize(3, 2));
        std::vector<std::uint32_t> pixels;
        // The colour beneath a fully transparent pixel is free, so such a pixel is turned into the
        // 0 that FrameShown uses.
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                pixels.push_back(qAlpha(still.pixel(x, y)) == 0 ? 0 : still.pixel(x, y));
        EXPECT_EQ(pixels, FrameShown[0]);
    }
}

// The frames libwebp's own decoder composes, with their end times, and the file's loop count.
struct DecodedWebP {
    // -1 stays when the decoder cannot open the file. It matches neither 0 (without end) nor 1
    // (once), so a comparison with either fails.
    int LoopCount = -1;
    std::vector<int> Ends;
    std::vector<std::vector<std::uint32_t>> Frames;
};

DecodedWebP DecodeWebP(const QByteArray& file)
{
    // WebPData points at the caller's bytes without copying them, so file must outlive the
    // decoder.
    const WebPData data{reinterpret_cast<const uint8_t*>(file.constData()), std::size_t(file.size())};
    WebPAnimDecoderOptions options;
    // This fills in the defaults, so it has to come before color_mode is set.
    WebPAnimDecoderOptionsInit(&options);
    options.color_mode = MODE_RGBA;
    WebPAnimDecoder* decoder = WebPAnimDecoderNew(&data, &options);
    DecodedWebP decoded;
    if (!decoder)
        return decoded;
    WebPAnimInfo info;
    WebPAnimDecoderGetInfo(decoder, &info);
    decoded.LoopCount = int(info.loop_count);
    while (WebPAnimDecoderHasMoreFrames(decoder)) {
        // libwebp owns the buffer and reuses it for the next frame, so the pixels are copied out
        // before the loop goes on. The end time counts milliseconds from the start of the
        // animation, not of the frame.
        uint8_t* rgba = nullptr;
        int end = 0;
        WebPAnimDecoderGetNext(decoder, &rgba, &end);
        decoded.Ends.push_back(end);
        std::vector<std::uint32_t> pixels;
        for (std::uint32_t i = 0; i < info.canvas_width * info.canvas_height; ++i) {
            const uint8_t* p = rgba + 4 * i;
            // Reorders the bytes R, G, B, A: CC 11 00 FF becomes 0xFFCC1100.
            pixels.push_back(p[3] == 0 ? 0 : std::uint32_t(p[3]) << 24 | std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2]);
        }
        decoded.Frames.push_back(pixels);
    }
    WebPAnimDecoderDelete(decoder);
    return decoded;
}

TEST(Previews, AWebPIsLosslessAndLoopsAsTold)
{
    for (const bool loop : {true, false}) {
        const DecodedWebP webp = DecodeWebP(EncodeWebP(TwoFrames(loop), 1, "t.webp"));
        EXPECT_EQ(webp.LoopCount, loop ? 0 : 1);
        EXPECT_EQ(webp.Ends, (std::vector<int>{140, 165}));
        ASSERT_EQ(webp.Frames.size(), 2u);
        EXPECT_EQ(webp.Frames[0], FrameShown[0]);
        EXPECT_EQ(webp.Frames[1], FrameShown[1]);
    }
}

// A 16 × 16 frame of 256 colours, each pixel its own: (i, 0, 255 - i) at i = y × 16 + x, plus
// offset to every red.
Image ManyColours(int offset)
{
    Image picture(16, 16);
    // Blue alone tells the 256 pixels of a frame apart, whatever the offset. At i = 17 with offset
    // 0 the pixel is (1, 1) and its colour (17, 0, 238). Green is 0 throughout, so no pixel is
    // white and all count as drawn.
    for (int i = 0; i < 256; ++i)
        picture.SetPixel(i % 16, i / 16, Rgb(((i + offset) % 256) << 16 | (255 - i)));
    return picture;
}

TEST(Previews, AGifFrameOfMoreThan255ColoursIsRefusedWhileApngAndWebPKeepThemAll)
{
    const AnimatedPreview preview{16, 16, {{ManyColours(0), 100}}, true};
    try {
        EncodeGif(preview, 1, "/out/many.gif");
        // FAIL returns from the test, so the other two formats are tried only once the GIF is
        // refused.
        FAIL() << "a frame of 256 colours was written as a GIF";
    } catch (const Error& error) {
        EXPECT_EQ(error.Message(), "Cannot write /out/many.gif: frame 1 draws more than 255 colours, more than a GIF "
                                   "frame holds beside its transparent one; export it as .apng or .webp, which keep "
                                   "every colour");
        EXPECT_EQ(error.Path(), "/out/many.gif");
    }
    const DecodedWebP webp = DecodeWebP(EncodeWebP(preview, 1, "many.webp"));
    ASSERT_EQ(webp.Frames.size(), 1u);
    const QImage apng = QImage::fromData(EncodeApng(preview, 1, "many.apng"), "PNG").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(apng.size(), QSize(16, 16));
    for (int i = 0; i < 256; ++i) {
        const std::uint32_t expected = 0xFF000000u | std::uint32_t(i) << 16 | std::uint32_t(255 - i);
        ASSERT_EQ(webp.Frames[0][std::size_t(i)], expected) << i;
        ASSERT_EQ(apng.pixel(i % 16, i / 16), expected) << i;
    }
}

TEST(Previews, AGifWhoseFramesTogetherHaveMoreThan255ColoursGivesEachFrameItsOwnTable)
{
    // 200 colours a frame, none shared: 400 in all.
    AnimatedPreview preview{16, 16, {}, true};
    for (const int offset : {0, 200}) {
        Image picture(16, 16);
        // Red carries i + offset up to 255 and green takes what runs over, so the second frame
        // repeats no colour of the first. At offset 200, i = 55 gives red 255, and i = 56 gives
        // 256, which is red 0 and green 1; red alone would meet the first frame's colours again.
        // Pixels from 200 on stay undrawn.
        for (int i = 0; i < 200; ++i)
            picture.SetPixel(i % 16, i / 16, Rgb(0x010000 * ((i + offset) % 256) + 0x100 * ((i + offset) / 256)));
        preview.Frames.push_back({picture, 100});
    }
    const GifAnimation gif = ReadGif(EncodeGif(preview, 1, "t.gif"));
    ASSERT_EQ(gif.Frames.size(), 2u);
    for (std::size_t frame = 0; frame < 2; ++frame) {
        // The 200 colours of one frame and a transparent entry fit a table of 256, but the 400 of
        // both frames do not.
        EXPECT_TRUE(gif.Frames[frame].LocalTable);
        const int offset = frame == 0 ? 0 : 200;
        for (int i = 0; i < 256; ++i) {
            // Pixel 0 of the first frame is 0x000000 and must come back as opaque black, distinct
            // from the 0 of an undrawn pixel.
            const std::uint32_t expected =
                i < 200 ? Opaque | (0x010000u * std::uint32_t((i + offset) % 256) + 0x100u * std::uint32_t((i + offset) / 256)) : 0u;
            ASSERT_EQ(gif.Frames[frame].Pixels[std::size_t(i)], expected) << frame << ", " << i;
        }
    }
}

TEST(Previews, ScaleWritesEveryPixelAsABlock)
{
    const GifAnimation gif = ReadGif(EncodeGif(TwoFrames(true), 2, "t.gif"));
    EXPECT_EQ(gif.Width, 6);
    EXPECT_EQ(gif.Height, 4);
    ASSERT_EQ(gif.Frames.size(), 2u);
    // Row 0 of frame 0 twice: nothing, white, red, each two pixels.
    const std::vector<std::uint32_t> top{0, 0, Opaque | 0xFFFFFF, Opaque | 0xFFFFFF, Red, Red};
    // The picture is now 6 wide, so its second row starts at index 6 and has to repeat the first.
    EXPECT_EQ(std::vector<std::uint32_t>(gif.Frames[0].Pixels.begin(), gif.Frames[0].Pixels.begin() + 6), top);
    EXPECT_EQ(std::vector<std::uint32_t>(gif.Frames[0].Pixels.begin() + 6, gif.Frames[0].Pixels.begin() + 12), top);
}

TEST(Previews, TheRowPlayedIsTheFirstAnimationAndDirectionUnlessNamed)
{
    // Rows are counted through the animations in order, one for each direction: walk takes 0 for
    // down and 1 for up, and hurt, which names no direction, takes 2. walk gives no "loop" and
    // plays on; hurt's single "ms" stands for each of its three frames.
    const LibraryLayout layout = DecodeLibraryLayout(R"({"format": "varnhold-library", "version": 1, "tile": [8, 8],
        "animations": [{"name": "walk", "directions": ["down", "up"], "frames": 2, "ms": [100, 300]},
                       {"name": "hurt", "frames": 3, "ms": 80, "loop": false}]})", "/lib/library.json");
    // An empty string leaves a name open. A direction without an animation is sought in the first
    // one, so "up" alone gives row 1.
    const struct {
        PreviewChoice Choice;
        int Row;
        QString Name;
        std::vector<int> Ms;
        bool Loop;
    } rows[] = {{{}, 0, "walk_down", {100, 300}, true},
                {{"walk", ""}, 0, "walk_down", {100, 300}, true},
                {{"", "up"}, 1, "walk_up", {100, 300}, true},
                {{"hurt", ""}, 2, "hurt", {80, 80, 80}, false}};
    for (const auto& row : rows) {
        const PreviewRow found = FindPreviewRow(layout, row.Choice);
        EXPECT_EQ(found.Row, row.Row) << row.Name.toStdString();
        EXPECT_EQ(found.Name, row.Name);
        EXPECT_EQ(found.Frames, int(row.Ms.size()));
        EXPECT_EQ(found.Ms, row.Ms);
        EXPECT_EQ(found.Loop, row.Loop);
    }
    const struct {
        PreviewChoice Choice;
        QString Message;
    } refused[] = {
        {{"run", ""}, "the library has no animation \"run\"; its animations are \"walk\", \"hurt\""},
        {{"walk", "left"}, "the animation \"walk\" has no direction \"left\"; its directions are \"down\", \"up\""},
        {{"hurt", "down"}, "the animation \"hurt\" faces no directions, so it takes no direction \"down\""},
    };
    for (const auto& row : refused) {
        try {
            FindPreviewRow(layout, row.Choice);
            // Records the failure and goes on, so one choice that is wrongly accepted does not
            // hide the others.
            ADD_FAILURE() << row.Message.toStdString();
        } catch (const Error& error) {
            EXPECT_EQ(error.Message(), row.Message);
        }
    }
}

} // namespace
} // namespace varnhold
