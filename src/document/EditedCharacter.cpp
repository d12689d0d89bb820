#include "document/EditedCharacter.h"

#include "animation/LibraryLayout.h"
#include "catalogue/Catalogue.h"
#include "compose/ComposeFrame.h"
#include "compose/ComposeTile.h"
#include "compose/RandomDraw.h"
#include "compose/FramePixel.h"
#include "compose/PiecePlacement.h"
#include "palettes/Palettes.h"
#include "document/OpenLibrary.h"
#include "document/PlaybackClock.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QUndoCommand>
#include <QUndoStack>

#include <algorithm>
#include <utility>

namespace varnhold {

// One step of the undo stack: the composition before it and after it, shared with the steps on
// either side.
class CompositionStep : public QUndoCommand {
public:
    CompositionStep(EditedCharacter& character, std::shared_ptr<Composition> before, std::shared_ptr<Composition> after,
                    std::optional<Part> part, const QString& text)
        : QUndoCommand(text), character_(character), before_(std::move(before)), after_(std::move(after)), part_(part)
    {
    }

    void undo() override { character_.stepTo(before_, part_); }
    void redo() override { character_.stepTo(after_, part_); }

private:
    EditedCharacter& character_;
    std::shared_ptr<Composition> before_;
    std::shared_ptr<Composition> after_;
    std::optional<Part> part_;
};

namespace {

QString PaletteStepText(Part part, const QString& palette)
{
    return palette.isEmpty() ? EditedCharacter::tr("%1 as drawn").arg(PartName(part))
                             : EditedCharacter::tr("Palette %1 for %2").arg(palette, PartName(part));
}

QString RampStepText(const QString& ramp, const QString& palette)
{
    return palette.isEmpty() ? EditedCharacter::tr("%1 ramp as drawn").arg(ramp)
                             : EditedCharacter::tr("%1 ramp %2").arg(ramp, palette);
}

// What the step is called on the undo stack; next is the composition it leads to.
QString StepText(PartCommand command, Part part, const Composition& next)
{
    switch (command) {
    case PartCommand::NudgeUp:
    case PartCommand::NudgeRight:
    case PartCommand::NudgeDown:
    case PartCommand::NudgeLeft:
        return EditedCharacter::tr("Nudge %1").arg(PartName(part));
    case PartCommand::PutBack:
        return EditedCharacter::tr("Put %1 back in place").arg(PartName(part));
    case PartCommand::MoveBack:
        return EditedCharacter::tr("Move %1 back").arg(PartName(part));
    case PartCommand::MoveForward:
        return EditedCharacter::tr("Move %1 forward").arg(PartName(part));
    case PartCommand::PreviousVariant:
    case PartCommand::NextVariant:
        return EditedCharacter::tr("Pick %1").arg(PartName(part));
    case PartCommand::PreviousPalette:
    case PartCommand::NextPalette:
        return PaletteStepText(part, next.Parts[part].Palette);
    case PartCommand::MirrorPart:
        return next.Parts[part].Mirror ? EditedCharacter::tr("Mirror %1").arg(PartName(part))
                                       : EditedCharacter::tr("Draw %1 as drawn").arg(PartName(part));
    }
    return {};
}

} // namespace

EditedCharacter::EditedCharacter(const OpenLibrary& library, const PlaybackClock& playback, QObject* parent)
    : QObject(parent), library_(library), playback_(playback), current_(std::make_shared<Composition>()),
      tile_(TileSize, TileSize), undoStack_(new QUndoStack(this)),
      // Not std::random_device: on x86 it asks the processor (RDRAND), which refuses while its
      // generator is drained, and after a hundred refusals in a row it throws, here before any
      // window exists to catch it in: the start ends in std::terminate. The system generator
      // falls back to the kernel's and never throws.
      random_(QRandomGenerator::system()->generate())
{
    undoStack_->setUndoLimit(UndoLimit);
    connect(undoStack_, &QUndoStack::cleanChanged, this, [this](bool clean) { emit modifiedChanged(!clean); });
    connect(&library_, &OpenLibrary::contentsChanged, this, &EditedCharacter::followLibrary);
    connect(&playback_, &PlaybackClock::frameChanged, this, &EditedCharacter::recompose);
    // The tile is white while a first reading goes on, as for an empty library.
    recompose();
}

EditedCharacter::~EditedCharacter() = default;

int EditedCharacter::pickedCell(Part part) const
{
    return PickedCell(composition(), part, library_.strips()[part]);
}

bool EditedCharacter::isModified() const
{
    return !undoStack_->isClean();
}

MissingChoices EditedCharacter::missingChoices() const
{
    return FindMissingChoices(composition(), library_.strips(), library_.palettes());
}

void EditedCharacter::selectPart(std::optional<Part> part)
{
    if (part == selectedPart_)
        return;
    selectedPart_ = part;
    emit selectionChanged();
}

void EditedCharacter::pickVariant(Part part, int cell)
{
    selectPart(part);
    commit(PickCell(composition(), part, cell, library_.strips()[part]), part, tr("Pick %1").arg(PartName(part)));
}

void EditedCharacter::applyToSelectedPart(PartCommand command)
{
    if (!selectedPart_)
        return;
    const Part part = *selectedPart_;
    const Composition next = ApplyPartCommand(composition(), part, command, library_.strips()[part], library_.palettes().Parts[part]);
    commit(next, part, StepText(command, part, next));
}

void EditedCharacter::applyToPart(Part part, PartCommand command)
{
    selectPart(part);
    applyToSelectedPart(command);
}

bool EditedCharacter::canApplyToSelectedPart(PartCommand command) const
{
    return selectedPart_
           && ApplyPartCommand(composition(), *selectedPart_, command, library_.strips()[*selectedPart_],
                               library_.palettes().Parts[*selectedPart_])
                  != composition();
}

void EditedCharacter::dragPart(Part part, int dx, int dy)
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

void EditedCharacter::endDrag()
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

void EditedCharacter::moveSelectedPartTo(int row)
{
    if (selectedPart_)
        commit(MovePartTo(composition(), *selectedPart_, row), selectedPart_, tr("Move %1").arg(PartName(*selectedPart_)));
}

void EditedCharacter::choosePalette(Part part, const QString& palette)
{
    selectPart(part);
    // A file may name the chosen palette in another letter case: choosing it again is no step.
    if (composition().Parts[part].Palette.compare(palette, Qt::CaseInsensitive) == 0)
        return;
    commit(ChoosePalette(composition(), part, palette), part, PaletteStepText(part, palette));
}

void EditedCharacter::chooseRampPalette(const QString& ramp, const QString& palette)
{
    if (ChosenRampPalette(composition(), ramp).compare(palette, Qt::CaseInsensitive) == 0)
        return;
    commit(ChooseRampPalette(composition(), ramp, palette), std::nullopt, RampStepText(ramp, palette));
}

void EditedCharacter::makeRandomCharacter()
{
    const auto below = [this](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); };
    const Composition drawn = library_.randomDraw().Draw(composition(), below);
    commit(drawn, std::nullopt, tr("Random character"));
    emit randomCharacterMade(drawn);
}

