/*
 * Opens a part's picked variant in an outside editor, lets the artist choose that editor, and
 * rewrites the library's random rules. The editor is kept in the settings file and looked up
 * afresh each time, so a new choice holds for the next opening without a restart. The rules go
 * through library.json, which is written and then read again.
 */
#include "window/MainWindow.h"

#include "catalogue/Catalogue.h"
#include "document/Document.h"
#include "platform/core/ShownText.h"
#include "libraryfile/LibraryFile.h"
#include "platform/widgets/Application.h"
#include "rulesfile/WriteRandomRules.h"
#include "window/PreferencesDialog.h"
#include "window/RandomRulesDialog.h"
#include "window/WindowMenus.h"

#include <QDir>
#include <QFileInfo>
#include <QStatusBar>

namespace varnhold {

void MainWindow::editVariant(Part part)
{
    const QString variant = document_->character().composition().Parts[part].Variant;
    if (variant.isEmpty())
        return;
    // Nothing is put between the library folder and the part's name, so libraryFolder() must end
    // in a separator.
    const QString file =
        QDir::toNativeSeparators(document_->library().libraryFolder() + QLatin1String(PartNames[part]) + QLatin1Char('/') + variant);
    const QString program = EditorProgram(options_.SettingsFile);
    if (options_.OpenInEditor(program, file)) {
        showStatus(tr("Opened %1 in %2").arg(ShownName(QFileInfo(file).fileName()), EditorName(program)));
        return;
    }
    // With no program to name, the artist is told to choose one; otherwise the message names the
    // editor that did not start.
    const QString message =
        program.isEmpty()
            ? tr("No program could be started to open %1. Choose an editor in Edit → Preferences.").arg(file)
            : tr("The editor %1 could not be started to open %2. Choose another in Edit → Preferences.")
                  .arg(program, file);
    // The status bar gets a shortened text, the notice the whole message with its full path.
    statusBar()->showMessage(ShownName(message, DetailedNameLength));
    showNotice(message);
}

void MainWindow::showPreferences()
{
    PreferencesDialog dialog(EditorProgram(options_.SettingsFile), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    SetEditorProgram(options_.SettingsFile, dialog.editorProgram());
    menus_->updateActions();
}

void MainWindow::editRandomRules()
{
    const QString folder = document_->library().libraryFolder();
    // The rules as the file writes them, not as far as the parts now read can meet them.
    const LibraryFile file = ReadLibraryFile(folder);
    QStringList unread;
    for (const StartupProblem& problem : file.RuleProblems)
        unread << problem.Message;
    RandomRulesDialog dialog(file.Rules, QDir::toNativeSeparators(folder + "library.json"), unread, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    RunHandler([&] {
        // Written before the reload, which would otherwise read the old rules back.
        WriteRandomRules(folder, dialog.rules());
        // The rules hold for the next random character: the library is read again with them.
        document_->library().reload();
        showStatus(tr("Wrote the random rules into library.json"));
    });
}

} // namespace varnhold
