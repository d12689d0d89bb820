#include "Library.h"
#include "RunVarnhold.h"
#include "compose/CompositionFile.h"
#include "document/Document.h"
#include "window/MainWindow.h"
#include "window/ScaleChooser.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLayout>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <tuple>

#include <zip.h>

namespace varnhold {
namespace {

// A file that cannot be opened gives a marker text instead of an empty array, so it cannot pass
// for an empty file.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Every entry of a zip archive, by name, in the order stored.
std::vector<std::pair<QString, QByteArray>> ZipEntries(const QString& path)
{
    // An archive that cannot be opened gives an empty list, which the callers' check on the number
    // of entries turns into a failure.
    std::vector<std::pair<QString, QByteArray>> entries;
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return entries;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        zip_stat_t stat;
        zip_stat_index(archive, zip_uint64_t(index), 0, &stat);
        // The buffer takes the uncompressed size from the entry's record, and is then cut to the
        // number of bytes really read, so a short read shows up as a difference.
        QByteArray bytes(qsizetype(stat.size), '\0');
        zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(index), 0);
        bytes.resize(qsizetype(zip_fread(file, bytes.data(), stat.size)));
        zip_fclose(file);
        entries.push_back({QString::fromUtf8(stat.name), bytes});
    }
    zip_close(archive);
    return entries;
}

class WindowLayeredExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        work_ = root_.path() + QStringLiteral("/");
        testing::WriteSmallLibrary(work_ + QStringLiteral("lib/"));
        options_.LibraryFolder = work_ + QStringLiteral("lib/");
        options_.OpenFolder = [](const QString&) { return true; };
        options_.ReportStartupProblems = [](QWidget*, const QString&, const QString&) {};
        // The artist types the next name and picks the next scale.
        options_.ChooseSaveFile = [this](QWidget*, const SaveFileRequest& request) {
            // The copy kept here holds the Scale pointer, not the number behind it. The tests only
            // ask afterwards whether it was null.
            requests_.push_back(request);
            // With no scale queued, the request's value stays as the window offered it, like an
            // artist who leaves the box alone.
            if (request.Scale && !scales_.empty())
                *request.Scale = scales_.takeFirst();
            // One answer is used up per save dialog, so a test must queue at least as many names
            // as it makes exports.
            return answers_.takeFirst();
        };
    }

    // The character the artist builds: three parts, nudged and reordered.
    static void Build(Document& document)
    {
        document.character().pickVariant(Part::Torso, 2);
        document.character().applyToSelectedPart(PartCommand::NudgeUp);
        document.character().pickVariant(Part::Legs, 1);
        document.character().applyToSelectedPart(PartCommand::NudgeLeft);
        document.character().pickVariant(Part::Head, 1);
        document.character().applyToSelectedPart(PartCommand::NudgeDown);
    }

    testing::RunResult Run(const QStringList& arguments)
    {
        // Arguments name files relative to the work folder, which is why the tests pass "lib" and
        // "cli.ora" but read the results back with work_ in front.
        return testing::RunVarnhold(arguments, work_, work_ + QStringLiteral("home"));
    }

    QTemporaryDir root_;
    QString work_;
    MainWindowOptions options_;
    std::vector<SaveFileRequest> requests_;
    QStringList answers_;
    QList<int> scales_;
};

