/*
 * Runs the command-line export on still compositions and checks the OpenRaster, Aseprite and
 * Photoshop files it writes, along with its refusals and failures. The helpers unpack an archive,
 * parse its layer list and turn its pictures into a form that can be compared exactly; the
 * expected pixels of each knight layer are written as functions of tile coordinates. The tests
 * feed these functions to the comparisons at several scales, so one description serves every size.
 * The last two tests look at the disk instead: the inputs, an earlier output and the directories
 * must be as they were after an export that fails.
 */
#include "CommandLineRun.h"
#include "support/AsepriteReader.h"
#include "support/PsdLayers.h"

#include <QImage>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <zip.h>

#include <sys/stat.h>

namespace varnhold {
namespace {

using testing::Bytes;
using testing::ExportRun;
using testing::FramedColumn;

// What an OpenRaster file holds, read with the zip library: its entries in the order stored, each
// entry's bytes and whether it is stored uncompressed.
struct ZipEntry {
    QString Name;
    QByteArray Bytes;
    // Stays false unless the entry's compression method is plain storage.
    bool Stored = false;
};

// Gives an empty list when the archive cannot be opened. ZIP_CHECKCONS makes libzip run extra
// consistency checks while opening, so an archive whose headers disagree counts as unreadable too.
std::vector<ZipEntry> ReadZip(const QString& path)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive)
        return {};
    std::vector<ZipEntry> entries;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        zip_stat_t stat;
        zip_stat_index(archive, zip_uint64_t(index), 0, &stat);
        // The buffer gets the declared size first, since zip_fread writes straight into it; it is
        // then cut to the number of bytes read.
        ZipEntry entry{QString::fromUtf8(stat.name), QByteArray(qsizetype(stat.size), '\0'), stat.comp_method == ZIP_CM_STORE};
        zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(index), 0);
        if (file) {
            entry.Bytes.resize(qsizetype(zip_fread(file, entry.Bytes.data(), stat.size)));
            zip_fclose(file);
        }
        entries.push_back(entry);
    }
    zip_close(archive);
    return entries;
}

// Returns the first entry of that name. The text for a missing entry is neither XML nor PNG, so
// the caller's next check fails: Png makes a null image of it and LayerDifference then reports a
// layer of 0×0.
QByteArray EntryBytes(const std::vector<ZipEntry>& entries, const QString& name)
{
    for (const ZipEntry& entry : entries)
        if (entry.Name == name)
            return entry.Bytes;
    return "(no such entry)";
}

// The layers of stack.xml, top first: name and src of each.
std::vector<std::pair<QString, QString>> StackLayers(const QByteArray& xml, QSize* size = nullptr)
{
    // Filled in document order, which OpenRaster defines as topmost first. The size is written
    // only when the caller passes a pointer for it.
    std::vector<std::pair<QString, QString>> layers;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("image") && size)
            *size = {reader.attributes().value("w").toInt(), reader.attributes().value("h").toInt()};
        if (reader.name() == QLatin1String("layer")) {
            layers.push_back({reader.attributes().value("name").toString(), reader.attributes().value("src").toString()});
            // The layers are expected to be as large as the canvas, so none has an offset; this is
            // checked here for each layer of any file the tests parse.
            EXPECT_EQ(reader.attributes().value("x"), QLatin1String("0"));
            EXPECT_EQ(reader.attributes().value("y"), QLatin1String("0"));
        }
    }
    // A parse error also makes atEnd() true, so the loop can stop early with too few layers; only
    // this check tells that apart from a complete document.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return layers;
}

// A PNG entry as ARGB, every transparent pixel 0 whatever colour it holds.
QImage Png(const QByteArray& bytes)
{
    // In ARGB32 setPixel takes a colour, whereas in a palette image it would take an index. A null
    // image passes through unchanged, its loops running zero times.
    QImage image = QImage::fromData(bytes, "png").convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 0)
                image.setPixel(x, y, 0);
    return image;
}

