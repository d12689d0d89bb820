#include "palettes/Palettes.h"
#include "platform/core/Error.h"
#include "platform/core/PictureBytes.h"
#include "reading/ExportGuard.h"
#include "support/Fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace varnhold {
namespace {

using testing::TempFolder;
using testing::WriteBytes;

const QByteArray Base = "GIMP Palette\n194 34 34\n";
const QByteArray Gold = "GIMP Palette\n221 170 34\n";

void Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    WriteBytes(path, bytes);
}

// The message RefuseWritingOverWhatIsRead gives for output, or none when it lets it be written.
std::optional<QString> Refusal(const QString& output, const QString& library)
{
    try {
        RefuseWritingOverWhatIsRead({output}, {}, library);
    } catch (const Error& error) {
        return error.Message();
    }
    return std::nullopt;
}

// What bears the name "Palettes" beside the real "palettes" folder of a part or of the root.
enum class Beside { Pipe, File, Folder };

// The part's palettes folder and the root's ramps are each read from one folder, the same
// whatever else bears its name in another letter case; and an existing palette in any folder of
// that name, read or not, is never written over.
TEST(ExportGuard, APaletteIsRefusedInEveryPalettesFolderWhateverElseBearsTheName)
{
    for (const Beside beside : {Beside::Pipe, Beside::File, Beside::Folder}) {
        SCOPED_TRACE(int(beside));
        TempFolder root;
        const QString lib = root.MakeFolder(QStringLiteral("lib"));
        Write(lib + "Head/a.bmp", "x");
        Write(lib + "Head/palettes/Base.gpl", Base);
        Write(lib + "Head/palettes/Gold.gpl", Gold);
        Write(lib + "palettes/Skin/Base.gpl", Base);
        Write(lib + "palettes/Skin/Tan.gpl", Gold);
        for (const QString& other : {lib + "Head/Palettes", lib + "Palettes"}) {
            if (beside == Beside::Pipe)
                ASSERT_EQ(::mkfifo(QFile::encodeName(other).constData(), 0600), 0);
            else if (beside == Beside::File)
                Write(other, "not a folder");
            else
                Write(other + "/Base.gpl", Base);
        }
        if (beside == Beside::Folder) {
            Write(lib + "Head/Palettes/Silver.gpl", Gold);
            Write(lib + "Palettes/Hair/Base.gpl", Base);
            Write(lib + "Palettes/Hair/Red.gpl", Gold);
        }

        // Refused in the folder read...
        EXPECT_EQ(Refusal(lib + "Head/palettes/Gold.gpl", lib),
                  "The tile is not written to " + lib + "Head/palettes/Gold.gpl: that file is the palette " + lib
                      + "Head/palettes/Gold.gpl");
        EXPECT_EQ(Refusal(lib + "palettes/Skin/Tan.gpl", lib),
                  "The tile is not written to " + lib + "palettes/Skin/Tan.gpl: that file is the palette " + lib
                      + "palettes/Skin/Tan.gpl");
        // ...and in the one beside it.
        if (beside == Beside::Folder) {
            EXPECT_TRUE(Refusal(lib + "Head/Palettes/Silver.gpl", lib).has_value());
            EXPECT_TRUE(Refusal(lib + "Palettes/Hair/Red.gpl", lib).has_value());
        }

        // The reader takes the first folder of that name in name order: "Palettes" before
        // "palettes", whichever the system lists first.
        std::vector<StartupProblem> problems;
        const PaletteSet head = ReadPartPalettes(lib, Part::Head, problems);
        const std::vector<Ramp> ramps = ReadRamps(lib, problems);
        ASSERT_EQ(head.Palettes.size(), 1u);
        ASSERT_EQ(ramps.size(), 1u);
        EXPECT_EQ(head.Palettes[0].Name, beside == Beside::Folder ? "Silver" : "Gold");
        EXPECT_EQ(ramps[0].Name, beside == Beside::Folder ? "Hair" : "Skin");
    }
}

