#include "Library.h"
#include "RunVarnhold.h"
#include "compose/ComposeTile.h"
#include "compose/CompositionFile.h"
#include "document/Document.h"
#include "platform/core/PngFile.h"
#include "window/MainWindow.h"
#include "platform/core/Translations.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace varnhold {
namespace {

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// The artist builds a character in the window, exports it and saves the composition; a build
// script then exports the saved composition from the command line. Both files must be the same.
TEST(WindowAndCommandLine, ExportTheSameTileByteForByte)
{
    QTemporaryDir root;
    const QString work = root.path() + QStringLiteral("/");
    const QString library = work + QStringLiteral("lib/");
    testing::WriteSmallLibrary(library);

    const QString windowTile = work + QStringLiteral("window.bmp");
    MainWindowOptions options;
    options.LibraryFolder = library;
    options.OpenFolder = [](const QString&) { return true; };
    options.ReportStartupProblems = [](QWidget*, const QString&, const QString&) {};
    options.ChooseSaveFile = [&](QWidget*, const SaveFileRequest&) { return windowTile; };
    MainWindow window(options);
    Document& document = window.document();
    document.character().pickVariant(Part::Torso, 2);
    document.character().applyToSelectedPart(PartCommand::NudgeUp);
    document.character().pickVariant(Part::Legs, 1);
    document.character().applyToSelectedPart(PartCommand::NudgeLeft);
    document.character().applyToSelectedPart(PartCommand::NudgeLeft);
    document.character().applyToSelectedPart(PartCommand::MoveForward);
    document.character().pickVariant(Part::Head, 1);
    document.character().applyToSelectedPart(PartCommand::NudgeDown);
    document.character().applyToSelectedPart(PartCommand::MoveBack);
    window.exportTile();
    SaveCompositionFile(window.document().character().composition(), work + QStringLiteral("hero.varnhold"));

    const auto result = testing::RunVarnhold({"export", "--library", "lib", "hero.varnhold", "-o", "cli.bmp"}, work,
                                             work + QStringLiteral("home"));
    ASSERT_TRUE(result.Finished);
    ASSERT_EQ(result.ExitCode, 0) << result.Describe();
    const QByteArray fromWindow = Bytes(windowTile);
    EXPECT_EQ(Bytes(work + QStringLiteral("cli.bmp")), fromWindow);
    // Not a blank tile on both sides: the three parts are in it.
    EXPECT_NE(fromWindow, EncodeBmp(Image(TileSize, TileSize)));
}

// Opaque white from a PNG variant: the window's bitmap and the command line's are the same bytes,
// the white written near-white in both, and each says so once with the count; a PNG keeps it.
TEST(WindowAndCommandLine, WriteOpaqueWhiteNearWhiteAndSaySoOnce)
{
    QTemporaryDir root;
    const QString work = root.path() + QStringLiteral("/");
    const QString library = work + QStringLiteral("lib/");
    testing::WriteSmallLibrary(library);
    testing::WriteVisorPng(library);

    QStringList answers{work + QStringLiteral("window.bmp"), work + QStringLiteral("window.png")};
    std::vector<QString> notices;
    MainWindowOptions options;
    options.LibraryFolder = library;
    options.OpenFolder = [](const QString&) { return true; };
    options.ReportStartupProblems = [](QWidget*, const QString&, const QString&) {};
    options.ChooseSaveFile = [&](QWidget*, const SaveFileRequest&) { return answers.takeFirst(); };
    options.ShowNotice = [&](QWidget*, const QString& message, const QString&) { notices.push_back(message); };
    MainWindow window(options);
    window.document().character().pickVariant(Part::Head, 3);
    window.exportTile();
    EXPECT_EQ(notices, std::vector<QString>{"window.bmp: 3 opaque white pixels were written as (254, 254, 254), "
                                            "because white is transparent in a bitmap; export as PNG to keep them exact"});
    EXPECT_EQ(Bytes(work + QStringLiteral("window.bmp")), EncodeBmp(testing::VisorTile(0xFEFEFE)));
    window.exportTile();
    EXPECT_EQ(notices.size(), 1u);
    QImage png(work + QStringLiteral("window.png"), "png");
    ASSERT_EQ(png.size(), QSize(TileSize, TileSize));
    EXPECT_EQ(png.convertToFormat(QImage::Format_ARGB32).pixel(15, 1), 0xFFFFFFFFu);
    SaveCompositionFile(window.document().character().composition(), work + QStringLiteral("visor.varnhold"));

    const auto result = testing::RunVarnhold({"export", "--library", "lib", "visor.varnhold", "-o", "cli.bmp"}, work,
                                             work + QStringLiteral("home"));
    ASSERT_TRUE(result.Finished);
    ASSERT_EQ(result.ExitCode, 0) << result.Describe();
    EXPECT_EQ(result.Err, "varnhold export: cli.bmp: 3 opaque white pixels were written as (254, 254, 254), because "
                          "white is transparent in a bitmap; export as PNG to keep them exact\n");
    EXPECT_EQ(Bytes(work + QStringLiteral("cli.bmp")), Bytes(work + QStringLiteral("window.bmp")));
}

// A composition that chooses palettes is shown, saved and exported recoloured alike: the
// window's tile is the command line's, and a palette the library stops offering leaves the part
// as drawn in both.
TEST(WindowAndCommandLine, RecolourTheSameTile)
{
    QTemporaryDir root;
    const QString work = root.path() + QStringLiteral("/");
    const QString library = work + QStringLiteral("lib/");
    testing::WriteSmallLibrary(library);
    testing::WriteText(library + "Head/Palettes/Base.gpl", "GIMP Palette\n192 31 31\n");
    testing::WriteText(library + "Head/Palettes/Gold.gpl", "GIMP Palette\n221 170 34\n");
    testing::WriteText(library + "Palettes/Skin/Base.gpl", "GIMP Palette\n32 159 63\n");
    testing::WriteText(library + "Palettes/Skin/Dark.gpl", "GIMP Palette\n85 34 0\n");
    testing::WriteText(work + "hero.varnhold",
                       testing::CompositionJson(R"("Head": {"variant": "01 red.bmp", "palette": "Gold"},
                                                   "Torso": {"variant": "01 green.bmp"}, "Legs": {"variant": "01 brown.bmp"})")
                           .replace("}, \"drawOrder\"", "}, \"ramps\": {\"Skin\": \"Dark\"}, \"drawOrder\""));

    MainWindowOptions options;
    options.LibraryFolder = library;
    options.OpenFolder = [](const QString&) { return true; };
    options.ReportStartupProblems = [](QWidget*, const QString&, const QString&) {};
    MainWindow window(options);
    window.document().character().open(work + "hero.varnhold");
    const Image shown = window.document().character().tile();

    const auto result = testing::RunVarnhold({"export", "--library", "lib", "hero.varnhold", "-o", "cli.png"}, work,
                                             work + QStringLiteral("home"));
    ASSERT_EQ(result.ExitCode, 0) << result.Describe();
    QFile exported(work + "cli.png");
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    EXPECT_TRUE(DecodePng(exported.readAll(), "cli.png") == shown);
    // The head's red is gold and the torso's green is the dark skin, in the window too.
    bool gold = false;
    bool dark = false;
    for (int y = 0; y < TileSize; ++y)
        for (int x = 0; x < TileSize; ++x) {
            gold = gold || shown.Pixel(x, y) == 0xDDAA22;
            dark = dark || shown.Pixel(x, y) == 0x552200;
        }
    EXPECT_TRUE(gold);
    EXPECT_TRUE(dark);
    EXPECT_EQ(window.document().character().composition().Parts[Part::Head].Palette, "Gold");
}

} // namespace
} // namespace varnhold

int main(int argc, char** argv)
{
    // The window is never shown to anyone, here or when the build lists the tests.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Nor does it keep anything in the user's settings.
    QStandardPaths::setTestModeEnabled(true);
    // Test mode alone keeps them in one folder under HOME that every test program shares, so that
    // a picker size or recent file one run leaves behind would change the next: each process
    // remembers in a home of its own, gone when it ends.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    // In English, whatever the language of the desktop the tests run on.
    qputenv("LANGUAGE", "en");
    // A character kept for recovery goes there too, whatever the environment names.
    qunsetenv("XDG_STATE_HOME");
    // The tests answer Qt's own file dialogs, whatever the desktop they run on offers.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication application(argc, argv);
    // As the program does at start: counted messages take their English forms from it.
    varnhold::InstallTranslations(application);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
