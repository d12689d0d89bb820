/*
 * These tests open a whole main window on a temporary library folder and check the tools around
 * the drawing: pickers, locks, palettes, the preview's menu, the external editor, the random
 * rules, the View menu and the party window. Each fills its folder first and then opens the
 * window, as the contents are read from there. Results are checked as widget geometry, pixels,
 * menu texts, the document's state or the exact bytes of a file. A modal dialog blocks the command
 * that opens it, so AnswerModal is given both the code that fills it in and the code that triggers
 * it, and sets a flag once it has answered.
 */
#include "WindowFixture.h"

#include "support/PaletteFiles.h"
#include "views/PreviewView.h"
#include "window/PaletteChooser.h"
#include "window/PickerColumn.h"
#include "window/PlaybackControls.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolButton>

namespace varnhold {
namespace {

using testing::ActionIn;
using testing::AnswerModal;
using testing::Control;
using testing::LibraryFolderFixture;
using testing::MakeImage;
using testing::PickVariant;
using testing::RunningWindow;
using testing::WindowSetup;
using testing::WriteBytes;

// Gives an empty array when the file cannot be opened, so a missing file fails a comparison with
// the expected text and does not stop the test.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One 40 × 40 banner beside a 9 × 24 sword and a 5 × 12 dagger: each cell as wide as its own
// variant and a white column either side, but no narrower than ten pixels, at 2×: cell 0 (20),
// the banner 42 (84), the sword 11 (22), the dagger 10 (20), side by side from 0.
TEST(ArtistWindow, EachCellIsAsWideAsItsOwnVariantAndClicksFindIt)
{
    LibraryFolderFixture folder;
    folder.AddVariants(Part::ItemLeft,
                       {MakeImage(40, 40, 0x884422), MakeImage(9, 24, 0x2244AA), MakeImage(5, 12, 0x22AA44)});
    RunningWindow window(folder.Path());
    VariantPicker* picker = window->picker(Part::ItemLeft);
    // Each x is the sum of the widths before it: 20, 20 + 84 = 104, 104 + 22 = 126. All cells
    // share the height of the tallest variant, (40 + 2) × 2 = 84.
    const QRect cells[] = {{0, 0, 20, 84}, {20, 0, 84, 84}, {104, 0, 22, 84}, {126, 0, 20, 84}};
    for (int cell = 0; cell < 4; ++cell)
        EXPECT_EQ(picker->cellRect(cell), cells[cell]) << cell;
    // The last cell ends at 126 + 20 = 146, and nothing follows it.
    EXPECT_EQ(picker->width(), 146);
    // The sword shows whole and at 2×: its blue from one column into its cell to its last.
    const QImage shown = testing::Grab(picker);
    // The sword's cell starts at 104. Its white column takes 104 and 105, its nine blue columns
    // 106 to 123, and the second white column 124 and 125.
    EXPECT_EQ(testing::PixelAt(shown, 105, 40), 0xFFFFFFu);
    EXPECT_EQ(testing::PixelAt(shown, 106, 40), 0x2244AAu);
    EXPECT_EQ(testing::PixelAt(shown, 123, 40), 0x2244AAu);
    EXPECT_EQ(testing::PixelAt(shown, 124, 40), 0xFFFFFFu);
    // The clicks fall on both sides of every border: 19 is the last pixel of cell 0 and 20 the
    // first of the banner, so an error of one pixel picks the wrong cell.
    const struct {
        int x, cell;
    } clicks[] = {{19, 0}, {20, 1}, {103, 1}, {104, 2}, {125, 2}, {126, 3}, {145, 3}};
    for (const auto& click : clicks) {
        testing::ClickPicker(*window, Part::ItemLeft, click.x);
        EXPECT_EQ(picker->picked(), click.cell) << click.x;
    }
}

// The lock stands right after the part's name on the widest window, not at the line's far end.
TEST(ArtistWindow, TheLockStandsBesideThePartsName)
{
    // Only the head has a variant, yet every part's line is checked.
    LibraryFolderFixture folder;
    folder.AddVariants(Part::Head, {MakeImage(12, 12, 0x884422)});
    RunningWindow window(folder.Path());
    window->resize(1904, 1032);
    // Lets the layout take up the new size; the positions read below could otherwise still be
    // those of the old one.
    QCoreApplication::processEvents();
    // This cast is not checked at run time and relies on pickerColumn() returning a PickerColumn.
    const auto* column = static_cast<const PickerColumn*>(window->pickerColumn());
    for (Part part : AllParts) {
        const QLabel* name = column->nameLabel(part);
        const QToolButton* lock = column->keepButton(part);
        EXPECT_GE(lock->x(), name->geometry().right()) << PartNames[part];
        // Measured from the width of the text and not of the label: a label stretched across the
        // line would put its lock far to the right and still pass the check above.
        EXPECT_LE(lock->x(), name->x() + name->fontMetrics().horizontalAdvance(name->text()) + 8) << PartNames[part];
        // The same top edge, so the lock has not slipped to a line below the name.
        EXPECT_EQ(lock->y(), name->y()) << PartNames[part];
    }
}

// Each palette is named beside its colours where its row has room for every name; where it has
// not, its colours alone, wrapping, as before.
TEST(ArtistWindow, PalettesAreNamedWhereTheRowHasRoom)
{
    LibraryFolderFixture folder;
    folder.AddVariants(Part::Head, {MakeImage(12, 12, 0x884422)});
    // The palette folder has to exist before files can be written into it.
    QDir(folder.Path()).mkpath("Head/Palettes");
    WriteBytes(folder.File("Head/Palettes/Base.gpl"), testing::GimpPaletteOf({0x884422, 0x994433}));
    WriteBytes(folder.File("Head/Palettes/Bronze.gpl"), testing::GimpPaletteOf({0x553311, 0x664422}));
    WriteBytes(folder.File("Head/Palettes/Gold.gpl"), testing::GimpPaletteOf({0xAA8800, 0xBB9900}));
    RunningWindow window(folder.Path());
    PaletteChooser* chooser = window->paletteChooser(Part::Head);
    ASSERT_TRUE(chooser->isVisible());
    // Two colours: 4 + 2 × 6 pixels of swatches, and the name after them.
    const int swatches = 16;
    // Measured with the chooser's own font, so the test does not depend on the fonts installed.
    const int bronze = chooser->fontMetrics().horizontalAdvance("Bronze");
    // Entry 1 is Bronze, the second of Base, Bronze and Gold.
    EXPECT_GE(chooser->entryRect(1).width(), swatches + bronze);
    const QImage named = testing::Grab(chooser);
    const QRect nameArea = chooser->entryRect(1).adjusted(swatches, 0, 0, 0);
    // Looks for any pixel that differs from the corner of the name's area, which shows that
    // something is drawn there without knowing the text colour or the background.
    bool inked = false;
    for (int y = nameArea.top(); y <= nameArea.bottom(); ++y)
        for (int x = nameArea.left(); x <= nameArea.right(); ++x)
            inked = inked || testing::PixelAt(named, x, y) != testing::PixelAt(named, nameArea.left(), nameArea.top());
    EXPECT_TRUE(inked);

    // Ten pixels above the minimum is too narrow for the names. The height has to be asked for
    // that same width, as the entries wrap.
    chooser->resize(chooser->minimumSizeHint().width() + 10, chooser->heightForWidth(chooser->minimumSizeHint().width() + 10));
    // Only the swatches are left, 4 + 2 × 6 = 16 pixels, with no space kept for the name.
    EXPECT_EQ(chooser->entryRect(1).width(), swatches);
    EXPECT_GT(chooser->height(), 16);
}

// Right-clicking the part the preview draws offers its commands first, under its name, the
// editor among them; then the menu bar's menus as before. Off the part, the menus alone.
TEST(ArtistWindow, ThePreviewsMenuOffersThePartUnderTheMouseFirst)
{
    LibraryFolderFixture folder;
    folder.AddVariants(Part::Torso, {MakeImage(20, 16, 0x664422)});
    RunningWindow window(folder.Path());
    PickVariant(*window, Part::Torso, 1);
    // Another part is selected first, so that the right click can be seen to select the torso.
    window->document().character().selectPart(Part::Head);
    auto* preview = Control<PreviewView>(*window, "previewView");
    const QSize tile = preview->tileSize();
    // A negative x means not found yet, and both loops stop at the first hit. The pixel is
    // searched for because where the torso lies on the tile is the character's affair.
    QPoint onTorso(-1, -1);
    for (int y = 0; y < tile.height() && onTorso.x() < 0; ++y)
        for (int x = 0; x < tile.width() && onTorso.x() < 0; ++x)
            if (window->document().character().partAtTilePixel(x, y) == Part::Torso)
                onTorso = QPoint(x, y);
    ASSERT_GE(onTorso.x(), 0);
    // Turns the tile pixel into a point on the preview; the one pixel added keeps it off the
    // block's edge.
    const QPoint at = preview->tileArea().topLeft() + onTorso * preview->zoom() + QPoint(1, 1);

    const auto menuAt = [&](const QPoint& point) {
        // Sent straight to the preview, so the handler has run by the time sendEvent returns.
        QContextMenuEvent click(QContextMenuEvent::Mouse, point, preview->mapToGlobal(point));
        QCoreApplication::sendEvent(preview, &click);
        // The menu is looked up while it is open, so it has to be shown without blocking.
        QMenu* menu = window->findChild<QMenu*>("previewMenu");
        std::vector<QString> entries;
        for (QAction* action : menu->actions())
            entries.push_back(action->isSeparator() && action->text().isEmpty() ? QStringLiteral("—") : action->text());
        // Closed and deleted here, so that the next call cannot find this menu by its name again.
        menu->close();
        delete menu;
        return entries;
    };
    const std::vector<QString> onPart = menuAt(at);
    // Checked before front() is used, and enough for the six menus at the end.
    ASSERT_GE(onPart.size(), 6u);
    EXPECT_EQ(onPart.front(), "Torso");
    EXPECT_EQ(window->document().character().selectedPart(), Part::Torso);
    const auto has = [](const std::vector<QString>& entries, const QString& text) {
        return std::find(entries.begin(), entries.end(), text) != entries.end();
    };
    EXPECT_TRUE(has(onPart, "Nudge &up"));
    EXPECT_TRUE(has(onPart, "&Next variant"));
    EXPECT_TRUE(has(onPart, "P&alette"));
    EXPECT_TRUE(has(onPart, "&Keep through Random"));
    EXPECT_TRUE(has(onPart, "Edit &variant in the default program"));
    const std::vector<QString> menus{"&File", "&Edit", "&Part", "&Library", "&View", "&Help"};
    // Keeps the iterator below from being moved to before the start.
    ASSERT_GE(onPart.size(), menus.size());
    EXPECT_EQ(std::vector<QString>(onPart.end() - std::ptrdiff_t(menus.size()), onPart.end()), menus);
    // Each command named stands before the menus.
    EXPECT_LT(std::find(onPart.begin(), onPart.end(), "Edit &variant in the default program") - onPart.begin(),
              std::find(onPart.begin(), onPart.end(), "&File") - onPart.begin());

    // At the corner no part is drawn: the menus come alone, with no heading or separator before
    // them.
    EXPECT_EQ(menuAt(QPoint(0, 0)), menus);
}

// Part → Edit variant opens the picked variant's file in the editor chosen in Preferences, else
// with the desktop's default; an editor that cannot start is said, naming the file.
TEST(ArtistWindow, EditVariantOpensThePickedFileInTheChosenEditor)
{
    LibraryFolderFixture folder;
    folder.AddVariants(Part::Head, {MakeImage(12, 12, 0x884422), MakeImage(12, 12, 0x224488)});
    RunningWindow window(folder.Path());
    QAction* edit = ActionIn(*window, "&Part", "Edit &variant in the default program");
    ASSERT_NE(edit, nullptr);
    // With no variant picked there is no file to open.
    EXPECT_FALSE(edit->isEnabled());
    PickVariant(*window, Part::Head, 2);

    // Records every call as program and file, in order.
    std::vector<std::pair<QString, QString>> opened;
    // Captured by reference below, so changing it later changes what the next call answers.
    bool starts = true;
    QAction* preferences = ActionIn(*window, "&Edit", "Pr&eferences…");
    ASSERT_NE(preferences, nullptr);
    // Takes the place of starting a program: nothing is run, and the result says whether the start
    // succeeded.
    window.OpenInEditor = [&](const QString& program, const QString& file) {
        opened.emplace_back(program, file);
        return starts;
    };
    ASSERT_TRUE(edit->isEnabled());
    edit->trigger();
    // Variant 2 is the file 02.bmp. The path is expected with the platform's own separators.
    const QString file = QDir::toNativeSeparators(folder.PartFolder(Part::Head) + "02.bmp");
    ASSERT_EQ(opened.size(), 1u);
    // An empty program name stands for the desktop's default.
    EXPECT_EQ(opened[0], std::make_pair(QString(), file));

    bool answered = false;
    // The first function fills in the dialog, the second opens it and returns only when the dialog
    // is closed.
    AnswerModal(
        [](QWidget* modal) {
            modal->findChild<QLineEdit*>("editorProgram")->setText("/opt/Aseprite/aseprite");
            static_cast<QDialog*>(modal)->accept();
        },
        answered, [&] {
            preferences->trigger();
            return 0;
        });
    // If the dialog had not come up, the checks below would test the old setting.
    ASSERT_TRUE(answered);
    // The command shows the last part of the path only, and changes as soon as the dialog is
    // accepted.
    EXPECT_EQ(edit->text(), "Edit &variant in aseprite");
    starts = false;
    edit->trigger();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1], std::make_pair(QString("/opt/Aseprite/aseprite"), file));
    // Exactly one: the first start succeeded and gave no notice.
    ASSERT_EQ(window.Notices.size(), 1u);
    EXPECT_TRUE(window.Notices[0].contains(file)) << window.Notices[0].toStdString();
    EXPECT_TRUE(window.Notices[0].contains("/opt/Aseprite/aseprite"));
}

