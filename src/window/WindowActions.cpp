#include "window/MainWindow.h"

#include "document/Document.h"
#include "platform/core/ShownText.h"
#include "platform/widgets/Application.h"
#include "views/PreviewView.h"
#include "window/PathLabel.h"
#include "window/PickerColumn.h"
#include "window/core/WindowPlacement.h"

#include <QAction>
#include <QActionGroup>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QUndoStack>
#include <QVBoxLayout>

namespace varnhold {
namespace {

// What the mouse does, for the list of shortcuts.
const char* const MouseActions[][2] = {
    {QT_TRANSLATE_NOOP("varnhold::MainWindow", "Click a cell of a picker"),
     QT_TRANSLATE_NOOP("varnhold::MainWindow", "Pick that variant (the first, empty cell takes the part off)")},
    {QT_TRANSLATE_NOOP("varnhold::MainWindow", "Hover a cell"),
     QT_TRANSLATE_NOOP("varnhold::MainWindow", "Show the part's name and the variant's file name")},
    {QT_TRANSLATE_NOOP("varnhold::MainWindow", "Wheel over a picker"),
     QT_TRANSLATE_NOOP("varnhold::MainWindow",
                       "Scroll the pickers up and down, or the picker sideways when they all fit")},
    {QT_TRANSLATE_NOOP("varnhold::MainWindow", "Shift+wheel or a sideways swipe over a picker"),
     QT_TRANSLATE_NOOP("varnhold::MainWindow", "Scroll the picker sideways")},
    {QT_TRANSLATE_NOOP("varnhold::MainWindow", "Ctrl+wheel over the pickers"),
     QT_TRANSLATE_NOOP("varnhold::MainWindow", "Show their cells larger or smaller (2×, 3× or 4×, as View → Picker size)")},
    {QT_TRANSLATE_NOOP("varnhold::MainWindow", "Click a palette beside a part's name or under Ramps"),
     QT_TRANSLATE_NOOP("varnhold::MainWindow",
                       "Recolour that part, or that ramp in every part (the first, crossed out, is as drawn)")},
    {QT_TRANSLATE_NOOP("varnhold::MainWindow", "Drag a row of the drawing order"),
     QT_TRANSLATE_NOOP("varnhold::MainWindow", "Move that part to a new place in the drawing order")},
    {QT_TRANSLATE_NOOP("varnhold::MainWindow", "Right-click a picker or a row of the drawing order"),
     QT_TRANSLATE_NOOP("varnhold::MainWindow", "That part's commands")},
    {QT_TRANSLATE_NOOP("varnhold::MainWindow", "Right-click the preview"),
     QT_TRANSLATE_NOOP("varnhold::MainWindow", "Every command, in the menus of the menu bar")},
    {QT_TRANSLATE_NOOP("varnhold::MainWindow", "Ctrl+wheel over the preview"),
     QT_TRANSLATE_NOOP("varnhold::MainWindow", "Zoom the preview in or out")},
    {QT_TRANSLATE_NOOP("varnhold::MainWindow", "Click a part on the preview"),
     QT_TRANSLATE_NOOP("varnhold::MainWindow", "Select the part whose pixel shows there")},
    {QT_TRANSLATE_NOOP("varnhold::MainWindow", "Drag a part on the preview"),
     QT_TRANSLATE_NOOP("varnhold::MainWindow", "Nudge it by whole tile pixels, as one step to undo")},
    {QT_TRANSLATE_NOOP("varnhold::MainWindow", "Drop picture files on a picker"),
     QT_TRANSLATE_NOOP("varnhold::MainWindow", "Copy them into that part's folder")},
};

// The commands on the selected part, in the order of the Part menu, a line above each new group.
const struct {
    PartCommand Command;
    const char* Text;
    QKeySequence Key;
    bool NewGroup;
} PartCommands[] = {
    {PartCommand::NudgeUp, QT_TRANSLATE_NOOP("varnhold::MainWindow", "Nudge &up"), Qt::ALT | Qt::Key_Up, false},
    {PartCommand::NudgeRight, QT_TRANSLATE_NOOP("varnhold::MainWindow", "Nudge &right"), Qt::ALT | Qt::Key_Right, false},
    {PartCommand::NudgeDown, QT_TRANSLATE_NOOP("varnhold::MainWindow", "Nudge &down"), Qt::ALT | Qt::Key_Down, false},
    {PartCommand::NudgeLeft, QT_TRANSLATE_NOOP("varnhold::MainWindow", "Nudge &left"), Qt::ALT | Qt::Key_Left, false},
    {PartCommand::PutBack, QT_TRANSLATE_NOOP("varnhold::MainWindow", "Put &back in place"), {}, false},
    {PartCommand::MoveBack, QT_TRANSLATE_NOOP("varnhold::MainWindow", "Move ba&ck in the drawing order"),
     Qt::CTRL | Qt::Key_Up, true},
    {PartCommand::MoveForward, QT_TRANSLATE_NOOP("varnhold::MainWindow", "Move &forward in the drawing order"),
     Qt::CTRL | Qt::Key_Down, false},
    {PartCommand::PreviousVariant, QT_TRANSLATE_NOOP("varnhold::MainWindow", "&Previous variant"), Qt::Key_PageUp, true},
    {PartCommand::NextVariant, QT_TRANSLATE_NOOP("varnhold::MainWindow", "&Next variant"), Qt::Key_PageDown, false},
    {PartCommand::PreviousPalette, QT_TRANSLATE_NOOP("varnhold::MainWindow", "Pr&evious palette"),
     Qt::SHIFT | Qt::Key_PageUp, true},
    {PartCommand::NextPalette, QT_TRANSLATE_NOOP("varnhold::MainWindow", "Ne&xt palette"), Qt::SHIFT | Qt::Key_PageDown,
     false},
};

// A name from a file as a menu entry's text: an ampersand in it is shown, not taken for a mnemonic.
QString MenuText(const QString& name)
{
    QString text = ShownName(name);
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// A command's keys. Where Qt has a standard key sequence for the command (new, open, save, save as,
// quit, undo, redo, copy, help), its keys are the ones that sequence has on Linux desktops, written out
// so that no theme can give one of them to a second command.
QList<QKeySequence> Keys(std::initializer_list<QKeyCombination> keys)
{
    QList<QKeySequence> sequences;
    for (QKeyCombination key : keys)
        sequences << QKeySequence(key);
    return sequences;
}

// The action's text as a sentence: no mnemonic, no "…".
QString PlainText(const QAction* action)
{
    QString text = action->text();
    text.remove(QChar(0x2026));
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text;
}

// The action's name and first key, for a tooltip.
QString Described(const QAction* action)
{
    const QString key = action->shortcut().toString(QKeySequence::NativeText);
    return key.isEmpty() ? PlainText(action) : MainWindow::tr("%1 (%2)").arg(PlainText(action), key);
}

// Whether the preview shows its pixel grid, kept between runs.
const QString PixelGridKey = QStringLiteral("view/pixelGrid");
// Whether the preview and the pickers show a checkerboard behind transparency, kept between runs.
const QString CheckerboardKey = QStringLiteral("view/checkerboard");
// How large the pickers show their cells, kept between runs.
const QString PickerZoomKey = QStringLiteral("view/pickerZoom");

} // namespace

QAction* MainWindow::addCommand(QMenu* menu, const QString& text, const QList<QKeySequence>& keys,
                                const std::function<void()>& run)
{
    auto* action = new QAction(text, this);
    action->setShortcuts(keys);
    if (run)
        connect(action, &QAction::triggered, this, [run] { RunHandler(run); });
    addToMenu(menu, action);
    return action;
}

void MainWindow::addToMenu(QMenu* menu, QAction* action)
{
    // Wherever the focus is in the window, the menu bar's too.
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    menu->addAction(action);
    commands_.append(action);
}

void MainWindow::addSeparator(QMenu* menu)
{
    QAction* line = menu ? menu->addSeparator() : new QAction(this);
    line->setSeparator(true);
    commands_.append(line);
}

void MainWindow::createMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    addCommand(file, tr("&New character"), Keys({Qt::CTRL | Qt::Key_N}), [this] { newCharacter(); });
    addCommand(file, tr("&Open composition…"), Keys({Qt::CTRL | Qt::Key_O}), [this] { openComposition(); });
    recentMenu_ = file->addMenu(tr("&Recent compositions"));
    recentMenu_->setObjectName(QStringLiteral("recentMenu"));
    addCommand(file, tr("&Save composition"), Keys({Qt::CTRL | Qt::Key_S}), [this] { saveComposition(); });
    addCommand(file, tr("Save composition &as…"), Keys({Qt::CTRL | Qt::SHIFT | Qt::Key_S}),
               [this] { saveCompositionAs(); });
    addSeparator(file);
    QAction* exportTileAction =
        addCommand(file, tr("&Export tile as bitmap…"), Keys({Qt::CTRL | Qt::Key_E}), [this] { exportTile(); });
    addCommand(file, tr("Export s&heet…"), {}, [this] { exportSheet(); });
    addCommand(file, tr("Make a &cast…"), {}, [this] { makeCast(); });
    addSeparator(file);
    // Shift or Alt may be held too.
    QAction* quit = addCommand(file, tr("&Quit"),
                               Keys({Qt::CTRL | Qt::Key_Q, Qt::CTRL | Qt::SHIFT | Qt::Key_Q, Qt::CTRL | Qt::ALT | Qt::Key_Q,
                                     Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_Q}),
                               [this] { close(); });
    quit->setObjectName(QStringLiteral("quitAction"));
    addSeparator(nullptr);

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    // Named for the step they would take back or do again, and disabled when there is none.
    QAction* undo = document_->undoStack()->createUndoAction(this, tr("&Undo"));
    undo->setShortcuts(Keys({Qt::CTRL | Qt::Key_Z}));
    addToMenu(edit, undo);
    QAction* redo = document_->undoStack()->createRedoAction(this, tr("&Redo"));
    redo->setShortcuts(Keys({Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y}));
    addToMenu(edit, redo);
    addSeparator(edit);
    randomAction_ = addCommand(edit, tr("Ra&ndom character"), Keys({Qt::CTRL | Qt::Key_R}),
                               [this] { document_->makeRandomCharacter(); });
    addSeparator(edit);
    addCommand(edit, tr("&Copy tile"), Keys({Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_Insert}),
               [this] { copyTile(); });
    addSeparator(nullptr);

