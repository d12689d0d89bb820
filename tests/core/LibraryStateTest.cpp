/*
 * Checks how the state of a library and faults in a composition file are recognised and put into
 * words. The folder tests build small trees in a temporary root and ask which library serves a
 * composition, whether a folder is usable, and what is reported for part folders that are missing
 * or in the wrong letter case. The composition tests decode text held in memory and check that
 * misspelt parts are listed and that broken JSON is placed by line and column. Part names are
 * case-sensitive throughout.
 */
#include "catalogue/Catalogue.h"
#include "compose/CompositionFile.h"
#include "platform/core/Error.h"
#include "strips/LibraryFolder.h"
#include "strips/PartStrips.h"
#include "support/Fixtures.h"

#include <QDir>

#include <gtest/gtest.h>

namespace varnhold {
namespace {

using testing::TempFolder;
using testing::WriteBytes;

// A composition opened from outside is drawn from its own folder when parts lie there, and from
// the library a plain start uses otherwise.
TEST(LibraryForComposition, ItsOwnFolderWhenPartsLieThereElseTheUsualOne)
{
    TempFolder root;
    const QString program = root.MakeFolder("program");
    const QString data = root.MakeFolder("data");
    const QString library = root.MakeFolder("library");
    root.MakeFolder("library/Torso");
    // "Heads" is not a part's name, so this folder counts as having no parts although it has a
    // subfolder.
    const QString loose = root.MakeFolder("loose");
    root.MakeFolder("loose/Heads");

    // The composition file is not created, since the answer depends on the folder its path names.
    // MakeFolder's result ends in '/', so the file name can be appended directly.
    EXPECT_EQ(LocateLibraryForComposition(library + "knight.varnhold", program, data),
              (LibraryChoice{library, LibrarySource::CompositionFolder}));
    // The program folder is still empty at this point, so the search goes on to the user's library
    // below the data folder.
    EXPECT_EQ(LocateLibraryForComposition(loose + "knight.varnhold", program, data),
              (LibraryChoice{data + "varnhold/library/", LibrarySource::UserFolder}));
    // Added only after the check above, because it changes the answer for the same composition: a
    // program folder with parts comes before the user's library.
    root.MakeFolder("program/Legs");
    EXPECT_EQ(LocateLibraryForComposition(loose + "knight.varnhold", program, data),
              (LibraryChoice{program, LibrarySource::ProgramFolder}));
}

TEST(LibraryFolderState, MissingAFileEmptyOrHoldingParts)
{
    TempFolder root;
    WriteBytes(root.File("a file"), "x");
    root.MakeFolder("empty");
    root.MakeFolder("strangers/Heads");
    root.MakeFolder("one part/Cloak front left");
    root.MakeFolder("lower case/head");
    // The folders cover each kind of state. One part folder out of eleven is enough for Usable,
    // while a folder with only strange names is treated like an empty one.
    const struct {
        const char* Folder;
        LibraryFolderState State;
    } rows[] = {
        {"gone", LibraryFolderState::Missing},
        {"a file", LibraryFolderState::NotAFolder},
        {"empty", LibraryFolderState::WithoutPartFolders},
        {"strangers", LibraryFolderState::WithoutPartFolders},
        {"one part", LibraryFolderState::Usable},
        // Never offered part folders beside its own in another case: it is told to rename them.
        {"lower case", LibraryFolderState::Usable},
    };
    for (const auto& row : rows)
        EXPECT_EQ(InspectLibraryFolder(root.File(row.Folder)), row.State) << row.Folder;
}

TEST(LibraryFolderState, MakingThePartFoldersMakesTheElevenAndKeepsWhatWasThere)
{
    TempFolder root;
    const QString library = root.MakeFolder("library");
    // A file of the user's own, which must still be there when the part folders have been made.
    WriteBytes(library + "notes.txt", "mine");
    MakePartFolders(library);
    QStringList expected{"notes.txt"};
    for (Part part : AllParts)
        expected << PartName(part);
    expected.sort();
    // entryList gives bare names without a '/', so the expected names are written without one too.
    QStringList entries = QDir(library).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    entries.sort();
    EXPECT_EQ(entries, expected);
    EXPECT_EQ(InspectLibraryFolder(library), LibraryFolderState::Usable);

    // No folder can be made below a file, and the failure must reach the caller as an Error.
    WriteBytes(root.File("a file"), "x");
    EXPECT_THROW(MakePartFolders(root.File("a file")), Error);
}

TEST(LibraryFolderState, APartFolderInAnotherLetterCaseIsReportedWithThatHint)
{
    TempFolder root;
    root.MakeFolder("head");
    root.MakeFolder("Torso");
    // The result is the name as found on disk. It is empty both when the folder is named
    // correctly, as with Torso, and when nothing similar exists, as with Legs, so an empty result
    // does not mean the part is present.
    EXPECT_EQ(PartFolderInOtherCase(root.Path(), Part::Head), "head");
    EXPECT_EQ(PartFolderInOtherCase(root.Path(), Part::Torso), "");
    EXPECT_EQ(PartFolderInOtherCase(root.Path(), Part::Legs), "");

    PartStrips strips;
    const std::vector<StartupProblem> problems = LoadPartStrips(strips, root.Path());
    // Torso is the one part folder named correctly, so each of the other parts gives a problem;
    // "head" does not count as Head.
    ASSERT_EQ(problems.size(), std::size_t(PartCount - 1));
    const auto head = std::find_if(problems.begin(), problems.end(),
                                   [](const StartupProblem& problem) { return problem.OfPart == Part::Head; });
    // The iterator is followed below, so the test has to stop here if no problem belongs to Head.
    ASSERT_NE(head, problems.end());
    EXPECT_EQ(head->Message,
              "The part folder is missing; the folder \"head\" beside it must be named \"Head\", in that letter case");
    for (const StartupProblem& problem : problems) {
        if (problem.OfPart != Part::Head) {
            EXPECT_EQ(problem.Message, "The part folder is missing") << problem.Path.toStdString();
        }
    }
}

TEST(CompositionFileMistakes, PartsTheCatalogueDoesNotHaveAreReportedNotDropped)
{
    // Two names are wrong in different ways: "Hed" is misspelt, while "head" differs from a real
    // part in letter case alone. Only the second gets a hint, and its variant must not be taken
    // over for Head.
    const QByteArray bytes = R"({"format": "varnhold-composition", "version": 1,
        "parts": {"Hed": {"variant": "a.bmp"}, "Torso": {"variant": "b.bmp"}, "head": {"variant": "c.bmp"}}})";
    QStringList unknown;
    const Composition read = DecodeComposition(bytes, "x.varnhold", &unknown);
    EXPECT_EQ(unknown, (QStringList{"Hed", "head"}));
    EXPECT_EQ(read.Parts[Part::Torso].Variant, "b.bmp");
    EXPECT_TRUE(read.Parts[Part::Head].Variant.isEmpty());
    EXPECT_EQ(DescribeUnknownParts(unknown), "\"Hed\", \"head\" (the part is \"Head\")");

