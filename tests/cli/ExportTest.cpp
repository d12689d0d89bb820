/*
 * Starts the built program as a separate process in a temporary working folder and judges it by
 * its exit status, its two output streams and the files it leaves behind. Status 0 means
 * everything was written, 1 that some composition failed, and 2 that the command line was refused
 * before anything was written. Tests of the plain fixture need no library; those of the export
 * fixture find a small library in lib and four compositions: knight and squire can be composed,
 * ghost names a missing variant and notes is not JSON. The program does not make a missing output
 * folder, so a test has to create it before the run.
 */
#include "CommandLineRun.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace varnhold {
namespace {

using testing::Bytes;
using testing::CommandLineRun;
using testing::ExportRun;

TEST_F(CommandLineRun, HelpAndVersionPrintAndExitWithoutADisplay)
{
    // The version comes from the build as a string literal, which the compiler joins to the texts
    // on both sides of it. The row for export --help expects the same first line as --help alone:
    // there is one help text for all commands.
    const struct {
        QStringList Arguments;
        QString StartOfOutput;
    } rows[] = {
        {{"--help"}, "Usage: varnhold [--library DIR | DIR]\n"},
        {{"-h"}, "Usage: varnhold [--library DIR | DIR]\n"},
        {{"export", "--help"}, "Usage: varnhold [--library DIR | DIR]\n"},
        {{"--version"}, "varnhold " VARNHOLD_TEST_VERSION "\n"},
        {{"-v"}, "varnhold " VARNHOLD_TEST_VERSION "\n"},
    };
    for (const auto& row : rows) {
        const auto result = Run(row.Arguments);
        const std::string label = row.Arguments.join(' ').toStdString();
        // Asserted before the rest because the exit status and output of a program that did not
        // finish say nothing. The other tests follow the same order.
        ASSERT_TRUE(result.Finished) << label;
        EXPECT_EQ(result.ExitCode, 0) << label << "\n" << result.Describe();
        EXPECT_TRUE(result.Out.startsWith(row.StartOfOutput)) << label << "\n" << result.Describe();
        EXPECT_TRUE(result.Err.isEmpty()) << label << "\n" << result.Describe();
    }
    // The table looks at the first line only; this run looks further into the help for the
    // options, the library's usual place and the section on the exit status.
    const auto help = Run({"--help"});
    for (const char* mentioned : {"export", "--out-dir", "--format bmp|png", "-o, --output FILE", "--library DIR",
                                  "varnhold/library", "Exit status"})
        EXPECT_TRUE(help.Out.contains(QLatin1String(mentioned))) << mentioned;
    EXPECT_TRUE(WorkListing().isEmpty());
}

// The command line speaks the desktop's language as the window does: LANGUAGE first, as the
// desktop's own programs read it, else LC_ALL, LC_MESSAGES or LANG; English where Varnhold does
// not speak the language asked for.
TEST_F(CommandLineRun, HelpAndMistakesSpeakTheDesktopsLanguage)
{
    // LANGUAGE may hold a list that is tried from left to right. In fr:de French is not spoken, so
    // German is used; in en:de English comes first and is taken, although German is there too. The
    // region makes no difference: de_AT gives the same German as de_DE. The last two rows show
    // that mistakes are translated too, both by the parser and by the check of the output folder.
    const struct {
        std::map<QString, QString> Language;
        QStringList Arguments;
        QString StartOfOutput;
        QString StartOfErrors;
    } rows[] = {
        {{{"LANGUAGE", "de"}}, {"--help"}, "Aufruf: varnhold [--library DIR | DIR]\n", ""},
        {{{"LANG", "de_DE.UTF-8"}}, {"export", "--help"}, "Aufruf: varnhold", ""},
        {{{"LC_ALL", "de_AT.UTF-8"}}, {"-h"}, "Aufruf: varnhold", ""},
        {{{"LANGUAGE", "fr:de"}}, {"--help"}, "Aufruf: varnhold", ""},
        {{{"LANGUAGE", "en:de"}}, {"--help"}, "Usage: varnhold", ""},
        {{{"LANGUAGE", "fr"}}, {"--help"}, "Usage: varnhold", ""},
        {{{"LANGUAGE", "de"}},
         {"export"},
         "",
         "varnhold export: keine Kompositionsdatei angegeben\nSiehe 'varnhold --help'.\n"},
        {{{"LANGUAGE", "de"}}, {"cast", "3", "--out-dir", "nowhere"}, "", "varnhold cast: Der Ausgabeordner "},
    };
    for (const auto& row : rows) {
        const auto result = RunIn(row.Language, row.Arguments);
        // Names the row by the value of its first variable, so each row has to set at least one;
        // an empty map has no first entry to read.
        const std::string label
            = row.Language.begin()->second.toStdString() + " " + row.Arguments.join(' ').toStdString();
        ASSERT_TRUE(result.Finished) << label;
        // Both streams are cut to the length of the expected text, so only the beginning is
        // compared. That lets the row for cast stop just before the folder's path.
        EXPECT_EQ(result.Out.left(row.StartOfOutput.size()), row.StartOfOutput) << label << "\n" << result.Describe();
        EXPECT_EQ(result.Err.left(row.StartOfErrors.size()), row.StartOfErrors) << label << "\n" << result.Describe();
    }
    const QString help = RunIn({{"LANGUAGE", "de"}}, {"--help"}).Out;
    // Read as UTF-8 because of letters such as the ü in Rückgabewert, which takes two bytes in
    // this source. Read as Latin-1, as the English words are elsewhere, it would become two
    // characters and never match.
    for (const char* german : {"Rückgabewert: 0, wenn alles geschrieben wurde", "  -o, --output FILE  die Kachel",
                               "cast: schreibt N Zufallsfiguren", "Urheberangaben: ein Teilordner"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(german))) << german;
    EXPECT_TRUE(WorkListing().isEmpty());
}

// Both texts that describe the program name what it reads: PNG variants and "Background.png"
// besides bitmaps.
TEST_F(CommandLineRun, HelpAndManualPageNamePngsBesideBitmaps)
{
    // The build supplies the path of the manual page as a string literal, so the page itself is
    // read and not a copy made for the test.
    QFile manual(QStringLiteral(VARNHOLD_MANUAL_PAGE));
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly));
    // Help and manual page are searched for the same phrases, so a new wording in one has to be
    // made in the other. Each phrase must stand unbroken in the text: a line break inside it would
    // keep it from being found.
    const struct {
        const char* what;
        QString text;
    } texts[] = {{"--help", Run({"--help"}).Out}, {"manual page", QString::fromUtf8(manual.readAll())}};
    for (const auto& text : texts)
        for (const char* mentioned : {"BMP or PNG variants", "Background.bmp", "Background.png"})
            EXPECT_TRUE(text.text.contains(QLatin1String(mentioned))) << text.what << ": " << mentioned;
}

