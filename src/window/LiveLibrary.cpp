/*
 * Brings the library as it now stands on disk into the open window. The reloader reads the folder
 * and hands over its results through two signals, one for parts and one for the background. Part
 * strips are stored and shown first, and only then are the picks matched to them, so that the
 * matching sees the new strips. watchLibrary has to run before reloadLibrary, which uses the
 * reloader made there.
 */
#include "window/MainWindow.h"

#include "strips/LibraryReloader.h"
#include "platform/core/ShownText.h"
#include "window/VariantPicker.h"
#include "window/core/PickerGeometry.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

namespace varnhold {

void MainWindow::watchLibrary()
{
    reloader_ = new LibraryReloader(libraryFolder_, this, options_.QuietPeriod);
    connect(reloader_, &LibraryReloader::partsRead, this, [this](const PartsRead& read) { partsRead(read); });
    connect(reloader_, &LibraryReloader::backgroundRead, this,
            [this](const BackgroundRead& read) { backgroundRead(read); });
}

void MainWindow::reloadLibrary()
{
    reloader_->ReloadAll();
}

void MainWindow::partsRead(const PartsRead& read)
{
    bool heightChanged = false;
    for (const PartRead& part : read.Parts) {
        const Part which = part.Of;
        // Compared before the next line overwrites the old strip. One part of another height is
        // enough, and the pickers are then placed once after the loop.
        heightChanged = heightChanged || part.NewStrip.Pixels.Height() != strips_[which].Pixels.Height();
        strips_[which] = part.NewStrip;
        pickers_[which]->setStrip(strips_[which]);
        // A strip without cells has a width of 0, which gives no sensible step, so the scroll bar
        // keeps the one it had.
        if (strips_[which].CellWidth > 0)
            pickerPanels_[which]->horizontalScrollBar()->setSingleStep(PickerLineStep(strips_[which].CellWidth));

        // The artist may be in the middle of saving: told beside the picker, never in a box.
        QLabel* mark = problemMarks_[which];
        if (part.Problems.empty()) {
            mark->hide();
        } else {
            QStringList lines;
            // One line per problem for the tooltip: two problems give "⚠ 2 files could not be
            // read" above and two lines behind it.
            for (const StartupProblem& problem : part.Problems)
                lines << QStringLiteral("%1: %2").arg(ShownName(problem.Path), ShownName(problem.Message));
            mark->setText(part.Problems.size() == 1
                              ? QStringLiteral("⚠ 1 file could not be read")
                              : QStringLiteral("⚠ %1 files could not be read").arg(part.Problems.size()));
            mark->setToolTip(lines.join(QLatin1Char('\n')));
            mark->show();
        }
    }
    if (heightChanged)
        placePickers();
    // The picks follow their files; a part whose file is gone is left empty. Not a step to undo.
    history_.ReplaceCurrent(MatchPicksToStrips(composition(), strips_));
    compositionChanged();
}

void MainWindow::backgroundRead(const BackgroundRead& read)
{
    background_ = PrepareSceneBackground(read.Pixels);
    tileChanged();
}

} // namespace varnhold