    QMenu* part = menuBar()->addMenu(tr("&Part"));
    for (const auto& row : PartCommands) {
        if (row.NewGroup)
            addSeparator(part);
        const PartCommand command = row.Command;
        QAction* action = addCommand(part, tr(row.Text), row.Key.isEmpty() ? QList<QKeySequence>() : QList{row.Key},
                                     [this, command] { document_->applyToSelectedPart(command); });
        partActions_.emplace_back(action, command);
    }
    // Filled as they open, from the character as it is then: the selected part, what it offers and
    // what is chosen.
    paletteMenu_ = part->addMenu(tr("P&alette"));
    paletteMenu_->setObjectName(QStringLiteral("paletteMenu"));
    connect(paletteMenu_, &QMenu::aboutToShow, this, [this] { fillPaletteMenu(); });
    rampsMenu_ = part->addMenu(tr("Ramp&s"));
    rampsMenu_->setObjectName(QStringLiteral("rampsMenu"));
    connect(rampsMenu_, &QMenu::aboutToShow, this, [this] { fillRampsMenu(); });
    addSeparator(nullptr);

    QMenu* library = menuBar()->addMenu(tr("&Library"));
    addCommand(library, tr("&Read the library again"), Keys({Qt::Key_F5}), [this] {
        document_->reloadLibrary();
        showStatus(tr("Reading the library again"));
    });
    QAction* openFolder = addCommand(library, tr("&Open library folder"), {}, [this] { openLibraryFolder(); });
    addCommand(library, tr("&Credits of this character…"), {}, [this] { showCredits(); });
    addSeparator(nullptr);

