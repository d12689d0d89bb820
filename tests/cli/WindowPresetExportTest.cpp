/*
 * Exports one small walking character twice, through the main window's export dialog and through
 * the command line, and compares the resulting files byte for byte. The window half runs in this
 * process: a callback in the window's options queues the input and then opens the real dialog. The
 * command-line half reads the same library and composition from the same temporary folder. The two
 * halves use the stems "window" and "cli", so their outputs lie side by side without overwriting
 * each other.
 */
#include "RunVarnhold.h"
#include "TinyWalkingKnight.h"
#include "document/Document.h"
#include "window/CharacterExportDialog.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace varnhold {
namespace {

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    // A failed open gives a marker text, so a missing file differs from a readable one in the
    // comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// The artist chooses a preset in File → Export character…'s own dialog; a build script exports the
// same composition with export --preset. Both write the same files, byte for byte.
TEST(WindowAndCommandLine, WriteTheSamePresetFiles)
{
    QTemporaryDir root;
    const QString work = root.path() + QStringLiteral("/");
    testing::WriteTinyWalkingLibrary(work + "lib/");
    testing::WriteBytes(work + "knight.varnhold", testing::WalkingKnightComposition());

    // What the artist does in the dialog: the name typed, the preset chosen, Export pressed.
    QString typed;
    // Captured by reference below, so both strings must be set before each exportCharacter call.
    QString chosen;
    std::vector<bool> formatsEnabled;
    MainWindowOptions options;
    options.LibraryFolder = work + "lib/";
    options.OpenFolder = [](const QString&) { return true; };
    options.ReportStartupProblems = [](QWidget*, const QString&, const QString&) {};
    options.AskForCharacterExport = [&](QWidget* window, const CharacterExportRequest& proposed) {
        // Queued before the dialog opens, because the call below returns only once it closes; the
        // dialog's own event loop runs this.
        QTimer::singleShot(0, window, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->findChild<QLineEdit*>("sheetPath")->setText(typed);
            auto* preset = dialog->findChild<QComboBox*>("presetChooser");
            // The label must match exactly: findText gives -1 otherwise, which clears the
            // selection.
            preset->setCurrentIndex(preset->findText(chosen));
            // Read after the preset is set, since that choice decides whether the box is enabled.
            formatsEnabled.push_back(dialog->findChild<QWidget*>("jsonBox")->isEnabled());
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        return AskWithCharacterExportDialog(window, proposed);
    };
    MainWindow window(options);
    window.document().character().open(work + "knight.varnhold");
    typed = work + "window";
    chosen = "RPG Maker MV/MZ character ($NAME.png)";
    window.exportCharacter();
    // Typed with its suffix this time, yet the expected names still start with plain "window", as
    // in window_hurt_strip2.png.
    typed = work + "window.png";
    chosen = "GameMaker strips (NAME_ROW_stripN.png)";
    window.exportCharacter();
    // The metadata boxes are for the sheet alone.
    EXPECT_EQ(formatsEnabled, (std::vector<bool>{false, false}));

    for (const char* preset : {"rpgmaker", "gamemaker"}) {
        const auto result = testing::RunVarnhold({"export", "--library", "lib", "--preset", preset, "knight.varnhold", "-o",
                                                  "cli.png"},
                                                 work, work + "home");
        ASSERT_EQ(result.ExitCode, 0) << result.Describe();
    }
    // The first name comes from the rpgmaker preset, the others from gamemaker; %1 becomes the
    // stem, giving $window.png and $cli.png.
    for (const char* name : {"$%1.png", "%1_walk_down_strip3.png", "%1_walk_left_strip3.png", "%1_walk_right_strip3.png",
                             "%1_walk_up_strip3.png", "%1_hurt_strip2.png"}) {
        const QByteArray fromWindow = FileBytes(work + QString::fromLatin1(name).arg("window"));
        EXPECT_EQ(fromWindow, FileBytes(work + QString::fromLatin1(name).arg("cli"))) << name;
        // Two missing files would compare equal by their marker text; the PNG signature rules that
        // out.
        EXPECT_TRUE(fromWindow.startsWith("\x89PNG")) << name;
    }
    EXPECT_FALSE(QFile::exists(work + "window.png")) << "a preset writes no sheet";
    EXPECT_FALSE(QFile::exists(work + "window.json"));
}

} // namespace
} // namespace varnhold
