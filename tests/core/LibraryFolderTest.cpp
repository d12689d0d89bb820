/*
 * Checks which library folder a start uses and what it creates on disk. The main test builds a
 * small tree in a temporary root from a table row, runs PrepareLibraryFolder on it, and compares
 * the chosen folder, its source and the user's library afterwards with the row. Further tests
 * cover arguments that are refused, the path rules by themselves, and the making of a user
 * library. Entries ending in '/' mean folders both when trees are made and when they are listed,
 * so the two can be compared directly.
 */
#include "catalogue/Catalogue.h"
#include "platform/core/Error.h"
#include "strips/LibraryFolder.h"
#include "support/Fixtures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace varnhold {
namespace {

using testing::TempFolder;
using testing::WriteBytes;

// Every entry under folder as a path relative to it, folders ending in '/', sorted.
QStringList Listing(const QString& folder)
{
    // Hidden entries are included so that a leftover folder whose name starts with a dot would
    // show up. A folder that does not exist gives an empty list.
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString relative = QDir(folder).relativeFilePath(it.filePath());
        entries << (it.fileInfo().isDir() ? relative + QLatin1Char('/') : relative);
    }
    // QDirIterator promises no order, so lists can be compared only once sorted.
    entries.sort();
    return entries;
}

QStringList ElevenPartFolders()
{
    // Built in the form Listing returns, trailing '/' included and sorted, so that the two compare
    // equal.
    QStringList folders;
    for (Part part : AllParts)
        folders << PartName(part) + QLatin1Char('/');
    folders.sort();
    return folders;
}

// Makes each entry under folder: a name ending in '/' as a folder, any other as a small file
// whose bytes are its own name.
void Make(const QString& folder, const std::vector<const char*>& entries)
{
    // The folder itself is made even when entries is empty. An entry "./" adds nothing to it,
    // which lets a table row ask for a folder that exists but is empty.
    QDir().mkpath(folder);
    for (const char* entry : entries) {
        const QString path = folder + QLatin1String(entry);
        if (path.endsWith(QLatin1Char('/'))) {
            QDir().mkpath(path);
        } else {
            // Opening a file for writing does not make its parent folders, so they come first;
            // "Head/01 helm.bmp" therefore works without a "Head/" entry before it.
            QDir().mkpath(QFileInfo(path).absolutePath());
            WriteBytes(path, entry);
        }
    }
}

// What the user's library holds after start-up.
enum class UserLibrary {
    Absent,          // never made
    EmptyParts,      // made: the eleven part folders, nothing in them
    PartsAndSample,  // made: the sample library with the part folders it lacked
    AsItWas,         // was there before, left exactly as it was
};

// One loose file and two of the eleven part folders. The other nine have to be added when the
// library is made, which tells a plain copy from a completed library.
const std::vector<const char*> SampleEntries = {"Background.bmp", "Head/", "Head/01 helm.bmp", "Legs/",
                                                "Legs/01 boots.bmp", "Legs/02 bare.bmp"};

