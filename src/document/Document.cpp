#include "document/Document.h"

#include "animation/LibraryLayout.h"
#include "catalogue/Catalogue.h"
#include "compose/ComposeFrame.h"
#include "compose/ComposeTile.h"
#include "compose/RandomDraw.h"
#include "compose/FramePixel.h"
#include "compose/PiecePlacement.h"
#include "palettes/Palettes.h"
#include "reading/LibraryReloader.h"
#include "reading/ReadParts.h"
#include "strips/SheetFrames.h"

#include <QFileInfo>
#include <QFutureWatcher>
#include <QRandomGenerator>
#include <QTimer>
#include <QUndoCommand>
#include <QUndoStack>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <utility>

namespace varnhold {

// One step of the undo stack: the composition before it and after it, shared with the steps on
// either side.
class CompositionStep : public QUndoCommand {
public:
    CompositionStep(Document& document, std::shared_ptr<Composition> before, std::shared_ptr<Composition> after,
                    std::optional<Part> part, const QString& text)
        : QUndoCommand(text), document_(document), before_(std::move(before)), after_(std::move(after)), part_(part)
    {
    }

    void undo() override { document_.stepTo(before_, part_); }
    void redo() override { document_.stepTo(after_, part_); }

private:
    Document& document_;
    std::shared_ptr<Composition> before_;
    std::shared_ptr<Composition> after_;
    std::optional<Part> part_;
};

namespace {

QString PaletteStepText(Part part, const QString& palette)
{
    return palette.isEmpty() ? Document::tr("%1 as drawn").arg(PartName(part))
                             : Document::tr("Palette %1 for %2").arg(palette, PartName(part));
}

QString RampStepText(const QString& ramp, const QString& palette)
{
    return palette.isEmpty() ? Document::tr("%1 ramp as drawn").arg(ramp)
                             : Document::tr("%1 ramp %2").arg(ramp, palette);
}

// What the step is called on the undo stack; next is the composition it leads to.
QString StepText(PartCommand command, Part part, const Composition& next)
{
    switch (command) {
    case PartCommand::NudgeUp:
    case PartCommand::NudgeRight:
    case PartCommand::NudgeDown:
    case PartCommand::NudgeLeft:
        return Document::tr("Nudge %1").arg(PartName(part));
    case PartCommand::PutBack:
        return Document::tr("Put %1 back in place").arg(PartName(part));
    case PartCommand::MoveBack:
        return Document::tr("Move %1 back").arg(PartName(part));
    case PartCommand::MoveForward:
        return Document::tr("Move %1 forward").arg(PartName(part));
    case PartCommand::PreviousVariant:
    case PartCommand::NextVariant:
        return Document::tr("Pick %1").arg(PartName(part));
    case PartCommand::PreviousPalette:
    case PartCommand::NextPalette:
        return PaletteStepText(part, next.Parts[part].Palette);
    }
    return {};
}

} // namespace

Document::Document(const QString& libraryFolder, std::chrono::milliseconds quietPeriod, QObject* parent,
                   FirstReading reading)
    : QObject(parent), libraryFolder_(libraryFolder), frameTimer_(new QTimer(this)), current_(std::make_shared<Composition>()),
      tile_(TileSize, TileSize), undoStack_(new QUndoStack(this)), quietPeriod_(quietPeriod),
      // Not std::random_device: on x86 it asks the processor (RDRAND), which refuses while its
      // generator is drained, and after a hundred refusals in a row it throws, here before any
      // window exists to catch it in: the start ends in std::terminate. The system generator
      // falls back to the kernel's and never throws.
      random_(QRandomGenerator::system()->generate())
{
    undoStack_->setUndoLimit(UndoLimit);
    // One shot a frame, each as long as its own frame lasts.
    frameTimer_->setObjectName(QStringLiteral("frameTimer"));
    frameTimer_->setSingleShot(true);
    connect(frameTimer_, &QTimer::timeout, this, &Document::advanceFrame);
    connect(undoStack_, &QUndoStack::cleanChanged, this, [this](bool clean) { emit modifiedChanged(!clean); });

    if (reading == FirstReading::Now) {
        adopt(ReadLibraryAtStart(libraryFolder_));
        return;
    }
    // The tile is white meanwhile, as for an empty library.
    ComposeTile(tile_, strips_, composition(), palettes_);
    firstReading_ = new QFutureWatcher<LibraryAtStart>(this);
    connect(firstReading_, &QFutureWatcher<LibraryAtStart>::finished, this, [this] {
        QFutureWatcher<LibraryAtStart>* watcher = std::exchange(firstReading_, nullptr);
        watcher->deleteLater();
        adopt(watcher->future().takeResult());
        emit layoutChanged();
        emit playbackChanged();
        for (Part part : AllParts)
            emit stripChanged(part);
        emit rampsChanged();
        emit backgroundChanged();
        emit tileChanged();
        emit compositionChanged();
        emit libraryRead();
    });
    firstReading_->setFuture(QtConcurrent::run(ReadLibraryAtStart, libraryFolder_));
}

void Document::adopt(LibraryAtStart contents)
{
    strips_ = std::move(contents.Strips);
    palettes_ = std::move(contents.Palettes);
    background_ = std::move(contents.Background);
    rules_ = std::move(contents.Rules);
    startupProblems_ = std::move(contents.Problems);
    layout_ = std::move(contents.Layout);
    if (layout_)
        playback_ = FitPlayback(*layout_, playback_);
    recompose();

    reloader_ = new LibraryReloader(libraryFolder_, this, quietPeriod_);
    connect(reloader_, &LibraryReloader::partsRead, this, &Document::partsRead);
    connect(reloader_, &LibraryReloader::backgroundRead, this, &Document::backgroundRead);
    connect(reloader_, &LibraryReloader::rampsRead, this, &Document::rampsRead);
}

Document::~Document() = default;

int Document::pickedCell(Part part) const
{
    return PickedCell(composition(), part, strips_[part]);
}

bool Document::isModified() const
{
    return !undoStack_->isClean();
}

MissingChoices Document::missingChoices() const
{
    return FindMissingChoices(composition(), strips_, palettes_);
}

void Document::selectPart(std::optional<Part> part)
{
    if (part == selectedPart_)
        return;
    selectedPart_ = part;
    emit selectionChanged();
}

void Document::pickVariant(Part part, int cell)
{
    selectPart(part);
    commit(PickCell(composition(), part, cell, strips_[part]), part, tr("Pick %1").arg(PartName(part)));
}

void Document::applyToSelectedPart(PartCommand command)
{
    if (!selectedPart_)
        return;
    const Part part = *selectedPart_;
    const Composition next = ApplyPartCommand(composition(), part, command, strips_[part], palettes_.Parts[part]);
    commit(next, part, StepText(command, part, next));
}

void Document::applyToPart(Part part, PartCommand command)
{
    selectPart(part);
    applyToSelectedPart(command);
}

bool Document::canApplyToSelectedPart(PartCommand command) const
{
    return selectedPart_
           && ApplyPartCommand(composition(), *selectedPart_, command, strips_[*selectedPart_],
                               palettes_.Parts[*selectedPart_])
                  != composition();
}

void Document::dragPart(Part part, int dx, int dy)
{
    if (drag_ && drag_->Dragged != part)
        endDrag();
    if (!drag_)
        drag_ = Drag{part, current_};
    if (drag_->Interrupted)
        return;
    // Measured from where the drag began, so that the part stays under the pixel it was taken by.
    Composition next = composition();
    next.Parts[part].OffsetX = drag_->Before->Parts[part].OffsetX;
    next.Parts[part].OffsetY = drag_->Before->Parts[part].OffsetY;
    next = NudgePartBy(std::move(next), part, dx, dy);
    if (next == composition())
        return;
    // Shown, but not yet a step: the step is taken once, from where the drag began, at its end.
    current_ = std::make_shared<Composition>(std::move(next));
    recompose();
    emit compositionChanged();
}

void Document::endDrag()
{
    if (!drag_)
        return;
    const Drag drag = *drag_;
    drag_.reset();
    if (drag.Interrupted)
        return;
    const Composition moved = composition();
    current_ = drag.Before;
    commit(moved, drag.Dragged, tr("Nudge %1").arg(PartName(drag.Dragged)));
}

void Document::moveSelectedPartTo(int row)
{
    if (selectedPart_)
        commit(MovePartTo(composition(), *selectedPart_, row), selectedPart_, tr("Move %1").arg(PartName(*selectedPart_)));
}

void Document::choosePalette(Part part, const QString& palette)
{
    selectPart(part);
    // A file may name the chosen palette in another letter case: choosing it again is no step.
    if (composition().Parts[part].Palette.compare(palette, Qt::CaseInsensitive) == 0)
        return;
    commit(ChoosePalette(composition(), part, palette), part, PaletteStepText(part, palette));
}

void Document::chooseRampPalette(const QString& ramp, const QString& palette)
{
    if (ChosenRampPalette(composition(), ramp).compare(palette, Qt::CaseInsensitive) == 0)
        return;
    commit(ChooseRampPalette(composition(), ramp, palette), std::nullopt, RampStepText(ramp, palette));
}

void Document::makeRandomCharacter()
{
    const auto below = [this](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); };
    const Composition drawn = RandomDraw(randomRules(), strips_, palettes_).Draw(composition(), below);
    commit(drawn, std::nullopt, tr("Random character"));
    party_.push_back(drawn);
    if (party_.size() > std::size_t(PartySize))
        party_.erase(party_.begin());
    emit partyChanged();
}