    QMenu* view = menuBar()->addMenu(tr("&View"));
    fullScreenAction_ = addCommand(view, tr("&Full screen"), Keys({Qt::Key_F11}), {});
    fullScreenAction_->setCheckable(true);
    connect(fullScreenAction_, &QAction::toggled, this, [this](bool on) {
        setWindowState(on ? windowState() | Qt::WindowFullScreen : windowState() & ~Qt::WindowFullScreen);
    });
    createViewMenu(view);
    addSeparator(nullptr);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    addCommand(help, tr("&Keyboard and mouse"), Keys({Qt::Key_F1}), [this] { showShortcuts(); });

    // Each button stands for a command: it runs it, is disabled with it and names it in its tooltip.
    const std::pair<QPushButton*, QAction*> buttons[] = {
        {nudgeUpButton_, partAction(PartCommand::NudgeUp)},
        {nudgeRightButton_, partAction(PartCommand::NudgeRight)},
        {nudgeDownButton_, partAction(PartCommand::NudgeDown)},
        {nudgeLeftButton_, partAction(PartCommand::NudgeLeft)},
        {resetPositionButton_, partAction(PartCommand::PutBack)},
        {moveBackButton_, partAction(PartCommand::MoveBack)},
        {moveForwardButton_, partAction(PartCommand::MoveForward)},
        // The button keeps the caption it always had; the menu names the folder for what it holds.
        {openLibraryFolderButton_, openFolder},
        {exportTileButton_, exportTileAction},
    };
    for (const auto& [button, action] : buttons)
        bindButton(button, action);

