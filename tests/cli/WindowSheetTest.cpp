#include "Library.h"
#include "RunVarnhold.h"
#include "document/Document.h"
#include "platform/core/Error.h"
#include "platform/core/PngFile.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace varnhold {
namespace {

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// The window over a library in a test folder, the artist's answers given by the test and what it
// tells the artist recorded.
struct SheetWindow {
    QStringList Compositions;
    QString SheetPath;
    std::optional<CastRequest> Cast;
    CastReplaceChoice ReplaceAnswer = CastReplaceChoice::Cancel;
    QStringList ReplaceQuestions;
    QStringList Notices;
    QStringList NoticeDetails;
    std::unique_ptr<MainWindow> Window;

    explicit SheetWindow(const QString& library)
    {
        MainWindowOptions options;
        options.LibraryFolder = library;
        options.OpenFolder = [](const QString&) { return true; };
        options.ReportStartupProblems = [](QWidget*, const QString&, const QString&) {};
        options.ChooseOpenFiles = [this](QWidget*, const SaveFileRequest&) { return Compositions; };
        options.ChooseSaveFile = [this](QWidget*, const SaveFileRequest&) { return SheetPath; };
        options.AskForCast = [this](QWidget*, const CastRequest&) { return Cast; };
        options.AskToReplaceCast = [this](QWidget*, const QString& question) {
            ReplaceQuestions << question;
            return ReplaceAnswer;
        };
        options.ShowNotice = [this](QWidget*, const QString& summary, const QString& details) {
            Notices << summary;
            NoticeDetails << details;
        };
        Window = std::make_unique<MainWindow>(options);
    }

    QString Status() const { return Window->statusBar()->currentMessage(); }
};

class WindowSheets : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root_.isValid());
        testing::WriteSmallLibrary(Library());
        testing::WriteText(Work() + "hero.varnhold", testing::CompositionJson(R"("Head": {"variant": "01 red.bmp"},
                                                                             "Torso": {"variant": "02 grey.bmp"})"));
        testing::WriteText(Work() + "squire.varnhold",
                           testing::CompositionJson(R"("Head": {"variant": "02 blue.bmp", "offset": [1, 2]},
                                                       "Legs": {"variant": "01 brown.bmp"})"));
        testing::WriteText(Work() + "broken.varnhold", "{ not a composition");
        QDir().mkpath(Work() + "window");
        QDir().mkpath(Work() + "cli");
    }

    QString Work() const { return root_.path() + QStringLiteral("/"); }
    QString Library() const { return Work() + QStringLiteral("lib/"); }

    testing::RunResult Run(const QStringList& arguments) const
    {
        return testing::RunVarnhold(arguments, Work(), Work() + QStringLiteral("home"));
    }

private:
    QTemporaryDir root_;
};

// The window packs the compositions the artist chooses into the same three files the command line
// writes; one that cannot be read is named and left out, the rest still packed.
TEST_F(WindowSheets, ExportSheetWritesWhatTheCommandLineWrites)
{
    SheetWindow window(Library());
    window.Compositions = {Work() + "hero.varnhold", Work() + "broken.varnhold", Work() + "squire.varnhold"};
    window.SheetPath = Work() + "window/sheet.png";
    window.Window->exportSheet();

    EXPECT_EQ(window.Status(), "Exported sheet sheet.png of 2 tiles, with sheet.json and sheet.credits.csv");
    ASSERT_EQ(window.Notices.size(), 1);
    EXPECT_EQ(window.Notices[0], "The sheet sheet.png was written, but not everything went in.");
    EXPECT_TRUE(window.NoticeDetails[0].contains("broken.varnhold")) << window.NoticeDetails[0].toStdString();
    EXPECT_FALSE(window.NoticeDetails[0].contains("varnhold sheet:"));

    // Two tiles side by side, the first the hero as the window itself shows it when opened.
    const Image sheet = DecodePng(Bytes(Work() + "window/sheet.png"), "sheet.png");
    ASSERT_EQ(sheet.Width(), 64);
    ASSERT_EQ(sheet.Height(), 32);
    window.Window->document().character().open(Work() + "hero.varnhold");
    const Image hero = window.Window->document().character().tile();
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(sheet.Pixel(x, y), hero.Pixel(x, y)) << x << "," << y;

    const auto cli = Run({"sheet", "--library", "lib", "hero.varnhold", "broken.varnhold", "squire.varnhold", "-o",
                          "cli/sheet.png"});
    EXPECT_EQ(cli.ExitCode, 1) << cli.Describe();
    for (const char* file : {"sheet.png", "sheet.json", "sheet.credits.csv"}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(Bytes(Work() + "window/" + file), Bytes(Work() + "cli/" + file));
    }
}

