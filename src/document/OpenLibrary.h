#pragma once

#include "animation/LibraryLayout.h"
#include "compose/Composition.h"
#include "compose/RandomDraw.h"
#include "compose/SceneBackground.h"
#include "document/LibraryAtStart.h"
#include "library/StartupProblem.h"
#include "libraryfile/LibraryFile.h"
#include "libraryfile/RandomRules.h"
#include "palettes/Palettes.h"
#include "platform/core/Image.h"
#include "strips/PartStrips.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <optional>
#include <vector>

template <typename T> class QFutureWatcher;

namespace varnhold {

class LibraryReloader;
struct BackgroundRead;
struct PartsRead;
struct RampsRead;

// The library folder as last read, kept in step with the folder while it is open: the parts'
// strips, the palettes and ramps, the background, the library file (its layout and random
// rules), and everything that could not be read. The first reading may run on another thread
// while the window is built; from then on the reloader reads what changes off the UI thread and
// each read is swapped in whole here.
//
// Each reading of parts is told part by part (stripChanged), then once as a whole
// (contentsChanged): what draws from many parts at once (a tile, the party) waits for the whole.
class OpenLibrary : public QObject {
    Q_OBJECT

public:
    // When the library folder is first read: before the constructor returns, or on another
    // thread while the window is built, drawing from an empty library meanwhile.
    enum class FirstReading { Now, InBackground };

    // Reads the part folders and the background under libraryFolder (which ends in a separator)
    // and watches them from then on; a folder must be still for quietPeriod before it is read again.
    OpenLibrary(const QString& libraryFolder, std::chrono::milliseconds quietPeriod, FirstReading reading,
                QObject* parent = nullptr);
    ~OpenLibrary() override;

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
    const std::optional<LibraryLayout>& layout() const { return file_.Layout; }
    bool isAnimated() const { return file_.Layout.has_value(); }
    // What was wrong with library.json's layout when the parts were last read again; empty until then.
    const std::vector<StartupProblem>& layoutProblems() const { return reloaded_ ? file_.LayoutProblems : none_; }
    // The pixel of the tile the character stands on: the layout's origin, the classic tile's
    // bottom centre.
    QPoint originPixel() const;

    // The library's rules for random characters as far as its parts as now read can meet them:
    // worked out once a reading, so that Random matches no pattern of its own.
    const RandomRules& randomRules() const { return randomRules_; }
    // Random characters drawn by those rules from the strips as now read, prepared with them.
    const RandomDraw& randomDraw() const { return *randomDraw_; }
    // Whether any part has a variant to draw.
    bool canMakeRandomCharacter() const;

    // The part's strip as a picker shows it: in an animated library each variant's first frame in
    // the sheet's row, in a classic one the strip itself.
    Strip pickerStrip(Part part, int row) const;
    // A character as the tile shows it: in an animated library, the frame in column of the row,
    // the layout's tile in size; in a classic one the 32×32 tile, white where nothing is drawn.
    void composeInto(Image& image, const Composition& character, int row, int column) const;
    Image composeCharacter(const Composition& character, int row, int column) const;
    // The part drawn on top at the tile pixel (x, y) of that frame; nothing where no part draws.
    std::optional<Part> partAtTilePixel(const Composition& character, int row, int column, int x, int y) const;

    // Reads every part folder, the library file and the background again, for folders no watch
    // can see.
    void reload();
    // Stops watching and reading the library and lets its images go: the window is closing.
    void close();
    bool isClosed() const { return closed_; }

signals:
    // The part's strip was read again, and with it problems(part).
    void stripChanged(varnhold::Part part);
    // A reading of parts or ramps is in, after each part's stripChanged: told once a reading.
    void contentsChanged();
    void backgroundChanged();
    // The ramps were read again, and with them rampProblems().
    void rampsChanged();
    // The library file was read again and lays out the variants otherwise (or no longer, or now).
    // Told before the strips it read are, which are all in by then.
    void layoutChanged();
    // The first reading of the library is done: every strip, palette, the background and the
    // start-up problems are there.
    void libraryRead();

private:
    void partsRead(const PartsRead& read);
    void backgroundRead(const BackgroundRead& read);
    void rampsRead(const RampsRead& read);
    // Takes what the first reading found, and from then on keeps it in step with the folder.
    void adopt(LibraryAtStart contents);
    // The rules as the parts now read can meet them.
    void meetRules(std::vector<StartupProblem>& problems);

    QString libraryFolder_;
    PartStrips strips_;
    LibraryPalettes palettes_;
    LibraryFile file_;
    RandomRules randomRules_;
    std::optional<RandomDraw> randomDraw_;
    PerPart<std::vector<StartupProblem>> problems_;
    std::vector<StartupProblem> rampProblems_;
    std::vector<StartupProblem> startupProblems_;
    const std::vector<StartupProblem> none_;
    // Whether parts were read again since the first reading.
    bool reloaded_ = false;
    bool closed_ = false;
    SceneBackground background_;
    LibraryReloader* reloader_ = nullptr;
    QFutureWatcher<LibraryAtStart>* firstReading_ = nullptr;
    std::chrono::milliseconds quietPeriod_;
};

} // namespace varnhold