TEST_F(CommandLineRun, CommandLinesThatCannotBeCarriedOutExitWithTwoAndWriteNothing)
{
    // The second file is there to be named where a folder is expected, once as the library and
    // once as the output folder.
    MakeFile("a.varnhold", "{}");
    MakeFile("a file");
    // An ASSERT inside MakeFile ends only that helper and not the test. Checking the listing here
    // stops the test if either file could not be made.
    ASSERT_EQ(WorkListing(), (QStringList{"a file", "a.varnhold"}));
    // The whole error text is compared, so the rows also fix when the hint to try --help follows:
    // after a mistake in the words themselves, but not after a problem with a folder or with a
    // tile's name. They fix an order as well. The clash over tiles/a.bmp is reported although no
    // folder tiles exists, so the names are planned before the folder is looked at.
    ExpectRefused({
        {{"--bogus"}, "varnhold: Unknown option 'bogus'.\nTry 'varnhold --help'.\n"},
        {{"lib1", "lib2"}, "varnhold: one library folder at most, but 2 were given\nTry 'varnhold --help'.\n"},
        {{"export", "a.varnhold"},
         "varnhold export: give -o FILE for one composition or --out-dir DIR for any number\nTry 'varnhold --help'.\n"},
        {{"export", "a.varnhold", "--out-dir", "tiles", "--format", "gif"},
         "varnhold export: --format must be bmp or png, not \"gif\"\nTry 'varnhold --help'.\n"},
        {{"export", "a.varnhold", "--out-dir", "tiles", "--verbose"},
         "varnhold export: Unknown option 'verbose'.\nTry 'varnhold --help'.\n"},
        // The window is never opened on a library that is not there: no display is needed to say so.
        {{"--library", "no such folder"}, "varnhold: The library folder " + Work() + "no such folder does not exist\n"},
        {{"no such folder"}, "varnhold: The library folder " + Work() + "no such folder does not exist\n"},
        {{"a file"}, "varnhold: The library folder " + Work() + "a file is not a folder\n"},
        {{"export", "--library", "no such folder", "a.varnhold", "--out-dir", "tiles"},
         "varnhold export: The library folder " + Work() + "no such folder does not exist\n"},
        {{"export", "--library", ".", "a.varnhold", "--out-dir", "a file"},
         "varnhold export: The output folder " + Work() + "a file is not a folder\n"},
        // A missing output folder is the same for -o and --out-dir: refused, never made.
        {{"export", "--library", ".", "a.varnhold", "-o", "missing/tile.bmp"},
         "varnhold export: The output folder " + Work() + "missing does not exist\n"},
        {{"export", "--library", ".", "a.varnhold", "--out-dir", "missing"},
         "varnhold export: The output folder " + Work() + "missing does not exist\n"},
        {{"export", "--library", ".", "a.varnhold", "--out-dir", "tiles/today"},
         "varnhold export: The output folder " + Work() + "tiles/today does not exist\n"},
        {{"export", "--library", ".", "a.varnhold", "a.varnhold", "--out-dir", "tiles"},
         "varnhold export: a.varnhold and a.varnhold would both be written to tiles/a.bmp\n"},
        // The tile's type comes from --format or the name's extension; any other extension is
        // refused before the library is even read.
        {{"export", "--library", "no such folder", "a.varnhold", "-o", "x.jpg"},
         "varnhold export: -o x.jpg ends in .jpg, which is neither .bmp nor .png; give --format bmp or png to write "
         "it all the same\n"},
        {{"export", "--library", ".", "a.varnhold", "-o", "tile.Tiff"},
         "varnhold export: -o tile.Tiff ends in .Tiff, which is neither .bmp nor .png; give --format bmp or png to "
         "write it all the same\n"},
    });
}