RandomRules Document::randomRules() const
{
    std::vector<StartupProblem> toldAtStart;
    return RulesTheLibraryCanMeet(rules_, strips_, libraryFolder_ + LibraryLayoutFileName, toldAtStart);
}

void Document::setKept(Part part, bool kept)
{
    Composition next = composition();
    next.Parts[part].Keep = kept;
    commit(next, part, kept ? tr("Keep %1").arg(PartName(part)) : tr("Let go of %1").arg(PartName(part)));
}

void Document::takeFromParty(int index)
{
    if (index < 0 || index >= int(party_.size()))
        return;
    commit(party_[std::size_t(index)], std::nullopt, tr("Take back a random character"));
}

bool Document::canMakeRandomCharacter() const
{
    return std::any_of(AllParts.begin(), AllParts.end(), [this](Part part) {
        const Strip& strip = strips_[part];
        return std::any_of(strip.CellFiles().begin(), strip.CellFiles().end(),
                           [](const QString& file) { return !file.isEmpty(); });
    });
}

void Document::save(const QString& path)
{
    SaveCompositionFile(composition(), path, libraryFolder_);
    tileExportedSinceSave_ = false;
    setFilePath(path);
    undoStack_->setClean();
}

MissingChoices Document::open(const QString& path, QStringList* unknownParts)
{
    // A file that is refused changes nothing: the error ends the command here.
    const Composition opened = ReadCompositionFile(path, unknownParts);
    startAfresh(opened, path);
    return missingChoices();
}

