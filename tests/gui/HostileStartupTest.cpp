#include "WindowFixture.h"

#include "support/HostileCorpus.h"

#include <sys/stat.h>

namespace varnhold {
namespace {

using testing::HostileCorpus;
using testing::ProgramFolderFixture;
using testing::RunningWindow;
using testing::WriteBytes;

// The whole window starts over a library holding the hostile corpus, a link to a device and a
// FIFO: it opens, reports every file it could not read in its one report, and composes the tile.
TEST(StartUp, OpensOverHostileBitmapsAndNamesEachOne)
{
    ProgramFolderFixture folder;
    const auto corpus = HostileCorpus();
    QStringList bad;
    std::vector<int> goodIn(PartCount + 1, 0);
    for (std::size_t i = 0; i < corpus.size(); ++i) {
        const int part = int(i % PartCount) + 1;
        const QString path = folder.PartFolder(part) + corpus[i].Name;
        WriteBytes(path, corpus[i].Bytes);
        if (corpus[i].Picture && !corpus[i].Picture->IsEmpty())
            goodIn[part] = std::max(goodIn[part], corpus[i].Picture->Width() + 2);
        else if (!corpus[i].Picture)
            bad.append(path);
    }
    ASSERT_TRUE(QFile::link("/dev/zero", folder.PartFolder(3) + "zero.bmp"));
    ASSERT_EQ(mkfifo(QFile::encodeName(folder.PartFolder(4) + "pipe.bmp").constData(), 0644), 0);
    bad << folder.PartFolder(3) + "zero.bmp" << folder.PartFolder(4) + "pipe.bmp";

    RunningWindow window(folder.Path());

    ASSERT_EQ(window.Reports.size(), 1u);
    const QString& report = window.Reports.front();
    for (const QString& path : bad)
        EXPECT_TRUE(report.contains(path)) << path.toStdString();
    EXPECT_EQ(window->StartupProblems().size(), std::size_t(bad.size()));
    for (int part = 1; part <= PartCount; ++part)
        EXPECT_EQ(window->Parts.CellWidth[part], goodIn[part]) << PartNames[part];
    EXPECT_EQ(window->DrawOrder_ListBox->count(), 11);
    EXPECT_TRUE(window->TileImage == Image(32, 32)); // nothing picked yet
}

} // namespace
} // namespace varnhold