TEST_F(CommandLineRun, OutputFolderThatCannotBeWrittenIsRefusedBeforeAnyComposition)
{
    MakeFile("a.varnhold", "{}");
    MakeFile("b.varnhold", "{}");
    // This folder is the only obstacle: the working folder around it is opened to everybody, while
    // mode 0555 lets others list and enter locked but create nothing in it.
    QDir(Work()).mkpath(QStringLiteral("locked"));
    ASSERT_EQ(chmod(QFile::encodeName(Work()).constData(), 0777), 0);
    ASSERT_EQ(chmod(QFile::encodeName(Work() + QStringLiteral("locked")).constData(), 0555), 0);

    // The same refusal has to come for both ways of naming an output; for -o the folder is the one
    // in front of the file's name.
    for (const QStringList& arguments : {QStringList{"export", "--library", ".", "a.varnhold", "b.varnhold", "--out-dir", "locked"},
                                         QStringList{"export", "--library", ".", "a.varnhold", "-o", "locked/a.bmp"}}) {
        // The second argument asks for the run as an unprivileged user. Permission bits do not
        // hold back root, so without it a test run as root would write into the locked folder and
        // fail.
        const auto result = Run(arguments, true);
        const std::string label = arguments.join(' ').toStdString();
        ASSERT_TRUE(result.Finished) << label;
        EXPECT_EQ(result.ExitCode, 2) << label << "\n" << result.Describe();
        EXPECT_TRUE(result.Err.startsWith(QStringLiteral("varnhold export: Cannot write to the output folder ")))
            << label << "\n" << result.Describe();
        // The system's own reason has to be passed on, not just the fact that writing failed.
        EXPECT_TRUE(result.Err.contains(QLatin1String("Permission denied"))) << label << "\n" << result.Describe();
        EXPECT_TRUE(QDir(Work() + QStringLiteral("locked")).isEmpty()) << label;
    }
}

TEST_F(ExportRun, EveryCompositionIsWrittenAsTheWindowComposesIt)
{
    // Made beforehand because a missing output folder is refused, which would end the run with
    // status 2.
    QDir(Work()).mkpath(QStringLiteral("tiles"));
    const auto result = Run({"export", "--library", "lib", "knight.varnhold", "squire.varnhold", "--out-dir", "tiles"});
    ASSERT_TRUE(result.Finished);
    EXPECT_EQ(result.ExitCode, 0) << result.Describe();
    EXPECT_TRUE(result.Err.isEmpty()) << result.Describe();
    // Hidden files are listed too, so a temporary file left beside the tiles would make this fail.
    // The list comes sorted by name.
    EXPECT_EQ(QDir(Work() + QStringLiteral("tiles")).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"knight.bmp", "squire.bmp"}));
    // Pixel for pixel where the catalogue places each part, as read by Qt's own bitmap reader.
    EXPECT_EQ(testing::TileDifference(QImage(Work() + QStringLiteral("tiles/knight.bmp")), {}, testing::KnightPixel), "");
    EXPECT_EQ(testing::TileDifference(QImage(Work() + QStringLiteral("tiles/squire.bmp")), {}, testing::SquirePixel), "");
    // The two compositions differ, so two equal files would mean neither was really composed.
    EXPECT_NE(Bytes(Work() + QStringLiteral("tiles/knight.bmp")), Bytes(Work() + QStringLiteral("tiles/squire.bmp")));
}

