#include "document/OpenLibrary.h"

#include "catalogue/Catalogue.h"
#include "compose/ComposeFrame.h"
#include "compose/ComposeTile.h"
#include "compose/FramePixel.h"
#include "compose/PiecePlacement.h"
#include "compose/RandomDraw.h"
#include "reading/LibraryReloader.h"
#include "reading/ReadParts.h"
#include "strips/SheetFrames.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <utility>

namespace varnhold {

OpenLibrary::OpenLibrary(const QString& libraryFolder, std::chrono::milliseconds quietPeriod, FirstReading reading,
                         QObject* parent)
    : QObject(parent), libraryFolder_(libraryFolder), quietPeriod_(quietPeriod)
{
    // Nothing to draw from while a first reading goes on.
    randomDraw_.emplace(randomRules_, strips_, palettes_);
    if (reading == FirstReading::Now) {
        adopt(ReadLibraryAtStart(libraryFolder_));
        return;
    }
    firstReading_ = new QFutureWatcher<LibraryAtStart>(this);
    connect(firstReading_, &QFutureWatcher<LibraryAtStart>::finished, this, [this] {
        QFutureWatcher<LibraryAtStart>* watcher = std::exchange(firstReading_, nullptr);
        watcher->deleteLater();
        adopt(watcher->future().takeResult());
        emit layoutChanged();
        for (Part part : AllParts)
            emit stripChanged(part);
        emit rampsChanged();
        emit backgroundChanged();
        emit contentsChanged();
        emit libraryRead();
    });
    firstReading_->setFuture(QtConcurrent::run(ReadLibraryAtStart, libraryFolder_));
}

OpenLibrary::~OpenLibrary() = default;

void OpenLibrary::adopt(LibraryAtStart contents)
{
    strips_ = std::move(contents.Strips);
    palettes_ = std::move(contents.Palettes);
    background_ = std::move(contents.Background);
    file_ = std::move(contents.File);
    randomRules_ = std::move(contents.Rules);
    randomDraw_.emplace(randomRules_, strips_, palettes_);
    startupProblems_ = std::move(contents.Problems);

    reloader_ = new LibraryReloader(libraryFolder_, this, quietPeriod_);
    connect(reloader_, &LibraryReloader::partsRead, this, &OpenLibrary::partsRead);
    connect(reloader_, &LibraryReloader::backgroundRead, this, &OpenLibrary::backgroundRead);
    connect(reloader_, &LibraryReloader::rampsRead, this, &OpenLibrary::rampsRead);
}

QPoint OpenLibrary::originPixel() const
{
    return file_.Layout ? file_.Layout->OriginPixel() : BottomCentre(TileSize, TileSize);
}

bool OpenLibrary::canMakeRandomCharacter() const
{
    return std::any_of(AllParts.begin(), AllParts.end(), [this](Part part) {
        const Strip& strip = strips_[part];
        return std::any_of(strip.CellFiles().begin(), strip.CellFiles().end(),
                           [](const QString& file) { return !file.isEmpty(); });
    });
}

Strip OpenLibrary::pickerStrip(Part part, int row) const
{
    return file_.Layout ? SheetFramesOf(strips_[part], *file_.Layout, row, 0) : strips_[part];
}

void OpenLibrary::composeInto(Image& image, const Composition& character, int row, int column) const
{
    if (file_.Layout)
        ComposeFrame(image, strips_, *file_.Layout, character, palettes_, row, column);
    else
        ComposeTile(image, strips_, character, palettes_);
}

Image OpenLibrary::composeCharacter(const Composition& character, int row, int column) const
{
    Image image(TileSize, TileSize);
    composeInto(image, character, row, column);
    return image;
}

std::optional<Part> OpenLibrary::partAtTilePixel(const Composition& character, int row, int column, int x, int y) const
{
    if (file_.Layout)
        return PartAtFramePixel(strips_, *file_.Layout, character, row, column, x, y);
    return PartAtTilePixel(strips_, character, x, y);
}

void OpenLibrary::meetRules(std::vector<StartupProblem>& problems)
{
    randomRules_ = RulesTheLibraryCanMeet(file_.Rules, strips_, libraryFolder_ + LibraryLayoutFileName, problems);
    randomDraw_.emplace(randomRules_, strips_, palettes_);
}

void OpenLibrary::reload()
{
    if (reloader_)
        reloader_->ReloadAll();
}

void OpenLibrary::close()
{
    // Reads still running are told to stop; what they would bring is dropped with the reloader.
    // A first reading still going on runs to its end on its own thread, and is dropped with
    // its watcher.
    closed_ = true;
    delete std::exchange(firstReading_, nullptr);
    delete std::exchange(reloader_, nullptr);
    strips_ = PartStrips();
    randomDraw_.emplace(RandomRules(), strips_, palettes_);
    background_ = SceneBackground();
}

void OpenLibrary::partsRead(const PartsRead& read)
{
    const bool newLayout = read.File.Layout != file_.Layout;
    file_ = read.File;
    reloaded_ = true;
    QList<Part> changed;
    for (const PartRead& part : read.Parts) {
        strips_[part.Of] = part.NewStrip;
        palettes_.Parts[part.Of] = part.NewPalettes;
        problems_[part.Of] = part.Problems;
        changed << part.Of;
    }
    if (newLayout) {
        // Strips read by another layout cannot be drawn by this one: the parts this read left out
        // are emptied and read again by the new layout.
        QList<Part> unread;
        for (Part part : AllParts)
            if (!changed.contains(part)) {
                strips_[part] = Strip();
                unread << part;
            }
        if (!unread.isEmpty() && reloader_)
            reloader_->Reload(unread);
        changed << unread;
    }
    // The rules were told when the library was first read; what a reading meets of them is
    // worked out here, once, with every strip in.
    std::vector<StartupProblem> toldAtStart;
    meetRules(toldAtStart);
    // Told once every strip is in, so that no one draws a strip of one layout by another.
    if (newLayout)
        emit layoutChanged();
    for (Part part : changed)
        emit stripChanged(part);
    emit contentsChanged();
}

void OpenLibrary::rampsRead(const RampsRead& read)
{
    palettes_.Ramps = read.Ramps;
    rampProblems_ = read.Problems;
    emit rampsChanged();
    emit contentsChanged();
}

void OpenLibrary::backgroundRead(const BackgroundRead& read)
{
    background_ = PrepareSceneBackground(read.Pixels);
    emit backgroundChanged();
}

} // namespace varnhold