// Each layer of knight.varnhold alone, written out by hand from where the catalogue places it (see
// KnightPixel): the head nudged up, its first row cut, the torso, the legs nudged left and down.
std::optional<Rgb> KnightHead(int x, int y)
{
    // The second argument is the column within the part, not within the tile: at x = 16 it is 2.
    // No value means the layer is transparent there.
    return x >= 14 && x < 20 && y < 7 ? std::optional<Rgb>(FramedColumn(0x2040C0, x - 14)) : std::nullopt;
}
std::optional<Rgb> KnightTorso(int x, int y)
{
    // Covers x 10 to 21 and y 8 to 16, a box of 12 × 9; the Aseprite and Photoshop tests repeat
    // these numbers by hand and must change with them.
    return x >= 10 && x < 22 && y >= 8 && y < 17 ? std::optional<Rgb>(FramedColumn(0x20A040, x - 10)) : std::nullopt;
}
std::optional<Rgb> KnightLegs(int x, int y)
{
    // Covers x 10 to 17 and y 20 to 27, a box of 8 × 8.
    return x >= 10 && x < 18 && y >= 20 && y < 28 ? std::optional<Rgb>(FramedColumn(0x704020, x - 10)) : std::nullopt;
}

// Where picture (ARGB) is not expected at every pixel, scale pixels a tile pixel; empty when it is.
QString LayerDifference(const QImage& picture, int scale, const testing::TilePixels& expected)
{
    // The size is compared first, so the loops below never ask for a pixel outside the picture.
    if (picture.size() != QSize(32 * scale, 32 * scale))
        return QStringLiteral("the layer is %1×%2").arg(picture.width()).arg(picture.height());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            // Each tile pixel answers for a whole block: at scale 2, picture columns 28 and 29
            // both ask for tile column 14, the head's first.
            const std::optional<Rgb> wanted = expected(x / scale, y / scale);
            // Where a colour is wanted the pixel must match it at full alpha; where none is, any
            // colour passes as long as its alpha is 0. The first mismatch in row order is the one
            // reported.
            if (wanted ? pixel != (0xFF000000 | *wanted) : qAlpha(pixel) != 0)
                return QStringLiteral("pixel %1, %2 is %3").arg(x).arg(y).arg(pixel, 8, 16, QLatin1Char('0'));
        }
    return {};
}