TEST_F(ExportRun, PngByExtensionOrFormatLeavesTheGroundTransparent)
{
    // PNG is chosen once by the file's extension, in capitals, and once by --format with a folder
    // as the output.
    for (const QStringList& arguments :
         {QStringList{"export", "--library", "lib", "knight.varnhold", "-o", "png/knight.PNG"},
          QStringList{"export", "--library", "lib", "knight.varnhold", "--out-dir", "png", "--format", "png"}}) {
        // Made anew in each round because the end of the loop removes it. Otherwise the second
        // command could be judged with the first one's file still lying there.
        QDir(Work()).mkpath(QStringLiteral("png"));
        const auto result = Run(arguments);
        const std::string label = arguments.join(' ').toStdString();
        ASSERT_TRUE(result.Finished) << label;
        ASSERT_EQ(result.ExitCode, 0) << label << "\n" << result.Describe();
        // A name given with -o keeps its capitals, while a name made for --out-dir gets a small
        // .png. Where file names differ by case, looking for the wrong one finds nothing.
        const QString written = Work() + (arguments.contains("-o") ? QStringLiteral("png/knight.PNG")
                                                                   : QStringLiteral("png/knight.png"));
        QImage read(written, "png");
        // An image that could not be read has no size, so this also stops the test before pixels
        // are asked for that do not exist.
        ASSERT_EQ(read.size(), QSize(TileSize, TileSize)) << label;
        read = read.convertToFormat(QImage::Format_ARGB32);
        int transparent = 0;
        for (int y = 0; y < TileSize; ++y)
            for (int x = 0; x < TileSize; ++x) {
                const QRgb pixel = read.pixel(x, y);
                // No value means that no part covers this point, and the tile has to be fully
                // transparent there. Anywhere else the pixel must be fully opaque and have exactly
                // the part's colour.
                const std::optional<Rgb> expected = testing::KnightPixel(x, y);
                if (!expected) {
                    ++transparent;
                    ASSERT_EQ(qAlpha(pixel), 0) << label << " at " << x << "," << y;
                } else {
                    ASSERT_EQ(qAlpha(pixel), 255) << label << " at " << x << "," << y;
                    // The mask takes off the top eight bits, which hold the alpha: 0xFF204060
                    // becomes 0x204060, the form in which the expected colour is given.
                    ASSERT_EQ(pixel & 0xFFFFFF, *expected) << label << " at " << x << "," << y;
                }
            }
        // Both kinds of pixel have to occur. If the tile were all ground or all figure, one branch
        // of the loop would never have checked anything.
        EXPECT_GT(transparent, 0);
        EXPECT_LT(transparent, TileSize * TileSize);
        QDir(Work() + QStringLiteral("png")).removeRecursively();
    }
}

TEST_F(ExportRun, FailedCompositionsAreNamedAndTheOthersStillWritten)
{
    // Creates a folder under the very name the squire's tile needs, and the output folder around
    // it on the way. The file inside shows later whether the folder was left alone.
    MakeFile("tiles/squire.bmp/keep.txt", "mine");
    // Three of the four fail, each in its own way: ghost needs a variant the library lacks, notes
    // cannot be read as a composition, and squire has a folder in its way. The knight stands
    // between two failures, so it is written only if the run goes on after the first.
    const auto result = Run({"export", "--library", "lib", "ghost.varnhold", "knight.varnhold", "notes.varnhold",
                             "squire.varnhold", "--out-dir", "tiles"});
    ASSERT_TRUE(result.Finished);
    EXPECT_EQ(result.ExitCode, 1) << result.Describe();
    const QStringList lines = result.Err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Has to be an assertion, since the lines are picked by number below and reading past the end
    // of the list would crash the test. Their order is that of the compositions on the command
    // line.
    ASSERT_EQ(lines.size(), 3) << result.Describe();
    EXPECT_EQ(lines[0], "varnhold export: ghost.varnhold picks what the library " + Work()
                            + "lib/ does not hold: \"Head/09 gone.bmp\"");
    // Only the beginning is fixed; the reason the file could not be read follows after the colon.
    EXPECT_TRUE(lines[1].startsWith("varnhold export: notes.varnhold is not a composition Varnhold can open: "))
        << lines[1].toStdString();
    EXPECT_EQ(lines[2], "varnhold export: squire.varnhold: cannot write its tile to tiles/squire.bmp, which is a folder");
    // Nothing written for the three that failed; the folder in the way is as it was.
    EXPECT_EQ(QDir(Work() + QStringLiteral("tiles")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"knight.bmp", "squire.bmp"}));
    // The listing above shows names only, so it cannot tell whether squire.bmp is still a folder
    // or has become a file.
    EXPECT_TRUE(QFileInfo(Work() + QStringLiteral("tiles/squire.bmp")).isDir());
    EXPECT_EQ(Bytes(Work() + QStringLiteral("tiles/squire.bmp/keep.txt")), QByteArray("mine"));
    EXPECT_EQ(testing::TileDifference(QImage(Work() + QStringLiteral("tiles/knight.bmp")), {}, testing::KnightPixel), "");
}