// What lies at the output is looked at where every link leads, from wherever it is named; what
// the library does not read there is written.
TEST(ExportGuard, EachFileOfTheLibraryIsRefusedHoweverTheOutputLeadsThere)
{
    TempFolder root;
    const QString lib = root.MakeFolder(QStringLiteral("lib"));
    const QString away = root.MakeFolder(QStringLiteral("away"));
    Write(lib + "Head/01 red.bmp", "x");
    Write(lib + "Head/notes.txt", "not read");
    Write(lib + "Torso/Credits.CSV", "file,author,licence,url\n");
    Write(lib + "tile.bmp", "an older tile");
    Write(away + "background.bmp", "x");
    ASSERT_TRUE(QFile::link(away + "background.bmp", lib + "Background.bmp"));
    // Another name of a variant, made outside the library.
    ASSERT_EQ(::link(QFile::encodeName(lib + "Head/01 red.bmp").constData(),
                     QFile::encodeName(away + "same red.bmp").constData()), 0);
    ASSERT_TRUE(QFile::link(lib + "Torso", away + "torso link"));
    Write(away + "elsewhere.bmp", "x");

    const struct {
        QString Output;
        std::optional<QString> Read; // what it is refused as, or none
    } rows[] = {
        {away + "same red.bmp", "the variant " + lib + "Head/01 red.bmp"},
        {away + "background.bmp", "the background " + lib + "Background.bmp"},
        {away + "torso link/Credits.CSV", "the credits file " + lib + "Torso/Credits.CSV"},
        {lib + "Head/notes.txt", std::nullopt},
        {lib + "tile.bmp", std::nullopt},
        {away + "elsewhere.bmp", std::nullopt},
    };
    for (const auto& row : rows) {
        const std::optional<QString> refusal = Refusal(row.Output, lib);
        if (row.Read)
            EXPECT_EQ(refusal, "The tile is not written to " + row.Output + ": that file is " + *row.Read);
        else
            EXPECT_EQ(refusal, std::nullopt) << row.Output.toStdString();
    }
}

// A new file where the library would read it is as wrong as one written over what it reads: a
// palette in any Palettes folder, whatever its letter case, credits and the library file.
TEST(ExportGuard, ANewFileWhereTheLibraryWouldReadItIsRefused)
{
    TempFolder root;
    const QString lib = root.MakeFolder(QStringLiteral("lib"));
    Write(lib + "Head/01 red.bmp", "x");
    Write(lib + "Head/Palettes/Base.gpl", Base);
    Write(lib + "Palettes/Skin/Base.gpl", Base);
    const struct {
        QString Output;
        std::optional<QString> ReadAs; // what the library would read it as, or none
    } rows[] = {
        {lib + "Head/Palettes/BASE.gpl", "a palette"},
        {lib + "Head/Palettes/Gold.gpl", "a palette"},
        {lib + "Palettes/Skin/Dark.GPL", "a palette"},
        {lib + "Head/Credits.csv", "the credits file of \"Head\""},
        {lib + "CREDITS.CSV", "its credits file"},
        {lib + "library.json", "its library file"},
        {lib + "Head/Palettes/Gold.png", std::nullopt},
        {lib + "Head/02 new.bmp", std::nullopt},
        {lib + "Gold.gpl", std::nullopt},
        {lib + "nowhere/Credits.csv", std::nullopt},
    };
    for (const auto& row : rows) {
        const std::optional<QString> refusal = Refusal(row.Output, lib);
        if (row.ReadAs)
            EXPECT_EQ(refusal, "The tile is not written to " + row.Output + ": the library would read a new file there as "
                                   + *row.ReadAs);
        else
            EXPECT_EQ(refusal, std::nullopt) << row.Output.toStdString();
        EXPECT_FALSE(QFileInfo::exists(row.Output)) << row.Output.toStdString();
    }
}

// A picture read whole on opening is the file as it was then: bytes added to it since are not
// read, so no later read is needed to find where it ends.
TEST(PictureFile, AFileReadWholeOnOpeningIsNotReadAgain)
{
    TempFolder root;
    const QString path = root.File(QStringLiteral("a.bmp"));
    Write(path, QByteArray(100, 'a'));
    const PictureFile file(path);
    EXPECT_EQ(file.Size(), 100);
    QFile grow(path);
    ASSERT_TRUE(grow.open(QIODevice::Append));
    grow.write(QByteArray(50, 'b'));
    grow.close();
    EXPECT_EQ(file.Read(0, 1000), QByteArray(100, 'a'));
    QByteArray scratch;
    EXPECT_EQ(file.Peek(90, 100, scratch).toByteArray(), QByteArray(10, 'a'));
    EXPECT_EQ(file.Read(100, 10), QByteArray());
}

} // namespace
} // namespace varnhold