// The layers drawn over each other in the order given, bottom first: each opaque pixel covers
// what lies below.
QImage DrawnOver(const std::vector<QImage>& bottomFirst)
{
    // The first layer sets the size, so the list must not be empty and no later layer may be
    // larger.
    QImage result(bottomFirst.front().size(), QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels. Clearing to 0 also matches the way Png writes
    // transparent pixels, which the exact comparison of the two images relies on.
    result.fill(0);
    for (const QImage& layer : bottomFirst)
        for (int y = 0; y < layer.height(); ++y)
            for (int x = 0; x < layer.width(); ++x)
                if (qAlpha(layer.pixel(x, y)) == 255)
                    result.setPixel(x, y, layer.pixel(x, y));
    return result;
}

// Works from the outside in: the raw bytes at the file's start, the entry list, the layer list,
// then the pictures.
TEST_F(ExportRun, AnOpenRasterFileHoldsEachDrawnPartAsALayerInTheDrawingOrder)
{
    for (const int scale : {1, 2}) {
        const QString name = QStringLiteral("knight%1.ora").arg(scale);
        const auto result = Run({"export", "--library", "lib", "knight.varnhold", "-o", name, "--scale", QString::number(scale)});
        ASSERT_EQ(result.ExitCode, 0) << result.Describe();
        EXPECT_TRUE(result.Err.isEmpty()) << result.Describe();

        // The mimetype first, stored, its text where a reader looks for it without unzipping.
        const QByteArray raw = Bytes(Work() + name);
        EXPECT_EQ(raw.left(4), QByteArray("PK\x03\x04", 4));
        // Offsets within a zip local header: the compression method is at 8, the length of the
        // extra fields at 28, the name at 30. The explicit length of 2 is needed because the
        // expected bytes are zeros, which would otherwise end the string.
        EXPECT_EQ(raw.mid(8, 2), QByteArray("\0\0", 2)) << "the mimetype is compressed";
        EXPECT_EQ(raw.mid(28, 2), QByteArray("\0\0", 2)) << "the mimetype has extra fields";
        EXPECT_EQ(raw.mid(30, 8), "mimetype");
        // The name is 8 bytes long, so the content starts at 30 + 8 = 38, but only if no extra
        // field lies between them.
        EXPECT_EQ(raw.mid(38, 16), "image/openraster");

        const std::vector<ZipEntry> entries = ReadZip(Work() + name);
        QStringList names;
        for (const ZipEntry& entry : entries)
            names << entry.Name;
        // The layer pictures are stored bottom first, the reverse of their order in stack.xml.
        EXPECT_EQ(names, (QStringList{"mimetype", "stack.xml", "data/torso.png", "data/legs.png", "data/head.png",
                                      "mergedimage.png", "Thumbnails/thumbnail.png"}));
        ASSERT_FALSE(entries.empty());
        EXPECT_TRUE(entries.front().Stored);
        EXPECT_EQ(entries.front().Bytes, "image/openraster");

        // The topmost layer first: the head is drawn last.
        QSize size;
        const auto stack = StackLayers(EntryBytes(entries, "stack.xml"), &size);
        EXPECT_EQ(size, QSize(32 * scale, 32 * scale));
        const std::vector<std::pair<QString, QString>> expectedStack{
            {"Head", "data/head.png"}, {"Legs", "data/legs.png"}, {"Torso", "data/torso.png"}};
        EXPECT_EQ(stack, expectedStack);

        const QImage head = Png(EntryBytes(entries, "data/head.png"));
        const QImage legs = Png(EntryBytes(entries, "data/legs.png"));
        const QImage torso = Png(EntryBytes(entries, "data/torso.png"));
        EXPECT_EQ(LayerDifference(head, scale, KnightHead), "");
        EXPECT_EQ(LayerDifference(legs, scale, KnightLegs), "");
        EXPECT_EQ(LayerDifference(torso, scale, KnightTorso), "");
        const QImage merged = Png(EntryBytes(entries, "mergedimage.png"));
        EXPECT_EQ(LayerDifference(merged, scale, testing::KnightPixel), "");
        // The knight's parts share no pixel, as they fill rows 0 to 6, 8 to 16 and 20 to 27. This
        // therefore shows that the layers add up to the merged picture, but says nothing of their
        // order; the squire test below covers overlapping parts.
        EXPECT_EQ(DrawnOver({torso, legs, head}), merged);
        EXPECT_EQ(Png(EntryBytes(entries, "Thumbnails/thumbnail.png")).size(), QSize(32 * scale, 32 * scale));

        // The merged picture is the tile a PNG export writes, byte for byte.
        const QString png = QStringLiteral("knight%1.png").arg(scale);
        ASSERT_EQ(Run({"export", "--library", "lib", "knight.varnhold", "-o", png, "--scale", QString::number(scale)}).ExitCode, 0);
        EXPECT_EQ(EntryBytes(entries, "mergedimage.png"), Bytes(Work() + png));
    }
}

// Uses parts that do overlap, so that a wrong layer order changes the merged picture.
TEST_F(ExportRun, LayersAreDrawnOverEachOtherAsTheTileDrawsThemAndNamedByTheirPart)
{
    // squire.varnhold draws its grey torso over its red head; a cloak front joins them here.
    QDir(Work()).mkpath("lib/Cloak front left");
    testing::WriteBmp(Work() + "lib/Cloak front left/01 cape.bmp",
                      testing::MakeImage(2, 2, 0x112233, [](int, int) { return Rgb(0x112233); }));
    // The list at the end is the drawing order, bottom first. Names in it that the composition has
    // no part for, such as Legs, give no layer. The offsets push the head down and the torso up
    // until they overlap.
    MakeFile("squire.varnhold", testing::CompositionJson(
                                    R"("Head": {"variant": "01 red.bmp", "offset": [0, 4]},
                                       "Torso": {"variant": "02 grey.bmp", "offset": [0, -3]},
                                       "Cloak front left": {"variant": "01 cape.bmp", "offset": [0, 0]})",
                                    R"(["Head", "Cloak", "Robe", "Torso", "Legs", "Arm left", "Arm right",
                                        "Cloak front left", "Cloak front right", "Item left", "Item right"])"));
    const auto result = Run({"export", "--library", "lib", "squire.varnhold", "-o", "squire.ora"});
    ASSERT_EQ(result.ExitCode, 0) << result.Describe();
    const std::vector<ZipEntry> entries = ReadZip(Work() + "squire.ora");
    // Topmost first, so the drawing order reversed. The file name is the part's name in lower case
    // with hyphens for spaces.
    const std::vector<std::pair<QString, QString>> expectedStack{{"Cloak front left", "data/cloak-front-left.png"},
                                                                 {"Torso", "data/torso.png"},
                                                                 {"Head", "data/head.png"}};
    EXPECT_EQ(StackLayers(EntryBytes(entries, "stack.xml")), expectedStack);
    const QImage head = Png(EntryBytes(entries, "data/head.png"));
    const QImage torso = Png(EntryBytes(entries, "data/torso.png"));
    const QImage cape = Png(EntryBytes(entries, "data/cloak-front-left.png"));
    // The head keeps the pixels the torso covers: only the file's order hides them.
    EXPECT_EQ(head.pixel(12, 5), 0xFF000000 | FramedColumn(0xC02020, 0));
    EXPECT_EQ(torso.pixel(12, 5), 0xFF000000 | FramedColumn(0x808890, 1));
    // The cloak front's place in the catalogue is (1, 8).
    EXPECT_EQ(cape.pixel(1, 8), 0xFF112233u);
    EXPECT_EQ(cape.pixel(2, 9), 0xFF112233u);
    // The cape is 2 × 2 from (1, 8), so it ends at column 2 and this pixel is the first beyond it.
    EXPECT_EQ(qAlpha(cape.pixel(3, 8)), 0);
    const QImage merged = Png(EntryBytes(entries, "mergedimage.png"));
    EXPECT_EQ(merged.pixel(12, 5), 0xFF000000 | FramedColumn(0x808890, 1));
    EXPECT_EQ(DrawnOver({head, torso, cape}), merged);
}

