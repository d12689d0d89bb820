// Whatever the artist does and whatever happens to the folders meanwhile, the tile the window
// shows, the tile composed from the composition it saves, and the tile `varnhold export` writes
// from that file are the same pixels, and the picks are the files the artist chose, kept by name
// while their files are gone or unreadable (the command line then names them and writes nothing).

#include "cli/CommandLine.h"
#include "cli/ExportCommand.h"
#include "compose/Commands.h"
#include "compose/ComposeTile.h"
#include "compose/CompositionFile.h"
#include "document/Document.h"
#include "platform/core/PngFile.h"
#include "strips/PartStrips.h"
#include "support/Fixtures.h"
#include "window/DrawOrderList.h"
#include "window/MainWindow.h"
#include "window/VariantPicker.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QTest>
#include <QTextStream>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <sstream>

namespace varnhold {
namespace {

using testing::MakeImage;
using testing::WriteBytes;

// The parts the sequences work on; the others stay empty.
constexpr std::array<Part, 3> Worked{Part::Head, Part::Torso, Part::Legs};

// A file in a part folder as the test wrote it. Numbered so that the listing's order is the
// order of the numbers.
struct DiskFile {
    QString Name;
    QByteArray Whole;
    Rgb Colour = 0;
    bool Readable = true; // false while it holds only its first 50 bytes
};

// What the artist's edits should have made, kept by the test itself: each part's pick by file
// name, its offset, the drawing order, and the history of them for undo and redo.
struct Model {
    PerPart<QString> Pick;
    PerPart<int> OffsetX;
    PerPart<int> OffsetY;
    DrawOrder Order = DefaultDrawOrder();
    friend bool operator==(const Model&, const Model&) = default;
};

class Sequence {
public:
    explicit Sequence(std::uint32_t seed) : random_(seed)
    {
        library_ = root_.path() + QStringLiteral("/library/");
        for (Part part : AllParts)
            QDir().mkpath(library_ + PartName(part));
        for (Part part : Worked)
            for (int i = 0; i < 3; ++i)
                AddFile(part, true);

        MainWindowOptions options;
        options.LibraryFolder = library_;
        options.OpenFolder = [](const QString&) { return true; };
        options.ReportStartupProblems = [](QWidget*, const QString&, const QString&) {};
        options.ShowNotice = [](QWidget*, const QString&, const QString&) {};
        options.ChooseSaveFile = [this](QWidget*, const SaveFileRequest&) { return savedPath(); };
        options.QuietPeriod = std::chrono::milliseconds(10);
        window_ = std::make_unique<MainWindow>(std::move(options));
        window_->show();
        QCoreApplication::processEvents();
        history_ = {Model{}};
    }

    // Runs steps random steps; returns what went wrong, empty when nothing did.
    std::string Run(int steps)
    {
        for (int step = 0; step < steps; ++step) {
            const std::string did = RandomStep();
            log_ << step << ": " << did << "\n";
            if (const std::string fault = Check(); !fault.empty())
                return log_.str() + "after the last step: " + fault;
        }
        return {};
    }

private:
    Model& current() { return history_[at_]; }
    QString savedPath() const { return root_.path() + QStringLiteral("/character.varnhold"); }

    // The cells the part's strip must hold: the empty cell, the readable files in order, then a
    // blank cell for each file that cannot be read. No cell at all without a readable file.
    std::vector<QString> ExpectedCells(Part part) const
    {
        std::vector<QString> cells{QString()};
        int unreadable = 0;
        for (const auto& [number, file] : disk_[part]) {
            if (file.Readable)
                cells.push_back(file.Name);
            else
                ++unreadable;
        }
        if (cells.size() == 1)
            return {};
        cells.insert(cells.end(), std::size_t(unreadable), QString());
        return cells;
    }

    int ExpectedCell(Part part) const
    {
        const std::vector<QString> cells = ExpectedCells(part);
        const QString& pick = history_[at_].Pick[part];
        for (std::size_t cell = 1; cell < cells.size(); ++cell)
            if (!pick.isEmpty() && cells[cell] == pick)
                return int(cell);
        return 0;
    }

    // The picks whose files the folder does not hold readable now: kept by name, drawn as
    // nothing, and named by the command line, which writes no tile for them.
    std::vector<QString> MissingPicks() const
    {
        std::vector<QString> missing;
        for (Part part : Worked) {
            const std::vector<QString> cells = ExpectedCells(part);
            const QString& pick = history_[at_].Pick[part];
            if (!pick.isEmpty() && std::find(cells.begin(), cells.end(), pick) == cells.end())
                missing.push_back(PartName(part) + QLatin1Char('/') + pick);
        }
        return missing;
    }

    void Commit(const Model& next)
    {
        if (next == current())
            return;
        history_.resize(at_ + 1);
        history_.push_back(next);
        at_ = history_.size() - 1;
    }

    int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    Part AnyPart() { return Worked[std::size_t(Below(int(Worked.size())))]; }

