#include "sheets/CastFiles.h"
#include "sheets/LibraryContents.h"
#include "sheets/PackSheet.h"

#include "catalogue/Catalogue.h"
#include "compose/CompositionFile.h"

#include "support/Fixtures.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace varnhold {
namespace {

using testing::MakeImage;
using testing::TempFolder;
using testing::WriteBmp;

// A head and a torso in every pairing of count colours each: count² characters that all look
// different.
LibraryContents WriteColourfulLibrary(const TempFolder& folder, int count)
{
    for (const char* part : {"Head", "Torso"})
        folder.MakeFolder(part);
    for (int i = 0; i < count; ++i) {
        WriteBmp(folder.File(QStringLiteral("Head/%1.bmp").arg(i, 2, 10, QLatin1Char('0'))),
                 MakeImage(4, 4, Rgb(0x200000 + 0x000405 * i)));
        WriteBmp(folder.File(QStringLiteral("Torso/%1.bmp").arg(i, 2, 10, QLatin1Char('0'))),
                 MakeImage(6, 4, Rgb(0x002000 + 0x050004 * i)));
    }
    return ReadLibraryContents(folder.Path());
}

QString WriteHeadOnly(const TempFolder& folder, const QString& name, const QString& head)
{
    Composition composition;
    composition.Parts[Part::Head].Variant = head;
    QFile file(folder.File(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(EncodeComposition(composition));
    return file.fileName();
}

QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A sheet is composed from the library it is given, not read again: a variant deleted from disk
// since is still drawn, as the window still shows it.
TEST(SheetService, ASheetIsComposedFromTheLibraryGivenNotFromDisk)
{
    TempFolder library;
    library.MakeFolder("Head");
    WriteBmp(library.File("Head/1 red.bmp"), MakeImage(4, 4, 0xB02020));
    const LibraryContents contents = ReadLibraryContents(library.Path());
    ASSERT_TRUE(QFile::remove(library.File("Head/1 red.bmp")));

    TempFolder work;
    const SheetRequest request{{WriteHeadOnly(work, "red.varnhold", "1 red.bmp")}, SheetFilesFor(work.File("sheet.png"))};
    const SheetOutcome outcome = PackSheet(request, contents);
    EXPECT_EQ(outcome.Status, WorkStatus::AllDone);
    EXPECT_EQ(outcome.Packed, 1);
    EXPECT_TRUE(outcome.Problems.empty()) << outcome.Problems.front().Message.toStdString();

    // The 4-wide head centred from the top: columns 14 to 17 of rows 0 to 3, nothing beside it.
    const QImage sheet(work.File("sheet.png"), "png");
    ASSERT_EQ(sheet.size(), QSize(32, 32));
    for (int y = 0; y < 6; ++y)
        for (int x = 12; x < 20; ++x) {
            const bool head = x >= 14 && x < 18 && y < 4;
            const QRgb shown = sheet.pixel(x, y);
            if (head)
                EXPECT_EQ(shown, 0xFFB02020u) << x << "," << y;
            else
                EXPECT_EQ(qAlpha(shown), 0) << x << "," << y;
        }
}

// Cancelled while its tiles are drawn, a sheet leaves none of its three files, and an earlier
// sheet of that name stays as it was.
TEST(SheetService, ACancelledSheetWritesNothing)
{
    TempFolder library;
    const LibraryContents contents = WriteColourfulLibrary(library, 3);
    TempFolder work;
    QStringList compositions;
    for (int i = 0; i < 3; ++i)
        compositions << WriteHeadOnly(work, QStringLiteral("%1.varnhold").arg(i), QStringLiteral("0%1.bmp").arg(i));
    QDir().mkpath(work.File("out"));
    const SheetFiles files = SheetFilesFor(work.File("out/sheet.png"));
    testing::WriteBytes(files.Picture, "an earlier sheet");

    int furthest = 0;
    bool cancelled = false;
    // Three read, then one tile drawn: cancelled before the second.
    const WorkControl control{[&](int done, int total) {
                                  EXPECT_EQ(total, 6);
                                  furthest = done;
                                  cancelled = done >= 4;
                              },
                              [&] { return cancelled; }};
    const SheetOutcome outcome = PackSheet({compositions, files}, contents, control);
    EXPECT_EQ(outcome.Status, WorkStatus::Cancelled);
    EXPECT_EQ(outcome.Packed, 0);
    EXPECT_EQ(furthest, 4);
    EXPECT_EQ(FilesIn(work.File("out")), QStringList{"sheet.png"});
    QFile earlier(files.Picture);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "an earlier sheet");
}

// A cast cancelled after more than a batch of its characters were written removes every file it
// wrote; one not cancelled writes them all, numbered, and says every step.
TEST(SheetService, ACancelledCastLeavesNoFile)
{
    TempFolder library;
    const LibraryContents contents = WriteColourfulLibrary(library, 40);
    TempFolder work;
    const QString folder = work.MakeFolder("cast");

    int furthest = 0;
    const WorkControl cancelLate{[&](int done, int total) {
                                     EXPECT_EQ(total, 1500);
                                     furthest = done;
                                 },
                                 [&] { return furthest >= 1400; }};
    const CastOutcome cancelled = MakeCastFiles(1500, 5, folder, contents, cancelLate);
    EXPECT_EQ(cancelled.Status, WorkStatus::Cancelled);
    EXPECT_EQ(furthest, 1400);
    EXPECT_TRUE(cancelled.Written.isEmpty());
    EXPECT_EQ(FilesIn(folder), QStringList());

    int steps = 0;
    const CastOutcome made = MakeCastFiles(30, 5, folder, contents, {[&](int done, int) { steps = done; }, {}});
    EXPECT_EQ(made.Status, WorkStatus::AllDone);
    EXPECT_EQ(steps, 30);
    ASSERT_EQ(made.Written.size(), 30);
    EXPECT_EQ(made.Written.front(), folder + "character-0001.varnhold");
    EXPECT_EQ(made.Written.back(), folder + "character-0030.varnhold");
    EXPECT_EQ(FilesIn(folder).size(), 30);
}

} // namespace
} // namespace varnhold
