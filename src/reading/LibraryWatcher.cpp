#include "reading/LibraryWatcher.h"

#include "animation/LibraryLayout.h"

#include "platform/core/ImageFile.h"
#include "reading/ReadParts.h"

#include "catalogue/Catalogue.h"
#include "palettes/Palettes.h"
#include "platform/core/FolderEntries.h"
#include "platform/core/FolderWatcher.h"

#include <QFileInfo>

#include <QTimer>

#include <algorithm>

namespace varnhold {
namespace {

bool CouldBePalette(const QString& name)
{
    return name.endsWith(QLatin1String(".gpl"), Qt::CaseInsensitive);
}

bool IsPalettesFolderName(const QString& name)
{
    return name.compare(PalettesFolderName, Qt::CaseInsensitive) == 0;
}

QString WithoutTrailingSeparator(QString folder)
{
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

} // namespace

LibraryWatcher::LibraryWatcher(const QString& libraryFolder, QObject* parent, std::chrono::milliseconds quietPeriod)
    : QObject(parent), libraryFolder_(WithoutTrailingSeparator(libraryFolder)), quietPeriod_(quietPeriod),
      folders_(new FolderWatcher(this)), backgroundQuiet_(new QTimer(this)), rampsQuiet_(new QTimer(this)),
      libraryFolderRetry_(new QTimer(this))
{
    for (Part part : AllParts) {
        QTimer*& timer = partQuiet_[std::size_t(part)];
        timer = new QTimer(this);
        timer->setSingleShot(true);
        timer->setInterval(quietPeriod_);
        connect(timer, &QTimer::timeout, this, [this, part] { tellPart(part); });
    }
    backgroundQuiet_->setSingleShot(true);
    backgroundQuiet_->setInterval(quietPeriod_);
    connect(backgroundQuiet_, &QTimer::timeout, this, &LibraryWatcher::backgroundChanged);
    rampsQuiet_->setSingleShot(true);
    rampsQuiet_->setInterval(quietPeriod_);
    connect(rampsQuiet_, &QTimer::timeout, this, &LibraryWatcher::rampsChanged);
    libraryFolderRetry_->setInterval(LibraryFolderRetry);
    connect(libraryFolderRetry_, &QTimer::timeout, this, [this] {
        watchLibraryFolder();
        if (folders_->IsWatching(libraryFolder_)) {
            libraryFolderRetry_->stop();
            everythingChanged();
        }
    });

    connect(folders_, &FolderWatcher::entryChanged, this, &LibraryWatcher::entryChanged);
    connect(folders_, &FolderWatcher::folderGone, this, &LibraryWatcher::folderGone);
    connect(folders_, &FolderWatcher::eventsLost, this, &LibraryWatcher::everythingChanged);

    watchLibraryFolder();
    if (!folders_->IsWatching(libraryFolder_))
        libraryFolderRetry_->start();
}

LibraryWatcher::~LibraryWatcher() = default;

bool LibraryWatcher::IsWatching(Part part) const
{
    return folders_->IsWatching(partFolder(part));
}

QString LibraryWatcher::partFolder(Part part) const
{
    return libraryFolder_ + QLatin1Char('/') + PartName(part);
}

void LibraryWatcher::watchLibraryFolder()
{
    if (!folders_->Watch(libraryFolder_))
        return;
    for (Part part : AllParts)
        watchPartFolder(part);
    watchRamps();
}

void LibraryWatcher::watchPartFolder(Part part)
{
    // A folder that is not there yet is seen when the library folder tells of its arrival.
    if (folders_->Watch(partFolder(part))) {
        const QString palettes = palettesFolderIn(partFolder(part));
        if (!palettes.isEmpty())
            folders_->Watch(palettes);
    }
}

void LibraryWatcher::watchRamps()
{
    const QString palettes = palettesFolderIn(libraryFolder_);
    if (palettes.isEmpty() || !folders_->Watch(palettes))
        return;
    for (const FolderEntry& entry : ReadFolderEntries(palettes))
        if (!entry.IsFile)
            folders_->Watch(palettes + QLatin1Char('/') + entry.Name);
}

QString LibraryWatcher::palettesFolderIn(const QString& folder) const
{
    // The one the palettes are read from, found as the reader finds it: a pipe or a file named
    // like it, or a second folder in another letter case, is not it.
    return WithoutTrailingSeparator(PalettesFolderIn(folder + QLatin1Char('/')));
}

std::optional<Part> LibraryWatcher::partOfPalettesFolder(const QString& folder) const
{
    const qsizetype slash = folder.lastIndexOf(QLatin1Char('/'));
    if (slash < 0 || !IsPalettesFolderName(folder.mid(slash + 1)))
        return std::nullopt;
    for (Part part : AllParts)
        if (folder.left(slash) == partFolder(part))
            return part;
    return std::nullopt;
}

bool LibraryWatcher::isRampFolder(const QString& folder) const
{
    // <library>/Palettes/<ramp>, the Palettes folder in any case.
    const qsizetype slash = folder.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return false;
    const QString parent = folder.left(slash);
    const qsizetype parentSlash = parent.lastIndexOf(QLatin1Char('/'));
    return parentSlash >= 0 && parent.left(parentSlash) == libraryFolder_
           && IsPalettesFolderName(parent.mid(parentSlash + 1));
}

void LibraryWatcher::entryChanged(const QString& folder, const QString& name)
{
    if (folder == libraryFolder_) {
        if (name == BackgroundFileName || name == BackgroundPngFileName) {
            restartQuietPeriod(backgroundQuiet_, backgroundWaitEnds_);
        } else if (name == LibraryLayoutFileName
                   || std::find(PointsPictureNames.begin(), PointsPictureNames.end(), name) != PointsPictureNames.end()) {
            // The library file lays out every part's variants, and the points picture places
            // those that follow a point: each part is read again by them.
            for (Part part : AllParts)
                partChanged(part);
        } else if (IsPalettesFolderName(name)) {
            watchRamps();
            restartQuietPeriod(rampsQuiet_, rampsWaitEnds_);
        } else if (const std::optional<Part> part = PartNamed(name)) {
            // Created, renamed into place, removed or renamed away: watched again when it is
            // there; a watch on a folder that went is let go by the folder watcher itself.
            watchPartFolder(*part);
            partChanged(*part);
        }
        return;
    }
    for (Part part : AllParts)
        if (folder == partFolder(part)) {
            if (IsPalettesFolderName(name))
                watchPartFolder(part);
            // Nothing but a bitmap or a PNG image, or its palettes folder, in a part folder can
            // change its strip.
            if (IsPictureName(name) || IsPalettesFolderName(name))
                partChanged(part);
            return;
        }
    if (const std::optional<Part> part = partOfPalettesFolder(folder)) {
        if (CouldBePalette(name))
            partChanged(*part);
        return;
    }
    if (QFileInfo(folder).fileName().compare(PalettesFolderName, Qt::CaseInsensitive) == 0
        && QFileInfo(folder).path() == libraryFolder_) {
        // A ramp folder made, removed or renamed.
        watchRamps();
        restartQuietPeriod(rampsQuiet_, rampsWaitEnds_);
        return;
    }
    if (isRampFolder(folder) && CouldBePalette(name))
        restartQuietPeriod(rampsQuiet_, rampsWaitEnds_);
}

void LibraryWatcher::folderGone(const QString& folder)
{
    if (folder == libraryFolder_) {
        everythingChanged();
        libraryFolderRetry_->start();
        return;
    }
    for (Part part : AllParts)
        if (folder == partFolder(part)) {
            // Replaced by a folder of the same name (renamed over it, or made again at once):
            // the new folder is the one to watch.
            watchPartFolder(part);
            partChanged(part);
            return;
        }
    if (const std::optional<Part> part = partOfPalettesFolder(folder)) {
        watchPartFolder(*part);
        partChanged(*part);
        return;
    }
    // The ramps' folder or one of its ramps.
    watchRamps();
    restartQuietPeriod(rampsQuiet_, rampsWaitEnds_);
}

void LibraryWatcher::everythingChanged()
{
    // Also after lost events: a part folder made while they were lost has no watch yet.
    for (Part part : AllParts) {
        watchPartFolder(part);
        partChanged(part);
    }
    watchRamps();
    restartQuietPeriod(backgroundQuiet_, backgroundWaitEnds_);
    restartQuietPeriod(rampsQuiet_, rampsWaitEnds_);
}

void LibraryWatcher::partChanged(Part part)
{
    restartQuietPeriod(partQuiet_[std::size_t(part)], partWaitEnds_[std::size_t(part)]);
}

void LibraryWatcher::restartQuietPeriod(QTimer* timer, QDeadlineTimer& waitEnds) const
{
    // Each change starts the quiet period again, but never past a second after the first change
    // that is still waiting: a folder that never rests is read at least that often.
    if (!timer->isActive())
        waitEnds.setRemainingTime(std::max(quietPeriod_, std::chrono::milliseconds(LongestQuietWait)));
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(waitEnds.remainingTimeAsDuration());
    timer->start(std::min(quietPeriod_, left));
}

void LibraryWatcher::tellPart(Part part)
{
    // Parts that changed together (everything after lost events, a burst across folders) are
    // told together when their quiet periods end within a tick of each other, so that they are
    // read in one go.
    QList<Part> parts{part};
    const int slack = int(quietPeriod_.count() / 10);
    for (Part other : AllParts) {
        QTimer* timer = partQuiet_[std::size_t(other)];
        if (other != part && timer->isActive() && timer->remainingTime() <= slack) {
            timer->stop();
            parts.append(other);
        }
    }
    std::sort(parts.begin(), parts.end());
    emit partsChanged(parts);
}

} // namespace varnhold