    // A known part with nothing in it is not a mistake, so the list stays empty.
    QStringList none;
    DecodeComposition(R"({"format": "varnhold-composition", "version": 1, "parts": {"Head": {}}})", "x.varnhold", &none);
    EXPECT_TRUE(none.isEmpty());
}

TEST(CompositionFileMistakes, JsonThatDoesNotParseIsPlacedByLineAndColumn)
{
    // In the second text the fault is the brace after the trailing comma, the 40th character;
    // counted in bytes it would be the 41st, as "é" takes two in UTF-8. In the text cut short the
    // fault lies one past the end: the second line has 12 characters, so the column is 13.
    const struct {
        const char* What;
        QByteArray Bytes;
        const char* Where;
    } rows[] = {
        // The comma after "version" is missing: the fault is where "parts" begins.
        {"a missing comma", "{\n    \"format\": \"varnhold-composition\",\n    \"version\": 1\n    \"parts\": {}\n}\n",
         "at line 4, column 5)"},
        // Columns count characters, not the bytes of "é".
        {"after a name with an accent", "{\"parts\": {\"Héad\": {\"variant\": \"a.bmp\",}}}", "at line 1, column 40)"},
        {"cut short", "{\n  \"format\": ", "at line 2, column 13)"},
    };
    for (const auto& row : rows) {
        try {
            DecodeComposition(row.Bytes, "x.varnhold");
            // ADD_FAILURE lets the loop go on, so one accepted text does not keep the other rows
            // from being tried.
            ADD_FAILURE() << row.What << ": accepted";
        } catch (const Error& error) {
            EXPECT_TRUE(error.Message().startsWith("x.varnhold is not a composition Varnhold can open: not valid JSON ("))
                << row.What << ": " << error.Message().toStdString();
            EXPECT_TRUE(error.Message().endsWith(QLatin1String(row.Where))) << row.What << ": " << error.Message().toStdString();
            // A byte offset is of no use to someone with the file open in an editor, so the
            // message must give the line and column alone.
            EXPECT_FALSE(error.Message().contains("byte")) << row.What;
        }
    }
}

} // namespace
} // namespace varnhold
