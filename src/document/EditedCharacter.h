#pragma once

#include "compose/Commands.h"
#include "compose/Composition.h"
#include "compose/CompositionFile.h"
#include "platform/core/Image.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <random>

class QUndoStack;

namespace varnhold {

class CompositionStep;
class OpenLibrary;
class PlaybackClock;

// The character the artist edits: the composition and its undo stack, the selected part, a drag
// under way, the composition file that is open and whether the composition changed since it was
// saved or opened, and the tile it is drawn as from the library, in the frame the playback shows.
// Views connect to its signals and call its commands; it needs no window, so it is tested on its own.
//
// Each step on the undo stack holds the composition before and after it. The history is the open
// composition's own: opening a file or starting a new character begins another.
//
// A choice is kept by name whatever the library holds: a pick or palette whose file is missing or
// unreadable draws nothing (or the part as drawn) and comes back by itself with its file, so
// that an editor saving, a checkout or a network share never costs the artist a choice.
class EditedCharacter : public QObject {
    Q_OBJECT

public:
    // As many steps as anyone undoes; the oldest go first beyond it.
    static constexpr int UndoLimit = 10000;

    EditedCharacter(const OpenLibrary& library, const PlaybackClock& playback, QObject* parent = nullptr);
    ~EditedCharacter() override;

    const Composition& composition() const { return *current_; }
    // The composition drawn: 32×32, white where nothing is drawn; in an animated library, the
    // playback's frame, the layout's tile in size.
    const Image& tile() const { return tile_; }
    // The frame in column of the playback's row, as the tile would show it.
    Image composeFrame(int column) const;
    // The part drawn on top at the tile pixel (x, y), in the frame shown of an animated library;
    // nothing where no part draws.
    std::optional<Part> partAtTilePixel(int x, int y) const;
    // The part the part commands act on.
    std::optional<Part> selectedPart() const { return selectedPart_; }
    // The cell of the part's strip that shows its pick; 0 when nothing is picked.
    int pickedCell(Part part) const;

    // The composition file last saved or opened; empty before either.
    const QString& filePath() const { return filePath_; }
    // Whether the composition changed since it was last saved or opened, or was never saved.
    bool isModified() const;
    // Whether the tile was exported since the composition was last saved or opened: the picture
    // is written, but the character it came from is not.
    bool tileExportedSinceSave() const { return tileExportedSinceSave_; }
    // What the composition chooses that the library does not hold now.
    MissingChoices missingChoices() const;
    QUndoStack* undoStack() const { return undoStack_; }

    void selectPart(std::optional<Part> part);
    // Selects part and picks the variant in the strip's cell; a cell without a file takes the part off.
    void pickVariant(Part part, int cell);
    // Applies the command to the selected part as one step; nothing without a selected part or
    // when nothing would change.
    void applyToSelectedPart(PartCommand command);
    // Selects part, then applies the command to it.
    void applyToPart(Part part, PartCommand command);
    // Whether the command would change anything now: a command that cannot act is not offered.
    bool canApplyToSelectedPart(PartCommand command) const;
    // Shows part moved by (dx, dy) tile pixels from where it stood when the drag began (the first
    // call since the last endDrag), without a step: the whole drag becomes one when it ends.
    // Another change in the middle of it (an undo, another command, a file opened) ends it there,
    // and its later moves are ignored.
    void dragPart(Part part, int dx, int dy);
    // The drag is over: what it moved is one step, "Nudge <part>"; none when it moved nothing.
    void endDrag();
    // Puts the selected part at row of the drawing order.
    void moveSelectedPartTo(int row);
    // Selects part and recolours it with its palette of that name as one step; empty for as drawn.
    void choosePalette(Part part, const QString& palette);
    // Recolours the ramp with its palette of that name as one step; empty for as drawn.
    void chooseRampPalette(const QString& ramp, const QString& palette);
    // Every part with variants that is not kept gets one of them at random, by the library's
    // rules; offsets and the order stay.
    void makeRandomCharacter();
    // Keeps part through Random (its pick, offset and palette stay), or lets Random draw it
    // again, as one step.
    void setKept(Part part, bool kept);
    bool isKept(Part part) const { return composition().Parts[part].Keep; }
    // Makes character the composition as one step named text: a character taken back, say.
    void become(const Composition& character, const QString& text);

    // Writes the composition to path, naming the library it is drawn from, and path becomes the
    // open file; throws Error when it cannot.
    void save(const QString& path);
    // Reads the composition file and makes it the open file, with a history of its own. What it
    // chooses that the library does not hold is kept, and returned. A file that is refused
    // throws Error and changes nothing. The keys of its "parts" that name no part of the catalogue
    // are added to unknownParts.
    MissingChoices open(const QString& path, QStringList* unknownParts = nullptr);
    // Makes composition the one edited, kept by a window that ended without saving it: changed
    // since path was saved (never saved when empty), with a history of its own.
    void restore(const Composition& composition, const QString& path);
    // A blank character, never saved: nothing picked, nothing nudged, the default drawing order,
    // no palettes, and a history of its own.
    void newComposition();
    // The tile was written to a file. The composition is still what the artist edits, so it stays
    // modified until it is saved.
    void markExported();
    // Lets the tile go: the library is closing.
    void dropTile();

signals:
    // The picks, offsets or order changed, or the library they are drawn from did.
    void compositionChanged();
    void selectionChanged();
    void tileChanged();
    void filePathChanged();
    void modifiedChanged(bool modified);
    // Random made character, which is now the one edited.
    void randomCharacterMade(const varnhold::Composition& character);

private:
    friend class CompositionStep;

    // Makes next the composition as one step named text; part is the part it acted on, if one.
    void commit(const Composition& next, std::optional<Part> part, const QString& text);
    // Makes composition the one edited, with no steps behind it, saved as path (empty: never).
    void startAfresh(const Composition& composition, const QString& path);
    // Shows the composition a step leads to and selects its part.
    void stepTo(const std::shared_ptr<Composition>& composition, std::optional<Part> part);
    void setFilePath(const QString& path);
    // The composition is changed by something other than the drag going on, if one is.
    void interruptDrag();
    void recompose();
    // The library was read again: the picks follow their files by name, and one whose file is
    // gone draws nothing until it is back.
    void followLibrary();

    const OpenLibrary& library_;
    const PlaybackClock& playback_;
    std::shared_ptr<Composition> current_;
    Image tile_;
    std::optional<Part> selectedPart_;
    QString filePath_;
    QUndoStack* undoStack_;
    bool tileExportedSinceSave_ = false;
    std::mt19937 random_;
    struct Drag {
        Part Dragged;
        // The composition when the drag began, the step's before.
        std::shared_ptr<Composition> Before;
        // Something else changed the composition meanwhile: the drag is dropped.
        bool Interrupted = false;
    };
    std::optional<Drag> drag_;
};

} // namespace varnhold
