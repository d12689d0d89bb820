/*
 * Lets the artist pick a library folder, from a dialog or from the menu of recent ones, and
 * announces it by libraryChosen once it has passed CheckedLibraryFolder. The recent list lives in
 * the settings and is read from there each time, and the menu is rebuilt after each change to it.
 * Choosing a folder does not put it on the list: that takes a separate call to rememberOpened.
 */
#include "window/LibraryChoices.h"

#include "catalogue/Catalogue.h"
#include "platform/core/Error.h"
#include "platform/core/FileSystem.h"
#include "platform/core/ShownText.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/ToolTips.h"
#include "strips/LibraryFolder.h"
#include "window/WindowSettings.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QSettings>

namespace varnhold {
namespace {

// The library folders last opened, the newest first.
const QString RecentLibrariesKey = QStringLiteral("recentLibraries");

QString ChooseWithQtDialog(QWidget* window, const QString& title, const QString& start)
{
    return QFileDialog::getExistingDirectory(window, title, start,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
}

} // namespace

// Turns a usable folder into an absolute path ending in a separator, so that names can be appended
// directly: with /art as the current folder, lib becomes /art/lib/. In the other states it throws
// an Error that carries the folder as given.
QString CheckedLibraryFolder(const QString& folder)
{
    const QString shown = QDir::toNativeSeparators(QDir::cleanPath(folder));
    switch (InspectLibraryFolder(folder)) {
    case LibraryFolderState::Usable:
        return WithTrailingSeparator(QDir(folder).absolutePath());
    case LibraryFolderState::Missing:
        throw Error(LibraryChoices::tr("The library folder %1 is not there.").arg(shown), folder);
    case LibraryFolderState::NotAFolder:
        throw Error(LibraryChoices::tr("%1 is a file, not a library folder.").arg(shown), folder);
    case LibraryFolderState::WithoutPartFolders:
        break;
    }
    throw Error(LibraryChoices::tr("%1 is not a library: it holds none of the part folders (%2, %3, …).")
                    .arg(shown, PartName(Part::Head), PartName(Part::Torso)),
                folder);
}

// An empty chooseFolder is replaced by Qt's own folder dialog, so chooseFolder_ can be called
// without a test.
LibraryChoices::LibraryChoices(
    QWidget* window, const QString& settingsFile,
    std::function<QString(QWidget* window, const QString& title, const QString& start)> chooseFolder)
    : QObject(window), window_(window), settingsFile_(settingsFile),
      chooseFolder_(chooseFolder ? std::move(chooseFolder) : ChooseWithQtDialog)
{
}

void LibraryChoices::rememberOpened(const QString& folder)
{
    QStringList recent = recentLibraries();
    // Removed before it is put first, so opening b from a, b, c gives b, a, c without a duplicate.
    // The match is on the exact text, so a folder should come spelled as CheckedLibraryFolder
    // returns it.
    recent.removeAll(folder);
    recent.prepend(folder);
    while (recent.size() > RecentLimit)
        recent.removeLast();
    settings()->setValue(RecentLibrariesKey, recent);
    updateRecentMenu();
}

QStringList LibraryChoices::recentLibraries() const
{
    return settings()->value(RecentLibrariesKey).toStringList();
}

void LibraryChoices::showRecentIn(QMenu* menu)
{
    recentMenu_ = menu;
    updateRecentMenu();
}

void LibraryChoices::chooseLibrary(const QString& start)
{
    const QString folder = chooseFolder_(window_, tr("Open library"), start);
    if (folder.isEmpty())
        return;
    emit libraryChosen(CheckedLibraryFolder(folder));
}

void LibraryChoices::openRecent(const QString& folder)
{
    QString checked;
    try {
        checked = CheckedLibraryFolder(folder);
    } catch (const Error&) {
        // A library that is gone is no longer offered; why is told all the same.
        QStringList recent = recentLibraries();
        recent.removeAll(folder);
        settings()->setValue(RecentLibrariesKey, recent);
        updateRecentMenu();
        throw;
    }
    // Outside the try, so an Error thrown by whoever answers the signal does not take a valid
    // folder off the list.
    emit libraryChosen(checked);
}

void LibraryChoices::updateRecentMenu()
{
    if (!recentMenu_)
        return;
    recentMenu_->clear();
    const QStringList recent = recentLibraries();
    for (qsizetype i = 0; i < recent.size(); ++i) {
        // A copy, for the entry's handler runs after this list is gone.
        const QString folder = recent[i];
        // As the third entry, /art/R&D becomes "&3 /art/R&&D": 3 is the key, and the doubled &
        // shows as a plain one.
        const QString shown = ShownName(QDir::toNativeSeparators(QDir::cleanPath(folder)));
        // Numbered, so that a key opens each; a name's own "&" is no mnemonic.
        QAction* entry = recentMenu_->addAction(tr("&%1 %2").arg(i + 1).arg(QString(shown).replace(QLatin1Char('&'), QStringLiteral("&&"))));
        entry->setToolTip(PlainToolTip(ShownName(QDir::toNativeSeparators(folder), DetailedNameLength)));
        entry->setStatusTip(ShownName(QDir::toNativeSeparators(folder), DetailedNameLength));
        connect(entry, &QAction::triggered, this, [this, folder] { RunHandler([&] { openRecent(folder); }); });
    }
    recentMenu_->setEnabled(!recent.isEmpty());
}

std::unique_ptr<QSettings> LibraryChoices::settings() const
{
    return OpenSettings(settingsFile_);
}

} // namespace varnhold