    // Files are written beside their place and renamed into it, so the window never reads one
    // half-written by the test itself.
    void Put(Part part, const QString& name, const QByteArray& bytes)
    {
        const QString path = library_ + PartName(part) + QLatin1Char('/') + name;
        WriteBytes(path + QStringLiteral(".part"), bytes);
        ::rename(QFile::encodeName(path + QStringLiteral(".part")).constData(), QFile::encodeName(path).constData());
    }

    QString AddFile(Part part, bool readable)
    {
        const int number = ++lastNumber_;
        const bool png = number % 2 == 0;
        const Rgb colour = Rgb(0x102030 + 0x0B1D07 * Rgb(number)) & 0x7F7F7F; // never white
        const Image picture = MakeImage(2 + number % 5, 2 + number % 4, colour);
        DiskFile file{QStringLiteral("%1 v.%2").arg(number, 3, 10, QLatin1Char('0')).arg(png ? "png" : "bmp"),
                      png ? EncodePng(picture) : EncodeBmp(picture), colour, readable};
        Put(part, file.Name, readable ? file.Whole : file.Whole.left(50));
        disk_[part][number] = file;
        return file.Name;
    }

    std::string FolderStep()
    {
        const Part part = AnyPart();
        auto& files = disk_[part];
        std::vector<int> numbers;
        for (const auto& [number, file] : files)
            numbers.push_back(number);
        const int which = numbers.empty() ? 0 : numbers[std::size_t(Below(int(numbers.size())))];
        const QString folder = library_ + PartName(part) + QLatin1Char('/');
        std::string did;
        switch (numbers.empty() ? 0 : Below(6)) {
        case 0:
            did = "added " + AddFile(part, true).toStdString();
            break;
        case 1:
            did = "added, cut short, " + AddFile(part, false).toStdString();
            break;
        case 2: // cut short, or finished when it already is
            files[which].Readable = !files[which].Readable;
            Put(part, files[which].Name, files[which].Readable ? files[which].Whole : files[which].Whole.left(50));
            did = (files[which].Readable ? "finished " : "cut short ") + files[which].Name.toStdString();
            break;
        case 3:
            QFile::remove(folder + files[which].Name);
            did = "removed " + files[which].Name.toStdString();
            files.erase(which);
            break;
        default: { // renamed: a new number, so a new place in the listing
            DiskFile moved = files[which];
            files.erase(which);
            const QString old = moved.Name;
            const int number = ++lastNumber_;
            moved.Name = QStringLiteral("%1%2").arg(number, 3, 10, QLatin1Char('0')).arg(old.mid(3));
            ::rename(QFile::encodeName(folder + old).constData(), QFile::encodeName(folder + moved.Name).constData());
            files[number] = moved;
            did = "renamed " + old.toStdString() + " to " + moved.Name.toStdString();
        }
        }
        did += " in " + PartName(part).toStdString();
        if (!WaitForStrips())
            return did + " (the window never showed the folders as they are)";
        return did;
    }

    // Whether the window's strips hold the files as they are on disk: the expected cells, each
    // readable file's colour in its cell.
    bool ShowsFolders() const
    {
        for (Part part : Worked) {
            const Strip& strip = window_->document().library().strips()[part];
            if (strip.CellFiles() != ExpectedCells(part))
                return false;
            int cell = 1;
            for (const auto& [number, file] : disk_[part]) {
                if (!file.Readable)
                    continue;
                const int middle = cell * strip.CellWidth + strip.CellWidth / 2;
                if (strip.Pixels.Pixel(middle, strip.Pixels.Height() / 2) != file.Colour)
                    return false;
                ++cell;
            }
        }
        return true;
    }

    bool WaitForStrips()
    {
        return QTest::qWaitFor([this] { return ShowsFolders(); }, 30000);
    }

    void SelectPart(Part part)
    {
        auto* list = window_->findChild<DrawOrderList*>(QStringLiteral("drawOrderList"));
        const QModelIndexList found =
            list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, PartName(part), 1, Qt::MatchExactly);
        list->setCurrentIndex(found.constFirst());
    }

