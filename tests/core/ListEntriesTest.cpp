#include "library/ListFiles.h"
#include "support/Fixtures.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace varnhold {
namespace {

using testing::TempFolder;
using testing::WriteBytes;

// The listing the loader reads straight from the system names the same entries, in the same
// order, and calls the same ones files as Qt's own listing and file information would.
TEST(ListEntries, AgreesWithQtOnEveryKindOfEntry)
{
    TempFolder folder;
    WriteBytes(folder.File("plain.bmp"), "x");
    WriteBytes(folder.File("LOUD.BMP"), "x");
    WriteBytes(folder.File("mixed.bMp"), "x");
    WriteBytes(folder.File(".hidden.bmp"), "x");
    WriteBytes(folder.File("not a bitmap.bmpx"), "x");
    WriteBytes(folder.File("picture.gif"), "x");
    WriteBytes(folder.File("ünïcode 10.bmp"), "x");
    WriteBytes(folder.File("ünïcode 9.bmp"), "x");
    folder.MakeFolder("folder.bmp");
    const auto link = [&](const char* target, const char* name) {
        ASSERT_EQ(::symlink(target, QFile::encodeName(folder.File(name)).constData()), 0);
    };
    link("plain.bmp", "link to file.bmp");
    link("folder.bmp", "link to folder.bmp");
    link("nowhere", "broken link.bmp");
    link("/dev/null", "link to device.bmp");
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.File("pipe.bmp")).constData(), 0600), 0);

    const std::vector<ListedEntry> entries = ListEntries(folder.Path() + "*.bmp");
    QStringList names;
    for (const ListedEntry& entry : entries) {
        names.append(entry.Name);
        EXPECT_EQ(entry.IsFile, QFileInfo(folder.File(entry.Name)).isFile()) << entry.Name.toStdString();
    }
    EXPECT_EQ(names, QDirListing(folder.Path() + "*.bmp", NaturalLess));
    EXPECT_EQ(names.size(), 12);
    EXPECT_TRUE(ListEntries(folder.Path() + "missing/*.bmp").empty());
}

} // namespace
} // namespace varnhold
