#include "platform/core/FolderWatcher.h"

#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <sys/inotify.h>
#include <unistd.h>

namespace varnhold {
namespace {

// Writes and closes catch a file rewritten in place; creates, deletes and both halves of a
// rename catch an editor that writes a temporary file and renames it over the old one; attribute
// changes catch a file made readable or unreadable. The two SELF events say the folder itself
// went: a renamed folder's watch would otherwise follow it to its new name.
constexpr quint32 FolderEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY | IN_CLOSE_WRITE
                               | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

} // namespace

FolderWatcher::FolderWatcher(QObject* parent) : QObject(parent)
{
    inotify_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (inotify_ < 0)
        return; // the instance limit is reached: nothing is watched, Watch says so
    notifier_ = new QSocketNotifier(inotify_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &FolderWatcher::readEvents);
}

FolderWatcher::~FolderWatcher()
{
    if (inotify_ >= 0)
        ::close(inotify_);
}

bool FolderWatcher::Watch(const QString& folder)
{
    if (inotify_ < 0)
        return false;
    const int watch = ::inotify_add_watch(inotify_, QFile::encodeName(folder).constData(), FolderEvents);
    if (watch < 0)
        return false;
    // The same folder reached again (or by another name) gets the watch it already has.
    const auto previous = watchOfFolder_.constFind(folder);
    if (previous != watchOfFolder_.constEnd() && *previous != watch)
        folderOfWatch_.remove(*previous);
    folderOfWatch_.insert(watch, folder);
    watchOfFolder_.insert(folder, watch);
    return true;
}

void FolderWatcher::forget(int watch)
{
    const QString folder = folderOfWatch_.take(watch);
    // A folder replaced by another of the same name may already hold a newer watch.
    const auto current = watchOfFolder_.constFind(folder);
    if (current != watchOfFolder_.constEnd() && *current == watch)
        watchOfFolder_.remove(folder);
}

void FolderWatcher::readEvents()
{
    alignas(inotify_event) char buffer[64 * 1024];
    while (true) {
        const ssize_t got = ::read(inotify_, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return; // EAGAIN: every queued event has been read
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            at += ssize_t(sizeof(inotify_event) + event->len);
            if (event->mask & IN_Q_OVERFLOW) {
                emit eventsLost();
                continue;
            }
            const auto found = folderOfWatch_.constFind(event->wd);
            if (found == folderOfWatch_.constEnd())
                continue; // a watch already let go; its last events mean nothing now
            const QString folder = *found;
            if (event->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT)) {
                forget(event->wd);
                if (!(event->mask & IN_IGNORED))
                    ::inotify_rm_watch(inotify_, event->wd);
                emit folderGone(folder);
                continue;
            }
            if (event->len > 0)
                emit entryChanged(folder, QFile::decodeName(event->name));
        }
    }
}

} // namespace varnhold