// The sample library's rules as its library.json has them, with a key Varnhold does not know and
// one in "random" it does not know either.
constexpr char SampleRules[] = R"({
    "format": "varnhold-library",
    "version": 1,
    "studio": {"reviewed": true},
    "random": {
        "together": [["Arm left", "Arm right"], ["Cloak", "Cloak front left", "Cloak front right"]],
        "apart": [["Robe", "Legs"]],
        "empty": {"Robe": 0, "Cloak": 0.6, "Item left": 0.5, "Item right": 0.6},
        "weights": {"Head/*helmet*": 0.5},
        "seasons": ["winter"]
    }
}
)";

// Reads two values from the dialog, changes two rules, and compares the whole file, so that a key
// lost or a line laid out anew would be seen.
TEST(ArtistWindow, TheRulesDialogShowsTheRulesAndWritesThemKeepingTheRestOfTheFile)
{
    LibraryFolderFixture folder;
    for (Part part : AllParts)
        folder.AddVariants(part, {MakeImage(8, 8, 0x446688)});
    WriteBytes(folder.File("library.json"), SampleRules);
    RunningWindow window(folder.Path());

    std::vector<QString> together;
    // No chance can be negative, so -1 would show that the value was never read.
    double cloakEmpty = -1;
    bool answered = false;
    AnswerModal(
        [&](QWidget* modal) {
            // Each row is one group, its parts joined by a plus sign.
            auto* list = modal->findChild<QListWidget*>("togetherList");
            for (int row = 0; row < list->count(); ++row)
                together.push_back(list->item(row)->text());
            // The dialog counts in percent and the file in fractions: 0.6 is shown as 60.
            cloakEmpty = modal->findChild<QDoubleSpinBox*>("emptyChance Cloak")->value();
            // Head and Torso apart too; the robe never empty no more, the head empty a quarter of the time.
            modal->findChild<QCheckBox*>("apart Head")->setChecked(true);
            modal->findChild<QCheckBox*>("apart Torso")->setChecked(true);
            // Turns the parts ticked above into one new group.
            QTest::mouseClick(modal->findChild<QPushButton*>("apartAddButton"), Qt::LeftButton);
            // Without its tick the robe has no rule at all, and its entry leaves the file; that is
            // not the same as a chance of 0.
            modal->findChild<QCheckBox*>("emptySet Robe")->setChecked(false);
            modal->findChild<QCheckBox*>("emptySet Head")->setChecked(true);
            // Given in percent, written as 0.25.
            modal->findChild<QDoubleSpinBox*>("emptyChance Head")->setValue(25);
            static_cast<QDialog*>(modal)->accept();
        },
        answered, [&] {
            ActionIn(*window, "&Library", "Random r&ules…")->trigger();
            return 0;
        });
    ASSERT_TRUE(answered);
    EXPECT_EQ(together, std::vector<QString>({"Arm left + Arm right", "Cloak + Cloak front left + Cloak front right"}));
    EXPECT_DOUBLE_EQ(cloakEmpty, 60);

    const QByteArray written = ReadAll(folder.File("library.json"));
    // Only the lines for apart and empty differ from SampleRules. The keys studio and seasons, the
    // order of the rest and the indentation must come out as they went in.
    EXPECT_EQ(written, QByteArray(R"({
    "format": "varnhold-library",
    "version": 1,
    "studio": {"reviewed": true},
    "random": {
        "together": [["Arm left", "Arm right"], ["Cloak", "Cloak front left", "Cloak front right"]],
        "apart": [["Robe", "Legs"], ["Head", "Torso"]],
        "empty": {"Head": 0.25, "Cloak": 0.6, "Item left": 0.5, "Item right": 0.6},
        "weights": {"Head/*helmet*": 0.5},
        "seasons": ["winter"]
    }
}
)"));
    EXPECT_EQ(window->statusBar()->currentMessage(), "Wrote the random rules into library.json");
    // At once: the window's rules are the new ones without F5.
    EXPECT_TRUE(testing::WaitUntil([&] { return window->document().library().randomRules().Apart.size() == 2; }));
    // Held as a fraction here, as in the file, and not as the dialog's percentage.
    EXPECT_EQ(window->document().library().randomRules().Empty[Part::Head], 0.25);
}

