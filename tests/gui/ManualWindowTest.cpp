/*
 * Checks how the user manual is found on disk and how its window shows it. The lookup test grows
 * one folder tree step by step, so each expectation rests on the files written before it. The
 * window test writes two linked Markdown pages, then goes from one to the other and back.
 */
#include "WindowFixture.h"

#include "window/ManualWindow.h"
#include "window/core/UserManual.h"

#include <QDir>
#include <QPushButton>
#include <QTextBrowser>

namespace varnhold {
namespace {

using testing::TempFolder;
using testing::WriteBytes;

TEST(UserManual, IsFoundInstalledBesideTheProgramElseInItsBuildFolder)
{
    TempFolder root;
    root.MakeFolder("bin");
    const QString program = root.Path() + "bin";
    EXPECT_EQ(FindUserManual(program), "");

    root.MakeFolder("bin/docs");
    WriteBytes(root.File("bin/docs/index.md"), "# Built\n");
    EXPECT_EQ(FindUserManual(program), QDir(root.Path()).filePath("bin/docs/index.md"));

    // Installed, it is the one shown.
    root.MakeFolder("share/doc/varnhold");
    WriteBytes(root.File("share/doc/varnhold/index.md"), "# Installed\n");
    // Both copies exist by now, so this proves which one wins, not merely that the second can be
    // found.
    EXPECT_EQ(FindUserManual(program), QDir(root.Path()).filePath("share/doc/varnhold/index.md"));
}

TEST(UserManual, ShowsItsPagesAndFollowsTheirLinks)
{
    TempFolder manual;
    WriteBytes(manual.File("index.md"), "# The manual\n\nSee [the window](window.md).\n");
    WriteBytes(manual.File("window.md"), "# The window\n\nZoom with Ctrl+wheel.\n");
    ManualWindow window(manual.File("index.md"), QRect(0, 0, 1280, 720), nullptr);
    auto* browser = window.findChild<QTextBrowser*>("manualBrowser");
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->toPlainText().contains("See the window.")) << browser->toPlainText().toStdString();

    // The relative address resolves against the page being shown, so window.md is looked for
    // beside index.md.
    browser->setSource(QUrl("window.md"));
    EXPECT_TRUE(browser->toPlainText().contains("Zoom with Ctrl+wheel.")) << browser->toPlainText().toStdString();
    EXPECT_TRUE(browser->isBackwardAvailable());
    browser->backward();
    EXPECT_TRUE(browser->toPlainText().startsWith("The manual"));
}

} // namespace
} // namespace varnhold
