#include "WindowFixture.h"

#include "platform/core/BmpFile.h"
#include "platform/core/PngFile.h"
#include "support/Pictures.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <cstring>

namespace varnhold {
namespace {

using testing::Button;
using testing::Control;
using testing::DrawOrderListOf;
using testing::MakeImage;
using testing::PickVariant;
using testing::ReadAll;
using testing::LibraryFolderFixture;
using testing::RecordedErrors;
using testing::RunningWindow;
using testing::TempFolder;

// What the save dialog showed when it came up.
struct DialogSeen {
    QString Title;
    QStringList Filters;
    QString DefaultSuffix;
    QString Folder;
    QString Name;
    bool ConfirmsOverwrite = true;
};

// Clicks "Export tile as bitmap" and answers the save dialog: types name and confirms, or cancels
// when name is empty. Any other window that comes up meanwhile (a question before overwriting)
// is a failure, and is closed so that the test can go on.
DialogSeen Export(MainWindow& window, const QString& name, const QString& filter = {})
{
    DialogSeen seen;
    bool answered = false;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog || answered) {
            ADD_FAILURE() << "unexpected window: " << modal->metaObject()->className();
            modal->close();
            return;
        }
        answered = true;
        seen.Title = dialog->windowTitle();
        seen.Filters = dialog->nameFilters();
        seen.DefaultSuffix = dialog->defaultSuffix();
        seen.Folder = dialog->directory().absolutePath() + QLatin1Char('/');
        auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        seen.Name = nameEdit ? nameEdit->text() : QString();
        seen.ConfirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        if (name.isEmpty()) {
            dialog->reject();
            return;
        }
        if (!filter.isEmpty())
            dialog->selectNameFilter(filter);
        // As the artist picks a file type in the dialog, which tells the dialog it was chosen.
        if (!filter.isEmpty())
            emit dialog->filterSelected(filter);
        nameEdit->setText(name);
        QTest::keyClick(nameEdit, Qt::Key_Return);
    });
    answer.start(10);
    QTest::mouseClick(Button(window, "exportTileButton"), Qt::LeftButton);
    // Until the dialog was answered and nothing after it (a question before overwriting) is open;
    // then what the answer left queued (the export itself, its error) is carried out.
    QTest::qWaitFor([&] { return answered && !QApplication::activeModalWidget(); }, 10000);
    QCoreApplication::processEvents();
    answer.stop();
    EXPECT_TRUE(answered) << "no save dialog came up";
    return seen;
}

QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

quint32 Le32(const QByteArray& bytes, int at)
{
    quint32 value = 0;
    std::memcpy(&value, bytes.constData() + at, 4);
    return value;
}

quint16 Le16(const QByteArray& bytes, int at)
{
    quint16 value = 0;
    std::memcpy(&value, bytes.constData() + at, 2);
    return value;
}

TEST(Export, TheDialogStartsInTheProgramFolderWithTileBmp)
{
    LibraryFolderFixture folder;
    RunningWindow window(folder.Path());
    const DialogSeen seen = Export(*window, QString());

    EXPECT_EQ(seen.Title, QStringLiteral("Save tile as bitmap"));
    // The bitmap first, then the PNG, then the layered files.
    EXPECT_EQ(seen.Filters, QStringList({"Bitmap files (*.bmp)", "PNG images (*.png)", "OpenRaster image (*.ora)",
                                         "Aseprite sprite (*.aseprite)", "Photoshop image (*.psd)"}));
    EXPECT_EQ(seen.DefaultSuffix, QStringLiteral("bmp"));
    EXPECT_EQ(seen.Folder, folder.Path());
    EXPECT_EQ(seen.Name, QStringLiteral("Tile.bmp"));
    EXPECT_FALSE(seen.ConfirmsOverwrite);
    // Cancelled: nothing written, nothing remembered.
    EXPECT_TRUE(FilesIn(folder.Path()).isEmpty());
    EXPECT_EQ(Export(*window, QString()).Name, QStringLiteral("Tile.bmp"));
}

TEST(Export, RightAfterStartUpTheTileIsAllWhite)
{
    LibraryFolderFixture folder;
    RunningWindow window(folder.Path());
    Export(*window, QStringLiteral("Tile.bmp"));
    const Image written = LoadBmp(folder.File("Tile.bmp"));
    EXPECT_TRUE(written == Image(32, 32));
}

// The file as the Windows BMP format lays it out: 24 bits, bottom row first, rows padded to 4 bytes.
TEST(Export, TheFileIsA24BitBottomUpBitmapOfTheTile)
{
    LibraryFolderFixture folder;
    folder.AddVariants(Part::ItemLeft, {MakeImage(2, 3, 0x123456, [](int x, int y) { return x == 1 && y == 2 ? 0xABCDEF : 0x123456; })});
    RunningWindow window(folder.Path());
    PickVariant(*window, Part::ItemLeft, 1);
    Export(*window, QStringLiteral("Tile.bmp"));

    const QByteArray bytes = ReadAll(folder.File("Tile.bmp"));
    ASSERT_EQ(bytes.size(), 14 + 40 + 32 * 32 * 3);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    EXPECT_EQ(Le32(bytes, 2), quint32(bytes.size()));
    EXPECT_EQ(Le32(bytes, 6), 0u);
    EXPECT_EQ(Le32(bytes, 10), 54u);
    const quint32 header[] = {40, 32, 32};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Le32(bytes, 14 + 4 * i), header[i]) << i;
    EXPECT_EQ(Le16(bytes, 26), 1);
    EXPECT_EQ(Le16(bytes, 28), 24);
    EXPECT_EQ(Le32(bytes, 30), 0u);
    EXPECT_EQ(Le32(bytes, 34), 32u * 32u * 3u);
    for (int at : {38, 42, 46, 50})
        EXPECT_EQ(Le32(bytes, at), 0u) << at;

    // "Item left" sits at (1, 0): its pixel (1, 2) is the tile's (2, 2), stored in row 29 from the
    // start of the pixel data, as blue, green, red.
    auto pixel = [&](int x, int y) { return bytes.mid(54 + (31 - y) * 96 + 3 * x, 3); };
    EXPECT_EQ(pixel(2, 2), QByteArray("\xEF\xCD\xAB", 3));
    EXPECT_EQ(pixel(1, 0), QByteArray("\x56\x34\x12", 3));
    EXPECT_EQ(pixel(0, 0), QByteArray("\xFF\xFF\xFF", 3));
    EXPECT_EQ(pixel(3, 0), QByteArray("\xFF\xFF\xFF", 3));
}