// A classic library has no animations: the View menu offers none of their entries.
TEST(ArtistWindow, TheViewMenuOffersAnimationsOnlyInAnAnimatedLibrary)
{
    LibraryFolderFixture folder;
    folder.AddVariants(Part::Head, {MakeImage(12, 12, 0x884422)});
    RunningWindow window(folder.Path());
    QMenu* view = testing::MenuTitled(*window, "&View");
    // An entry passes here if it is hidden or not there; the count in the second half shows that
    // three of these texts do exist.
    for (QAction* action : view->actions())
        if (action->text() == "A&nimation" || action->text() == "Direc&tion" || action->text() == "Pla&y or pause"
            || action->text() == "Face &down")
            EXPECT_FALSE(action->isVisible()) << action->text().toStdString();

    LibraryFolderFixture animated;
    // Two frames of 32 × 32 side by side, which matches the layout written next.
    animated.AddVariants(Part::Head, {MakeImage(64, 32, 0x884422)});
    WriteBytes(animated.File("library.json"), R"({"format": "varnhold-library", "version": 1, "tile": [32, 32],
        "animations": [{"name": "walk", "directions": ["down"], "frames": 2, "ms": 100}]})");
    RunningWindow walker(animated.Path());
    // Counting makes a missing entry fail as well as a hidden one.
    int shown = 0;
    for (QAction* action : testing::MenuTitled(*walker, "&View")->actions())
        if (action->text() == "A&nimation" || action->text() == "Direc&tion" || action->text() == "Pla&y or pause")
            shown += action->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, 3);
}