// A tile written into a part folder is one more variant there the next time the library is read:
// written as asked, with a warning naming the part once, whatever the letter case of the path.
TEST_F(ExportRun, ATileWrittenIntoAPartFolderIsWrittenWithAWarning)
{
    const auto result = Run({"export", "--library", "lib", "knight.varnhold", "squire.varnhold", "--out-dir",
                             "lib/Torso"});
    ASSERT_TRUE(result.Finished);
    EXPECT_EQ(result.ExitCode, 0) << result.Describe();
    // Two tiles go into the folder, and the whole error text is this single warning, so it is
    // given once for the run and not once for each tile. The status stays 0, because a warning is
    // no failure.
    EXPECT_EQ(result.Err, "varnhold export: warning: " + Work()
                              + "lib/Torso is the library's part folder \"Torso\": what is written there shows as "
                                "its variants\n");
    EXPECT_TRUE(QFile::exists(Work() + QStringLiteral("lib/Torso/knight.bmp")));

    // The library's top folder is not a part folder, so a tile written there brings no warning.
    const auto elsewhere = Run({"export", "--library", "lib", "knight.varnhold", "-o", "lib/knight.bmp"});
    EXPECT_EQ(elsewhere.ExitCode, 0) << elsewhere.Describe();
    EXPECT_TRUE(elsewhere.Err.isEmpty()) << elsewhere.Describe();
}

// The status says whether any composition failed, wherever it stands among the others.
TEST_F(ExportRun, StatusIsOneWhicheverCompositionFails)
{
    // The same failing composition is put first, in the middle and last, so a status taken from
    // just the first or the last result would be found out. The last row is the check in the other
    // direction.
    const struct {
        QStringList Compositions;
        int Status;
    } rows[] = {
        {{"ghost.varnhold", "knight.varnhold", "squire.varnhold"}, 1},
        {{"knight.varnhold", "ghost.varnhold", "squire.varnhold"}, 1},
        {{"knight.varnhold", "squire.varnhold", "ghost.varnhold"}, 1},
        {{"knight.varnhold", "squire.varnhold"}, 0},
    };
    for (const auto& row : rows) {
        const std::string label = row.Compositions.join(' ').toStdString();
        QDir(Work()).mkpath(QStringLiteral("tiles"));
        const auto result = Run(QStringList{"export", "--library", "lib"} + row.Compositions
                                + QStringList{"--out-dir", "tiles"});
        ASSERT_TRUE(result.Finished) << label;
        EXPECT_EQ(result.ExitCode, row.Status) << label << "\n" << result.Describe();
        // The expected status serves as the number of lines too, because ghost is the only
        // composition that fails and reports it in one line. A row with two failures would still
        // have status 1 but two lines, and would need a count of its own.
        EXPECT_EQ(result.Err.count(QLatin1Char('\n')), row.Status) << label << "\n" << result.Describe();
        EXPECT_EQ(QDir(Work() + QStringLiteral("tiles")).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{"knight.bmp", "squire.bmp"}))
            << label;
        // Without this the tiles of one row would still be there for the next, and its listing
        // would be right even if nothing had been written.
        QDir(Work() + QStringLiteral("tiles")).removeRecursively();
    }
}