TEST_F(WindowLayeredExport, TheExportDialogOffersLayeredFilesAndAScaleAndWritesWhatTheCommandLineWrites)
{
    answers_ = {work_ + "window.ora", work_ + "window.aseprite", work_ + "window.psd", work_ + "window.png"};
    scales_ = {2, 3};
    MainWindow window(options_);
    Build(window.document());
    for (int exports = 0; exports < 4; ++exports)
        window.exportTile();
    ASSERT_EQ(requests_.size(), 4u);
    EXPECT_TRUE(requests_[0].Filters.contains("OpenRaster image (*.ora)")) << requests_[0].Filters.join(", ").toStdString();
    EXPECT_TRUE(requests_[0].Filters.contains("Aseprite sprite (*.aseprite)"));
    EXPECT_TRUE(requests_[0].Filters.contains("Photoshop image (*.psd)"));
    // The bitmap stays the type the dialog proposes first.
    EXPECT_EQ(requests_[0].Filters.value(0), "Bitmap files (*.bmp)");
    EXPECT_NE(requests_[0].Scale, nullptr);
    // The dialog is told the size it writes at 1×; the status bar says the size written, at 3×.
    EXPECT_EQ(requests_[3].PictureSize, QSize(32, 32));
    EXPECT_EQ(window.statusBar()->currentMessage(), "Exported window.png, 96\u00D796, in " + QDir::cleanPath(work_));
    SaveCompositionFile(window.document().character().composition(), work_ + "hero.varnhold");

    // The scale chosen last is kept for the next exports: the PSD and the PNG are written at 3 too.
    ASSERT_EQ(Run({"export", "--library", "lib", "hero.varnhold", "-o", "cli.ora", "--scale", "2"}).ExitCode, 0);
    ASSERT_EQ(Run({"export", "--library", "lib", "hero.varnhold", "-o", "cli.aseprite", "--scale", "3"}).ExitCode, 0);
    ASSERT_EQ(Run({"export", "--library", "lib", "hero.varnhold", "-o", "cli.psd", "--scale", "3"}).ExitCode, 0);
    ASSERT_EQ(Run({"export", "--library", "lib", "hero.varnhold", "-o", "cli.png", "--scale", "3"}).ExitCode, 0);
    // The same entries, in the same order; the pictures the same pixels (a PNG's header may say
    // another resolution in a process with a screen).
    const auto fromWindow = ZipEntries(work_ + "window.ora");
    const auto fromCommandLine = ZipEntries(work_ + "cli.ora");
    ASSERT_EQ(fromWindow.size(), 7u);
    ASSERT_EQ(fromCommandLine.size(), 7u);
    for (std::size_t index = 0; index < fromWindow.size(); ++index) {
        const auto& [name, bytes] = fromWindow[index];
        EXPECT_EQ(name, fromCommandLine[index].first);
        if (name.endsWith(".png"))
            EXPECT_EQ(QImage::fromData(bytes, "png"), QImage::fromData(fromCommandLine[index].second, "png"))
                << name.toStdString();
        else
            EXPECT_EQ(bytes, fromCommandLine[index].second) << name.toStdString();
    }
    EXPECT_EQ(QImage::fromData(fromWindow[5].second, "png").size(), QSize(64, 64));
    EXPECT_EQ(FileBytes(work_ + "window.aseprite"), FileBytes(work_ + "cli.aseprite"));
    EXPECT_EQ(FileBytes(work_ + "window.psd"), FileBytes(work_ + "cli.psd"));
    EXPECT_EQ(QImage(work_ + "window.png"), QImage(work_ + "cli.png"));
    EXPECT_EQ(QImage(work_ + "window.png").size(), QSize(96, 96));
}

TEST_F(WindowLayeredExport, TheSheetDialogsScaleIsTheSheetsScale)
{
    testing::WriteText(work_ + "a.varnhold", testing::CompositionJson(R"("Head": {"variant": "01 red.bmp", "offset": [0, 0]})"));
    testing::WriteText(work_ + "b.varnhold", testing::CompositionJson(R"("Torso": {"variant": "02 grey.bmp", "offset": [1, 2]})"));
    // Both sides write a file called sheet.png, so each gets a folder of its own and neither
    // overwrites the other.
    QDir(work_).mkpath("w");
    QDir(work_).mkpath("c");
    options_.ChooseOpenFiles = [this](QWidget*, const SaveFileRequest&) {
        return QStringList{work_ + "a.varnhold", work_ + "b.varnhold"};
    };
    answers_ = {work_ + "w/sheet.png"};
    scales_ = {4};
    MainWindow window(options_);
    window.exportSheet();
    ASSERT_EQ(requests_.size(), 1u);
    EXPECT_NE(requests_[0].Scale, nullptr);
    ASSERT_EQ(Run({"sheet", "--library", "lib", "a.varnhold", "b.varnhold", "-o", "c/sheet.png", "--scale", "4"}).ExitCode, 0);
    // Two 32-pixel tiles side by side at scale 4: 2 × 32 × 4 = 256 wide and 32 × 4 = 128 high.
    EXPECT_EQ(QImage(work_ + "w/sheet.png").size(), QSize(256, 128));
    for (const char* file : {"sheet.png", "sheet.json"})
        EXPECT_EQ(FileBytes(work_ + "w/" + file), FileBytes(work_ + "c/" + file)) << file;
}