void EditedCharacter::setKept(Part part, bool kept)
{
    Composition next = composition();
    next.Parts[part].Keep = kept;
    commit(next, part, kept ? tr("Keep %1").arg(PartName(part)) : tr("Let go of %1").arg(PartName(part)));
}

void EditedCharacter::become(const Composition& character, const QString& text)
{
    commit(character, std::nullopt, text);
}

void EditedCharacter::save(const QString& path)
{
    SaveCompositionFile(composition(), path, library_.libraryFolder());
    tileExportedSinceSave_ = false;
    setFilePath(path);
    undoStack_->setClean();
}

MissingChoices EditedCharacter::open(const QString& path, QStringList* unknownParts)
{
    // A file that is refused changes nothing: the error ends the command here.
    const Composition opened = ReadCompositionFile(path, unknownParts);
    startAfresh(opened, path);
    return missingChoices();
}

void EditedCharacter::restore(const Composition& composition, const QString& path)
{
    startAfresh(composition, path);
    // What the file holds is not what the artist had: the character stays changed until saved.
    undoStack_->resetClean();
}

void EditedCharacter::newComposition()
{
    startAfresh(Composition(), QString());
}

void EditedCharacter::markExported()
{
    tileExportedSinceSave_ = true;
}

void EditedCharacter::startAfresh(const Composition& composition, const QString& path)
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

Image EditedCharacter::composeFrame(int column) const
{
    Image frame;
    if (library_.layout())
        library_.composeInto(frame, composition(), playback_.row(), column);
    return frame;
}

std::optional<Part> EditedCharacter::partAtTilePixel(int x, int y) const
{
    return library_.partAtTilePixel(composition(), playback_.row(), playback_.frame(), x, y);
}

void EditedCharacter::dropTile()
{
    tile_ = Image();
}

void EditedCharacter::interruptDrag()
{
    if (drag_)
        drag_->Interrupted = true;
}

void EditedCharacter::commit(const Composition& next, std::optional<Part> part, const QString& text)
{
    interruptDrag();
    // A step that changes nothing is not a step.
    if (next == composition())
        return;
    undoStack_->push(new CompositionStep(*this, current_, std::make_shared<Composition>(next), part, text));
}

void EditedCharacter::stepTo(const std::shared_ptr<Composition>& composition, std::optional<Part> part)
{
    interruptDrag();
    current_ = composition;
    // The drawing-order list selects the part that changed.
    if (part)
        selectPart(part);
    recompose();
    emit compositionChanged();
}

void EditedCharacter::setFilePath(const QString& path)
{
    if (path == filePath_)
        return;
    filePath_ = path;
    emit filePathChanged();
}

void EditedCharacter::recompose()
{
    if (library_.isClosed())
        return;
    // A library that no longer lays out its variants draws the classic tile again.
    if (!library_.layout() && (tile_.Width() != TileSize || tile_.Height() != TileSize))
        tile_ = Image(TileSize, TileSize);
    library_.composeInto(tile_, composition(), playback_.row(), playback_.frame());
    emit tileChanged();
}

void EditedCharacter::followLibrary()
{
    recompose();
    emit compositionChanged();
}

} // namespace varnhold