// The format follows the name's extension, typed or added for the chosen file type; any name
// but a PNG's gets a bitmap, as before.
TEST(Export, TheFormatFollowsTheFileTypeOrTheTypedExtension)
{
    const struct {
        const char* typed;
        const char* filter;
        const char* written;
        bool png;
    } names[] = {{"knight", "Bitmap files (*.bmp)", "knight.bmp", false},
                 {"knight", "PNG images (*.png)", "knight.png", true},
                 {"knight.png", "Bitmap files (*.bmp)", "knight.png", true},
                 {"knight.PNG", "Bitmap files (*.bmp)", "knight.PNG", true},
                 {"knight.bmp", "PNG images (*.png)", "knight.bmp", false},
                 {"knight.v2.tile", "Bitmap files (*.bmp)", "knight.v2.tile", false}};
    for (const auto& name : names) {
        SCOPED_TRACE(std::string(name.typed) + " as " + name.filter);
        LibraryFolderFixture folder;
        folder.AddVariants(Part::Head, {MakeImage(4, 4, 0x123456)});
        RunningWindow window(folder.Path());
        PickVariant(*window, Part::Head, 1);
        Export(*window, QLatin1String(name.typed), QLatin1String(name.filter));
        ASSERT_EQ(FilesIn(folder.Path()), QStringList({name.written}));
        const QByteArray bytes = ReadAll(folder.File(name.written));
        EXPECT_EQ(bytes.startsWith("\x89PNG"), name.png);
        EXPECT_EQ(bytes.startsWith("BM"), !name.png);
        const Image written = name.png ? DecodePng(bytes, name.written) : LoadBmp(folder.File(name.written));
        EXPECT_TRUE(written == window->document().character().tile());
    }
}

// A PNG tile is transparent where the tile is, and opaque in every colour it draws.
TEST(Export, APngTileKeepsItsTransparency)
{
    LibraryFolderFixture folder;
    folder.AddVariants(Part::Head, {MakeImage(4, 4, 0x123456)});
    RunningWindow window(folder.Path());
    PickVariant(*window, Part::Head, 1);
    Export(*window, QStringLiteral("hero.png"));
    QImage written;
    ASSERT_TRUE(written.load(folder.File("hero.png")));
    written = written.convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(written.pixel(14, 0), 0xFF123456u);
    EXPECT_EQ(qAlpha(written.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(written.pixel(31, 31)), 0);
}

TEST(Export, ExportingAgainOverwritesWithoutAQuestionAndStartsFromTheLastPath)
{
    LibraryFolderFixture folder;
    folder.AddVariants(Part::Head, {MakeImage(6, 6, 0x336699)});
    TempFolder elsewhere;
    RunningWindow window(folder.Path());

    const QString target = elsewhere.File("hero.bmp");
    Export(*window, target);
    ASSERT_TRUE(LoadBmp(target) == Image(32, 32));

    PickVariant(*window, Part::Head, 1);
    const DialogSeen second = Export(*window, target);
    EXPECT_EQ(second.Folder, elsewhere.Path());
    EXPECT_EQ(second.Name, QStringLiteral("hero.bmp"));
    EXPECT_TRUE(LoadBmp(target) == window->document().character().tile());
    EXPECT_EQ(LoadBmp(target).Pixel(13, 0), 0x336699u);
    EXPECT_EQ(FilesIn(elsewhere.Path()), QStringList({"hero.bmp"}));
}

TEST(Export, AFileThatCannotBeCreatedIsReportedAndNothingIsLeft)
{
    LibraryFolderFixture folder;
    RunningWindow window(folder.Path());
    RecordedErrors errors;
    const QString target = folder.File("no such folder/Tile.bmp");

    Export(*window, target);

    EXPECT_TRUE(errors.Messages.empty());
    EXPECT_EQ(window.FailedWrites, std::vector<QString>({QStringLiteral("The tile was not exported: %1 could not be "
                                                                        "written (No such file or directory). Nothing "
                                                                        "was written in its place.")
                                                             .arg(target)}));
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_TRUE(FilesIn(folder.Path()).isEmpty());
    // The program goes on: the next export works.
    Export(*window, QStringLiteral("Tile.bmp"));
    EXPECT_TRUE(QFileInfo::exists(folder.File("Tile.bmp")));
}

// However long, the whole library folder is what the file manager is asked to open.
TEST(OpenLibraryFolder, AsksForTheWholeLibraryFolder)
{
    TempFolder base;
    QString deep = base.Path();
    while (deep.size() < 600)
        deep += QStringLiteral("a folder with a rather long name/");
    ASSERT_TRUE(QDir().mkpath(deep));

    RunningWindow window(deep);
    QTest::mouseClick(Button(*window, "openLibraryFolderButton"), Qt::LeftButton);
    EXPECT_EQ(window.OpenedFolders, std::vector<QString>({deep}));
}

} // namespace
} // namespace varnhold
