/*
 * Hands command-line words to the parser and the output planners inside the test process and
 * checks what comes back, without starting the program. Nearly all cases sit in tables whose rows
 * hold the words after the program's name; a helper puts that name in front and the parser turns
 * the list into one record. The plan tests pass that record on to the export or sheet planner, so
 * they exercise parsing and planning together. A command line that cannot be used has to end in a
 * UsageError, and its whole message is compared, so a change of wording there means a change here.
 */
#include "cli/CommandLine.h"
#include "cli/ExportCommand.h"
#include "cli/SheetCommand.h"

#include <QDir>

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace varnhold {

// GoogleTest calls this when two lists of jobs differ, so that a failure shows the composition,
// the output and the format. It stands before the unnamed namespace on purpose: argument-dependent
// lookup does not search an unnamed namespace, so moved in there it would no longer be found.
inline void PrintTo(const ExportJob& job, std::ostream* out)
{
    *out << job.Composition.toStdString() << " -> " << job.Output.toStdString() << " as "
         << Extension(job.Format).toStdString();
}

namespace {

// Builds the list as a program receives it, its own name first: the words export and --help become
// varnhold, export, --help. The words are read as UTF-8, and no words at all still give a list of
// one.
QStringList Arguments(const std::vector<const char*>& words)
{
    QStringList arguments{QStringLiteral("varnhold")};
    for (const char* word : words)
        arguments << QString::fromUtf8(word);
    return arguments;
}

// Words leaves out the program's name, which Arguments adds. Library is the folder exactly as
// typed, before anything is done to turn it into a full path.
struct WindowCase {
    std::vector<const char*> Words;
    CommandKind Kind;
    const char* Library;
};

TEST(CommandLine, WindowFormsAndTheirLibrary)
{
    // The same folder is given alone, after --library, after an equals sign and after -l, and has
    // to come out the same. A double dash ends the options, so a name that begins with a dash can
    // still be a library. With ./export the path in front keeps the word from being the command.
    // Help wins over what else is on the line: export -h a.varnhold names no output, yet is not
    // refused.
    const WindowCase rows[] = {
        {{}, CommandKind::OpenWindow, ""},
        {{"lib"}, CommandKind::OpenWindow, "lib"},
        {{"--library", "lib"}, CommandKind::OpenWindow, "lib"},
        {{"--library=my lib"}, CommandKind::OpenWindow, "my lib"},
        {{"-l", "lib"}, CommandKind::OpenWindow, "lib"},
        {{"--", "-odd name"}, CommandKind::OpenWindow, "-odd name"},
        {{"./export"}, CommandKind::OpenWindow, "./export"},
        {{"--help"}, CommandKind::ShowHelp, ""},
        {{"-h"}, CommandKind::ShowHelp, ""},
        {{"lib", "--help"}, CommandKind::ShowHelp, ""},
        {{"--version"}, CommandKind::ShowVersion, ""},
        {{"-v"}, CommandKind::ShowVersion, ""},
        {{"export", "--help"}, CommandKind::ShowHelp, ""},
        {{"export", "-h", "a.varnhold"}, CommandKind::ShowHelp, ""},
    };
    for (const WindowCase& row : rows) {
        const QStringList arguments = Arguments(row.Words);
        const CommandLine command = ParseCommandLine(arguments);
        EXPECT_EQ(command.Kind, row.Kind) << arguments.join(' ').toStdString();
        // Compared as std::string, which GoogleTest prints as plain text when a row fails.
        EXPECT_EQ(command.Library.toStdString(), row.Library) << arguments.join(' ').toStdString();
    }
}

// A file ending in .varnhold opens in the window; anything else given alone is the library.
TEST(CommandLine, TheWindowOpensACompositionNamedBesideTheLibrary)
{
    // The extension counts in any letter case, so Knight.VARNHOLD is a composition, and its path
    // is kept as typed. Where the file stands makes no difference: before --library lib it is
    // still the composition, and lib still the library.
    const struct {
        std::vector<const char*> Words;
        const char* Library;
        QStringList Compositions;
    } rows[] = {
        {{"knight.varnhold"}, "", {"knight.varnhold"}},
        {{"/home/ann/Knight.VARNHOLD"}, "", {"/home/ann/Knight.VARNHOLD"}},
        {{"lib", "knight.varnhold"}, "lib", {"knight.varnhold"}},
        {{"knight.varnhold", "--library", "lib"}, "lib", {"knight.varnhold"}},
        {{"lib"}, "lib", {}},
    };
    for (const auto& row : rows) {
        const QStringList arguments = Arguments(row.Words);
        const CommandLine command = ParseCommandLine(arguments);
        EXPECT_EQ(command.Kind, CommandKind::OpenWindow) << arguments.join(' ').toStdString();
        EXPECT_EQ(command.Library.toStdString(), row.Library) << arguments.join(' ').toStdString();
        EXPECT_EQ(command.Compositions, row.Compositions) << arguments.join(' ').toStdString();
    }
    // The failure is recorded inside the try block, on the line reached only if nothing was
    // thrown. An exception of another type is not caught here and fails the test through
    // GoogleTest itself.
    try {
        ParseCommandLine(Arguments({"a.varnhold", "b.varnhold"}));
        ADD_FAILURE() << "two compositions accepted";
    } catch (const UsageError& error) {
        EXPECT_EQ(error.Message(), "one composition at most, but 2 were given");
    }
}

// A bare word that is no command and names nothing on disk is a mistyped command.
TEST(CommandLine, AnUnknownCommandIsNamedAndTheCommandsListed)
{
    // Filling in the placeholder with arg returns a new string and leaves this one as it is, so
    // one template serves all the refused rows.
    const QString refusal = QStringLiteral("unknown command \"%1\", and no library folder of that name is here; the "
                                           "commands are export, sheet and cast");
    // Exists is the answer given when the check asks whether a name is on disk, which lets a row
    // have a library folder without making one. Commands are matched by letter case: Export with a
    // capital is refused like any other unknown word.
    const struct {
        std::vector<const char*> Words;
        bool Exists;
        QString Message; // empty: not refused
    } rows[] = {
        {{"exprt", "knight.varnhold", "-o", "tile.bmp"}, false, refusal.arg("exprt")},
        {{"sheets"}, false, refusal.arg("sheets")},
        {{"Export", "knight.varnhold"}, false, refusal.arg("Export")},
        // A library folder of that name is there: the word names it.
        {{"library"}, true, {}},
        {{"export", "knight.varnhold", "-o", "tile.bmp"}, false, {}},
        // Paths, files and options are never taken for commands.
        {{"./exprt"}, false, {}},
        {{"my library"}, false, {}},
        {{"knight.varnhold"}, false, {}},
        {{"--library", "lib"}, false, {}},
        {{}, false, {}},
    };
    for (const auto& row : rows) {
        const QStringList arguments = Arguments(row.Words);
        const std::string label = arguments.join(' ').toStdString();
        // Gives the row's answer for whatever name is asked about. It holds the row by reference,
        // which is enough because it is used only within this round of the loop.
        const auto exists = [&](const QString&) { return row.Exists; };
        try {
            RefuseUnknownCommand(arguments, exists);
            // Both mistakes are caught: a row that should be refused but is not fails here, and a
            // row that should pass but throws fails in the handler, where its message is compared
            // with an empty one.
            EXPECT_TRUE(row.Message.isEmpty()) << label << ": not refused";
        } catch (const UsageError& error) {
            EXPECT_EQ(error.Message(), row.Message) << label;
        }
    }
}

// Shared by two tables. For the parser's refusals Words begins with the command, if there is one;
// for the export plan's refusals the loop puts export in front.
struct RefusedCase {
    std::vector<const char*> Words;
    const char* Message;
};

TEST(CommandLine, RefusedWithTheReason)
{
    // In the rows with control characters the message shows the character twice: escaped in the
    // name with two small hexadecimal digits, and as a code point with four capital ones, so a
    // newline is \x0a and U+000A. When adding a name, mind that a C++ hexadecimal escape runs on
    // over every hexadecimal digit after it: \x01 followed by r ends where it should, but followed
    // by d it would swallow the d.
    const RefusedCase rows[] = {
        {{"--bogus"}, "Unknown option 'bogus'."},
        {{"--library"}, "Missing value after '--library'."},
        {{"a", "b"}, "one library folder at most, but 2 were given"},
        {{"--library", "a", "b"}, "the library folder is given twice: by --library and alone"},
        {{"--library", "a", "--library", "b"}, "--library is given more than once"},
        {{"export"}, "no composition file given"},
        {{"export", "a.varnhold"}, "give -o FILE for one composition or --out-dir DIR for any number"},
        {{"export", "a.varnhold", "-o", "a.bmp", "--out-dir", "out"}, "give -o FILE or --out-dir DIR, not both"},
        {{"export", "a.varnhold", "b.varnhold", "-o", "a.bmp"},
         "-o names one file, but 2 compositions were given; use --out-dir"},
        {{"export", "a.varnhold", "-o", ""}, "-o needs a file name"},
        {{"export", "a.varnhold", "--out-dir", ""}, "--out-dir needs a folder"},
        {{"export", "a.varnhold", "--out-dir", "out", "--library", ""}, "--library needs a folder"},
        {{"export", "a.varnhold", "--out-dir", "out", "--format", "gif"}, "--format must be bmp or png, not \"gif\""},
        {{"export", "a.varnhold", "--version", "--out-dir", "out"}, "Unknown option 'version'."},
        // A name the files written beside it could not carry.
        {{"export", "a.varnhold", "-o", "he\x01ro.png", "--meta", "tiled"},
         "-o \"he\\x01ro.png\" holds the control character U+0001, which the files written beside it could not name: "
         "choose a name without it"},
        {{"export", "a.varnhold", "--out-dir", "out\nput"},
         "--out-dir \"out\\x0aput\" holds the control character U+000A, which the files written beside it could not "
         "name: choose a name without it"},
        {{"export", "a.varnhold", "--out-dir", "out", "--credits", "c\x7f.csv"},
         "--credits \"c\\x7f.csv\" holds the control character U+007F, which the files written beside it could not "
         "name: choose a name without it"},
        {{"sheet", "a.varnhold", "-o", "ca\tst.png"},
         "-o \"ca\\x09st.png\" holds the control character U+0009, which the files written beside it could not name: "
         "choose a name without it"},
        {{"cast", "3", "--out-dir", "ca\rst"},
         "--out-dir \"ca\\x0dst\" holds the control character U+000D, which the files written beside it could not "
         "name: choose a name without it"},
    };
    for (const RefusedCase& row : rows) {
        const QStringList arguments = Arguments(row.Words);
        try {
            // Only the parser runs here, so each of these refusals has to come before any output
            // name is worked out. Those that depend on the names of the tiles are in the export
            // plan's table.
            ParseCommandLine(arguments);
            ADD_FAILURE() << "accepted: " << arguments.join(' ').toStdString();
        } catch (const UsageError& error) {
            EXPECT_EQ(error.Message().toStdString(), row.Message) << arguments.join(' ').toStdString();
        }
    }
}

TEST(CommandLine, ExportReadsEveryCompositionInOrder)
{
    // Files and options are mixed on purpose: b.varnhold stands before --out-dir and a.varnhold
    // after its value. Both have to be collected, in the order typed and not sorted, and PNG in
    // capitals has to be understood as a format.
    const CommandLine command = ParseCommandLine(
        Arguments({"export", "--library", "lib", "b.varnhold", "--out-dir", "out", "a.varnhold", "--format", "PNG"}));
    EXPECT_EQ(command.Kind, CommandKind::Export);
    EXPECT_EQ(command.Library, "lib");
    EXPECT_EQ(command.Compositions, (QStringList{"b.varnhold", "a.varnhold"}));
    EXPECT_EQ(command.OutputFolder, "out");
    EXPECT_TRUE(command.OutputFile.isEmpty());
    EXPECT_EQ(command.Format, TileFormat::Png);
}

// Jobs are compared as a list, so their number and order count as well as their contents: one job
// for each composition, in the order of the command line.
struct PlanCase {
    std::vector<const char*> Words; // after "varnhold export"
    std::vector<ExportJob> Jobs;
};

TEST(ExportPlan, OutputNamesAndFormats)
{
    // Only a name's last extension is dropped for --out-dir: hero.v2.varnhold becomes hero.v2.png,
    // while knight, which has none, becomes knight.png. A dot in a folder's name is no extension,
    // so out/x.y/tile still gets .bmp added. A slash at the end of the folder is not doubled. An
    // unfamiliar extension such as .dat stays in the name once --format has settled the type.
    const PlanCase rows[] = {
        // -o: the extension decides; without one the format's is added, as the window's dialog does.
        {{"a.varnhold", "-o", "tile.bmp"}, {{"a.varnhold", "tile.bmp", TileFormat::Bmp}}},
        {{"a.varnhold", "-o", "tile.png"}, {{"a.varnhold", "tile.png", TileFormat::Png}}},
        {{"a.varnhold", "-o", "Tile.PNG"}, {{"a.varnhold", "Tile.PNG", TileFormat::Png}}},
        {{"a.varnhold", "-o", "tile"}, {{"a.varnhold", "tile.bmp", TileFormat::Bmp}}},
        {{"a.varnhold", "-o", "tile", "--format", "png"}, {{"a.varnhold", "tile.png", TileFormat::Png}}},
        {{"a.varnhold", "-o", "tile.png", "--format", "png"}, {{"a.varnhold", "tile.png", TileFormat::Png}}},
        {{"a.varnhold", "-o", "tile.dat", "--format", "png"}, {{"a.varnhold", "tile.dat", TileFormat::Png}}},
        {{"a.varnhold", "-o", "tile.gif", "--format", "bmp"}, {{"a.varnhold", "tile.gif", TileFormat::Bmp}}},
        {{"a.varnhold", "-o", "Tile.Bmp", "--format", "BMP"}, {{"a.varnhold", "Tile.Bmp", TileFormat::Bmp}}},
        {{"a.varnhold", "-o", "out/x.y/tile"}, {{"a.varnhold", "out/x.y/tile.bmp", TileFormat::Bmp}}},
        // --out-dir: NAME.bmp, or NAME.png with --format png, in the order given.
        {{"b.varnhold", "dir/a.varnhold", "--out-dir", "out"},
         {{"b.varnhold", "out/b.bmp", TileFormat::Bmp}, {"dir/a.varnhold", "out/a.bmp", TileFormat::Bmp}}},
        {{"hero.v2.varnhold", "knight", "--out-dir", "out/", "--format", "png"},
         {{"hero.v2.varnhold", "out/hero.v2.png", TileFormat::Png}, {"knight", "out/knight.png", TileFormat::Png}}},
    };
    for (const PlanCase& row : rows) {
        // The command goes in first, and Arguments then adds the program's name, so a row holding
        // a.varnhold -o tile.bmp is parsed as varnhold export a.varnhold -o tile.bmp.
        std::vector<const char*> words{"export"};
        words.insert(words.end(), row.Words.begin(), row.Words.end());
        const QStringList arguments = Arguments(words);
        EXPECT_EQ(PlanExport(ParseCommandLine(arguments)), row.Jobs) << arguments.join(' ').toStdString();
    }
}

TEST(ExportPlan, RefusesToLoseATileOrAComposition)
{
    // Clashes are judged by where the tiles would go, not by how the compositions are written:
    // a.varnhold and out/../a.varnhold both make out/a.bmp. With a.bmp as the composition and the
    // current folder as the output folder, the tile's name is that of its own source.
    const RefusedCase rows[] = {
        {{"a.varnhold", "-o", "tile.png", "--format", "bmp"}, "-o tile.png names a png file, but --format says bmp"},
        {{"a.varnhold", "-o", "tile.BMP", "--format", "png"}, "-o tile.BMP names a bmp file, but --format says png"},
        // Any other extension is a type the tile would not be: only --format can ask for it.
        {{"a.varnhold", "-o", "tile.dat"},
         "-o tile.dat ends in .dat, which is neither .bmp nor .png; give --format bmp or png to write it all the same"},
        {{"a.varnhold", "-o", "x.jpg"},
         "-o x.jpg ends in .jpg, which is neither .bmp nor .png; give --format bmp or png to write it all the same"},
        {{"a.varnhold", "-o", "out/hero.v2"},
         "-o out/hero.v2 ends in .v2, which is neither .bmp nor .png; give --format bmp or png to write it all the same"},
        {{"one/a.varnhold", "two/a.varnhold", "--out-dir", "out"},
         "one/a.varnhold and two/a.varnhold would both be written to out/a.bmp"},
        {{"a.varnhold", "a.varnhold", "--out-dir", "out"},
         "a.varnhold and a.varnhold would both be written to out/a.bmp"},
        {{"a.varnhold", "out/../a.varnhold", "--out-dir", "out"},
         "a.varnhold and out/../a.varnhold would both be written to out/a.bmp"},
        {{"a.varnhold", "-o", "a.varnhold", "--format", "bmp"},
         "the tile of a.varnhold would be written over the composition a.varnhold"},
        {{"a.bmp", "b.varnhold", "--out-dir", "."}, "the tile of a.bmp would be written over the composition a.bmp"},
    };
    for (const RefusedCase& row : rows) {
        std::vector<const char*> words{"export"};
        words.insert(words.end(), row.Words.begin(), row.Words.end());
        const QStringList arguments = Arguments(words);
        try {
            // Parser and planner run in one expression, so the row passes whichever of them
            // refuses; what tells the cases apart is the message.
            PlanExport(ParseCommandLine(arguments));
            ADD_FAILURE() << "accepted: " << arguments.join(' ').toStdString();
        } catch (const UsageError& error) {
            EXPECT_EQ(error.Message().toStdString(), row.Message) << arguments.join(' ').toStdString();
        }
    }
}

TEST(CommandLine, SheetAndCastReadTheirFilesAndNumbers)
{
    const CommandLine sheet = ParseCommandLine(
        Arguments({"sheet", "b.varnhold", "-o", "out/cast.png", "a.varnhold", "--columns", "3", "--padding", "2", "-l", "lib"}));
    EXPECT_EQ(sheet.Kind, CommandKind::Sheet);
    EXPECT_EQ(sheet.Compositions, (QStringList{"b.varnhold", "a.varnhold"}));
    EXPECT_EQ(sheet.OutputFile, "out/cast.png");
    EXPECT_EQ(sheet.Columns, 3);
    EXPECT_EQ(sheet.Padding, 2);
    EXPECT_EQ(sheet.Library, "lib");
    const CommandLine square = ParseCommandLine(Arguments({"sheet", "a.varnhold", "-o", "cast.png"}));
    // No number of columns is kept apart from any number given, so the code that lays out the
    // sheet can choose one itself. The padding simply starts at 0.
    EXPECT_EQ(square.Columns, std::nullopt);
    EXPECT_EQ(square.Padding, 0);

    // The seed is 2 to the power of 64 less 1, the largest value a quint64 holds. Reading it
    // through a signed 64-bit number would fail or change it.
    const CommandLine cast = ParseCommandLine(
        Arguments({"cast", "1000000", "--out-dir", "crowd", "--seed", "18446744073709551615", "--library", "lib"}));
    EXPECT_EQ(cast.Kind, CommandKind::Cast);
    EXPECT_EQ(cast.CastCount, 1000000);
    EXPECT_EQ(cast.Seed, std::numeric_limits<quint64>::max());
    EXPECT_EQ(cast.OutputFolder, "crowd");
    EXPECT_EQ(cast.Library, "lib");
    EXPECT_EQ(ParseCommandLine(Arguments({"cast", "1", "--out-dir", "crowd"})).Seed, std::nullopt);
    // A seed of 0 is a seed: it must not be mistaken for the missing one checked just above. An
    // empty optional would not compare equal to 0.
    EXPECT_EQ(ParseCommandLine(Arguments({"cast", "1", "--out-dir", "crowd", "--seed", "0"})).Seed, 0u);
    // Neither line has what its command needs, a composition and an output or a count and a
    // folder; help must be recognised before those are asked for.
    for (const char* command : {"sheet", "cast"})
        EXPECT_EQ(ParseCommandLine(Arguments({command, "--help"})).Kind, CommandKind::ShowHelp) << command;
}

// --meta and --keep take names separated by commas, spaces around them allowed; a name given again
// adds nothing, and the first place it was given is its place.
TEST(CommandLine, ListsOfNamesKeepEachNameOnceWhereFirstGiven)
{
    // Split at the commas and trimmed, the value reads tiled, json, tiled; the third adds nothing,
    // which leaves Tiled and then Json. The variable ends in an underscore because export is a C++
    // keyword.
    const CommandLine export_ =
        ParseCommandLine(Arguments({"export", "a.varnhold", "--out-dir", "out", "--meta", " tiled,json , tiled"}));
    EXPECT_EQ(export_.Meta, (std::vector<AnimationMetaFormat>{AnimationMetaFormat::Tiled, AnimationMetaFormat::Json}));
    const CommandLine cast = ParseCommandLine(
        Arguments({"cast", "2", "--out-dir", "crowd", "--from", "hero.varnhold", "--keep", "Legs, Head,Legs"}));
    EXPECT_EQ(cast.Keep, (std::vector<Part>{Part::Legs, Part::Head}));
}

TEST(SheetPlan, TheMetadataAndCreditsLieBesideThePicture)
{
    // The two companions take the picture's name without its last extension: out/my.cast.PNG gives
    // out/my.cast.json and out/my.cast.credits.csv. A picture named without an extension gets
    // .png, and in out.d/cast the dot belongs to the folder and is left alone.
    const struct {
        const char* Output;
        SheetFiles Files;
    } rows[] = {
        {"cast.png", {"cast.png", "cast.json", "cast.credits.csv"}},
        {"cast", {"cast.png", "cast.json", "cast.credits.csv"}},
        {"out/my.cast.PNG", {"out/my.cast.PNG", "out/my.cast.json", "out/my.cast.credits.csv"}},
        {"out.d/cast", {"out.d/cast.png", "out.d/cast.json", "out.d/cast.credits.csv"}},
    };
    for (const auto& row : rows) {
        const SheetFiles files = PlanSheet(ParseCommandLine(Arguments({"sheet", "a.varnhold", "-o", row.Output})));
        // The three names are compared one by one, so a failure says which of them is wrong.
        EXPECT_EQ(files.Picture, row.Files.Picture) << row.Output;
        EXPECT_EQ(files.Metadata, row.Files.Metadata) << row.Output;
        EXPECT_EQ(files.Credits, row.Files.Credits) << row.Output;
    }
}

} // namespace
} // namespace varnhold
