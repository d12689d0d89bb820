/*
 * Encodes a tiny layered picture as a Photoshop file and compares the bytes with ones laid out by
 * hand. TwoLayers supplies both the layers and the flattened picture, since the encoder is handed
 * the two separately. The first test walks the whole file field by field. The second looks at
 * fields that change with the scale, at offsets found by adding up the sizes of the first, and the
 * last checks that too wide a picture is refused.
 */
#include "layered/LayeredPicture.h"
#include "layered/PsdFile.h"
#include "platform/core/Error.h"
#include "platform/core/Image.h"

#include <gtest/gtest.h>

namespace varnhold {
namespace {

// A 3 × 2 picture of two layers: "Back" draws two red pixels along the top; "Tête" above it draws
// drawn white at (1, 1) and blue at (2, 1).
LayeredPicture TwoLayers(Image* merged)
{
    Image back(3, 2);
    back.SetPixel(0, 0, 0xFF0000);
    back.SetPixel(1, 0, 0xFF0000);
    Image front(3, 2);
    front.ScanLine(1)[1] = VisibleWhite;
    front.SetPixel(2, 1, 0x0000FF);
    *merged = back;
    // The merged picture starts as a copy of the bottom layer and takes the two pixels of the
    // upper one. The layers have no drawn pixel in common, so neither hides the other.
    merged->ScanLine(1)[1] = VisibleWhite;
    merged->SetPixel(2, 1, 0x0000FF);
    // Names and images are both listed bottom first and must stay in step. U+00EA is outside
    // ASCII, so the file's two names for that layer differ: the short one has "?" in its place,
    // the Unicode one 00 EA.
    return {3, 2, {QStringLiteral("Back"), QStringLiteral("T\u00EAte")}, {LayeredFrame{100, {back, front}}}, {}};
}

QByteArray Hex(const char* bytes, int size)
{
    // The size is given because the bytes hold zeros, and a plain C string would end at the first.
    // Some of the literals passed in are split, as "\x04" "Back", since a hex escape takes in
    // every hex digit that follows it.
    return QByteArray(bytes, size);
}

TEST(PsdFile, HoldsEachLayerBottomFirstAtItsPlaceWithItsNameAndTheMergedPicture)
{
    Image merged;
    const LayeredPicture picture = TwoLayers(&merged);
    // A channel's length counts two bytes of compression and two of row size before the data.
    // Back's red row FF FF makes 6, while the upper layer's 01 FF 00, two unlike bytes stored as
    // they are, makes 7. Only the pixels within a layer's bounds are stored.
    const QByteArray file = EncodePsd(picture, merged, 1, QStringLiteral("two.psd"));
    // Every field as the format lays it out, big-endian; each channel compressed with PackBits
    // (1), each row after its size: "FF xx" is xx twice, "FE xx" thrice, "00 xx" one byte as it is.
    const QByteArray blending = QByteArray("\x00\x00\xFF\xFF", 4).repeated(10);
    // The fields stand in file order and their lengths add up. A layer's record takes 16 + 26 + 12
    // + 12 + 40 + 8 + 24 = 138 bytes, the last 80 of them its extra data after the length. The
    // layer information is 2 for the count, 2 × 138 for the records and 24 + 26 for the pixels,
    // 328 in all; its own length and that of the global mask bring the section to 336.
    const struct {
        const char* What;
        QByteArray Bytes;
    } fields[] = {
        {"signature, version, reserved", Hex("8BPS\x00\x01\x00\x00\x00\x00\x00\x00", 12)},
        {"4 channels, 2 high, 3 wide, 8 bits, RGB", Hex("\x00\x04\x00\x00\x00\x02\x00\x00\x00\x03\x00\x08\x00\x03", 14)},
        {"no colour mode data, no image resources", Hex("\x00\x00\x00\x00\x00\x00\x00\x00", 8)},
        {"layer and mask information: 336 bytes", Hex("\x00\x00\x01\x50", 4)},
        {"layer information: 328 bytes", Hex("\x00\x00\x01\x48", 4)},
        {"-2 layers: the merged picture's fourth channel is its transparency", Hex("\xFF\xFE", 2)},
        // The bottom layer first: top 0, left 0, bottom 1, right 2.
        {"Back's bounds", Hex("\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x02", 16)},
        {"Back's channels: transparency, red, green, blue, 6 bytes each",
         Hex("\x00\x04\xFF\xFF\x00\x00\x00\x06\x00\x00\x00\x00\x00\x06\x00\x01\x00\x00\x00\x06\x00\x02\x00\x00\x00\x06", 26)},
        {"Back: normal, opaque, visible", Hex("8BIMnorm\xFF\x00\x08\x00", 12)},
        {"Back's extra data: 80 bytes, no mask, blending ranges", Hex("\x00\x00\x00\x50\x00\x00\x00\x00\x00\x00\x00\x28", 12) + blending},
        {"Back's name, padded to 4", Hex("\x04" "Back\x00\x00\x00", 8)},
        {"Back's Unicode name", Hex("8BIMluni\x00\x00\x00\x0C\x00\x00\x00\x04\x00" "B\x00" "a\x00" "c\x00" "k", 24)},
        {"T\u00EAte's bounds: top 1, left 1, bottom 2, right 3",
         Hex("\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00\x02\x00\x00\x00\x03", 16)},
        {"T\u00EAte's channels: 6, 7, 7, 6 bytes",
         Hex("\x00\x04\xFF\xFF\x00\x00\x00\x06\x00\x00\x00\x00\x00\x07\x00\x01\x00\x00\x00\x07\x00\x02\x00\x00\x00\x06", 26)},
        {"T\u00EAte: normal, opaque, visible", Hex("8BIMnorm\xFF\x00\x08\x00", 12)},
        {"T\u00EAte's extra data", Hex("\x00\x00\x00\x50\x00\x00\x00\x00\x00\x00\x00\x28", 12) + blending},
        {"T\u00EAte's name in ASCII", Hex("\x04T?te\x00\x00\x00", 8)},
        {"T\u00EAte's Unicode name", Hex("8BIMluni\x00\x00\x00\x0C\x00\x00\x00\x04\x00T\x00\xEA\x00t\x00" "e", 24)},
        {"Back's pixels: opaque red twice", Hex("\x00\x01\x00\x02\xFF\xFF" "\x00\x01\x00\x02\xFF\xFF"
                                                "\x00\x01\x00\x02\xFF\x00" "\x00\x01\x00\x02\xFF\x00", 24)},
        {"T\u00EAte's pixels: opaque white, then blue", Hex("\x00\x01\x00\x02\xFF\xFF" "\x00\x01\x00\x03\x01\xFF\x00"
                                                           "\x00\x01\x00\x03\x01\xFF\x00" "\x00\x01\x00\x02\xFF\xFF", 26)},
        {"no global layer mask", Hex("\x00\x00\x00\x00", 4)},
        {"the merged picture: compressed, each row's size for red, green, blue, transparency",
         Hex("\x00\x01" "\x00\x02\x00\x04" "\x00\x04\x00\x04" "\x00\x04\x00\x02" "\x00\x04\x00\x04", 18)},
        // Nothing drawn is white with no opacity, as in a PNG.
        {"merged red: FF FF FF, FF FF 00", Hex("\xFE\xFF" "\xFF\xFF\x00\x00", 6)},
        {"merged green: 00 00 FF, FF FF 00", Hex("\xFF\x00\x00\xFF" "\xFF\xFF\x00\x00", 8)},
        {"merged blue: 00 00 FF, FF FF FF", Hex("\xFF\x00\x00\xFF" "\xFE\xFF", 6)},
        {"merged transparency: FF FF 00, 00 FF FF", Hex("\xFF\xFF\x00\x00" "\x00\x00\xFF\xFF", 8)},
    };
    qsizetype at = 0;
    for (const auto& field : fields) {
        // The offset moves on by the expected size whatever the file holds, so a field of another
        // length upsets those after it; the first failure is the one to read.
        EXPECT_EQ(file.mid(at, field.Bytes.size()).toHex(' '), field.Bytes.toHex(' ')) << field.What << " at " << at;
        at += field.Bytes.size();
    }
    // Catches bytes left over after the last field, which the loop does not look at.
    EXPECT_EQ(file.size(), at) << "the file ends elsewhere";
}

TEST(PsdFile, EveryPixelIsABlockAtTheScaleAndTheLayersBoundsGrowWithIt)
{
    Image merged;
    const QByteArray file = EncodePsd(TwoLayers(&merged), merged, 3, QStringLiteral("two.psd"));
    // Height and width follow the 12 bytes of signature, version and reserved, and the 2 of the
    // channel count.
    EXPECT_EQ(file.mid(14, 8).toHex(' '), "00 00 00 06 00 00 00 09") << "6 high, 9 wide";
    // The first record starts at 12 + 14 + 8 + 4 + 4 + 2 = 44 and the next 138 later. Top, left,
    // bottom and right all scale: 0, 0, 1, 2 becomes 0, 0, 3, 6.
    EXPECT_EQ(file.mid(44, 16).toHex(' '), "00 00 00 00 00 00 00 00 00 00 00 03 00 00 00 06") << "Back's bounds";
    EXPECT_EQ(file.mid(44 + 138, 16).toHex(' '), "00 00 00 03 00 00 00 03 00 00 00 06 00 00 00 09")
        << "T\u00EAte's bounds";
    // Back's transparency: three rows of one run of six 255s.
    const qsizetype data = 44 + 2 * 138;
    // 00 01 is the compression, then come three row sizes of 2. FB is -5 in PackBits, which
    // repeats the next byte six times. The 12 bytes end after the second of the three rows.
    EXPECT_EQ(file.mid(data, 12).toHex(' '), "00 01 00 02 00 02 00 02 fb ff fb ff");
}

TEST(PsdFile, RefusesAPictureLargerThanTheFormatHolds)
{
    Image merged;
    LayeredPicture picture = TwoLayers(&merged);
    // The format allows 30000 pixels a side; the height, 2 × 15, is far below that. The images
    // stay 3 wide, so it is Width times the scale that has to be refused.
    picture.Width = 2001; // 30015 wide at the largest scale
    try {
        EncodePsd(picture, merged, 15, QStringLiteral("wide.psd"));
        FAIL() << "written";
    } catch (const Error& error) {
        EXPECT_EQ(error.Path(), "wide.psd");
        EXPECT_TRUE(error.Message().contains("30015 × 30 pixels")) << error.Message().toStdString();
    }
}

} // namespace
} // namespace varnhold
