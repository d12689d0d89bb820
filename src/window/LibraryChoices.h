#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QMenu;
class QSettings;
class QWidget;

namespace varnhold {

// The libraries the window can be switched to: a folder the artist chooses (File → Open
// library…) and the last ones opened (File → Recent libraries). What to do with the one chosen
// is the window's: libraryChosen names it once it is known to be a library.
class LibraryChoices : public QObject {
    Q_OBJECT

public:
    static constexpr qsizetype RecentLimit = 8;

    LibraryChoices(QWidget* window, const QString& settingsFile,
                   std::function<QString(QWidget* window, const QString& title, const QString& start)> chooseFolder);

    // The library the window shows is the newest of the recent ones.
    void rememberOpened(const QString& folder);
    QStringList recentLibraries() const;
    // The menu that lists them, refilled whenever they change.
    void showRecentIn(QMenu* menu);
    // Asks for a folder, starting at start; a folder that is no library throws Error naming it.
    void chooseLibrary(const QString& start);

signals:
    void libraryChosen(const QString& folder);

private:
    void openRecent(const QString& folder);
    void updateRecentMenu();
    std::unique_ptr<QSettings> settings() const;

    QWidget* window_;
    QString settingsFile_;
    std::function<QString(QWidget* window, const QString& title, const QString& start)> chooseFolder_;
    QMenu* recentMenu_ = nullptr;
};

// Throws Error naming folder when the window cannot be opened on it: it is not there, not a
// folder, or holds none of the part folders. Returns it ending in a separator.
QString CheckedLibraryFolder(const QString& folder);

} // namespace varnhold