TEST_F(ExportRun, AnAsepriteFileHoldsTheTileAsOneFrameOfLayers)
{
    const struct {
        int Scale;
        // The second name has its extension in capitals, so the choice of format must ignore case.
        QString Name;
    } rows[] = {{1, "knight.aseprite"}, {3, "knight3.ASEPRITE"}};
    for (const auto& row : rows) {
        const auto result = Run({"export", "--library", "lib", "knight.varnhold", "-o", row.Name, "--scale",
                                 QString::number(row.Scale)});
        ASSERT_EQ(result.ExitCode, 0) << result.Describe();
        const QByteArray bytes = Bytes(Work() + row.Name);
        testing::AseSprite sprite;
        try {
            sprite = testing::ReadAseprite(bytes);
        } catch (const std::exception& error) {
            FAIL() << row.Name.toStdString() << ": " << error.what();
        }
        const int s = row.Scale;
        // The size field in the file's header must agree with the bytes actually written.
        EXPECT_EQ(sprite.DeclaredSize, std::uint32_t(bytes.size()));
        EXPECT_EQ(sprite.Width, 32 * s);
        EXPECT_EQ(sprite.Height, 32 * s);
        // Bits per pixel: 32 is RGBA, with no palette.
        EXPECT_EQ(sprite.Depth, 32);
        ASSERT_EQ(sprite.Layers.size(), 3u);
        // Bottom first, as Aseprite numbers them.
        EXPECT_EQ(sprite.Layers[0].Name, "Torso");
        EXPECT_EQ(sprite.Layers[1].Name, "Legs");
        EXPECT_EQ(sprite.Layers[2].Name, "Head");
        for (const testing::AseLayer& layer : sprite.Layers) {
            // Bit 1 of the flags marks a visible layer. Type 0 is an ordinary image layer, and
            // child level 0 means that it lies in no group.
            EXPECT_EQ(layer.Flags & 1, 1) << "a hidden layer";
            EXPECT_EQ(layer.Type, 0);
            EXPECT_EQ(layer.ChildLevel, 0);
            EXPECT_EQ(layer.Opacity, 255);
        }
        ASSERT_EQ(sprite.Frames.size(), 1u);
        EXPECT_EQ(sprite.Frames[0].Ms, 100);
        EXPECT_TRUE(sprite.Tags.empty());
        // Each cel trimmed to what its part draws: the head's 6 × 7 at (14, 0), its first row cut.
        const struct {
            int Layer, X, Y, Width, Height;
            // The function that gives the part's colour at a tile pixel, one of the three above.
            testing::TilePixels Pixels;
        } cels[] = {{0, 10, 8, 12, 9, KnightTorso}, {1, 10, 20, 8, 8, KnightLegs}, {2, 14, 0, 6, 7, KnightHead}};
        ASSERT_EQ(sprite.Frames[0].Cels.size(), 3u);
        for (const auto& expected : cels) {
            // Indexing by layer number works because the cels are expected in layer order, one for
            // each layer; the next line confirms it.
            const testing::AseCel& cel = sprite.Frames[0].Cels[std::size_t(expected.Layer)];
            EXPECT_EQ(cel.Layer, expected.Layer);
            EXPECT_EQ(cel.Opacity, 255);
            // At scale 3 the head's box becomes (42, 0), 18 wide and 21 high.
            EXPECT_EQ(QRect(cel.X, cel.Y, cel.Width, cel.Height),
                      QRect(expected.X * s, expected.Y * s, expected.Width * s, expected.Height * s))
                << "layer " << expected.Layer;
            for (int y = 0; y < 32 * s; ++y)
                for (int x = 0; x < 32 * s; ++x) {
                    // Checked over the full canvas, so the space trimmed off a cel must read as 0.
                    const std::optional<Rgb> wanted = expected.Pixels(x / s, y / s);
                    ASSERT_EQ(cel.At(x, y), wanted ? 0xFF000000 | *wanted : 0u)
                        << "layer " << expected.Layer << " at " << x << ", " << y;
                }
        }
    }
}

