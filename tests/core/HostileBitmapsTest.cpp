/*
 * Checks how pictures are read, first file by file through the decoder and then through a whole
 * library folder loaded as at start-up. The corpus gives each file either the picture it must
 * decode to or the start of the message it must fail with, and both tests judge by that. For the
 * second test, HostileLibrary lays the files out on disk and works out the strips and problems to
 * expect. CheckStartUp compares them with what LoadPartStrips returns, in a child process whose
 * exit status carries the number of faults back.
 */
#include "catalogue/Catalogue.h"
#include "compose/ComposeTile.h"
#include "compose/Composition.h"
#include "library/ListFiles.h"
#include "platform/core/Error.h"
#include "platform/core/ImageFile.h"
#include "strips/PartStrips.h"
#include "support/Child.h"
#include "support/Fixtures.h"
#include "support/HostileCorpus.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cstdio>
#include <map>

#include <sys/stat.h>

namespace varnhold {
namespace {

using testing::CorpusFile;
using testing::HostileCorpus;
using testing::RunInChild;
using testing::TempFolder;
using testing::WriteBytes;

TEST(HostileBitmaps, EachFileDecodesToItsPictureOrNamesItsFault)
{
    for (const CorpusFile& file : HostileCorpus()) {
        SCOPED_TRACE(file.Name.toStdString());
        try {
            const Image image = DecodePictureFile(file.Bytes, file.Name);
            // An assertion that ends the test, because the next line dereferences Picture.
            ASSERT_TRUE(file.Picture.has_value()) << "loaded, " << image.Width() << " × " << image.Height();
            EXPECT_TRUE(image == *file.Picture);
        } catch (const Error& error) {
            EXPECT_FALSE(file.Picture.has_value()) << error.Message().toStdString();
            EXPECT_TRUE(error.Message().startsWith(file.Message)) << error.Message().toStdString();
            EXPECT_EQ(error.Path(), file.Name);
        }
    }
}

// A library folder whose part folders hold the whole corpus, dealt out part by part, and beside
// it the entries that are not files at all.
struct HostileLibrary {
    TempFolder Program;
    // Points into Corpus, so Corpus must not grow or be replaced once the constructor has filled
    // this map.
    std::map<QString, const CorpusFile*> ByPath;
    std::map<QString, QString> OtherProblems; // path → message
    std::vector<CorpusFile> Corpus = HostileCorpus();

    HostileLibrary()
    {
        for (std::size_t i = 0; i < Corpus.size(); ++i) {
            // Dealt in turn: file 0 and file PartCount land in the same folder.
            const Part part = AllParts[i % PartCount];
            const QString path = Program.MakeFolder(QLatin1String(PartNames[part])) + Corpus[i].Name;
            WriteBytes(path, Corpus[i].Bytes);
            ByPath[path] = &Corpus[i];
        }
        // Has no entry in OtherProblems, so a problem reported for this folder counts as a fault.
        Program.MakeFolder("Head/a folder.bmp");
        const QString notAFile = QStringLiteral("Not a file that can be read");
        Link("/nonexistent/nowhere.bmp", "Torso/link to nowhere.bmp", notAFile);
        Link("/dev/zero", "Legs/link to dev zero.bmp", notAFile);
        const QString fifo = Program.File("Robe/a pipe.bmp");
        // Opening a pipe to read normally waits for a writer, and none ever comes here; a reader
        // that tried would hang until the child's time limit.
        mkfifo(QFile::encodeName(fifo).constData(), 0644);
        OtherProblems[fifo] = notAFile;
        const QString locked = Program.File("Cloak/locked.bmp");
        WriteBytes(locked, testing::BuildBmp(testing::corpus::TrueColour()));
        // The bytes are a well-formed bitmap, so only the permission bits can make this file fail.
        chmod(QFile::encodeName(locked).constData(), 0);
        OtherProblems[locked] = QStringLiteral("Cannot open file %1. Permission denied").arg(locked);
        // Lets the child enter and list the folder after it has given up root.
        chmod(QFile::encodeName(Program.Path()).constData(), 0755);
    }

    void Link(const QString& target, const QString& name, const QString& message)
    {
        QFile::link(target, Program.File(name));
        OtherProblems[Program.File(name)] = message;
    }

