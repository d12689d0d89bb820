#pragma once

#include "catalogue/Part.h"

#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <chrono>
#include <optional>

class QTimer;

namespace varnhold {

class FolderWatcher;

// Watches the library folder and the eleven part folders in it while Varnhold runs, and says
// which parts need reading again once their folder has been still for a moment: an editor's save
// (written in several steps, or to a temporary name renamed over the old file), a variant added,
// deleted or renamed, a part folder created, removed or renamed, the background ("Background.bmp"
// or "Background.png") added, changed or removed. Only names a part's listing would hold (ending
// in ".bmp" or ".png", any case) count in a part folder, so an editor's swap and backup files
// cause no reading. A part's palettes (".gpl" files in its Palettes folder) count as the part;
// the character's ramps (the library's Palettes folder, its ramp folders and their ".gpl" files)
// are told on their own. The library file (library.json) lays out every part, so a change to it
// is told as a change to all eleven.
class LibraryWatcher : public QObject {
    Q_OBJECT
public:
    // How long a folder must be still before its changes are told: long enough that a file
    // written in several steps is read once, short enough that a save feels answered.
    static constexpr std::chrono::milliseconds DefaultQuietPeriod{250};
    // The longest a change waits for its folder to be still: a file rewritten without pause (an
    // editor's autosave every few milliseconds) must not hold back the rest of its part for ever.
    static constexpr std::chrono::milliseconds LongestQuietWait{1000};
    // How often the library folder is looked for again after it went away.
    static constexpr std::chrono::milliseconds LibraryFolderRetry{1000};

    // libraryFolder holds the part folders and ends in a separator. Watching starts at once.
    explicit LibraryWatcher(const QString& libraryFolder, QObject* parent = nullptr,
                            std::chrono::milliseconds quietPeriod = DefaultQuietPeriod);
    ~LibraryWatcher() override;

    // False when the part's folder is missing or the system would not watch it (its watch limit
    // is reached): changes there are seen only when the artist asks for everything to be read.
    bool IsWatching(Part part) const;

signals:
    // These parts' folders changed and have been still for the quiet period since.
    void partsChanged(const QList<varnhold::Part>& parts);
    // The background was added, changed, removed or renamed, and has been still since.
    void backgroundChanged();
    // A ramp, or a palette of one, was added, changed, removed or renamed, and has been still since.
    void rampsChanged();

private:
    QString partFolder(Part part) const;
    void entryChanged(const QString& folder, const QString& name);
    void folderGone(const QString& folder);
    void everythingChanged();
    void watchLibraryFolder();
    void watchPartFolder(Part part);
    void watchRamps();
    // The part's Palettes folder, or the library's for ramps, in whatever case it has on disk; empty
    // when there is none.
    QString palettesFolderIn(const QString& folder) const;
    std::optional<Part> partOfPalettesFolder(const QString& folder) const;
    bool isRampFolder(const QString& folder) const;
    void partChanged(Part part);
    void tellPart(Part part);
    void restartQuietPeriod(QTimer* timer, QDeadlineTimer& waitEnds) const;

    QString libraryFolder_; // without its trailing separator, as the watcher names folders
    std::chrono::milliseconds quietPeriod_;
    FolderWatcher* folders_;
    std::array<QTimer*, PartCount> partQuiet_{};
    // When each waiting change must be told at the latest, however busy its folder still is.
    std::array<QDeadlineTimer, PartCount> partWaitEnds_{};
    QTimer* backgroundQuiet_;
    QDeadlineTimer backgroundWaitEnds_;
    QTimer* rampsQuiet_;
    QDeadlineTimer rampsWaitEnds_;
    QTimer* libraryFolderRetry_;
};

} // namespace varnhold
