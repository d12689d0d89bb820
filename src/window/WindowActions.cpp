#include "window/MainWindow.h"

#include "platform/widgets/Application.h"
#include "views/ImageView.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

namespace varnhold {
namespace {

// What the mouse does, for the list of shortcuts.
const char* const MouseActions[][2] = {
    {"Click a cell of a picker", "Pick that variant (the first, empty cell takes the part off)"},
    {"Hover a cell", "Show the part's name and the variant's file name"},
    {"Wheel over a picker", "Scroll the pickers up and down, or the picker sideways when they all fit"},
    {"Shift+wheel or a sideways swipe over a picker", "Scroll the picker sideways"},
    {"Drag a row of the drawing order", "Move that part to a new place in the drawing order"},
    {"Right-click the preview", "Every command, with its shortcut"},
};

} // namespace

QAction* MainWindow::addCommand(const QString& text, const QList<QKeySequence>& keys, const std::function<void()>& run)
{
    auto* action = new QAction(text, this);
    action->setShortcuts(keys);
    // Wherever the focus is in the window.
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [run] { RunHandler(run); });
    addAction(action);
    commands_.append(action);
    return action;
}

QList<QAction*> MainWindow::commands() const
{
    return commands_;
}

void MainWindow::createActions()
{
    const auto separator = [this] {
        auto* line = new QAction(this);
        line->setSeparator(true);
        commands_.append(line);
    };
    addCommand(QStringLiteral("Undo"), {QKeySequence(Qt::CTRL | Qt::Key_Z)}, [this] { undo(); });
    addCommand(QStringLiteral("Redo"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
               [this] { redo(); });
    separator();
    addCommand(QStringLiteral("Nudge up"), {QKeySequence(Qt::ALT | Qt::Key_Up)}, [this] { nudgeSelectedPart(Nudge::Up); });
    addCommand(QStringLiteral("Nudge right"), {QKeySequence(Qt::ALT | Qt::Key_Right)},
               [this] { nudgeSelectedPart(Nudge::Right); });
    addCommand(QStringLiteral("Nudge down"), {QKeySequence(Qt::ALT | Qt::Key_Down)},
               [this] { nudgeSelectedPart(Nudge::Down); });
    addCommand(QStringLiteral("Nudge left"), {QKeySequence(Qt::ALT | Qt::Key_Left)},
               [this] { nudgeSelectedPart(Nudge::Left); });
    addCommand(QStringLiteral("Put back in place"), {}, [this] { putSelectedPartBack(); });
    addCommand(QStringLiteral("Move back in the drawing order"), {QKeySequence(Qt::CTRL | Qt::Key_Up)},
               [this] { moveSelectedPart(Step::Back); });
    addCommand(QStringLiteral("Move forward in the drawing order"), {QKeySequence(Qt::CTRL | Qt::Key_Down)},
               [this] { moveSelectedPart(Step::Forward); });
    addCommand(QStringLiteral("Previous variant"), {QKeySequence(Qt::Key_PageUp)}, [this] { stepSelectedPick(-1); });
    addCommand(QStringLiteral("Next variant"), {QKeySequence(Qt::Key_PageDown)}, [this] { stepSelectedPick(+1); });
    separator();
    addCommand(QStringLiteral("Random character"), {QKeySequence(Qt::CTRL | Qt::Key_R)}, [this] { makeRandomCharacter(); });
    addCommand(QStringLiteral("Open composition…"), {QKeySequence(Qt::CTRL | Qt::Key_O)}, [this] { openComposition(); });
    addCommand(QStringLiteral("Save composition…"), {QKeySequence(Qt::CTRL | Qt::Key_S)}, [this] { saveComposition(); });
    addCommand(QStringLiteral("Export tile as bitmap…"), {QKeySequence(Qt::CTRL | Qt::Key_E)}, [this] { exportTile(); });
    addCommand(QStringLiteral("Open program folder"), {}, [this] { openLibraryFolder(); });
    addCommand(QStringLiteral("Read the library again"), {QKeySequence(Qt::Key_F5)}, [this] { reloadLibrary(); });
    separator();
    addCommand(QStringLiteral("Keyboard and mouse"), {QKeySequence(Qt::Key_F1)}, [this] { showShortcuts(); });
    // Shift or Alt may be held too.
    QAction* quit = addCommand(QStringLiteral("Quit"),
                               {QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Q),
                                QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Q),
                                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_Q)},
                               [this] { close(); });
    quit->setObjectName(QStringLiteral("quitAction"));

    // Every command is in reach of the mouse too.
    previewView_->setContextMenuPolicy(Qt::ActionsContextMenu);
    previewView_->addActions(commands_);
}

void MainWindow::showShortcuts()
{
    if (!shortcutsWindow_) {
        QString rows;
        for (const QAction* action : commands_) {
            if (action->isSeparator())
                continue;
            QStringList keys;
            for (const QKeySequence& key : action->shortcuts())
                keys << key.toString(QKeySequence::NativeText).toHtmlEscaped();
            QString text = action->text();
            text.remove(QChar(0x2026));
            if (keys.isEmpty())
                keys << QStringLiteral("Preview menu");
            rows += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(keys.join(QStringLiteral(", ")), text.toHtmlEscaped());
        }
        rows += QStringLiteral("<tr><td>&nbsp;</td><td></td></tr>");
        rows += QStringLiteral("<tr><td><b>← → Home</b></td><td>In a picker that has the focus: previous or next variant, or none</td></tr>");
        rows += QStringLiteral("<tr><td><b>↑ ↓</b></td><td>In the drawing order: select the part above or below</td></tr>");
        for (const auto& [gesture, effect] : MouseActions)
            rows += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(QLatin1String(gesture), QLatin1String(effect));

        shortcutsWindow_ = new QDialog(this);
        shortcutsWindow_->setObjectName(QStringLiteral("shortcutsWindow"));
        shortcutsWindow_->setWindowTitle(QStringLiteral("Varnhold keyboard and mouse"));
        auto* label = new QLabel(QStringLiteral("<table cellspacing=4>%1</table>").arg(rows), shortcutsWindow_);
        label->setObjectName(QStringLiteral("shortcutsTable"));
        label->setTextFormat(Qt::RichText);
        auto* layout = new QVBoxLayout(shortcutsWindow_);
        layout->addWidget(label);
    }
    shortcutsWindow_->show();
    shortcutsWindow_->raise();
    shortcutsWindow_->activateWindow();
}

} // namespace varnhold
