/*
 * Checks the export of a character as paper dolls, one sheet for each part besides the finished
 * sheet. The first test exports two overlapping parts, checks the files written, then stacks the
 * part sheets in the order the layers file gives and expects the finished sheet. The second works
 * the export dialog itself and checks that its box ends up in the request.
 */
#include "WindowFixture.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace varnhold {
namespace {

using testing::LibraryFolderFixture;
using testing::MakeImage;
using testing::RunningWindow;
using testing::TempFolder;
using testing::WriteBytes;

// Two directions of three frames at 32 × 32 make the 96 × 64 sheets drawn below: a row for each
// direction, a column for each frame.
constexpr char LayoutFile[] = R"({"format": "varnhold-library", "version": 1, "tile": [32, 32], "animations": [
    {"name": "walk", "directions": ["down", "up"], "frames": 3, "ms": 100}]})";

// A head that fills the left half of each 32 × 32 cell with the cell's own colour, over a belt
// across the middle of every cell: the head covers the belt's left half.
struct DollLibrary {
    LibraryFolderFixture Folder;
    DollLibrary()
    {
        // The colour tells the cell: row 0, column 1 gives 0x110000 + 0x10 = 0x110010, and row 1,
        // column 2 gives 0x220020. White counts as see-through, which lets the belt show in the
        // right half.
        Folder.AddVariants(Part::Head, {MakeImage(96, 64, 0xFFFFFF, [](int x, int y) {
                               return x % 32 < 16 ? Rgb(0x110000 * (1 + y / 32) + 0x10 * (x / 32)) : 0xFFFFFF;
                           })});
        // The belt is row 20 of a cell, from x 8 to 23; the head hides 8 to 15 and leaves 16 to
        // 23.
        Folder.AddVariants(Part::Torso, {MakeImage(96, 64, 0xFFFFFF, [](int x, int y) {
                               return y % 32 == 20 && x % 32 >= 8 && x % 32 < 24 ? 0x00AA00u : 0xFFFFFFu;
                           })});
        WriteBytes(Folder.File("library.json"), LayoutFile);
    }
};

void PickCell(MainWindow& window, Part part, int cell)
{
    // The picker shows cells at twice their size, 64 pixels wide, so this hits the middle of one:
    // cell 1 is clicked at (96, 32).
    QTest::mouseClick(window.picker(part), Qt::LeftButton, Qt::NoModifier, QPoint(2 * 32 * cell + 32, 32));
}

QImage Visible(const QString& path)
{
    QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 0)
                image.setPixel(x, y, 0);
    return image;
}

TEST(PaperDollWindow, ExportCharacterWritesTheDollsBesideTheSheetNamedAfterIt)
{
    DollLibrary library;
    TempFolder out;
    RunningWindow window(library.Folder.Path());
    PickCell(*window, Part::Head, 1);
    PickCell(*window, Part::Torso, 1);
    // Json is the only format asked for; the sheets and scene files of the parts come from
    // PaperDolls.
    window.CharacterExportAnswer = CharacterExportRequest{.Sheet = out.File("knight.png"), .Formats = {AnimationMetaFormat::Json}, .PaperDolls = true};
    testing::ActionIn(*window, "&File", "Export charac&ter…")->trigger();

    // Hidden files are listed too, so that anything left behind by the writing would fail the
    // test.
    EXPECT_EQ(QDir(out.Path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"knight.Head.png", "knight.Head.tres", "knight.Torso.png", "knight.Torso.tres", "knight.json",
                           "knight.layers.json", "knight.layers.tscn", "knight.png"}));
    const QJsonArray parts = QJsonDocument::fromJson(testing::ReadAll(out.File("knight.layers.json"))).object()["parts"].toArray();
    // The parts are listed from the bottom up, torso before head.
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0].toObject()["sheet"].toString(), "knight.Torso.png");
    EXPECT_EQ(parts[1].toObject()["sheet"].toString(), "knight.Head.png");

    // The head over the belt, as the sheet shows them.
    QImage stacked = Visible(out.File("knight.Torso.png"));
    const QImage head = Visible(out.File("knight.Head.png"));
    for (int y = 0; y < head.height(); ++y)
        for (int x = 0; x < head.width(); ++x)
            if (qAlpha(head.pixel(x, y)) != 0)
                stacked.setPixel(x, y, head.pixel(x, y));
    // Copying pixels instead of blending them gives the same picture as long as each is either
    // opaque or fully transparent.
    EXPECT_EQ(stacked, Visible(out.File("knight.png")));
    // Frame 1 of the first row at x 10, where head and belt overlap and the head must win; at x 20
    // below, only the belt is there.
    EXPECT_EQ(stacked.pixel(32 + 10, 20), 0xFF110010u);
    EXPECT_EQ(stacked.pixel(32 + 20, 20), 0xFF00AA00u);
}

// The dialog offers the dolls beside the metadata files, as proposed, and says what was chosen.
TEST(PaperDollWindow, TheDialogsPaperDollsBoxIsWhatTheRequestSays)
{
    QWidget parent;
    bool answered = false;
    const std::optional<CharacterExportRequest> request = testing::AnswerModal([&](QWidget* modal) {
        auto* box = modal->findChild<QCheckBox*>(QStringLiteral("paperDollsBox"));
        if (!box) {
            // The dialog is closed by hand here, because leaving it open would keep the modal call
            // from returning.
            ADD_FAILURE() << "no paper dolls box";
            modal->close();
            return;
        }
        EXPECT_FALSE(box->isChecked()) << "not proposed";
        EXPECT_EQ(box->text(), QStringLiteral("Paper &dolls: each part its own sheet (.layers.json, .layers.tscn)"));
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::mouseClick(modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }, answered, [&] {
        return AskWithCharacterExportDialog(
            &parent, CharacterExportRequest{.Sheet = "/tmp/knight.png", .Formats = {AnimationMetaFormat::Godot}});
    });
    ASSERT_TRUE(request.has_value());
    EXPECT_TRUE(request->PaperDolls);
    // The proposed format comes back unchanged: ticking the box must not touch the rest of the
    // request.
    EXPECT_EQ(request->Formats, std::vector{AnimationMetaFormat::Godot});
    EXPECT_EQ(request->Sheet, "/tmp/knight.png");
}

} // namespace
} // namespace varnhold