// A sheet that cannot be written at all is an error saying why, and leaves no file behind.
TEST_F(WindowSheets, ASheetThatCannotBeWrittenSaysWhyAndWritesNothing)
{
    const struct {
        const char* name;
        QStringList compositions;
        QString sheet;
        const char* says;
    } rows[] = {
        {"not a PNG", {"hero.varnhold"}, "window/sheet.bmp", "a sheet is a PNG"},
        {"a folder that is not there", {"hero.varnhold"}, "nowhere/sheet.png", "nowhere"},
        {"nothing composes", {"broken.varnhold"}, "window/sheet.png", "not one composition could be composed"},
        {"written over a composition", {"hero.varnhold", "squire.varnhold"}, "squire.varnhold", "squire.varnhold"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SheetWindow window(Library());
        for (const QString& composition : row.compositions)
            window.Compositions << Work() + composition;
        window.SheetPath = Work() + row.sheet;
        const QByteArray squire = Bytes(Work() + "squire.varnhold");
        try {
            window.Window->exportSheet();
            ADD_FAILURE() << "no error";
        } catch (const Error& error) {
            EXPECT_TRUE(error.Message().contains(row.says)) << error.Message().toStdString();
        }
        EXPECT_EQ(QDir(Work() + "window").entryList(QDir::Files), QStringList());
        EXPECT_EQ(Bytes(Work() + "squire.varnhold"), squire);
        EXPECT_TRUE(window.Status().isEmpty()) << window.Status().toStdString();
    }
}

// A cast from the window is the command line's cast with the same seed, byte for byte, and comes
// with its sheet; a library that cannot make as many says how many it made.
TEST_F(WindowSheets, MakeACastWritesTheCastAndItsSheet)
{
    SheetWindow window(Library());
    window.Cast = CastRequest{3, 7, Work() + "window"};
    window.Window->makeCast();
    EXPECT_EQ(window.Status(), QStringLiteral("Made 3 characters with seed 7 and the sheet cast.png in %1")
                                   .arg(QDir::toNativeSeparators(Work() + "window")));
    EXPECT_TRUE(window.Notices.isEmpty());
    EXPECT_EQ(QDir(Work() + "window").entryList(QDir::Files),
              QStringList({"cast.credits.csv", "cast.json", "cast.png", "character-0001.varnhold",
                           "character-0002.varnhold", "character-0003.varnhold"}));
    EXPECT_EQ(DecodePng(Bytes(Work() + "window/cast.png"), "cast.png").Width(), 64);

    const auto cli = Run({"cast", "3", "--library", "lib", "--seed", "7", "--out-dir", "cli"});
    ASSERT_EQ(cli.ExitCode, 0) << cli.Describe();
    for (const char* file : {"character-0001.varnhold", "character-0002.varnhold", "character-0003.varnhold"})
        EXPECT_EQ(Bytes(Work() + "window/" + file), Bytes(Work() + "cli/" + file)) << file;

    // Two heads alone make two different characters, no more.
    const QString heads = Work() + "heads/";
    QDir().mkpath(heads + "Head");
    QFile::copy(Library() + "Head/01 red.bmp", heads + "Head/01 red.bmp");
    QFile::copy(Library() + "Head/02 blue.bmp", heads + "Head/02 blue.bmp");
    // A folder not there yet is made.
    SheetWindow few(heads);
    few.Cast = CastRequest{5, 1, Work() + "few"};
    few.Window->makeCast();
    ASSERT_EQ(few.Notices.size(), 1);
    EXPECT_EQ(few.Notices[0], "Only 2 of the 5 characters asked for were made.");
    EXPECT_TRUE(few.Status().startsWith("Made 2 characters with seed 1")) << few.Status().toStdString();
    EXPECT_EQ(QDir(Work() + "few").entryList({"*.varnhold"}, QDir::Files).size(), 2);
    EXPECT_TRUE(QFileInfo::exists(Work() + "few/cast.png"));

    // A folder that cannot be made is an error naming it, and the composition under it is kept.
    const QByteArray hero = Bytes(Work() + "hero.varnhold");
    few.Cast = CastRequest{2, 1, Work() + "hero.varnhold/cast"};
    try {
        few.Window->makeCast();
        ADD_FAILURE() << "no error";
    } catch (const Error& error) {
        EXPECT_TRUE(error.Message().contains("hero.varnhold/cast")) << error.Message().toStdString();
    }
    EXPECT_EQ(Bytes(Work() + "hero.varnhold"), hero);
}

// A second cast into the folder of the first asks first, naming how many files it would replace:
// cancelled, nothing changes; a new folder keeps the first cast whole; replacing writes the new.
TEST_F(WindowSheets, MakingACastAgainAsksBeforeReplacingTheEarlierOne)
{
    SheetWindow window(Library());
    window.Cast = CastRequest{3, 7, Work() + "window"};
    window.Window->makeCast();
    ASSERT_TRUE(window.ReplaceQuestions.isEmpty());
    const QStringList files = QDir(Work() + "window").entryList(QDir::Files);
    ASSERT_EQ(files.size(), 6);
    const auto contents = [&](const QString& folder) {
        QStringList all;
        for (const QString& file : QDir(folder).entryList(QDir::Files))
            all << file + ":" + QString::fromLatin1(Bytes(folder + "/" + file).toBase64());
        return all;
    };
    const QStringList first = contents(Work() + "window");

    window.Cast = CastRequest{3, 8, Work() + "window"};
    window.ReplaceAnswer = CastReplaceChoice::Cancel;
    const QString status = window.Status();
    window.Window->makeCast();
    ASSERT_EQ(window.ReplaceQuestions.size(), 1);
    EXPECT_EQ(window.ReplaceQuestions[0],
              QStringLiteral("6 files in %1 would be replaced by the new cast, the first character-0001.varnhold. "
                             "Replace them, or make the cast in the new folder %2?")
                  .arg(QDir::toNativeSeparators(Work() + "window"), QDir::toNativeSeparators(Work() + "window 2")));
    EXPECT_EQ(contents(Work() + "window"), first);
    EXPECT_FALSE(QFileInfo::exists(Work() + "window 2"));
    EXPECT_EQ(window.Status(), status);

    window.ReplaceAnswer = CastReplaceChoice::NewFolder;
    window.Window->makeCast();
    EXPECT_EQ(window.ReplaceQuestions.size(), 2);
    EXPECT_EQ(contents(Work() + "window"), first);
    EXPECT_EQ(QDir(Work() + "window 2").entryList(QDir::Files), files);
    EXPECT_EQ(window.Status(), QStringLiteral("Made 3 characters with seed 8 and the sheet cast.png in %1")
                                   .arg(QDir::toNativeSeparators(Work() + "window 2")));

    window.ReplaceAnswer = CastReplaceChoice::Replace;
    window.Window->makeCast();
    EXPECT_EQ(window.ReplaceQuestions.size(), 3);
    EXPECT_EQ(contents(Work() + "window"), contents(Work() + "window 2"));
    EXPECT_NE(contents(Work() + "window"), first);
}

// Every file of a cast and of its sheet is checked before one is written: a sheet that would go
// over a palette of the library refuses the cast whole, naming what is not written.
TEST_F(WindowSheets, ACastWhoseSheetIsRefusedWritesNothing)
{
    QDir().mkpath(Library() + "Head/Palettes");
    testing::WriteText(Library() + "Head/Palettes/Base.gpl", "GIMP Palette\n192 32 32\n");
    ASSERT_TRUE(QFile::link(Library() + "Head/Palettes/Base.gpl", Work() + "window/cast.png"));
    const QByteArray palette = Bytes(Library() + "Head/Palettes/Base.gpl");
    SheetWindow window(Library());
    window.Cast = CastRequest{3, 7, Work() + "window"};
    try {
        window.Window->makeCast();
        ADD_FAILURE() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(error.Message(), "The sheet is not written to " + Work() + "window/cast.png: that file is the palette "
                                       + Library() + "Head/Palettes/Base.gpl");
    }
    EXPECT_EQ(QDir(Work() + "window").entryList(QDir::Files | QDir::System), QStringList{"cast.png"});
    EXPECT_EQ(Bytes(Library() + "Head/Palettes/Base.gpl"), palette);
    EXPECT_TRUE(window.ReplaceQuestions.isEmpty());
}

// The window packs the strips it shows: a variant deleted from disk since the library was read is
// still drawn, exactly as written out here: the red head (8×7 inside its white frame) centred at
// 12 on the top row, the grey torso (10×10) centred at 11 on row 8.
TEST_F(WindowSheets, TheSheetPacksTheLibraryTheWindowShows)
{
    SheetWindow window(Library());
    ASSERT_TRUE(QFile::remove(Library() + "Head/01 red.bmp"));
    window.Compositions = {Work() + "hero.varnhold"};
    window.SheetPath = Work() + "window/sheet.png";
    window.Window->exportSheet();

    EXPECT_EQ(window.Status(), "Exported sheet sheet.png of 1 tile, with sheet.json and sheet.credits.csv");
    EXPECT_TRUE(window.Notices.isEmpty()) << window.NoticeDetails.join("\n").toStdString();
    const auto hero = [](int x, int y) -> std::optional<Rgb> {
        if (x >= 12 && x < 20 && y < 7)
            return testing::FramedColumn(0xC02020, x - 12);
        if (x >= 11 && x < 21 && y >= 8 && y < 18)
            return testing::FramedColumn(0x808890, x - 11);
        return std::nullopt;
    };
    const QImage sheet(Work() + "window/sheet.png", "png");
    EXPECT_EQ(testing::TileDifference(sheet, {0, 0}, hero), QString());
}

// A cast of thousands runs behind a progress dialog while the window goes on answering; Cancel
// stops it, and leaves neither a character nor a sheet behind.
TEST_F(WindowSheets, ACancelledCastLeavesNoFile)
{
    // 75 heads and 75 torsos, each of its own colour: far more characters than asked for.
    for (int i = 0; i < 75; ++i) {
        testing::WriteBmp(Library() + QStringLiteral("Head/h%1.bmp").arg(i), testing::MakeImage(4, 4, Rgb(0x400000 + 0x000302 * i)));
        testing::WriteBmp(Library() + QStringLiteral("Torso/t%1.bmp").arg(i), testing::MakeImage(6, 5, Rgb(0x004000 + 0x020003 * i)));
    }
    SheetWindow window(Library());
    window.Cast = CastRequest{5000, 11, Work() + "window"};
    QPointer<QProgressDialog> progress;
    bool cancelled = false;
    // The first event the window handles once the cast has begun: the cast is not over yet.
    QTimer::singleShot(0, window.Window.get(), [&] {
        progress = window.Window->findChild<QProgressDialog*>();
        ASSERT_NE(progress, nullptr);
        auto* bar = progress->findChild<QProgressBar*>();
        ASSERT_NE(bar, nullptr);
        QObject::connect(bar, &QProgressBar::valueChanged, progress, [&](int value) {
            // Past the first batch of characters, which are on disk by then.
            if (value > 1100 && !cancelled) {
                cancelled = true;
                progress->findChild<QPushButton*>()->click();
            }
        });
    });
    window.Window->makeCast();

    EXPECT_TRUE(cancelled);
    EXPECT_EQ(window.Status(), "Cancelled the cast: nothing of it was kept");
    EXPECT_TRUE(window.Notices.isEmpty());
    EXPECT_EQ(QDir(Work() + "window").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    // The dialog goes with the work.
    EXPECT_EQ(progress, nullptr);
}

// Counted messages say one thing and many things as English does: "1 character", "1 file ... :
// NAME." for one, "6 files ..., the first NAME." for many (above).
TEST_F(WindowSheets, CountedMessagesSayOneAsOne)
{
    SheetWindow window(Library());
    window.Cast = CastRequest{1, 7, Work() + "one"};
    QDir().mkpath(Work() + "one");
    testing::WriteText(Work() + "one/character-0001.varnhold", "an earlier character");
    window.ReplaceAnswer = CastReplaceChoice::Replace;
    window.Window->makeCast();
    ASSERT_EQ(window.ReplaceQuestions.size(), 1);
    EXPECT_EQ(window.ReplaceQuestions[0],
              QStringLiteral("1 file in %1 would be replaced by the new cast: character-0001.varnhold. "
                             "Replace them, or make the cast in the new folder %2?")
                  .arg(QDir::toNativeSeparators(Work() + "one"), QDir::toNativeSeparators(Work() + "one 2")));
    EXPECT_EQ(window.Status(), QStringLiteral("Made 1 character with seed 7 and the sheet cast.png in %1")
                                   .arg(QDir::toNativeSeparators(Work() + "one")));
}

// The credits are read off the window's thread: what the credits window shows once they are.
bool ShowsCredits(QPlainTextEdit* text, const QString& expected)
{
    return QTest::qWaitFor([&] { return text->toPlainText() == expected; }, 10000);
}

// The credits window lists what the character draws, follows the picks, names a row that
// cannot be used, and copies the list as the sheet's credits file holds it.
TEST_F(WindowSheets, CreditsOfTheCharacterFollowThePicks)
{
    testing::WriteText(Library() + "Head/CREDITS.csv", "file,author,licence,url\n02 blue.bmp,\"Smith, Ann\",CC0,\n");
    testing::WriteText(Library() + "CREDITS.csv", "file,author,licence,url\nTorso/*,Tom,CC-BY 4.0,https://tom.example\n"
                                                  "Tail/*,Nobody,,\n");
    SheetWindow window(Library());
    Document& document = window.Window->document();
    document.character().pickVariant(Part::Head, 1);
    window.Window->showCredits();
    auto* text = window.Window->findChild<QPlainTextEdit*>("creditsText");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(ShowsCredits(text, "part,file,author,licence,url\nHead,01 red.bmp,,,\n")) << text->toPlainText().toStdString();
    auto* problems = window.Window->findChild<QLabel*>("creditsProblems");
    ASSERT_NE(problems, nullptr);
    EXPECT_TRUE(problems->text().contains(Library() + "CREDITS.csv, line 3")) << problems->text().toStdString();

    document.character().pickVariant(Part::Head, 2);
    document.character().pickVariant(Part::Torso, 1);
    const QString both = "part,file,author,licence,url\nHead,02 blue.bmp,\"Smith, Ann\",CC0,\n"
                         "Torso,01 green.bmp,Tom,CC-BY 4.0,https://tom.example\n";
    EXPECT_TRUE(ShowsCredits(text, both)) << text->toPlainText().toStdString();

    auto* copy = window.Window->findChild<QPushButton*>("copyCreditsButton");
    ASSERT_NE(copy, nullptr);
    copy->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), both);
}