TEST_F(ExportRun, APhotoshopFileHoldsEachDrawnPartAsALayerTrimmedToWhatItDraws)
{
    const struct {
        int Scale;
        QString Name;
    } rows[] = {{1, "knight.psd"}, {2, "knight2.PSD"}};
    for (const auto& row : rows) {
        const auto result = Run({"export", "--library", "lib", "knight.varnhold", "-o", row.Name, "--scale",
                                 QString::number(row.Scale)});
        ASSERT_EQ(result.ExitCode, 0) << result.Describe();
        EXPECT_TRUE(result.Err.isEmpty()) << result.Describe();
        testing::PsdLayers file;
        try {
            file = testing::ReadPsdLayers(Bytes(Work() + row.Name));
        } catch (const std::exception& error) {
            FAIL() << row.Name.toStdString() << ": " << error.what();
        }
        const int s = row.Scale;
        EXPECT_EQ(QSize(file.Width, file.Height), QSize(32 * s, 32 * s));
        // Negative: the merged picture carries its transparency.
        EXPECT_EQ(file.Count, -3);
        // Bottom first, each layer the box its part draws in (see KnightHead, KnightTorso, KnightLegs).
        const std::vector<std::pair<QString, QRect>> expected{{"Torso", QRect(10 * s, 8 * s, 12 * s, 9 * s)},
                                                              {"Legs", QRect(10 * s, 20 * s, 8 * s, 8 * s)},
                                                              {"Head", QRect(14 * s, 0, 6 * s, 7 * s)}};
        // Gathered into one list so that a single comparison covers number, order, names and
        // boxes.
        std::vector<std::pair<QString, QRect>> layers;
        for (const testing::PsdLayer& layer : file.Layers)
            layers.push_back({layer.Name, layer.Bounds});
        EXPECT_EQ(layers, expected) << row.Name.toStdString();
    }
}

