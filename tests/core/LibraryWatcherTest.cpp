/*
 * Checks, against real folders on disk, what a LibraryWatcher tells as files and folders under a
 * library come, change and go. The tests build a Library first and the watcher after it, so the
 * starting files are no news, then act on the folder and let the event loop run until the signals
 * arrive. A table of steps covers the kinds of change, one after another on the same library.
 * Silence is shown by a marker: a later change in Robe whose signal must arrive alone, after
 * anything still owed. The remaining tests cover timing, which folders are watched, and the
 * system's event queue overflowing.
 */
#include "EventLoop.h"

#include "catalogue/Catalogue.h"
#include "reading/LibraryWatcher.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTimer>

#include <functional>
#include <set>
#include <vector>

#include <cstdio>
#include <sys/stat.h>

namespace varnhold {
namespace {

using testing::MakeImage;
using testing::RunEventsUntil;
using testing::TempFolder;
using testing::WriteBmp;
using testing::WriteBytes;

// The quiet period for tests that don't study timing. It is short because the table test waits
// through it at least once for the marker in every step.
constexpr std::chrono::milliseconds Quiet{100};

// A library folder with Head (a.bmp, b.bmp), Arm left (x.bmp) and Legs (l.bmp); Torso and
// every other part folder missing, and no background.
class Library {
public:
    // MakeFolder's result is used as a path prefix for the first file, and it must come before a
    // File() path into the same folder, as with Head here.
    Library()
    {
        WriteBmp(folder_.MakeFolder("Head") + "a.bmp", MakeImage(3, 3, 0x102030));
        WriteBmp(folder_.File("Head/b.bmp"), MakeImage(4, 2, 0x405060));
        WriteBmp(folder_.MakeFolder("Arm left") + "x.bmp", MakeImage(2, 5, 0x708090));
        WriteBmp(folder_.MakeFolder("Legs") + "l.bmp", MakeImage(5, 5, 0xA0B0C0));
    }
    QString Path() const { return folder_.Path(); }
    QString File(const QString& name) const { return folder_.File(name); }

private:
    // Declare a Library before its watcher, as the tests do: locals go in reverse order, so the
    // watcher ends while the folder object still exists.
    TempFolder folder_;
};

const QByteArray Gpl = "GIMP Palette\n1 2 3\n";

// The 6 × 4 size differs from that of the variants Library makes, so writing over one of them
// changes its dimensions as well as its pixels.
void WriteVariant(const QString& path, Rgb colour = 0x334455)
{
    WriteBmp(path, MakeImage(6, 4, colour));
}

// As an editor that writes a file in place, piece by piece.
void RewriteInSteps(const QString& path)
{
    const QByteArray bytes = EncodeBmp(MakeImage(7, 7, 0x665544));
    QFile file(path);
    // Truncate empties the file at once, so the old picture is gone before the first half is
    // written. A failed ASSERT leaves only this helper; the calling step goes on with the failure
    // recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes.left(bytes.size() / 2));
    // Without the flush both small halves would sit in QFile's buffer and reach the system as one
    // write. The second half goes out when file is destroyed at the end of the function.
    file.flush();
    file.write(bytes.mid(bytes.size() / 2));
}

// Over whatever has the new name, as the system's rename does and Qt's does not.
void Rename(const QString& from, const QString& to)
{
    // Both names are encoded to the bytes the system call takes; the temporary byte arrays live
    // until the call has returned.
    ASSERT_EQ(::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()), 0)
        << from.toStdString() << " -> " << to.toStdString();
}

// The watcher tells a change once its folder has been still for the quiet period, so whatever it
// was still going to tell of earlier changes is told before a later change: a new variant in Robe
// (whose folder the test made before the watcher), made here. Waits for it and takes its signal
// out of parts, leaving what was told before it; false when it never came, or came with more.
bool TellAMarker(const Library& library, QSignalSpy& parts)
{
    // Counts on across tests in the same process, so two markers in one library never share a name
    // and each is a new file, not a rewrite.
    static int markers = 0;
    // With the step's one signal already in parts, before is 1 and the marker has to bring the
    // count to 2.
    const qsizetype before = parts.count();
    WriteVariant(library.File(QStringLiteral("Robe/marker %1.bmp").arg(++markers)));
    // Looks only at the newest signal. A late signal for another part raises the count but doesn't
    // end the wait, and it stays in parts for the caller to find. The count is tested first, so
    // back() is not called on an empty list.
    const auto toldRobe = [&] {
        return parts.count() > before && parts.back().front().value<QList<Part>>().contains(Part::Robe);
    };
    if (!RunEventsUntil(toldRobe))
        return false;
    // The signal is taken out whether or not it matches. Robe together with Head gives false,
    // since a change that was still owed would then have been mixed into the marker.
    return parts.takeLast().front().value<QList<Part>>() == QList<Part>{Part::Robe};
}

// One thing an artist or an editor does, and what the watcher must then say: which parts changed
// (all in one signal) and whether the background did. Nothing more.
struct Step {
    // Shown by SCOPED_TRACE with a failure, to tell which step of a row went wrong.
    const char* What;
    std::function<void(const Library&)> Do;
    // Empty means that no partsChanged may come at all, not that one with an empty list is
    // expected.
    std::set<Part> Parts;
    // The flags are filled by position in the table: "{}, true" expects only the background, "{},
    // false, true" only the ramps.
    bool Background = false;
    bool Ramps = false;
};

// A row of the table. Its steps share one library and one watcher, so each starts from the files
// the step before it left.
struct FolderEvents {
    const char* Name;
    std::vector<Step> Steps;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FolderEvents; otherwise a failure would print the parameter as raw bytes.
void PrintTo(const FolderEvents& events, std::ostream* out)
{
    *out << events.Name;
}

class LibraryWatcherEvents : public ::testing::TestWithParam<FolderEvents> {};

// Each step is done, awaited if it should be told, then closed off with a marker; only after that
// are the signals counted, so that extra ones are seen too.
TEST_P(LibraryWatcherEvents, TellsExactlyThePartsThatChangedOnceTheFolderIsQuiet)
{
    testing::EventLoopApplication();
    const Library library;
    // Made before the watcher, so that Robe's own creation is not told and a marker has a folder
    // to be written into.
    QDir().mkpath(library.File("Robe"));
    LibraryWatcher watcher(library.Path(), nullptr, Quiet);
    QSignalSpy parts(&watcher, &LibraryWatcher::partsChanged);
    QSignalSpy background(&watcher, &LibraryWatcher::backgroundChanged);
    QSignalSpy ramps(&watcher, &LibraryWatcher::rampsChanged);

    for (const Step& step : GetParam().Steps) {
        SCOPED_TRACE(step.What);
        // The spies start each step at zero, which lets the counts below be compared with 0 and 1.
        parts.clear();
        background.clear();
        ramps.clear();
        step.Do(library);
        // A step that expects silence has nothing to wait for; the marker alone shows that nothing
        // came.
        if (!step.Parts.empty() || step.Background || step.Ramps) {
            // The bools serve as least counts: a step for Head alone waits for parts >= 1,
            // background >= 0 and ramps >= 0. With >= a signal told twice still ends the wait, and
            // the exact counts further down catch it.
            EXPECT_TRUE(RunEventsUntil([&] {
                return parts.count() >= int(!step.Parts.empty()) && background.count() >= int(step.Background)
                       && ramps.count() >= int(step.Ramps);
            }));
        }
        // Anything told twice, or told when it should not be, is told before the marker.
        ASSERT_TRUE(TellAMarker(library, parts));

        // ASSERT, because the next block reads parts.front(), which needs a signal to be there.
        ASSERT_EQ(parts.count(), step.Parts.empty() ? 0 : 1);
        if (!step.Parts.empty()) {
            const QList<Part> told = parts.front().front().value<QList<Part>>();
            EXPECT_EQ(std::set<Part>(told.begin(), told.end()), step.Parts);
            // The set above hides repeats: Head told twice gives a set of one but a list of two,
            // and only this comparison notices.
            EXPECT_EQ(told.size(), qsizetype(step.Parts.size())) << "a part told twice in one signal";
        }
        EXPECT_EQ(background.count(), step.Background ? 1 : 0);
        EXPECT_EQ(ramps.count(), step.Ramps ? 1 : 0);
    }
}

// Changes made within one step run without the event loop in between, so they are expected in a
// single signal. Steps of a row depend on their order: a folder has to be made before a later step
// fills, renames or replaces it.
const FolderEvents EventTable[] = {
    {"VariantAdded", {{"c.bmp written", [](const Library& l) { WriteVariant(l.File("Head/c.bmp")); }, {Part::Head}}}},
    {"VariantRewrittenInPlaceInSteps", {{"a.bmp rewritten", [](const Library& l) { RewriteInSteps(l.File("Head/a.bmp")); }, {Part::Head}}}},
    {"SavedToATemporaryNameAndRenamedOver",
     {{"temporary file renamed over a.bmp",
       [](const Library& l) {
           // The temporary name doesn't end in .bmp. Writing it and renaming it must together be
           // told as one change of Head.
           WriteVariant(l.File("Head/.a.bmp.kra-save"));
           Rename(l.File("Head/.a.bmp.kra-save"), l.File("Head/a.bmp"));
       },
       {Part::Head}}}},
    {"VariantDeleted", {{"b.bmp deleted", [](const Library& l) { QFile::remove(l.File("Head/b.bmp")); }, {Part::Head}}}},
    {"VariantRenamed", {{"a.bmp renamed", [](const Library& l) { Rename(l.File("Head/a.bmp"), l.File("Head/z.bmp")); }, {Part::Head}}}},
    {"VariantMovedOutOfTheLibrary",
     {{"a.bmp moved up", [](const Library& l) { Rename(l.File("Head/a.bmp"), l.File("a.bmp")); }, {Part::Head}}}},
    {"VariantMadeUnreadable",
     {{"a.bmp chmod 0", [](const Library& l) { ::chmod(QFile::encodeName(l.File("Head/a.bmp")).constData(), 0); }, {Part::Head}}}},
    {"EditorsSwapAndBackupFilesAreNoVariants",
     {{"swap and backup written",
       [](const Library& l) {
           // The names lie close to a variant's, a.bmp~ even containing one, yet the empty set
           // demands that none of them is told.
           WriteBytes(l.File("Head/.a.bmp.swp"), "swap");
           WriteBytes(l.File("Head/a.bmp~"), "backup");
           WriteBytes(l.File("Head/notes.txt"), "notes");
       },
       {}}}},
    {"TwoPartsSavedAtOnce",
     {{"Head and Legs written",
       [](const Library& l) {
           // Two folders change in one step, and the test accepts one signal naming both parts,
           // not one signal for each.
           WriteVariant(l.File("Head/c.bmp"));
           WriteVariant(l.File("Legs/m.bmp"));
       },
       {Part::Head, Part::Legs}}}},
    {"PartFolderCreatedLaterThenFilled",
     {{"Torso made", [](const Library& l) { QDir(l.Path()).mkdir("Torso"); }, {Part::Torso}},
      {"Torso filled", [](const Library& l) { WriteVariant(l.File("Torso/t.bmp")); }, {Part::Torso}}}},
    {"PartFolderRemovedThenMadeAgain",
     {{"Legs removed", [](const Library& l) { QDir(l.File("Legs")).removeRecursively(); }, {Part::Legs}},
      {"Legs made again", [](const Library& l) { QDir(l.Path()).mkdir("Legs"); }, {Part::Legs}},
      {"Legs filled", [](const Library& l) { WriteVariant(l.File("Legs/n.bmp")); }, {Part::Legs}}}},
    {"PartFolderRenamedAwayAndBack",
     {{"Arm left renamed away", [](const Library& l) { Rename(l.File("Arm left"), l.File("Arm left old")); }, {Part::ArmLeft}},
      {"written under its new name", [](const Library& l) { WriteVariant(l.File("Arm left old/y.bmp")); }, {}},
      {"renamed back", [](const Library& l) { Rename(l.File("Arm left old"), l.File("Arm left")); }, {Part::ArmLeft}},
      {"written again", [](const Library& l) { WriteVariant(l.File("Arm left/y.bmp"), 0x112233); }, {Part::ArmLeft}}}},
    {"PartFolderReplacedByAnotherOfTheSameName",
     {{"empty Torso made", [](const Library& l) { QDir(l.Path()).mkdir("Torso"); }, {Part::Torso}},
      {"another folder renamed over it",
       [](const Library& l) {
           // The system renames a folder over another only if the target is empty, so the step
           // before leaves Torso unfilled. The step after writes into the new folder, which fails
           // if the watcher still follows the replaced one.
           QDir(l.Path()).mkdir("new torso");
           WriteVariant(l.File("new torso/t.bmp"));
           Rename(l.File("new torso"), l.File("Torso"));
       },
       {Part::Torso}},
      {"the new one written", [](const Library& l) { WriteVariant(l.File("Torso/u.bmp")); }, {Part::Torso}}}},
    {"FoldersThatAreNoPartFolders",
     {{"Heads made and filled",
       [](const Library& l) {
           // Heads only begins with a part's name, and Head.bmp is a file in the library's top
           // folder; neither may count as a change of Head.
           QDir(l.Path()).mkdir("Heads");
           WriteVariant(l.File("Heads/h.bmp"));
           WriteVariant(l.File("Head.bmp"));
       },
       {}}}},
    {"BackgroundAddedChangedRemoved",
     {{"added", [](const Library& l) { WriteBmp(l.File("Background.bmp"), MakeImage(8, 8, 0x204060)); }, {}, true},
      {"rewritten in place", [](const Library& l) { RewriteInSteps(l.File("Background.bmp")); }, {}, true},
      {"removed", [](const Library& l) { QFile::remove(l.File("Background.bmp")); }, {}, true},
      {"saved under another name and renamed into place",
       [](const Library& l) {
           // Creating the temporary file and renaming it must add up to one backgroundChanged, not
           // two.
           WriteBmp(l.File("background.tmp"), MakeImage(8, 8, 0x204060));
           Rename(l.File("background.tmp"), l.File("Background.bmp"));
       },
       {},
       true}}},
    {"PartPalettesSaved",
     {{"a Palettes folder with its base made",
       [](const Library& l) { WriteBytes(QDir(l.Path()).mkpath("Head/Palettes") ? l.File("Head/Palettes/Base.gpl") : QString(), Gpl); },
       {Part::Head}},
      {"a palette saved", [](const Library& l) { WriteBytes(l.File("Head/Palettes/Gold.gpl"), Gpl); }, {Part::Head}},
      {"a palette renamed",
       [](const Library& l) { Rename(l.File("Head/Palettes/Gold.gpl"), l.File("Head/Palettes/Iron.gpl")); }, {Part::Head}},
      {"anything else there", [](const Library& l) { WriteBytes(l.File("Head/Palettes/notes.txt"), "x"); }, {}},
      {"the folder in another case, in another part",
       [](const Library& l) { WriteBytes(QDir(l.Path()).mkpath("Legs/palettes") ? l.File("Legs/palettes/Base.gpl") : QString(), Gpl); },
       {Part::Legs}},
      {"a palette saved there", [](const Library& l) { WriteBytes(l.File("Legs/palettes/Red.gpl"), Gpl); }, {Part::Legs}}}},
    {"RampsSaved",
     {{"a ramp made",
       [](const Library& l) { WriteBytes(QDir(l.Path()).mkpath("Palettes/Skin") ? l.File("Palettes/Skin/Base.gpl") : QString(), Gpl); },
       {}, false, true},
      {"a ramp's palette saved", [](const Library& l) { WriteBytes(l.File("Palettes/Skin/Dark.gpl"), Gpl); }, {}, false, true},
      {"a second ramp made", [](const Library& l) { QDir(l.Path()).mkpath("Palettes/Hair"); }, {}, false, true},
      {"its palette saved", [](const Library& l) { WriteBytes(l.File("Palettes/Hair/Base.gpl"), Gpl); }, {}, false, true},
      {"anything else in a ramp", [](const Library& l) { WriteBytes(l.File("Palettes/Skin/readme.txt"), "x"); }, {}},
      {"a ramp removed", [](const Library& l) { QDir(l.File("Palettes/Hair")).removeRecursively(); }, {}, false, true}}},
};

// The row's Name becomes the end of the test's name, so it must be unique in the table and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, LibraryWatcherEvents, ::testing::ValuesIn(EventTable),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(LibraryWatcher, AFileWrittenInStepsWithinTheQuietPeriodIsToldOnce)
{
    testing::EventLoopApplication();
    const Library library;
    QDir().mkpath(library.File("Robe"));
    // Long against the pause between the two halves, so that a slow machine does not split them.
    const std::chrono::milliseconds quiet{800};
    // The second half follows after about 50 ms, well inside the 800 ms, so a signal should come
    // no sooner than about 850 ms from the start.
    LibraryWatcher watcher(library.Path(), nullptr, quiet);
    QSignalSpy parts(&watcher, &LibraryWatcher::partsChanged);

    const QByteArray bytes = EncodeBmp(MakeImage(9, 9, 0x445566));
    QFile file(library.File("Head/a.bmp"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Twenty bytes end inside the bitmap's headers, so a reader at this moment would find no
    // usable picture.
    file.write(bytes.left(20));
    file.flush();
    // The second half a moment later, with the event loop running meanwhile, as an editor's does.
    bool written = false;
    // The lambda uses locals by reference and runs only while the event loop does, here inside
    // parts.wait. With the watcher as context, the call is dropped if the test returns early.
    QTimer::singleShot(50, &watcher, [&] {
        file.write(bytes.mid(20));
        // Closing pushes out the buffered second half; left open, the file could stay incomplete
        // while the test waits.
        file.close();
        written = true;
    });

    ASSERT_TRUE(parts.wait(30000));
    EXPECT_TRUE(written) << "told before the file was whole";
    ASSERT_TRUE(TellAMarker(library, parts));
    // The marker's signal has been taken out already, so the one left is the signal for a.bmp.
    EXPECT_EQ(parts.count(), 1);
}

TEST(LibraryWatcher, AFileRewrittenWithoutPauseHoldsBackItsPartOnlyForAMoment)
{
    testing::EventLoopApplication();
    const Library library;
    LibraryWatcher watcher(library.Path(), nullptr, LibraryWatcher::DefaultQuietPeriod);

    // An editor's autosave rewriting a.bmp every 20 ms, for as long as the test waits, while the
    // artist adds c.bmp beside it: c.bmp must be read while a.bmp is still being rewritten.
    QTimer autosave;
    // Head may never be still for a whole quiet period at this pace, so a watcher that waited for
    // stillness alone could put the part off without end.
    autosave.setInterval(20);
    int rewrites = 0;
    QObject::connect(&autosave, &QTimer::timeout, &autosave, [&] {
        // The colours alternate, 0x302010 first and then 0x102030, so each rewrite really changes
        // the file's content.
        WriteVariant(library.File("Head/a.bmp"), rewrites % 2 ? 0x102030 : 0x302010);
        ++rewrites;
    });
    bool toldWhileRewriting = false;
    QObject::connect(&watcher, &LibraryWatcher::partsChanged, &autosave, [&](const QList<Part>& parts) {
        // Signals from before c.bmp existed, or from after the autosave stopped, prove nothing and
        // are not counted.
        if (parts.contains(Part::Head) && autosave.isActive() && QFile::exists(library.File("Head/c.bmp")))
            toldWhileRewriting = true;
    });
    autosave.start();
    // Makes sure the rewriting is well under way before c.bmp is added.
    ASSERT_TRUE(RunEventsUntil([&] { return rewrites >= 3; }));
    WriteVariant(library.File("Head/c.bmp"));
    const bool told = RunEventsUntil([&] { return toldWhileRewriting; }, 20000);
    autosave.stop();
    EXPECT_TRUE(told) << "Head was not read again while a.bmp kept being rewritten (" << rewrites << " rewrites)";
}

TEST(LibraryWatcher, WatchesEachPartFolderThatIsThereAndEachOneMadeLater)
{
    testing::EventLoopApplication();
    const Library library;
    LibraryWatcher watcher(library.Path(), nullptr, Quiet);
    QSignalSpy parts(&watcher, &LibraryWatcher::partsChanged);
    // Just the three part folders that Library makes are expected to be watched; Torso, for one,
    // has no folder yet.
    for (Part part : AllParts)
        EXPECT_EQ(watcher.IsWatching(part), part == Part::Head || part == Part::ArmLeft || part == Part::Legs) << PartNames[part];

    QDir(library.Path()).mkdir("Item right");
    ASSERT_TRUE(parts.wait(30000));
    EXPECT_TRUE(watcher.IsWatching(Part::ItemRight));
    QDir(library.File("Head")).removeRecursively();
    // Polls the watcher's state instead of waiting for a signal, because the test is about the
    // watch on Head ending.
    ASSERT_TRUE(RunEventsUntil([&] { return !watcher.IsWatching(Part::Head); }));
}

TEST(LibraryWatcher, EventsTheSystemDroppedMeanEverythingIsReadAgain)
{
    testing::EventLoopApplication();
    QFile limitFile("/proc/sys/fs/inotify/max_queued_events");
    ASSERT_TRUE(limitFile.open(QIODevice::ReadOnly));
    // toInt gives 0 for text that is no number, and the check below then stops the test before the
    // loop relies on it.
    const int limit = limitFile.readAll().trimmed().toInt();
    ASSERT_GT(limit, 0);

    const Library library;
    LibraryWatcher watcher(library.Path(), nullptr, Quiet);
    QSignalSpy parts(&watcher, &LibraryWatcher::partsChanged);
    QSignalSpy background(&watcher, &LibraryWatcher::backgroundChanged);
    // Each rename is two events that the system cannot merge with the ones before (every rename
    // has a cookie of its own); the event loop does not run meanwhile, so the queue overflows.
    const QByteArray names[] = {QFile::encodeName(library.File("Head/a.bmp")), QFile::encodeName(library.File("Head/a2.bmp"))};
    // The names swap roles each time: a to a2, then a2 to a. With a limit of 16384 the loop makes
    // 8193 renames, or 16386 events, just over what the queue holds; an odd limit is passed as
    // well.
    for (int i = 0; i <= limit / 2; ++i)
        ASSERT_EQ(::rename(names[i % 2].constData(), names[(i + 1) % 2].constData()), 0);

    // Includes parts without a folder and parts where nothing happened, since after lost events
    // the watcher can't know what was left out.
    const std::set<Part> everyPart(AllParts.begin(), AllParts.end());
    std::set<Part> told;
    // Gathers the parts over all signals so far, so they may arrive in one signal or several. The
    // background must be told too, although this library has none.
    const auto toldEverything = [&] {
        told.clear();
        for (const QList<QVariant>& signal : parts)
            for (Part part : signal.front().value<QList<Part>>())
                told.insert(part);
        return told == everyPart && background.count() > 0;
    };
    EXPECT_TRUE(RunEventsUntil(toldEverything));
    // Repeats the comparison so that, after a timeout, the failure prints which parts did come.
    EXPECT_EQ(told, everyPart);
}

} // namespace
} // namespace varnhold
