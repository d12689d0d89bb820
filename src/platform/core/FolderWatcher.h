#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace varnhold {

// Tells of every change inside a few folders, one system watch a folder: entries added, removed
// or renamed, and files written or changed in their attributes. QFileSystemWatcher does not do
// this: it tells of a watched folder's entries coming and going, but not of a file inside it
// rewritten in place, which is how most editors save; watching every file instead would take
// one of the system's limited watches per variant. Linux only (inotify).
class FolderWatcher : public QObject {
    Q_OBJECT
public:
    explicit FolderWatcher(QObject* parent = nullptr);
    ~FolderWatcher() override;

    // Starts watching the folder (named without a trailing separator); true when it is watched.
    // False when it is missing, not a folder, or the system's watch limit is reached.
    bool Watch(const QString& folder);
    bool IsWatching(const QString& folder) const { return watchOfFolder_.contains(folder); }

signals:
    // Something happened to the entry named name inside folder.
    void entryChanged(const QString& folder, const QString& name);
    // The folder itself was removed, renamed or unmounted; it is no longer watched.
    void folderGone(const QString& folder);
    // The system's queue of events overflowed: anything in any watched folder may have changed.
    void eventsLost();

private:
    void readEvents();
    void forget(int watch);

    int inotify_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    QHash<int, QString> folderOfWatch_;
    QHash<QString, int> watchOfFolder_;
};

} // namespace varnhold
