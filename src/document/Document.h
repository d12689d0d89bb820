#pragma once

#include "animation/LibraryLayout.h"
#include "animation/Playback.h"
#include "compose/Commands.h"
#include "compose/Composition.h"
#include "compose/CompositionFile.h"
#include "compose/RandomRules.h"
#include "compose/SceneBackground.h"
#include "document/LibraryAtStart.h"
#include "library/StartupProblem.h"
#include "palettes/Palettes.h"
#include "platform/core/Image.h"
#include "strips/PartStrips.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>
#include <random>
#include <vector>

class QTimer;
class QUndoStack;
template <typename T> class QFutureWatcher;

namespace varnhold {

class CompositionStep;
class LibraryReloader;
struct BackgroundRead;
struct PartsRead;
struct RampsRead;

// What the artist edits and what it is drawn from: the composition and its undo stack, the
// library's strips and background, the selected part, the composed tile, the composition file
// that is open and whether the composition changed since it was saved or opened. It
// keeps the strips in step with the library folder while it lives. Views connect to its signals
// and call its commands; it needs no window, so it is tested on its own.
//
// Each step on the undo stack holds the composition before and after it. The history is the open
// composition's own: opening a file or starting a new character begins another.
//
// A choice is kept by name whatever the library holds: a pick or palette whose file is missing or
// unreadable draws nothing (or the part as drawn) and comes back by itself with its file, so
// that an editor saving, a checkout or a network share never costs the artist a choice.
//
// An animated library (one with a library.json) also has a playback: the animation and direction
// shown, the frame, and whether it plays. The tile is then that frame, and a single-shot timer
// set to each frame's length moves it on while it plays.
class Document : public QObject {
    Q_OBJECT

public:
    // As many steps as anyone undoes; the oldest go first beyond it.
    static constexpr int UndoLimit = 10000;

    // When the library folder is first read: before the constructor returns, or on another
    // thread while the window is built, drawing from an empty library meanwhile.
    enum class FirstReading { Now, InBackground };

    // Reads the part folders and the background under libraryFolder (which ends in a separator)
    // and watches them from then on; a folder must be still for quietPeriod before it is read again.
    explicit Document(const QString& libraryFolder,
                      std::chrono::milliseconds quietPeriod = std::chrono::milliseconds(250),
                      QObject* parent = nullptr, FirstReading reading = FirstReading::Now);
    ~Document() override;

    const QString& libraryFolder() const { return libraryFolder_; }
    // Whether the first reading of the library is still going on; libraryRead() ends it.
    bool isReadingLibrary() const { return firstReading_ != nullptr; }
    // Everything the first reading could not read, in the order it was met.
    const std::vector<StartupProblem>& startupProblems() const { return startupProblems_; }
    const PartStrips& strips() const { return strips_; }
    // Every palette the library offers, each part's and the ramps.
    const LibraryPalettes& palettes() const { return palettes_; }
    // What could not be read when the part's folder was last read again; empty until then.
    const std::vector<StartupProblem>& problems(Part part) const { return problems_[part]; }
    // What could not be read when the ramps were last read again; empty until then.
    const std::vector<StartupProblem>& rampProblems() const { return rampProblems_; }
    // The background as the scene views show it; empty without one.
    const SceneBackground& sceneBackground() const { return background_; }

    // How the library lays out its variants; nothing for a classic library.
    const std::optional<LibraryLayout>& layout() const { return layout_; }
    bool isAnimated() const { return layout_.has_value(); }
    // The pixel of the tile the character stands on: the layout's origin, the classic tile's
    // bottom centre.
    QPoint originPixel() const;
    // What was wrong with library.json when the parts were last read again; empty until then.
    const std::vector<StartupProblem>& layoutProblems() const { return layoutProblems_; }
    const Playback& playback() const { return playback_; }
    // The row of the variants' sheets the playback shows; 0 for a classic library.
    int playbackRow() const;
    // The frame in column of the playback's row, as the tile would show it.
    Image composeFrame(int column) const;
    // Any character (one of the party, say) as the tile would show it now, drawn from the library
    // as it is: in an animated library, the playback's frame.
    Image composeCharacter(const Composition& character) const;
    // The part drawn on top at the tile pixel (x, y), in the frame shown of an animated library;
    // nothing where no part draws.
    std::optional<Part> partAtTilePixel(int x, int y) const;
    // The part's strip as a picker shows it: in an animated library each variant's first frame in
    // the playback's row, in a classic one the strip itself.
    Strip pickerStrip(Part part) const;