    // Every command is in reach of the mouse too, grouped as the menu bar groups them.
    previewView_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(previewView_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { showPreviewMenu(previewView_->mapToGlobal(at)); });

    updateRecentMenu();
    updateActions();
}

void MainWindow::createViewMenu(QMenu* view)
{
    addSeparator(view);
    // Plus is Shift and "=" on many keyboards: Ctrl and "=" zooms in as well.
    zoomInAction_ = addCommand(view, tr("Zoom &in"), Keys({Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal}),
                               [this] { previewView_->zoomIn(); });
    zoomOutAction_ =
        addCommand(view, tr("Zoom &out"), Keys({Qt::CTRL | Qt::Key_Minus}), [this] { previewView_->zoomOut(); });
    addCommand(view, tr("&Actual size"), Keys({Qt::CTRL | Qt::Key_0}), [this] { previewView_->resetZoom(); });
    addSeparator(view);

    QAction* grid = addCommand(view, tr("Pixel &grid"), Keys({Qt::CTRL | Qt::Key_G}), {});
    grid->setCheckable(true);
    grid->setChecked(settings()->value(PixelGridKey, false).toBool());
    previewView_->setGridShown(grid->isChecked());
    connect(grid, &QAction::toggled, this, [this](bool shown) {
        previewView_->setGridShown(shown);
        settings()->setValue(PixelGridKey, shown);
    });
    QAction* piece = addCommand(view, tr("Show where part &lands"), Keys({Qt::CTRL | Qt::Key_L}), {});
    piece->setCheckable(true);
    connect(piece, &QAction::toggled, previewView_, &PreviewView::setPieceOutlined);

    QAction* checkerboard = addCommand(view, tr("&Checkerboard behind transparency"), {}, {});
    checkerboard->setCheckable(true);
    const auto showCheckerboard = [this](bool shown) {
        previewView_->setCheckerboardShown(shown);
        pickerColumn_->setCheckerboardShown(shown);
    };
    checkerboard->setChecked(settings()->value(CheckerboardKey, false).toBool());
    showCheckerboard(checkerboard->isChecked());
    connect(checkerboard, &QAction::toggled, this, [this, showCheckerboard](bool shown) {
        showCheckerboard(shown);
        settings()->setValue(CheckerboardKey, shown);
    });
    addSeparator(view);
    createPickerSizeMenu(view);
    updateViewActions();
}

void MainWindow::createPickerSizeMenu(QMenu* view)
{
    QMenu* sizes = view->addMenu(tr("&Picker size"));
    sizes->setObjectName(QStringLiteral("pickerSizeMenu"));
    auto* choices = new QActionGroup(sizes);
    std::vector<std::pair<QAction*, int>> entries;
    for (int zoom = SmallestPickerZoom; zoom <= LargestPickerZoom; ++zoom) {
        QAction* entry = sizes->addAction(tr("&%1×").arg(zoom));
        entry->setCheckable(true);
        choices->addAction(entry);
        connect(entry, &QAction::triggered, pickerColumn_, [this, zoom] { pickerColumn_->setPickerZoom(zoom); });
        entries.emplace_back(entry, zoom);
    }
    // The column says what it shows, whether a menu entry or the wheel asked for it.
    const auto check = [entries](int shown) {
        for (const auto& [entry, zoom] : entries)
            entry->setChecked(zoom == shown);
    };
    connect(pickerColumn_, &PickerColumn::pickerZoomChanged, this, [this, check](int zoom) {
        check(zoom);
        settings()->setValue(PickerZoomKey, zoom);
    });
    pickerColumn_->setPickerZoom(settings()->value(PickerZoomKey, DefaultPickerZoom).toInt());
    check(pickerColumn_->pickerZoom());
}

void MainWindow::updateViewActions()
{
    if (!zoomInAction_)
        return;
    zoomInAction_->setEnabled(previewView_->canZoomIn());
    zoomOutAction_->setEnabled(previewView_->canZoomOut());
}

QAction* MainWindow::partAction(PartCommand command) const
{
    for (const auto& [action, its] : partActions_)
        if (its == command)
            return action;
    return nullptr;
}

void MainWindow::bindButton(QPushButton* button, QAction* action)
{
    button->setToolTip(Described(action));
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
    const auto follow = [button, action] { button->setEnabled(action->isEnabled()); };
    connect(action, &QAction::changed, button, follow);
    follow();
}

void MainWindow::createStatusBar()
{
    // Elided by the label itself where it does not fit; a control character in it shows escaped.
    libraryPathLabel_ =
        new PathLabel(tr("Library: %1").arg(EscapeControls(QDir::toNativeSeparators(document_->libraryFolder()))));
    libraryPathLabel_->setObjectName(QStringLiteral("libraryPathLabel"));
    statusBar()->addPermanentWidget(libraryPathLabel_);
    statusBar()->setSizeGripEnabled(true);
}

void MainWindow::updateActions()
{
    for (const auto& [action, command] : partActions_)
        action->setEnabled(document_->canApplyToSelectedPart(command));
    paletteMenu_->setEnabled(document_->selectedPart()
                             && !document_->palettes().Parts[*document_->selectedPart()].IsEmpty());
    rampsMenu_->setEnabled(!document_->palettes().Ramps.empty());
}

namespace {

// "As drawn" and each palette of set as checkable entries of menu, the chosen one checked; an
// entry triggered chooses its palette's name, empty for as drawn.
void FillPaletteMenu(QMenu* menu, const PaletteSet& set, const QString& chosen,
                     const std::function<void(const QString& palette)>& choose)
{
    // The entries are the menu's own: clearing it lets the last ones go.
    menu->clear();
    const auto add = [&](const QString& text, const QString& palette) {
        QAction* entry = menu->addAction(text);
        entry->setCheckable(true);
        entry->setChecked(palette.isEmpty() ? chosen.isEmpty() : palette.compare(chosen, Qt::CaseInsensitive) == 0);
        QObject::connect(entry, &QAction::triggered, menu, [choose, palette] { RunHandler([&] { choose(palette); }); });
    };
    add(MainWindow::tr("As drawn"), QString());
    for (const Palette& palette : set.Palettes)
        add(MenuText(palette.Name), palette.Name);
}

} // namespace

void MainWindow::fillPaletteMenu()
{
    const std::optional<Part> selected = document_->selectedPart();
    if (!selected) {
        paletteMenu_->clear();
        return;
    }
    const Part part = *selected;
    FillPaletteMenu(paletteMenu_, document_->palettes().Parts[part], document_->composition().Parts[part].Palette,
                    [this, part](const QString& palette) { document_->choosePalette(part, palette); });
}

void MainWindow::fillRampsMenu()
{
    // A menu a ramp, made afresh: the ramps may have been read again since it last opened.
    for (QMenu* old : rampsMenu_->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        old->deleteLater();
    rampsMenu_->clear();
    for (const Ramp& ramp : document_->palettes().Ramps) {
        QMenu* rampMenu = rampsMenu_->addMenu(MenuText(ramp.Name));
        const QString name = ramp.Name;
        FillPaletteMenu(rampMenu, ramp.Set, ChosenRampPalette(document_->composition(), name),
                        [this, name](const QString& palette) { document_->chooseRampPalette(name, palette); });
    }
}

void MainWindow::showPartMenu(Part part, const QPoint& globalPosition)
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("partMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSection(PartName(part));
    for (const auto& row : PartCommands) {
        if (row.NewGroup)
            menu->addSeparator();
        menu->addAction(partAction(row.Command));
    }
    menu->addMenu(paletteMenu_);
    menu->addMenu(rampsMenu_);
    menu->popup(globalPosition);
}

void MainWindow::showPreviewMenu(const QPoint& globalPosition)
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("previewMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu bar's own menus, so that each command stands where the menu bar has it and is
    // enabled, checked and filled as it is there.
    for (QAction* entry : menuBar()->actions())
        if (QMenu* submenu = entry->menu())
            menu->addMenu(submenu);
    menu->popup(globalPosition);
}

void MainWindow::showShortcuts()
{
    if (!shortcutsWindow_) {
        const auto row = [](const QString& keys, const QString& what) {
            return QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(keys, what);
        };
        QString rows;
        for (const QAction* menuAction : menuBar()->actions()) {
            const QMenu* menu = menuAction->menu();
            rows += QStringLiteral("<tr><td colspan=2><br><i>%1</i></td></tr>").arg(PlainText(menuAction).toHtmlEscaped());
            for (const QAction* action : menu->actions()) {
                if (action->isSeparator() || action->menu())
                    continue;
                QStringList keys;
                for (const QKeySequence& key : action->shortcuts())
                    keys << key.toString(QKeySequence::NativeText).toHtmlEscaped();
                rows += row(keys.join(QStringLiteral(", ")), PlainText(action).toHtmlEscaped());
            }
        }
        rows += QStringLiteral("<tr><td colspan=2><br><i>%1</i></td></tr>").arg(tr("In the window"));
        rows += row(QStringLiteral("← → Home"), tr("In a picker that has the focus: previous or next variant, or none"));
        rows += row(QStringLiteral("↑ ↓"), tr("In the drawing order: select the part above or below"));
        for (const auto& [gesture, effect] : MouseActions)
            rows += row(tr(gesture), tr(effect));

        shortcutsWindow_ = new QDialog(this);
        shortcutsWindow_->setObjectName(QStringLiteral("shortcutsWindow"));
        shortcutsWindow_->setWindowTitle(tr("Varnhold keyboard and mouse"));
        auto* label = new QLabel(QStringLiteral("<table cellspacing=4>%1</table>").arg(rows));
        label->setObjectName(QStringLiteral("shortcutsTable"));
        label->setTextFormat(Qt::RichText);
        label->setContentsMargins(8, 0, 8, 8);
        // The table is taller than a small screen: it scrolls, in a window that fits the screen.
        auto* scroll = new QScrollArea(shortcutsWindow_);
        scroll->setObjectName(QStringLiteral("shortcutsScroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidget(label);
        auto* layout = new QVBoxLayout(shortcutsWindow_);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(scroll);
        // Room beside the table for the scroll bar, so that no column is hidden under it.
        const QSize whole = label->sizeHint() + QSize(scroll->verticalScrollBar()->sizeHint().width(), 0);
        const QRect area = screenArea();
        if (area.isEmpty())
            shortcutsWindow_->resize(whole);
        else
            shortcutsWindow_->setGeometry(PlaceWindow(std::nullopt, whole, area, WindowFrameAllowance));
    }
    shortcutsWindow_->show();
    shortcutsWindow_->raise();
    shortcutsWindow_->activateWindow();
}

} // namespace varnhold