void Document::restore(const Composition& composition, const QString& path)
{
    startAfresh(composition, path);
    // What the file holds is not what the artist had: the character stays changed until saved.
    undoStack_->resetClean();
}

void Document::newComposition()
{
    startAfresh(Composition(), QString());
}

void Document::markExported()
{
    tileExportedSinceSave_ = true;
}

void Document::startAfresh(const Composition& composition, const QString& path)
{
    // The steps behind belong to another file: undoing one of them here would put one
    // character's picks under the other's name.
    // clear() leaves the stack clean, and says so when it was not: what was opened, or a blank
    // character, has nothing to lose.
    undoStack_->clear();
    interruptDrag();
    tileExportedSinceSave_ = false;
    current_ = std::make_shared<Composition>(composition);
    setFilePath(path);
    recompose();
    emit compositionChanged();
}

QPoint Document::originPixel() const
{
    return layout_ ? layout_->OriginPixel() : BottomCentre(TileSize, TileSize);
}

int Document::playbackRow() const
{
    return layout_ ? SheetRowOfPlayback(*layout_, playback_) : 0;
}

Image Document::composeFrame(int column) const
{
    Image frame;
    if (layout_)
        ComposeFrame(frame, strips_, *layout_, composition(), palettes_, playbackRow(), column);
    return frame;
}

Image Document::composeCharacter(const Composition& character) const
{
    Image image(TileSize, TileSize);
    composeInto(image, character);
    return image;
}

void Document::composeInto(Image& image, const Composition& character) const
{
    if (layout_)
        ComposeFrame(image, strips_, *layout_, character, palettes_, playbackRow(), playback_.Frame);
    else
        ComposeTile(image, strips_, character, palettes_);
}

std::optional<Part> Document::partAtTilePixel(int x, int y) const
{
    if (layout_)
        return PartAtFramePixel(strips_, *layout_, composition(), playbackRow(), playback_.Frame, x, y);
    return PartAtTilePixel(strips_, composition(), x, y);
}

Strip Document::pickerStrip(Part part) const
{
    return layout_ ? SheetFramesOf(strips_[part], *layout_, playbackRow(), 0) : strips_[part];
}

