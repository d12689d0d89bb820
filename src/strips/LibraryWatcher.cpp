#include "strips/LibraryWatcher.h"

#include "platform/core/ImageFile.h"
#include "strips/ReadParts.h"

#include "catalogue/Catalogue.h"
#include "platform/core/FolderWatcher.h"

#include <QTimer>

#include <algorithm>

namespace varnhold {
namespace {

// The listing of a part folder holds bitmaps and PNG images, in any case; nothing else there can
// change a strip.
bool CouldBeVariant(const QString& name)
{
    return name.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive) || IsPngName(name);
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
      folders_(new FolderWatcher(this)), backgroundQuiet_(new QTimer(this)), libraryFolderRetry_(new QTimer(this))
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
}

void LibraryWatcher::watchPartFolder(Part part)
{
    // A folder that is not there yet is seen when the library folder tells of its arrival.
    folders_->Watch(partFolder(part));
}

void LibraryWatcher::entryChanged(const QString& folder, const QString& name)
{
    if (folder == libraryFolder_) {
        if (name == BackgroundFileName || name == BackgroundPngFileName) {
            backgroundQuiet_->start();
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
            if (CouldBeVariant(name))
                partChanged(part);
            return;
        }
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
}

void LibraryWatcher::everythingChanged()
{
    // Also after lost events: a part folder made while they were lost has no watch yet.
    for (Part part : AllParts) {
        watchPartFolder(part);
        partChanged(part);
    }
    backgroundQuiet_->start();
}

void LibraryWatcher::partChanged(Part part)
{
    partQuiet_[std::size_t(part)]->start();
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