// The party opens beside the main window where the screen has room, else where it covers none of
// the views; the put-back button shows its mark.
TEST(ArtistWindow, ThePartyOpensClearOfTheViews)
{
    // From a screen wide enough for both windows side by side down to ones where they have to
    // share the space.
    for (const QRect area : {QRect(0, 0, 1920, 1080), QRect(0, 0, 1366, 768), QRect(0, 0, 1280, 720)}) {
        // Adds the screen's width to any failure below, as the three rounds run the same checks.
        SCOPED_TRACE(area.width());
        LibraryFolderFixture folder;
        folder.AddVariants(Part::Head, {MakeImage(12, 12, 0x884422)});
        WindowSetup setup;
        // The screen has to be set before the window is made, since the setup is handed to its
        // constructor.
        setup.ScreenArea = area;
        RunningWindow window(folder.Path(), setup);
        ActionIn(*window, "&View", "Party of random c&haracters")->trigger();
        QWidget* party = window->findChild<QWidget*>("partyWindow");
        ASSERT_NE(party, nullptr);
        // Brings a widget's rectangle into screen coordinates, the ones a top-level window's
        // geometry is given in.
        const auto global = [](const QWidget* widget) {
            return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        };
        // The rectangle around all three views, so the gaps between them have to stay uncovered
        // too.
        const QRect views = global(Control(*window, "previewScroll"))
                                .united(global(Control(*window, "sceneBox2x")))
                                .united(global(Control(*window, "sceneBox")));
        const QRect placed = party->geometry();
        EXPECT_FALSE(placed.intersects(views)) << placed.x() << "," << placed.y() << " " << placed.width() << "×"
                                               << placed.height();
        // Clear of the views is not enough: the party could be so by lying partly off the screen.
        EXPECT_TRUE(area.contains(placed)) << placed.x() << "," << placed.y() << " " << placed.width();
        EXPECT_FALSE(Control<QPushButton>(*window, "resetPositionButton")->icon().isNull());
    }
}

} // namespace
} // namespace varnhold
