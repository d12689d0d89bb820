#pragma once

#include "catalogue/Part.h"
#include "library/StartupProblem.h"
#include "platform/core/Image.h"

#include <QHash>
#include <QList>
#include <QString>

#include <initializer_list>

#include <optional>
#include <vector>

namespace varnhold {

// The folder, inside a part folder or at the library's root, that holds recolour palettes.
inline const QString PalettesFolderName = QStringLiteral("Palettes");
// Every folder (or link to one) inside folder (ending in a separator) named "Palettes" in any
// letter case, each ending in a separator, sorted as ListEntries sorts names. The first is the
// one palettes are read from: the same whatever order the system lists them in, and whatever
// else (a file, a pipe) bears the name.
std::vector<QString> PalettesFoldersIn(const QString& folder);
// The first of those, or empty when there is none.
QString PalettesFolderIn(const QString& folder);
// The ramps' folders (or links to folders) inside a root Palettes folder, by name, sorted.
std::vector<QString> RampNamesIn(const QString& palettesFolder);

// The palette in such a folder that lists the colours the others replace.
inline const QString BasePaletteName = QStringLiteral("Base");

// One way to recolour: colour i of the base becomes Colours[i].
struct Palette {
    QString Name; // the file name without ".gpl"
    std::vector<Rgb> Colours;
    friend bool operator==(const Palette&, const Palette&) = default;
};

// A Palettes folder as read: the base colours and every palette that can replace them, sorted as
// a file manager sorts their names. Empty when there is none, or when its base cannot be used.
struct PaletteSet {
    std::vector<Rgb> Base;
    std::vector<Palette> Palettes;

    bool IsEmpty() const { return Palettes.empty(); }
    // The palette of that name (letter case ignored), or null.
    const Palette* Find(const QString& name) const;
    friend bool operator==(const PaletteSet&, const PaletteSet&) = default;
};

// A palette for the whole character: one choice recolours its base colours in every part.
struct Ramp {
    QString Name; // the folder's name
    PaletteSet Set;
    friend bool operator==(const Ramp&, const Ramp&) = default;
};

// The character's ramps, in the order they apply (by name), each found by its name, letter case
// ignored, in one lookup: a library of thousands of ramps costs a composition no more than its
// choices do.
class RampList {
public:
    RampList() = default;
    RampList(std::vector<Ramp> ramps);
    RampList(std::initializer_list<Ramp> ramps) : RampList(std::vector<Ramp>(ramps)) {}

    // The ramp of that name, the first when letter case alone tells several apart; or null.
    const Ramp* Find(const QString& name) const;
    // Where every ramp of that name stands in the list, in order; empty when there is none.
    const QList<int>& IndexesOf(const QString& name) const;

    const std::vector<Ramp>& Items() const { return ramps_; }
    operator const std::vector<Ramp>&() const { return ramps_; }
    std::vector<Ramp>::const_iterator begin() const { return ramps_.begin(); }
    std::vector<Ramp>::const_iterator end() const { return ramps_.end(); }
    std::size_t size() const { return ramps_.size(); }
    bool empty() const { return ramps_.empty(); }
    const Ramp& operator[](std::size_t index) const { return ramps_[index]; }
    const Ramp* data() const { return ramps_.data(); }

    friend bool operator==(const RampList& a, const RampList& b) { return a.ramps_ == b.ramps_; }

private:
    std::vector<Ramp> ramps_;
    // By case-folded name: made with the list, which never changes after.
    QHash<QString, QList<int>> byName_;
};

// Every palette a library offers: each part's own and the character's ramps, the ramps sorted by
// name.
struct LibraryPalettes {
    PerPart<PaletteSet> Parts;
    RampList Ramps;

    const Ramp* FindRamp(const QString& name) const;
    friend bool operator==(const LibraryPalettes&, const LibraryPalettes&) = default;
};

// Reads a folder of palettes (ending in a separator): its "Base.gpl" and every other ".gpl" file,
// letter case ignored. A palette that cannot be used (not a GIMP palette, a bad line, a length
// other than the base's) is left out and added to problems; so is the whole folder when its base
// is missing, unusable or lists a colour twice. part names the part in each problem.
PaletteSet ReadPaletteSet(const QString& folder, std::optional<Part> part, std::vector<StartupProblem>& problems);

// The part's palettes, from the Palettes folder (any letter case) inside its part folder under
// libraryFolder; none, and no problem, without one.
PaletteSet ReadPartPalettes(const QString& libraryFolder, Part part, std::vector<StartupProblem>& problems);
// The ramps: one folder each inside the Palettes folder at libraryFolder's root.
std::vector<Ramp> ReadRamps(const QString& libraryFolder, std::vector<StartupProblem>& problems);
// All of it.
LibraryPalettes ReadLibraryPalettes(const QString& libraryFolder, std::vector<StartupProblem>& problems);

} // namespace varnhold