// One start-up: the argument and what lies on disk beforehand, then the choice and the state of
// the user's library expected afterwards.
struct LibraryCase {
    const char* Name;
    // The folder named on the command line, relative to the test's root; empty for none.
    const char* Argument;
    // What lies in the program folder (root/prefix/bin/).
    std::vector<const char*> ProgramEntries;
    // When true, SampleEntries are put in root/prefix/share/varnhold/library/, beside the
    // program's bin folder.
    bool SampleInstalled;
    // What the user's library (root/data/varnhold/library/) holds before start-up; nothing
    // means it does not exist.
    std::vector<const char*> UserEntries;
    // Relative to the root, ending in '/'.
    const char* ExpectedFolder;
    LibrarySource ExpectedSource;
    UserLibrary ExpectedUserLibrary;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LibraryCase. It makes failures show the row's name instead of a dump of its bytes.
void PrintTo(const LibraryCase& row, std::ostream* out) { *out << row.Name; }

class LibraryFolderChoice : public ::testing::TestWithParam<LibraryCase> {};

TEST_P(LibraryFolderChoice, PicksTheFolderAndMakesOnlyTheUsersLibrary)
{
    // The tree is built first and the user's library listed before the call, since AsItWas can be
    // judged only against that earlier listing. The choice is checked first afterwards, then the
    // disk.
    const LibraryCase& row = GetParam();
    TempFolder root;
    const QString programFolder = root.Path() + QStringLiteral("prefix/bin/");
    const QString userData = root.Path() + QStringLiteral("data");
    const QString userLibrary = userData + QStringLiteral("/varnhold/library/");
    Make(programFolder, row.ProgramEntries);
    // Made for every row, including those that do not name it, so its mere presence must not sway
    // the choice.
    Make(root.Path() + QStringLiteral("elsewhere/"), {"Torso/"});
    if (row.SampleInstalled)
        Make(root.Path() + QStringLiteral("prefix/share/varnhold/library/"), SampleEntries);
    // The guard matters because Make would create the folder even for an empty list, and then no
    // row could start without a user library.
    if (!row.UserEntries.empty())
        Make(userLibrary, row.UserEntries);
    const QStringList userBefore = Listing(userLibrary);

    // A relative argument is read from the working folder, as a shell user means it.
    const QString workingFolder = QDir::currentPath();
    // The working folder belongs to the whole process. It is put back both after a normal return
    // and in the handler before FAIL, so a failing row does not leave later tests running in a
    // temporary folder.
    ASSERT_TRUE(QDir::setCurrent(root.Path()));
    LibraryChoice choice;
    try {
        choice = PrepareLibraryFolder(QLatin1String(row.Argument), programFolder, userData);
    } catch (const Error& error) {
        QDir::setCurrent(workingFolder);
        FAIL() << error.Message().toStdString();
    }
    QDir::setCurrent(workingFolder);

    // The expected path is absolute and clean even if the argument was not:
    // "./prefix/../elsewhere/." must come back as the root followed by "elsewhere/".
    EXPECT_EQ(choice.Folder, root.Path() + QLatin1String(row.ExpectedFolder));
    EXPECT_EQ(choice.Source, row.ExpectedSource);
    const QStringList userAfter = Listing(userLibrary);
    switch (row.ExpectedUserLibrary) {
    case UserLibrary::Absent:
        EXPECT_FALSE(QFileInfo::exists(userLibrary));
        break;
    case UserLibrary::EmptyParts:
        EXPECT_EQ(userAfter, ElevenPartFolders());
        break;
    case UserLibrary::PartsAndSample: {
        // The expected result is the union of both lists. "Head/" and "Legs/" stand in each and
        // are taken once, so eleven folders and the sample's four files make fifteen entries.
        QStringList expected = ElevenPartFolders();
        for (const char* entry : SampleEntries)
            if (!expected.contains(QLatin1String(entry)))
                expected << QLatin1String(entry);
        expected.sort();
        EXPECT_EQ(userAfter, expected);
        // The names alone would also match empty files. Make wrote each file's own name into it,
        // so the contents can be checked without keeping the sample's bytes.
        QFile copied(userLibrary + QStringLiteral("Legs/02 bare.bmp"));
        ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
        EXPECT_EQ(copied.readAll(), QByteArray("Legs/02 bare.bmp"));
        break;
    }
    case UserLibrary::AsItWas:
        // This compares names, not contents: nothing may be added or removed, not even a missing
        // part folder.
        EXPECT_EQ(userAfter, userBefore);
        break;
    }
    // Nothing is left of the folder the library was assembled in.
    EXPECT_EQ(QDir(userData + QStringLiteral("/varnhold")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QFileInfo::exists(userLibrary) ? QStringList{QStringLiteral("library")} : QStringList{});
}

// In the user library column, {} means the folder is absent while {"./"} means it exists with
// nothing in it; the first gets filled, the second is left alone. The row names become part of the
// test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, LibraryFolderChoice,
    ::testing::Values(
        LibraryCase{"ProgramFolderWithAllParts", "", {"Head/", "Torso/", "Legs/", "Background.bmp"}, true, {},
                    "prefix/bin/", LibrarySource::ProgramFolder, UserLibrary::Absent},
        LibraryCase{"ProgramFolderWithOnePartIsEnough", "", {"Item right/"}, true, {},
                    "prefix/bin/", LibrarySource::ProgramFolder, UserLibrary::Absent},
        LibraryCase{"FilesNamedLikePartsAreNoParts", "", {"Head", "Torso.bmp", "varnhold"}, false, {},
                    "data/varnhold/library/", LibrarySource::UserFolder, UserLibrary::EmptyParts},
        LibraryCase{"FolderOfAnotherCaseIsNoPart", "", {"head/", "LEGS/"}, false, {},
                    "data/varnhold/library/", LibrarySource::UserFolder, UserLibrary::EmptyParts},
        LibraryCase{"FirstStartCopiesTheInstalledSample", "", {"varnhold"}, true, {},
                    "data/varnhold/library/", LibrarySource::UserFolder, UserLibrary::PartsAndSample},
        LibraryCase{"LaterStartLeavesTheArtistsLibraryAlone", "", {"varnhold"}, true,
                    {"Head/", "Head/mine.bmp", "notes.txt"},
                    "data/varnhold/library/", LibrarySource::UserFolder, UserLibrary::AsItWas},
        LibraryCase{"EvenAnEmptyUserLibraryIsNotRefilled", "", {}, true, {"./"},
                    "data/varnhold/library/", LibrarySource::UserFolder, UserLibrary::AsItWas},
        LibraryCase{"ArgumentBeatsPartsBesideTheProgram", "elsewhere", {"Head/"}, true, {},
                    "elsewhere/", LibrarySource::CommandLine, UserLibrary::Absent},
        LibraryCase{"ArgumentBeatsTheUsersLibrary", "elsewhere/", {}, true, {"Head/"},
                    "elsewhere/", LibrarySource::CommandLine, UserLibrary::AsItWas},
        LibraryCase{"ArgumentIsCleaned", "./prefix/../elsewhere/.", {}, true, {},
                    "elsewhere/", LibrarySource::CommandLine, UserLibrary::Absent}),
    [](const ::testing::TestParamInfo<LibraryCase>& info) { return std::string(info.param.Name); });

// An argument that must be refused, with the message the user is to see.
struct RefusedArgument {
    const char* Name;
    const char* Argument; // relative to the test's root
    const char* Message;  // %1 is the argument's absolute path
};

class LibraryFolderRefused : public ::testing::TestWithParam<RefusedArgument> {};

TEST_P(LibraryFolderRefused, NamesThePathAndCreatesNothing)
{
    const RefusedArgument& row = GetParam();
    TempFolder root;
    // A file to stumble over and an empty program folder. Neither "data" nor a sample exists, so
    // anything created by a refused start stands out in the final listing.
    Make(root.Path(), {"a file", "prefix/bin/"});
    const QString argument = root.Path() + QLatin1String(row.Argument);
    try {
        PrepareLibraryFolder(argument, root.Path() + QStringLiteral("prefix/bin/"), root.Path() + QStringLiteral("data"));
        // FAIL returns from the test and throws no Error, so an accepted argument is not mistaken
        // for a refusal by the handler below.
        FAIL() << "accepted " << row.Argument;
    } catch (const Error& error) {
        EXPECT_EQ(error.Message(), QLatin1String(row.Message).arg(argument));
        EXPECT_EQ(error.Path(), argument);
    }
    // The list is the one made at the start. In particular "data/" is absent: a bad argument must
    // not fall through to making the user's library.
    EXPECT_EQ(Listing(root.Path()), (QStringList{"a file", "prefix/", "prefix/bin/"}));
}

// A path that leads through a file counts as missing; "is not a folder" is kept for a path that
// itself names a file.
INSTANTIATE_TEST_SUITE_P(
    Cases, LibraryFolderRefused,
    ::testing::Values(RefusedArgument{"Missing", "no such folder", "The library folder %1 does not exist"},
                      RefusedArgument{"MissingBelowAFile", "a file/library", "The library folder %1 does not exist"},
                      RefusedArgument{"AFile", "a file", "The library folder %1 is not a folder"}),
    [](const ::testing::TestParamInfo<RefusedArgument>& info) { return std::string(info.param.Name); });

TEST(LibraryFolder, ChoiceAlwaysEndsInOneSeparator)
{
    // Whether the program folder holds parts is passed in as a flag, so made-up paths will do. The
    // rows show the order: a given argument wins, then a program folder with parts, then the
    // user's data folder. A separator is added where it lacks and doubled ones are cut, while "/"
    // must stay as it is and not become "//".
    const struct {
        QString Argument, ProgramFolder;
        bool HasParts;
        QString UserData, Expected;
    } rows[] = {
        {"/lib", "/opt/v/", false, "/home/a/.local/share", "/lib/"},
        {"/lib//", "/opt/v/", true, "/home/a/.local/share", "/lib/"},
        {"/", "/opt/v/", true, "/home/a/.local/share", "/"},
        {"", "/opt/v", true, "/home/a/.local/share", "/opt/v/"},
        {"", "/", true, "/home/a/.local/share", "/"},
        {"", "/opt/v/", false, "/home/a/.local/share", "/home/a/.local/share/varnhold/library/"},
        {"", "/opt/v/", false, "/home/a/.local/share/", "/home/a/.local/share/varnhold/library/"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ChooseLibraryFolder(row.Argument, row.ProgramFolder, row.HasParts, row.UserData).Folder, row.Expected)
            << row.Argument.toStdString() << " | " << row.ProgramFolder.toStdString();
}

TEST(LibraryFolder, SampleLibraryIsFoundBesideTheBinFolder)
{
    // The last folder is exchanged for "share", with or without a separator at the end: /usr/bin
    // leads to /usr/share.
    EXPECT_EQ(InstalledSampleLibrary("/usr/bin"), "/usr/share/varnhold/library/");
    EXPECT_EQ(InstalledSampleLibrary("/opt/varnhold/bin/"), "/opt/varnhold/share/varnhold/library/");
}

TEST(LibraryFolder, CopiedSampleFilesAreTheArtistsToChange)
{
    TempFolder root;
    Make(root.Path() + QStringLiteral("sample/"), {"Head/", "Head/01 helm.bmp"});
    // Mode 0444 makes the sample read-only even for its owner. A copy that kept these permissions
    // would leave the artist unable to save over it. encodeName turns the path into the bytes the
    // system call expects.
    ASSERT_EQ(chmod(QFile::encodeName(root.Path() + QStringLiteral("sample/Head/01 helm.bmp")).constData(), 0444), 0);
    ASSERT_TRUE(CreateUserLibrary(root.Path() + QStringLiteral("library"), root.Path() + QStringLiteral("sample/")));
    EXPECT_TRUE(QFile::permissions(root.Path() + QStringLiteral("library/Head/01 helm.bmp")) & QFileDevice::WriteOwner);
}

TEST(LibraryFolder, LibraryThatCannotBeMadeNamesTheFolderAndLeavesNothing)
{
    TempFolder root;
    Make(root.Path(), {"data"});
    // "data" is a file, so no folder can be made below it, whoever runs the test.
    try {
        // The empty second argument means there is no sample to copy. The error names
        // "data/varnhold", the parent of the library folder, because that is the folder whose
        // making fails.
        CreateUserLibrary(root.Path() + QStringLiteral("data/varnhold/library"), {});
        FAIL() << "made a library below a file";
    } catch (const Error& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Cannot create folder %1").arg(root.Path() + "data/varnhold"));
    }
    EXPECT_EQ(Listing(root.Path()), QStringList{"data"});
}

TEST(LibraryFolder, ExportStartsInTheLibraryOnlyWhenItIsWritable)
{
    // Whether the library can be written to is passed in as a flag, so neither path has to exist.
    // The fallback folder comes without a separator and must be returned with one.
    EXPECT_EQ(ExportStartFolder("/home/a/lib/", true, "/home/a/Pictures"), "/home/a/lib/");
    EXPECT_EQ(ExportStartFolder("/usr/share/varnhold/library/", false, "/home/a/Pictures"), "/home/a/Pictures/");
}

} // namespace
} // namespace varnhold
