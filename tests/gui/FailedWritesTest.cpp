/*
 * Checks what the user is told, and what stays on disk, when saving a composition or exporting a
 * tile cannot write its file. A size limit on the process makes the writes fail, and the window
 * fixture records the messages, buttons and file requests that follow. Each test first declines
 * the offer of another file, then accepts it while a callback lifts the limit. The recorded lists
 * grow over a whole test, so the expected sizes include earlier attempts.
 */
#include "WindowFixture.h"

#include "compose/CompositionFile.h"

#include <QFileInfo>

#include <csignal>

#include <sys/resource.h>

namespace varnhold {
namespace {

using testing::LibraryFolderFixture;
using testing::MakeImage;
using testing::PickVariant;
using testing::ReadAll;
using testing::RunningWindow;
using testing::TempFolder;
using testing::WindowSetup;

// No file of the process grows beyond a few bytes while the object lives, as a full disk would
// stop it: the write fails with the system's reason, and the process goes on (SIGXFSZ ignored).
class FullDisk {
public:
    // The signal is ignored before the limit is lowered, because the default action of SIGXFSZ
    // ends the process. Once ignored, an oversized write returns EFBIG, whose text is "File too
    // large".
    FullDisk()
    {
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &previous_), 0);
        rlimit small = previous_;
        // Only the soft limit drops to 8 bytes. The hard limit keeps its value, so the destructor
        // can raise the soft one again without privileges.
        small.rlim_cur = 8;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    ~FullDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        // The signal comes back last, so that no write can meet the low limit with the earlier
        // handling in force.
        std::signal(SIGXFSZ, previousSignal_);
    }

private:
    rlimit previous_{};
    void (*previousSignal_)(int) = nullptr;
};

TEST(FailedWrites, ASaveThatFailsNamesTheFileSaysTheEarlierIsIntactAndOffersSaveAs)
{
    LibraryFolderFixture library;
    library.AddVariants(Part::Head, {MakeImage(4, 6, 0x884422), MakeImage(5, 5, 0x224488)});
    WindowSetup setup;
    setup.AnswersFileDialogs = true;
    RunningWindow window(library.Path(), setup);
    TempFolder shared;
    TempFolder elsewhere;
    const QString path = shared.File("knight.varnhold");
    PickVariant(*window, Part::Head, 1);
    // Saving gives the character its file path, so the saves below go to this file without asking
    // for one.
    window->document().character().save(path);
    const QByteArray earlier = ReadAll(path);
    PickVariant(*window, Part::Head, 2);
    {
        // An optional, so that the callback below can end it early with reset(). It is built in
        // place because the destructor of a temporary copied into it would lift the limit at once.
        std::optional<FullDisk> full(std::in_place);
        // Declined: nothing is saved, and the character stays changed.
        EXPECT_FALSE(window->saveComposition());
        ASSERT_EQ(window.FailedWrites.size(), 1u);
        EXPECT_EQ(window.FailedWrites[0], "The character was not saved: " + path
                                              + " could not be written (File too large). The earlier "
                                                "knight.varnhold is intact.");
        EXPECT_EQ(window.FailedWriteButtons[0], "Save as\u2026");
        EXPECT_TRUE(window->document().character().isModified());
        EXPECT_EQ(ReadAll(path), earlier);
        EXPECT_EQ(testing::Entries(shared.Path()), QStringList({"knight.varnhold"}));

        // Taken, once the disk has room: Save As asks where, starting at the file that failed,
        // and saves there.
        window.ChoosesAnotherFile = true;
        window.WhileToldOfFailedWrite = [&] { full.reset(); };
        window.FileAnswers = {elsewhere.File("knight.varnhold")};
        EXPECT_TRUE(window->saveComposition());
        ASSERT_EQ(window.FailedWrites.size(), 2u);
        // One request over both saves: the declined one asked for no file.
        ASSERT_EQ(window.FileRequests.size(), 1u);
        EXPECT_EQ(window.FileRequests[0].Title, "Save composition");
        EXPECT_EQ(window.FileRequests[0].Proposed, path);
    }
    EXPECT_FALSE(window->document().character().isModified());
    EXPECT_EQ(window->document().character().filePath(), elsewhere.File("knight.varnhold"));
    EXPECT_EQ(ReadCompositionFile(elsewhere.File("knight.varnhold")).Parts[Part::Head].Variant, "02.bmp");
    EXPECT_EQ(ReadAll(path), earlier);
}

TEST(FailedWrites, AnExportThatFailsSaysSoAndOffersAnotherFile)
{
    LibraryFolderFixture library;
    library.AddVariants(Part::Head, {MakeImage(4, 6, 0x884422)});
    WindowSetup setup;
    setup.AnswersFileDialogs = true;
    RunningWindow window(library.Path(), setup);
    TempFolder shared;
    TempFolder elsewhere;
    const QString tile = shared.File("hero.bmp");
    testing::WriteBytes(tile, "an earlier tile, longer than the disk takes now");
    PickVariant(*window, Part::Head, 1);
    {
        std::optional<FullDisk> full(std::in_place);
        window.FileAnswers = {tile};
        window->exportTile();
        ASSERT_EQ(window.FailedWrites.size(), 1u);
        EXPECT_EQ(window.FailedWrites[0], "The tile was not exported: " + tile
                                              + " could not be written (File too large). The earlier hero.bmp is "
                                                "intact.");
        EXPECT_EQ(window.FailedWriteButtons[0], "Export as\u2026");
        EXPECT_EQ(window.FileRequests.size(), 1u);

        window.ChoosesAnotherFile = true;
        window.WhileToldOfFailedWrite = [&] { full.reset(); };
        // One export uses both answers: the first names the file that fails, the second serves the
        // request after the message. With the declined export's request that makes 1 + 2 = 3.
        window.FileAnswers = {tile, elsewhere.File("hero.bmp")};
        window->exportTile();
        ASSERT_EQ(window.FailedWrites.size(), 2u);
        ASSERT_EQ(window.FileRequests.size(), 3u);
        EXPECT_EQ(window.FileRequests[2].Proposed, tile);
    }
    EXPECT_EQ(ReadAll(tile), "an earlier tile, longer than the disk takes now");
    EXPECT_TRUE(QFileInfo(elsewhere.File("hero.bmp")).size() > 0);
    // A new file that failed leaves nothing behind, and says there was nothing to keep.
    window.ChoosesAnotherFile = false;
    // The callback refers to full, whose scope has ended, so it must be gone before the next
    // failure calls it.
    window.WhileToldOfFailedWrite = {};
    {
        FullDisk full;
        window.FileAnswers = {shared.File("new.png")};
        window->exportTile();
    }
    ASSERT_EQ(window.FailedWrites.size(), 3u);
    EXPECT_TRUE(window.FailedWrites[2].endsWith("could not be written (File too large). Nothing was written in its place."))
        << window.FailedWrites[2].toStdString();
    // Neither new.png nor a partly written file is left beside the earlier tile.
    EXPECT_EQ(testing::Entries(shared.Path()), QStringList({"hero.bmp"}));
}

} // namespace
} // namespace varnhold
