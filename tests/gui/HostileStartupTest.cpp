#include "WindowFixture.h"

#include "support/HostileCorpus.h"

#include <sys/stat.h>

namespace varnhold {
namespace {

using testing::Button;
using testing::Control;
using testing::DrawOrderListOf;
using testing::HostileCorpus;
using testing::LibraryFolderFixture;
using testing::RunningWindow;
using testing::WriteBytes;

// The whole window starts over a library holding the hostile corpus, a link to a device and a
// FIFO: it opens, reports every file it could not read in its one report, and composes the tile.
TEST(StartUp, OpensOverHostileBitmapsAndNamesEachOne)
{
    LibraryFolderFixture folder;
    const auto corpus = HostileCorpus();
    QStringList bad;
    PerPart<int> goodIn;
    for (std::size_t i = 0; i < corpus.size(); ++i) {
        const Part part = AllParts[i % PartCount];
        const QString path = folder.PartFolder(part) + corpus[i].Name;
        WriteBytes(path, corpus[i].Bytes);
        if (corpus[i].Picture && !corpus[i].Picture->IsEmpty())
            goodIn[part] = std::max(goodIn[part], corpus[i].Picture->Width() + 2);
        else if (!corpus[i].Picture)
            bad.append(path);
    }
    ASSERT_TRUE(QFile::link("/dev/zero", folder.PartFolder(Part::ArmLeft) + "zero.bmp"));
    ASSERT_EQ(mkfifo(QFile::encodeName(folder.PartFolder(Part::ArmRight) + "pipe.bmp").constData(), 0644), 0);
    bad << folder.PartFolder(Part::ArmLeft) + "zero.bmp" << folder.PartFolder(Part::ArmRight) + "pipe.bmp";

    RunningWindow window(folder.Path());

    ASSERT_EQ(window.Reports.size(), 1u);
    // The box lists what fits the screen; its details hold every file.
    EXPECT_TRUE(window.Reports.front().contains(QStringLiteral("and %1 more").arg(bad.size() - 10)))
        << window.Reports.front().toStdString();
    const QString& report = window.ReportDetails.front();
    for (const QString& path : bad)
        EXPECT_TRUE(report.contains(path)) << path.toStdString();
    EXPECT_EQ(window->document().library().startupProblems().size(), std::size_t(bad.size()));
    for (Part part : AllParts)
        EXPECT_EQ(window->document().library().strips()[part].CellWidth, goodIn[part]) << PartNames[part];
    EXPECT_EQ(DrawOrderListOf(*window)->model()->rowCount(), 11);
    EXPECT_TRUE(window->document().character().tile() == Image(32, 32)); // nothing picked yet
}

} // namespace
} // namespace varnhold