void Document::setPlayback(const Playback& playback)
{
    if (!layout_)
        return;
    const bool frameChanged = playback.Animation != playback_.Animation || playback.Direction != playback_.Direction
                              || playback.Frame != playback_.Frame;
    const bool changed = playback != playback_;
    playback_ = playback;
    if (playback_.Playing)
        frameTimer_->start(FrameMs(*layout_, playback_));
    else
        frameTimer_->stop();
    if (frameChanged)
        recompose();
    if (changed)
        emit playbackChanged();
}

void Document::playOrPause()
{
    if (layout_)
        setPlayback(PlayOrPause(*layout_, playback_));
}

void Document::stepForward()
{
    if (layout_)
        setPlayback(StepForward(*layout_, playback_));
}

void Document::stepBack()
{
    if (layout_)
        setPlayback(StepBack(*layout_, playback_));
}

void Document::showFrame(int frame)
{
    if (layout_)
        setPlayback(ShowFrame(*layout_, playback_, frame));
}

void Document::chooseAnimation(const QString& animation)
{
    if (layout_)
        setPlayback(ChooseAnimation(*layout_, playback_, animation));
}

void Document::chooseDirection(const QString& direction)
{
    if (layout_)
        setPlayback(ChooseDirection(*layout_, playback_, direction));
}

void Document::advanceFrame()
{
    if (layout_)
        setPlayback(NextFrameWhilePlaying(*layout_, playback_));
}

void Document::reloadLibrary()
{
    // One small file, read at once: its problems were told at start and are not told again.
    std::vector<StartupProblem> ruleProblems;
    rules_ = ReadRandomRules(libraryFolder_, ruleProblems);
    if (reloader_)
        reloader_->ReloadAll();
}

void Document::closeLibrary()
{
    // Reads still running are told to stop; what they would bring is dropped with the reloader.
    // A first reading still going on runs to its end on its own thread, and is dropped with
    // its watcher.
    delete std::exchange(firstReading_, nullptr);
    delete reloader_;
    reloader_ = nullptr;
    frameTimer_->stop();
    strips_ = PartStrips();
    tile_ = Image();
    background_ = SceneBackground();
}

void Document::interruptDrag()
{
    if (drag_)
        drag_->Interrupted = true;
}

void Document::commit(const Composition& next, std::optional<Part> part, const QString& text)
{
    interruptDrag();
    // A step that changes nothing is not a step.
    if (next == composition())
        return;
    undoStack_->push(new CompositionStep(*this, current_, std::make_shared<Composition>(next), part, text));
}

void Document::stepTo(const std::shared_ptr<Composition>& composition, std::optional<Part> part)
{
    interruptDrag();
    current_ = composition;
    // The drawing-order list selects the part that changed.
    if (part)
        selectPart(part);
    recompose();
    emit compositionChanged();
}

void Document::setFilePath(const QString& path)
{
    if (path == filePath_)
        return;
    filePath_ = path;
    emit filePathChanged();
}

void Document::recompose()
{
    if (tile_.IsEmpty())
        return; // the library is closed
    composeInto(tile_, composition());
    emit tileChanged();
}

void Document::partsRead(const PartsRead& read)
{
    layoutProblems_ = read.LayoutProblems;
    const bool newLayout = read.Layout != layout_;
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
        layout_ = read.Layout;
        QList<Part> unread;
        for (Part part : AllParts)
            if (!changed.contains(part)) {
                strips_[part] = Strip();
                unread << part;
            }
        if (!unread.isEmpty() && reloader_)
            reloader_->Reload(unread);
        changed << unread;
        if (layout_) {
            setPlayback(FitPlayback(*layout_, playback_));
        } else {
            frameTimer_->stop();
            playback_ = Playback();
            if (!tile_.IsEmpty())
                tile_ = Image(TileSize, TileSize);
            emit playbackChanged();
        }
    }
    // Told once every strip is in, so that no one draws a strip of one layout by another.
    for (Part part : changed)
        emit stripChanged(part);
    // The picks follow their files by name: one whose file is gone draws nothing until it is back.
    recompose();
    emit compositionChanged();
    if (newLayout)
        emit layoutChanged();
}

void Document::rampsRead(const RampsRead& read)
{
    palettes_.Ramps = read.Ramps;
    rampProblems_ = read.Problems;
    emit rampsChanged();
    recompose();
    emit compositionChanged();
}

void Document::backgroundRead(const BackgroundRead& read)
{
    background_ = PrepareSceneBackground(read.Pixels);
    emit backgroundChanged();
}

} // namespace varnhold