// A bitmap takes white for transparent, so the visor's opaque white is written a step darker,
// and the export says how many pixels were; a PNG keeps the white as it is.
TEST_F(ExportRun, OpaqueWhiteIsWrittenNearWhiteInABitmapAndSaidOnce)
{
    // Adds a variant to the library the fixture has already written. It has to come before the
    // run, since the program reads the library when it starts.
    testing::WriteVisorPng(Work() + QStringLiteral("lib/"));
    MakeFile("visor.varnhold", testing::CompositionJson(R"("Head": {"variant": "03 visor.png", "offset": [0, 0]})"));

    const auto bitmap = Run({"export", "--library", "lib", "visor.varnhold", "-o", "visor.bmp"});
    ASSERT_TRUE(bitmap.Finished);
    EXPECT_EQ(bitmap.ExitCode, 0) << bitmap.Describe();
    // The three pixels are counted together in one line, and as the whole error text is compared,
    // nothing else may be said. The run still succeeds.
    EXPECT_EQ(bitmap.Err, "varnhold export: visor.bmp: 3 opaque white pixels were written as (254, 254, 254), because "
                          "white is transparent in a bitmap; export as PNG to keep them exact\n");
    // The file must match byte for byte the encoding of the same tile with its white replaced:
    // 0xFE is 254, the value the message names.
    EXPECT_EQ(Bytes(Work() + QStringLiteral("visor.bmp")), EncodeBmp(testing::VisorTile(0xFEFEFE)));

    const auto png = Run({"export", "--library", "lib", "visor.varnhold", "-o", "visor.png"});
    ASSERT_TRUE(png.Finished);
    EXPECT_EQ(png.ExitCode, 0) << png.Describe();
    EXPECT_TRUE(png.Err.isEmpty()) << png.Describe();
    QImage read(Work() + QStringLiteral("visor.png"), "png");
    ASSERT_EQ(read.size(), QSize(TileSize, TileSize));
    read = read.convertToFormat(QImage::Format_ARGB32);
    // White that is part of the picture stays opaque, with alpha 255 in the top byte, while the
    // point at 14, 1, which nothing covers, has alpha 0. So in a PNG the two remain different,
    // which a bitmap cannot express.
    EXPECT_EQ(read.pixel(14, 0), 0xFFFFFFFFu);
    EXPECT_EQ(read.pixel(15, 1), 0xFFFFFFFFu);
    // The colour constant has no alpha of its own, so full opacity is added to it before the
    // comparison.
    EXPECT_EQ(read.pixel(16, 1), 0xFF000000u | testing::VisorBlue);
    EXPECT_EQ(qAlpha(read.pixel(14, 1)), 0);
}

TEST_F(ExportRun, CreditsAreNeverWrittenOverACompositionOrATile)
{
    // Only the knight's head has an entry here, so the written credits below have to deal with
    // both a part that has one and parts that have none.
    MakeFile("lib/Head/CREDITS.csv", "file,author,licence,url\n02 blue.bmp,Ann,CC0,\n");
    // Paths are compared after tidying: lib/./knight.bmp and the planned tile lib/knight.bmp are
    // the same file, and the message gives the tidy form. The last row shows that the folder of
    // the credits is checked like that of the tile, even when the tile's own folder is fine.
    ExpectRefused({
        {{"export", "--library", "lib", "knight.varnhold", "--out-dir", "lib", "--credits", "knight.varnhold"},
         "varnhold export: the credits would be written over the composition knight.varnhold\n"},
        {{"export", "--library", "lib", "knight.varnhold", "--out-dir", "lib", "--credits", "lib/./knight.bmp"},
         "varnhold export: the credits and a tile would both be written to lib/knight.bmp\n"},
        {{"export", "--library", "lib", "knight.varnhold", "-o", "knight.bmp", "--credits", "missing/credits.csv"},
         "varnhold export: The output folder " + Work() + "missing does not exist\n"},
    });
    const auto written = Run({"export", "--library", "lib", "knight.varnhold", "-o", "knight.png", "--credits", "credits.csv"});
    ASSERT_EQ(written.ExitCode, 0) << written.Describe();
    // Every variant used gets a row, with its fields left empty where no credits are known, so
    // gaps stay visible. Lines end in a carriage return and a newline, although those of the file
    // read end in a newline alone.
    EXPECT_EQ(Bytes(Work() + "credits.csv"), QByteArray("part,file,author,licence,url\r\n"
                                                        "Head,02 blue.bmp,Ann,CC0,\r\n"
                                                        "Torso,01 green.bmp,,,\r\n"
                                                        "Legs,01 brown.bmp,,,\r\n"));
}