    std::string RandomStep()
    {
        const int kind = Below(10);
        if (kind < 3) {
            // Any cell, the blank ones at the end and one past the strip included.
            const Part part = AnyPart();
            const std::vector<QString> cells = ExpectedCells(part);
            const int cell = Below(int(cells.size()) + 2);
            window_->document().character().pickVariant(part, cell);
            if (!cells.empty()) {
                Model next = current();
                next.Pick[part] = cell < int(cells.size()) ? cells[std::size_t(cell)] : QString();
                Commit(next);
            }
            return "picked cell " + std::to_string(cell) + " of " + PartName(part).toStdString();
        }
        if (kind < 5) {
            const Part part = AnyPart();
            SelectPart(part);
            const int direction = Below(4);
            constexpr PartCommand Nudges[] = {PartCommand::NudgeUp, PartCommand::NudgeRight, PartCommand::NudgeDown,
                                              PartCommand::NudgeLeft};
            window_->document().character().applyToSelectedPart(Nudges[direction]);
            Model next = current();
            next.OffsetY[part] += direction == int(Nudge::Up) ? -1 : direction == int(Nudge::Down) ? 1 : 0;
            next.OffsetX[part] += direction == int(Nudge::Left) ? -1 : direction == int(Nudge::Right) ? 1 : 0;
            Commit(next);
            return "nudged " + PartName(part).toStdString();
        }
        if (kind == 5) {
            const Part part = AnyPart();
            SelectPart(part);
            const bool back = Below(2) == 0;
            window_->document().character().applyToSelectedPart(back ? PartCommand::MoveBack : PartCommand::MoveForward);
            Model next = current();
            const auto row = std::find(next.Order.begin(), next.Order.end(), part) - next.Order.begin();
            const auto other = back ? row - 1 : row + 1;
            if (other >= 0 && other < PartCount)
                std::swap(next.Order[std::size_t(row)], next.Order[std::size_t(other)]);
            Commit(next);
            return std::string("moved ") + (back ? "back " : "forward ") + PartName(part).toStdString();
        }
        if (kind == 6) {
            window_->document().character().undoStack()->undo();
            if (at_ > 0)
                --at_;
            return "undo";
        }
        if (kind == 7) {
            window_->document().character().undoStack()->redo();
            if (at_ + 1 < history_.size())
                ++at_;
            return "redo";
        }
        return FolderStep();
    }

    std::string Check()
    {
        const Composition& shown = window_->document().character().composition();
        for (Part part : AllParts) {
            const std::string name = PartName(part).toStdString();
            if (shown.Parts[part].Variant != current().Pick[part])
                return name + " picks \"" + shown.Parts[part].Variant.toStdString() + "\", not \""
                       + current().Pick[part].toStdString() + "\"";
            if (shown.Parts[part].OffsetX != current().OffsetX[part] || shown.Parts[part].OffsetY != current().OffsetY[part])
                return name + " is not at its offset";
            if (window_->picker(part)->picked() != ExpectedCell(part))
                return name + "'s picker frames cell " + std::to_string(window_->picker(part)->picked()) + ", not "
                       + std::to_string(ExpectedCell(part));
        }
        if (shown.Order != current().Order)
            return "the drawing order is not the one made";

        // Saved as the artist saves, read back, composed over the library as it is on disk.
        window_->saveComposition();
        const Composition saved = ReadCompositionFile(savedPath());
        if (!(saved == shown))
            return "the saved file does not hold the composition shown";
        PartStrips strips;
        LoadPartStrips(strips, library_);
        Image composed(TileSize, TileSize);
        ComposeTile(composed, strips, saved);
        if (!(composed == window_->document().character().tile()))
            return "the saved composition composes another tile than the window shows";

        const QString exported = root_.path() + QStringLiteral("/tile.png");
        QFile::remove(exported);
        QString errors;
        QTextStream errorStream(&errors);
        const ExportStatus status =
            RunExport(ParseCommandLine({"varnhold", "export", "--library", library_, savedPath(), "-o", exported}),
                      library_, root_.path() + QStringLiteral("/home"), errorStream);
        errorStream.flush();
        if (const std::vector<QString> missing = MissingPicks(); !missing.empty()) {
            if (status == ExportStatus::AllWritten || QFile::exists(exported))
                return "varnhold export wrote a tile without the missing picks";
            for (const QString& pick : missing)
                if (!errors.contains(QLatin1Char('"') + pick + QLatin1Char('"')))
                    return "varnhold export did not name the missing " + pick.toStdString() + ": " + errors.toStdString();
            return {};
        }
        if (status != ExportStatus::AllWritten)
            return "varnhold export failed: " + errors.toStdString();
        QFile file(exported);
        if (!file.open(QIODevice::ReadOnly) || !(DecodePng(file.readAll(), exported) == window_->document().character().tile()))
            return "varnhold export wrote another tile than the window shows";
        return {};
    }

    std::mt19937 random_;
    QTemporaryDir root_;
    QString library_;
    PerPart<std::map<int, DiskFile>> disk_;
    int lastNumber_ = 0;
    std::unique_ptr<MainWindow> window_;
    std::vector<Model> history_;
    std::size_t at_ = 0;
    std::ostringstream log_;
};

// A sequence of 30 steps per seed; VARNHOLD_SEQUENCES runs more for a longer search.
TEST(ShownSavedExported, AlikeAfterAnySequenceOfEditsAndFolderChanges)
{
    const int sequences = qEnvironmentVariableIntValue("VARNHOLD_SEQUENCES") > 0
                              ? qEnvironmentVariableIntValue("VARNHOLD_SEQUENCES")
                              : 12;
    for (int seed = 1; seed <= sequences; ++seed) {
        Sequence sequence{std::uint32_t(seed)};
        const std::string fault = sequence.Run(30);
        EXPECT_TRUE(fault.empty()) << "seed " << seed << ":\n" << fault;
    }
}

} // namespace
} // namespace varnhold