    // The strip the part's folder must give: the loadable files in listing order, each centred in
    // its cell; everything else takes no cell but counts.
    Image ExpectedStrip(Part part) const
    {
        const QString folder = Program.File(QLatin1String(PartNames[part])) + QLatin1Char('/');
        const QStringList names = ListedNames(folder + PictureFilePatterns);
        std::vector<const Image*> loaded;
        int width = 0;
        int height = 0;
        for (const QString& name : names) {
            const auto found = ByPath.find(folder + name);
            if (found != ByPath.end() && found->second->Picture) {
                loaded.push_back(&*found->second->Picture);
                width = std::max(width, loaded.back()->Width());
                height = std::max(height, loaded.back()->Height());
            }
        }
        if (width == 0 || height == 0)
            return {};
        // One pixel of margin on each side. With a widest picture of 10 and three listed names, a
        // cell is 12 wide and the strip 12 × 4 = 48, counting the blank cell 0.
        const int cell = width + 2;
        Image strip(cell * (int(names.size()) + 1), height + 2);
        // Loaded pictures fill the cells from 1 without gaps, so names that failed leave blank
        // cells at the end. An odd remainder goes to the right: a picture 7 wide in a cell of 12
        // starts 2 pixels in.
        for (std::size_t k = 0; k < loaded.size(); ++k)
            strip.Draw(cell * int(k + 1) + (cell - loaded[k]->Width()) / 2, (height + 2 - loaded[k]->Height()) / 2,
                       *loaded[k]);
        return strip;
    }
};

// Everything wrong with the load, one line each; empty when it went as it must.
std::vector<std::string> CheckStartUp(const HostileLibrary& library)
{
    std::vector<std::string> faults;
    auto fault = [&](const QString& text) { faults.push_back(text.toStdString()); };
    PartStrips strips;
    const std::vector<StartupProblem> problems = LoadPartStrips(strips, library.Program.Path());

    std::map<QString, QString> expected = library.OtherProblems;
    for (const auto& [path, file] : library.ByPath)
        if (!file->Picture)
            expected[path] = file->Message;
    for (const StartupProblem& problem : problems) {
        const auto found = expected.find(problem.Path);
        if (found == expected.end())
            fault("unexpected problem: " + problem.Path + ": " + problem.Message);
        else if (!problem.Message.startsWith(found->second))
            fault(problem.Path + ": message \"" + problem.Message + "\", expected \"" + found->second + "\"");
        else if (!problem.OfPart || !problem.Path.contains(QLatin1Char('/') + PartName(*problem.OfPart) + QLatin1Char('/')))
            fault(problem.Path + ": named for the wrong part");
        // Erased even when the message was wrong, so one file isn't also reported as missing
        // below. A second problem for the same path then finds no entry and counts as unexpected.
        if (found != expected.end())
            expected.erase(found);
    }
    for (const auto& [path, message] : expected)
        fault("not named among the problems: " + path);

    Composition composition;
    for (Part part : AllParts) {
        if (!(strips[part].Pixels == library.ExpectedStrip(part)))
            fault(QStringLiteral("the strip of %1 is not as expected").arg(PartName(part)));
        composition.Parts[part].Variant = strips[part].FileOfCell(1);
    }
    Image tile(TileSize, TileSize);
    ComposeTile(tile, strips, composition);
    bool drawn = false;
    for (int y = 0; y < TileSize; ++y)
        for (int x = 0; x < TileSize; ++x)
            drawn = drawn || tile.Pixel(x, y) != KeyColour;
    if (tile.Width() != TileSize || tile.Height() != TileSize || !drawn)
        fault("the first composition drew nothing");
    return faults;
}

TEST(HostileBitmaps, StartUpReadsWhatItCanAndNamesEverythingElse)
{
    const HostileLibrary library;
    // As an ordinary user, whom the unreadable file's permission bits stop, in a child so that a
    // hang fails the test at the time limit.
    const auto result = RunInChild([&] {
        // The group goes first, since a process that has given up root may no longer change it.
        // The status 100 stays apart from the fault counts, which stop at 99.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            return 100;
        const auto faults = CheckStartUp(library);
        for (const std::string& fault : faults)
            std::fprintf(stderr, "%s\n", fault.c_str());
        // An exit status keeps only eight bits, so without the cap 256 faults would read as 0, a
        // pass.
        return int(std::min<std::size_t>(faults.size(), 99));
    }, 120);
    EXPECT_TRUE(result.Exited && result.Status == 0)
        << result.Describe() << " (the status counts the faults printed above)";
}

} // namespace
} // namespace varnhold