TEST_F(ExportRun, ALayeredFileIsNeverWrittenOverWhatTheExportReads)
{
    // The output names differ from the inputs and only the links lead to them, so comparing the
    // paths as text would not notice the clash.
    ASSERT_TRUE(QFile::link(Work() + "lib/Head/02 blue.bmp", Work() + "blue.ora"));
    ASSERT_TRUE(QFile::link(Work() + "knight.varnhold", Work() + "knight.aseprite"));
    // Read before the runs, since afterwards there would be nothing to compare with.
    const QByteArray blue = Bytes(Work() + "lib/Head/02 blue.bmp");
    const QByteArray knight = Bytes(Work() + "knight.varnhold");
    // Each row pairs a command with the exact error text expected from it.
    ExpectRefused({
        {{"export", "--library", "lib", "knight.varnhold", "-o", "blue.ora"},
         "varnhold export: The layered file is not written to blue.ora: that file is the variant " + Work()
             + "lib/Head/02 blue.bmp\n"},
        {{"export", "--library", "lib", "knight.varnhold", "-o", "knight.aseprite"},
         "varnhold export: The layered file is not written to knight.aseprite: that file is the composition "
         "knight.varnhold\n"},
        // Layered files are asked for by name; any other extension is refused as it always was.
        {{"export", "--library", "lib", "knight.varnhold", "-o", "knight.xcf"},
         "varnhold export: -o knight.xcf ends in .xcf, which is neither .bmp nor .png; give --format bmp or png to "
         "write it all the same\n"},
        {{"export", "--library", "lib", "knight.varnhold", "-o", "knight.ora", "--meta", "json"},
         "varnhold export: --meta describes an animated character's sheet, but -o knight.ora is a layered file\n"},
    });
    // Read again from disk: a refusal that came after the file had been opened for writing would
    // show here.
    EXPECT_EQ(Bytes(Work() + "lib/Head/02 blue.bmp"), blue);
    EXPECT_EQ(Bytes(Work() + "knight.varnhold"), knight);
}

TEST_F(ExportRun, ALayeredFileIsWrittenWholeOrNotAtAll)
{
    QDir(Work()).mkpath("locked");
    QDir(Work()).mkpath("kept");
    ASSERT_EQ(chmod(QFile::encodeName(Work()).constData(), 0777), 0);
    // Written from the squire while the directory still allows it. The runs below export the
    // knight, so a replaced file would differ from this one.
    ASSERT_EQ(Run({"export", "--library", "lib", "squire.varnhold", "-o", "kept/knight.ora"}).ExitCode, 0);
    const QByteArray earlier = Bytes(Work() + "kept/knight.ora");
    // Without write permission on the directory, no file can be created in it.
    ASSERT_EQ(chmod(QFile::encodeName(Work() + "locked").constData(), 0555), 0);
    ASSERT_EQ(chmod(QFile::encodeName(Work() + "kept/knight.ora").constData(), 0444), 0);
    // Write-protecting the file alone would not be enough: replacing it by a rename needs
    // permission on the directory, not on the file.
    ASSERT_EQ(chmod(QFile::encodeName(Work() + "kept").constData(), 0555), 0);
    for (const char* output : {"locked/knight.ora", "locked/knight.aseprite", "locked/knight.psd", "kept/knight.ora"}) {
        const auto result = Run({"export", "--library", "lib", "knight.varnhold", "-o", output}, true);
        ASSERT_TRUE(result.Finished) << output;
        EXPECT_NE(result.ExitCode, 0) << output << "\n" << result.Describe();
        // Either the system's wording or one that mentions "read-only" will do, since the cases
        // may fail at different steps.
        EXPECT_TRUE(result.Err.contains(QLatin1String("Permission denied")) || result.Err.contains("read-only"))
            << output << "\n" << result.Describe();
    }
    EXPECT_TRUE(QDir(Work() + "locked").isEmpty());
    // The earlier file is left as it was, and nothing is left beside it.
    EXPECT_EQ(Bytes(Work() + "kept/knight.ora"), earlier);
    // Hidden files are listed too, so a leftover temporary file whose name starts with a dot would
    // be found.
    EXPECT_EQ(QDir(Work() + "kept").entryList(QDir::Files | QDir::Hidden), QStringList{"knight.ora"});
    // Write permission is given back so that the directories' contents can be deleted afterwards.
    chmod(QFile::encodeName(Work() + "kept").constData(), 0755);
    chmod(QFile::encodeName(Work() + "locked").constData(), 0755);
}

} // namespace
} // namespace varnhold