// Every way an output name can lead to a file the export reads, each refused with status 2
// before anything is written, the message naming the output and the file it would have
// replaced.
TEST_F(ExportRun, AnExportNeverWritesOntoWhatItReads)
{
    // A composition saved under a name that ends in .bmp: --out-dir makes its tile NAME.bmp.
    MakeFile("hero.bmp", testing::CompositionJson(R"("Head": {"variant": "01 red.bmp", "offset": [0, 0]})"));
    // A relative target is looked up from the folder the link lies in, so this leads to the
    // knight's composition in the working folder, wherever the test itself was started. The other
    // links use full paths.
    ASSERT_TRUE(QFile::link(QStringLiteral("knight.varnhold"), Work() + QStringLiteral("tile.bmp")));
    // This link leads back to the folder that holds it. Listing the working folder still comes to
    // an end, because the iterator does not follow links unless told to.
    ASSERT_TRUE(QFile::link(Work(), Work() + QStringLiteral("linked work")));
    ASSERT_TRUE(QFile::link(Work() + QStringLiteral("lib/Head/02 blue.bmp"), Work() + QStringLiteral("blue.bmp")));
    testing::WriteBmp(Work() + QStringLiteral("lib/Background.bmp"), testing::MakeImage(96, 96, 0x204060));
    MakeFile("lib/Head/palettes/Base.gpl", "GIMP Palette\n194 34 34\n");
    MakeFile("lib/Palettes/Skin/Base.gpl", "GIMP Palette\n232 178 136\n");
    MakeFile("lib/Palettes/Skin/Tan.gpl", "GIMP Palette\n196 140 100\n");
    ASSERT_TRUE(QFile::link(Work() + QStringLiteral("lib/Palettes/Skin/Tan.gpl"), Work() + QStringLiteral("skin.bmp")));
    MakeFile("lib/CREDITS.csv", "file,author,licence,url\n*,Ann,CC0,\n");
    MakeFile("lib/Torso/credits.csv", "file,author,licence,url\n*,Tom,CC0,\n");
    // Output is the path as the message repeats it from the command line, and Read is the file it
    // really leads to. The two differ where a link is involved: blue.bmp is the library's
    // lib/Head/02 blue.bmp.
    const struct {
        QStringList Arguments;
        QString Output;
        QString Read;
    } rows[] = {
        // A link named as the tile, leading to the composition.
        {{"knight.varnhold", "-o", "tile.bmp"}, "tile.bmp", "knight.varnhold"},
        // --out-dir through a link to the compositions' folder: NAME.bmp is the composition itself.
        {{"knight.varnhold", "hero.bmp", "--out-dir", "linked work"}, "linked work/hero.bmp", "hero.bmp"},
        // A variant of the library, named straight, through a linked folder, or by a link to it.
        {{"knight.varnhold", "-o", "lib/Head/01 red.bmp"}, "lib/Head/01 red.bmp", "lib/Head/01 red.bmp"},
        {{"knight.varnhold", "-o", "linked work/lib/Torso/02 grey.bmp"}, "linked work/lib/Torso/02 grey.bmp",
         "lib/Torso/02 grey.bmp"},
        {{"knight.varnhold", "-o", "blue.bmp"}, "blue.bmp", "lib/Head/02 blue.bmp"},
        // The background.
        {{"knight.varnhold", "-o", "lib/Background.bmp"}, "lib/Background.bmp", "lib/Background.bmp"},
        // A part's palette, its folder named in another case, and a ramp's through a link.
        {{"knight.varnhold", "-o", "lib/Head/palettes/Base.gpl", "--format", "bmp"}, "lib/Head/palettes/Base.gpl",
         "lib/Head/palettes/Base.gpl"},
        {{"knight.varnhold", "-o", "skin.bmp"}, "skin.bmp", "lib/Palettes/Skin/Tan.gpl"},
        // The credits files the credits are written from, the root's and a part's in another case.
        {{"knight.varnhold", "-o", "new.bmp", "--credits", "lib/CREDITS.csv"}, "lib/CREDITS.csv", "lib/CREDITS.csv"},
        {{"knight.varnhold", "-o", "new.bmp", "--credits", "lib/Torso/credits.csv"}, "lib/Torso/credits.csv",
         "lib/Torso/credits.csv"},
    };
    // Keeps the contents of every file before the first run. Asking whether a name is a file looks
    // through links, so links to files are kept by what they lead to, while folders and the link
    // to a folder are left out.
    QMap<QString, QByteArray> before;
    for (const QString& name : WorkListing())
        if (QFileInfo(Work() + name).isFile())
            before.insert(name, Bytes(Work() + name));
    const QStringList listing = WorkListing();
    for (const auto& row : rows) {
        QStringList arguments{"export", "--library", "lib"};
        arguments += row.Arguments;
        const auto result = Run(arguments);
        const std::string label = arguments.join(' ').toStdString();
        ASSERT_TRUE(result.Finished) << label;
        // One bad output refuses the whole command. In the row with hero.bmp the knight's tile
        // would harm nothing, yet it must not appear either.
        EXPECT_EQ(result.ExitCode, 2) << label << "\n" << result.Describe();
        // Compositions are named in the message as they were typed, files of the library by their
        // full path.
        const QString read = row.Read.startsWith("lib/") ? Work() + row.Read : row.Read;
        // What is not written is named: the credits file is not a tile.
        const QString written = row.Arguments.contains("--credits") ? "The credits file" : "The tile";
        // The kind of file is worked out from its path, and the order of the questions matters.
        // The background, the palettes and the credits files lie under lib/ too, so they have to
        // be recognised before everything else there is called a variant: lib/Torso/credits.csv
        // ends in .csv and is a credits file.
        EXPECT_EQ(result.Err, "varnhold export: " + written + " is not written to " + row.Output + ": that file is the "
                                  + (row.Read.contains("Background") ? "background "
                                     : row.Read.endsWith(".gpl")     ? "palette "
                                     : row.Read.endsWith(".csv")     ? "credits file "
                                     : row.Read.startsWith("lib/")   ? "variant "
                                                                     : "composition ")
                                  + read + "\n")
            << label;
        EXPECT_EQ(WorkListing(), listing) << label;
        // The listing notices files added or removed, but not one that was overwritten under its
        // own name; comparing the contents does.
        for (auto file = before.cbegin(); file != before.cend(); ++file)
            EXPECT_EQ(Bytes(Work() + file.key()), file.value()) << label << ": " << file.key().toStdString();
        // Neither check above would notice the link being replaced by a plain copy of what it led
        // to: the name and the bytes would be the same.
        EXPECT_TRUE(QFileInfo(Work() + QStringLiteral("tile.bmp")).isSymLink()) << label;
    }
}