    const Composition& composition() const { return *current_; }
    // The composition drawn: 32×32, white where nothing is drawn; in an animated library, the
    // playback's frame, the layout's tile in size.
    const Image& tile() const { return tile_; }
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
    // The library's rules for random characters, as far as its parts as now read can meet them.
    RandomRules randomRules() const;
    // Keeps part through Random (its pick, offset and palette stay), or lets Random draw it
    // again, as one step.
    void setKept(Part part, bool kept);
    bool isKept(Part part) const { return composition().Parts[part].Keep; }

    // How many of the last random characters the party holds.
    static constexpr int PartySize = 12;
    // The last random characters made, oldest first, at most PartySize; kept while the window
    // lives, whatever is opened.
    const std::vector<Composition>& party() const { return party_; }
    // Makes the party's character at index the composition, as one step; nothing for an index
    // outside the party.
    void takeFromParty(int index);
    bool canMakeRandomCharacter() const;

    // Writes the composition to path, which becomes the open file; throws Error when it cannot.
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

    // Reads every part folder and the background again, for folders no watch can see.
    void reloadLibrary();

    // The playback's commands; each does nothing in a classic library.
    void playOrPause();
    void stepForward();
    void stepBack();
    void showFrame(int frame);
    void chooseAnimation(const QString& animation);
    void chooseDirection(const QString& direction);
    // The frame timer's slot: the next frame of the animation playing.
    void advanceFrame();
    // Stops watching and reading the library and lets its images go: the window is closing.
    void closeLibrary();

signals:
    // The picks, offsets or order changed.
    void compositionChanged();
    void selectionChanged();
    // The part's strip was read again, and with it problems(part).
    void stripChanged(varnhold::Part part);
    void tileChanged();
    void backgroundChanged();
    // The ramps were read again, and with them rampProblems().
    void rampsChanged();
    void filePathChanged();
    // The library file was read again and lays out the variants otherwise (or no longer, or now).
    void layoutChanged();
    // The animation, direction, frame or playing changed.
    void playbackChanged();
    void modifiedChanged(bool modified);
    // The first reading of the library is done: every strip, palette, the background and the
    // start-up problems are there, each signalled as changed first.
    void libraryRead();
    // A random character joined the party.
    void partyChanged();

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
    // The character drawn into image as the tile is: the playback's frame of an animated library.
    void composeInto(Image& image, const Composition& character) const;
    void partsRead(const PartsRead& read);
    void backgroundRead(const BackgroundRead& read);
    void rampsRead(const RampsRead& read);
    // Takes what the first reading found, and from then on keeps it in step with the folder.
    void adopt(LibraryAtStart contents);
    // Makes playback the one shown, composes its frame and sets the timer for it.
    void setPlayback(const Playback& playback);

    QString libraryFolder_;
    PartStrips strips_;
    LibraryPalettes palettes_;
    // As library.json writes them, read at start and by reloadLibrary().
    RandomRules rules_;
    std::vector<Composition> party_;
    PerPart<std::vector<StartupProblem>> problems_;
    std::vector<StartupProblem> rampProblems_;
    std::vector<StartupProblem> startupProblems_;
    SceneBackground background_;
    std::optional<LibraryLayout> layout_;
    std::vector<StartupProblem> layoutProblems_;
    Playback playback_;
    QTimer* frameTimer_;
    std::shared_ptr<Composition> current_;
    Image tile_;
    std::optional<Part> selectedPart_;
    QString filePath_;
    QUndoStack* undoStack_;
    bool tileExportedSinceSave_ = false;
    LibraryReloader* reloader_ = nullptr;
    QFutureWatcher<LibraryAtStart>* firstReading_ = nullptr;
    std::chrono::milliseconds quietPeriod_;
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