// The credits window follows the library as the pickers do: a credits file mended while it is
// open is shown after the library is read again (F5) or after a new pick, and Copy copies that.
TEST_F(WindowSheets, CreditsFollowTheLibraryWhileOpen)
{
    testing::WriteText(Library() + "Head/CREDITS.csv", "file,author,licence,url\n01 red.bmp,Ann,CC0,\n");
    SheetWindow window(Library());
    Document& document = window.Window->document();
    document.character().pickVariant(Part::Head, 1);
    window.Window->showCredits();
    auto* text = window.Window->findChild<QPlainTextEdit*>("creditsText");
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(ShowsCredits(text, "part,file,author,licence,url\nHead,01 red.bmp,Ann,CC0,\n"))
        << text->toPlainText().toStdString();

    testing::WriteText(Library() + "Head/CREDITS.csv", "file,author,licence,url\n01 red.bmp,Bea,CC-BY 4.0,\n");
    document.library().reload();
    const QString mended = "part,file,author,licence,url\nHead,01 red.bmp,Bea,CC-BY 4.0,\n";
    EXPECT_TRUE(ShowsCredits(text, mended)) << text->toPlainText().toStdString();
    window.Window->findChild<QPushButton*>("copyCreditsButton")->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), mended);

    testing::WriteText(Library() + "CREDITS.csv", "file,author,licence,url\nTorso/*,Tom,CC0,\n");
    document.character().pickVariant(Part::Torso, 1);
    EXPECT_TRUE(ShowsCredits(text, mended + "Torso,01 green.bmp,Tom,CC0,\n")) << text->toPlainText().toStdString();
}

} // namespace
} // namespace varnhold