// In an animated library the window's layered file holds the character's every frame and its
// sheet packs each character's every frame, as the command line's do: 8 × 8 cells, walk facing
// down and up for two frames.
TEST_F(WindowLayeredExport, InAnAnimatedLibraryTheLayeredFileAndTheSheetAreTheCommandLines)
{
    const QString library = work_ + QStringLiteral("walker/");
    QDir().mkpath(library + "Head");
    testing::WriteText(library + "library.json", R"({"format": "varnhold-library", "version": 1, "tile": [8, 8],
        "animations": [{"name": "walk", "directions": ["down", "up"], "frames": 2, "ms": [100, 300]}]})");
    // A sheet of 2 × 2 cells, each with one pixel of its own colour at its own place.
    testing::WriteBmp(library + "Head/body.bmp", testing::MakeImage(16, 16, 0xFFFFFF, [](int x, int y) {
        return x % 8 == y / 8 + 1 && y % 8 == x / 8 + 2 ? Rgb(0x102030 * (1 + x / 8 + 2 * (y / 8))) : Rgb(0xFFFFFF);
    }));
    options_.LibraryFolder = library;
    testing::WriteText(work_ + "a.varnhold", testing::CompositionJson(R"("Head": {"variant": "body.bmp", "offset": [1, 0]})"));
    options_.ChooseOpenFiles = [this](QWidget*, const SaveFileRequest&) { return QStringList{work_ + "a.varnhold"}; };
    answers_ = {work_ + "window.aseprite", work_ + "window-sheet.png"};
    MainWindow window(options_);
    window.document().character().pickVariant(Part::Head, 1);
    window.document().character().applyToSelectedPart(PartCommand::NudgeRight);
    window.exportTile();
    window.exportSheet();
    SaveCompositionFile(window.document().character().composition(), work_ + "hero.varnhold");

    ASSERT_EQ(Run({"export", "--library", "walker", "hero.varnhold", "-o", "cli.aseprite"}).ExitCode, 0);
    ASSERT_EQ(Run({"sheet", "--library", "walker", "a.varnhold", "-o", "cli-sheet.png"}).ExitCode, 0);
    // Four frames of 100 and 300 ms: the header's frame count is the word at byte 6.
    const QByteArray sprite = FileBytes(work_ + "window.aseprite");
    ASSERT_GT(sprite.size(), 8);
    EXPECT_EQ(quint8(sprite[6]) | quint8(sprite[7]) << 8, 4);
    EXPECT_EQ(sprite, FileBytes(work_ + "cli.aseprite"));
    const QImage sheet(work_ + "window-sheet.png");
    ASSERT_EQ(sheet.size(), QSize(16, 16));
    // Every frame of the one character: each cell's pixel nudged one right.
    for (const auto& [x, y, colour] : {std::tuple{2, 2, 0x102030u}, std::tuple{10, 3, 0x204060u},
                                       std::tuple{3, 10, 0x306090u}, std::tuple{11, 11, 0x4080C0u}})
        EXPECT_EQ(sheet.pixel(x, y) & 0xFFFFFF, colour) << x << ", " << y;
    EXPECT_EQ(sheet, QImage(work_ + "cli-sheet.png"));
    // The same frames and tags; only the picture each names differs.
    QJsonObject windowJson = QJsonDocument::fromJson(FileBytes(work_ + "window-sheet.json")).object();
    QJsonObject cliJson = QJsonDocument::fromJson(FileBytes(work_ + "cli-sheet.json")).object();
    EXPECT_EQ(windowJson["frames"].toArray().size(), 4);
    EXPECT_EQ(windowJson["frames"], cliJson["frames"]);
    EXPECT_EQ(windowJson["meta"].toObject()["frameTags"], cliJson["meta"].toObject()["frameTags"]);
}

TEST(ScaleChooser, SitsInQtsSaveDialogFromOneToSixteen)
{
    QFileDialog dialog;
    // Qt's own dialog is built of widgets with a layout that can take the chooser; a native one
    // would offer no such layout.
    dialog.setOptions(QFileDialog::DontUseNativeDialog);
    const ScaleChooser* chooser = ScaleChooser::AddTo(dialog, 5);
    auto* box = dialog.findChild<QSpinBox*>("exportScaleBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->minimum(), 1);
    EXPECT_EQ(box->maximum(), 16);
    EXPECT_EQ(chooser->scale(), 5);
    // A spin box holds a value above its maximum to that maximum, so 20 becomes 16.
    box->setValue(20);
    EXPECT_EQ(chooser->scale(), 16);
    // indexOf gives -1 for a widget the layout does not hold, so this proves the chooser sits in
    // the dialog's own layout and is not merely its child.
    EXPECT_TRUE(dialog.layout()->indexOf(const_cast<ScaleChooser*>(chooser)) >= 0);
}

// The scale carries over from the last export: the dialog says the size it will write.
TEST(ScaleChooser, ShowsTheSizeWrittenAtTheScaleChosen)
{
    QFileDialog dialog;
    dialog.setOptions(QFileDialog::DontUseNativeDialog);
    ScaleChooser::AddTo(dialog, 4, QSize(32, 48));
    auto* size = dialog.findChild<QLabel*>("exportSizeLabel");
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->text(), "written at 128\u00D7192 pixels");
    dialog.findChild<QSpinBox*>("exportScaleBox")->setValue(1);
    EXPECT_EQ(size->text(), "written at 32\u00D748 pixels");
}

} // namespace
} // namespace varnhold