// A link named as the output that leads to nothing the export reads (an older tile elsewhere)
// is replaced by the new tile; what it led to is left as it was.
TEST_F(ExportRun, ALinkNamedAsTheTileIsReplacedNotWrittenThrough)
{
    // The old contents are plain text, so any write that went through the link would show at once.
    MakeFile("elsewhere/old tile.bmp", "the old tile");
    ASSERT_TRUE(QFile::link(Work() + QStringLiteral("elsewhere/old tile.bmp"), Work() + QStringLiteral("tile.bmp")));
    const auto result = Run({"export", "--library", "lib", "knight.varnhold", "-o", "tile.bmp"});
    ASSERT_TRUE(result.Finished);
    EXPECT_EQ(result.ExitCode, 0) << result.Describe();
    const QFileInfo tile(Work() + QStringLiteral("tile.bmp"));
    // Looks at the entry itself and not at what it leads to. The new tile has to be a file in its
    // own right, in the link's place.
    EXPECT_FALSE(tile.isSymLink());
    EXPECT_EQ(testing::TileDifference(QImage(tile.filePath()), {}, testing::KnightPixel), "");
    EXPECT_EQ(Bytes(Work() + QStringLiteral("elsewhere/old tile.bmp")), QByteArray("the old tile"));
    // Leaves only names containing tile, so a temporary file named after the tile would show up
    // beside it. The system flag makes the listing include links that lead nowhere as well.
    EXPECT_EQ(QDir(Work()).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(QStringLiteral("tile")),
              QStringList{"tile.bmp"});
}

// A variant named by a composition may hold anything, a terminal's escape sequences included:
// they reach standard error as text to read, never as commands.
TEST_F(ExportRun, NamesFromACompositionReachTheTerminalEscapedAndCut)
{
    MakeFile("rogue.varnhold",
             testing::CompositionJson("\"Head\": {\"variant\": \"\\u001b]0;owned\\u0007\\u001b[2J"
                                      + QByteArray(5000, 'x') + ".bmp\", \"offset\": [0, 0]}"));
    const auto result = Run({"export", "--library", "lib", "rogue.varnhold", "-o", "rogue.bmp"});
    ASSERT_TRUE(result.Finished);
    EXPECT_EQ(result.ExitCode, 1) << result.Describe();
    // Every character is looked at, and only the newline is allowed below 0x20. The escape
    // character, 0x1B, and the bell, 0x07, would both stop the test here.
    for (const QChar c : result.Err)
        ASSERT_TRUE(c == QLatin1Char('\n') || c.unicode() >= 0x20) << "control " << int(c.unicode()) << " in "
                                                                    << result.Describe();
    EXPECT_TRUE(result.Err.startsWith("varnhold export: rogue.varnhold picks what the library " + Work()
                                      + "lib/ does not hold: \"Head/\\x1B]0;owned\\x07\\x1B[2Jxxx"))
        << result.Describe();
    // The end of the name has to survive as well as its beginning, so the cut falls in the middle
    // and the file's type can still be read.
    EXPECT_TRUE(result.Err.endsWith("xxx.bmp\"\n")) << result.Describe();
    // The name alone is over 5000 characters, so this holds only if it was cut. The limit also
    // covers the path of the temporary folder, which is part of the message.
    EXPECT_LT(result.Err.size(), 300) << result.Describe();
    EXPECT_EQ(result.Err.count(QLatin1Char('\n')), 1);
}

} // namespace
} // namespace varnhold
