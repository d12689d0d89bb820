#include "window/WindowMenus.h"

#include "document/Document.h"
#include "platform/core/ShownText.h"
#include "platform/widgets/Application.h"
#include "views/PreviewView.h"
#include "window/MainWindow.h"
#include "window/PartyWindow.h"
#include "window/PickerColumn.h"
#include "window/PlaybackControls.h"
#include "window/PreferencesDialog.h"
#include "window/ManualWindow.h"
#include "window/ShortcutsWindow.h"
#include "window/WindowSettings.h"
#include "window/core/CommandKeys.h"
#include "window/core/UserManual.h"
#include "window/core/WindowColours.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QCoreApplication>
#include <QDir>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QUndoStack>

namespace varnhold {
namespace {

// The commands on the selected part, in the order of the Part menu, a line above each new group.
const struct {
    PartCommand Command;
    const char* Text;
    QKeySequence Key;
    bool NewGroup;
} PartCommands[] = {
    {PartCommand::NudgeUp, QT_TRANSLATE_NOOP("varnhold::WindowMenus", "Nudge &up"), Qt::ALT | Qt::Key_Up, false},
    {PartCommand::NudgeRight, QT_TRANSLATE_NOOP("varnhold::WindowMenus", "Nudge &right"), Qt::ALT | Qt::Key_Right, false},
    {PartCommand::NudgeDown, QT_TRANSLATE_NOOP("varnhold::WindowMenus", "Nudge &down"), Qt::ALT | Qt::Key_Down, false},
    {PartCommand::NudgeLeft, QT_TRANSLATE_NOOP("varnhold::WindowMenus", "Nudge &left"), Qt::ALT | Qt::Key_Left, false},
    {PartCommand::PutBack, QT_TRANSLATE_NOOP("varnhold::WindowMenus", "Put &back in place"), {}, false},
    {PartCommand::MoveBack, QT_TRANSLATE_NOOP("varnhold::WindowMenus", "Move ba&ck in the drawing order"),
     Qt::CTRL | Qt::Key_Up, true},
    {PartCommand::MoveForward, QT_TRANSLATE_NOOP("varnhold::WindowMenus", "Move &forward in the drawing order"),
     Qt::CTRL | Qt::Key_Down, false},
    {PartCommand::PreviousVariant, QT_TRANSLATE_NOOP("varnhold::WindowMenus", "&Previous variant"), Qt::Key_PageUp, true},
    {PartCommand::NextVariant, QT_TRANSLATE_NOOP("varnhold::WindowMenus", "&Next variant"), Qt::Key_PageDown, false},
    {PartCommand::PreviousPalette, QT_TRANSLATE_NOOP("varnhold::WindowMenus", "Pr&evious palette"),
     Qt::SHIFT | Qt::Key_PageUp, true},
    {PartCommand::NextPalette, QT_TRANSLATE_NOOP("varnhold::WindowMenus", "Ne&xt palette"), Qt::SHIFT | Qt::Key_PageDown,
     false},
    {PartCommand::MirrorPart, QT_TRANSLATE_NOOP("varnhold::WindowMenus", "&Mirror part"), Qt::CTRL | Qt::Key_M, true},
};

// A name from a file as a menu entry's text: an ampersand in it is shown, not taken for a mnemonic.
QString MenuText(const QString& name)
{
    QString text = ShownName(name);
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// A command's own keys, which it has on every platform. A command Qt has a standard key sequence
// for gets the platform's keys of that sequence too (SettleKeys keeps a key from meaning two things).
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
    return key.isEmpty() ? PlainText(action) : WindowMenus::tr("%1 (%2)").arg(PlainText(action), key);
}

// Whether the preview shows its pixel grid, kept between runs.
const QString PixelGridKey = QStringLiteral("view/pixelGrid");
// Whether the preview and the pickers show a checkerboard behind transparency, kept between runs.
const QString CheckerboardKey = QStringLiteral("view/checkerboard");
// Whether the preview marks the pixel the character stands on, kept between runs.
const QString OriginKey = QStringLiteral("view/origin");
// The window's colours as the artist chose them, kept between runs; none until they choose.
const QString ColoursKey = QStringLiteral("view/colours");
// The preview's zoom the artist chose, kept as it changes; none while it fits the window.
const QString ZoomKey = QStringLiteral("view/zoom");
// How large the pickers show their cells, kept between runs.
const QString PickerZoomKey = QStringLiteral("view/pickerZoom");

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
    add(WindowMenus::tr("As drawn"), QString());
    for (const Palette& palette : set.Palettes)
        add(MenuText(palette.Name), palette.Name);
}

} // namespace

WindowMenus::WindowMenus(MainWindow* window, Document* document, PreviewView* preview, PickerColumn* pickers,
                         PlaybackControls* playback, const QString& settingsFile, const QRect& screenArea)
    : QObject(window), window_(window), document_(document), previewView_(preview), pickerColumn_(pickers),
      playback_(playback), settingsFile_(settingsFile), chosenScreenArea_(screenArea)
{
    createFileMenu();
    createEditMenu();
    createPartMenu();
    createLibraryMenu();
    createViewMenu();
    createHelpMenu();

    // Every command is in reach of the mouse too, grouped as the menu bar groups them.
    previewView_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(previewView_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const QPoint pixel = previewView_->tilePixelAt(at);
        const bool onTile = QRect(QPoint(), previewView_->tileSize()).contains(pixel);
        showPreviewMenu(onTile ? document_->character().partAtTilePixel(pixel.x(), pixel.y()) : std::nullopt,
                        previewView_->mapToGlobal(at));
    });

    // What the commands can act on changes with the character, its selected part and the library.
    connect(&document_->character(), &EditedCharacter::compositionChanged, this, [this] { updateActions(); });
    connect(&document_->character(), &EditedCharacter::selectionChanged, this, [this] { updateActions(); });
    connect(&document_->library(), &OpenLibrary::stripChanged, this, [this] {
        // Only a library read again can bring the first variant, or take the last away.
        randomAction_->setEnabled(document_->library().canMakeRandomCharacter());
        updateActions();
    });
    connect(&document_->library(), &OpenLibrary::rampsChanged, this, [this] { updateActions(); });
    connect(&document_->library(), &OpenLibrary::layoutChanged, this, [this] { updateActions(); });
    randomAction_->setEnabled(document_->library().canMakeRandomCharacter());
    updateActions();
    settleKeys();
}

void WindowMenus::useStandardKey(QAction* action, QKeySequence::StandardKey key)
{
    standardKeys_.emplace_back(action, key);
}

void WindowMenus::settleKeys()
{
    QList<QAction*> commands;
    std::vector<CommandKeys> keys;
    for (QAction* action : std::as_const(commands_)) {
        if (action->isSeparator())
            continue;
        CommandKeys command{{}, action->shortcuts()};
        for (const auto& [its, standard] : standardKeys_)
            if (its == action)
                command.Standard = QKeySequence::keyBindings(standard);
        commands << action;
        keys.push_back(command);
    }
    const std::vector<QList<QKeySequence>> settled = SettleKeys(keys);
    for (qsizetype i = 0; i < commands.size(); ++i)
        commands[i]->setShortcuts(settled[std::size_t(i)]);
}

QAction* WindowMenus::addCommand(QMenu* menu, const QString& text, const QList<QKeySequence>& keys,
                                 const std::function<void()>& run)
{
    auto* action = new QAction(text, window_);
    action->setShortcuts(keys);
    if (run)
        connect(action, &QAction::triggered, this, [run] { RunHandler(run); });
    addToMenu(menu, action);
    return action;
}

QAction* WindowMenus::addCommand(QMenu* menu, const QString& text, QKeySequence::StandardKey standard,
                                 const QList<QKeySequence>& keys, const std::function<void()>& run)
{
    QAction* action = addCommand(menu, text, keys, run);
    useStandardKey(action, standard);
    return action;
}

void WindowMenus::addToMenu(QMenu* menu, QAction* action)
{
    // Wherever the focus is in the window, the menu bar's too.
    action->setShortcutContext(Qt::WindowShortcut);
    window_->addAction(action);
    menu->addAction(action);
    commands_.append(action);
}

void WindowMenus::addSeparator(QMenu* menu)
{
    QAction* line = menu ? menu->addSeparator() : new QAction(window_);
    line->setSeparator(true);
    commands_.append(line);
}

void WindowMenus::createFileMenu()
{
    QMenu* file = window_->menuBar()->addMenu(tr("&File"));
    addCommand(file, tr("&New character"), QKeySequence::New, Keys({Qt::CTRL | Qt::Key_N}),
               [this] { window_->newCharacter(); });
    addCommand(file, tr("&Open composition…"), QKeySequence::Open, Keys({Qt::CTRL | Qt::Key_O}),
               [this] { window_->openComposition(); });
    recentMenu_ = file->addMenu(tr("&Recent compositions"));
    recentMenu_->setObjectName(QStringLiteral("recentMenu"));
    addCommand(file, tr("&Save composition"), QKeySequence::Save, Keys({Qt::CTRL | Qt::Key_S}),
               [this] { window_->saveComposition(); });
    // Qt gives Save As a key on GNOME and macOS alone: Ctrl+Shift+S is Varnhold's own everywhere.
    addCommand(file, tr("Save composition &as…"), QKeySequence::SaveAs, Keys({Qt::CTRL | Qt::SHIFT | Qt::Key_S}),
               [this] { window_->saveCompositionAs(); });
    addSeparator(file);
    exportTileAction_ = addCommand(file, tr("&Export tile as bitmap…"), Keys({Qt::CTRL | Qt::Key_E}),
                                   [this] { window_->exportTile(); });
    addCommand(file, tr("Export s&heet…"), {}, [this] { window_->exportSheet(); });
    addCommand(file, tr("Make a &cast…"), {}, [this] { window_->makeCast(); });
    exportCharacterAction_ = addCommand(file, tr("Export charac&ter…"), {}, [this] { window_->exportCharacter(); });
    exportAnimationAction_ = addCommand(file, tr("Export ani&mation…"), {}, [this] { window_->exportAnimation(); });
    exportAnimationAction_->setObjectName(QStringLiteral("exportAnimationAction"));
    addSeparator(file);
    addCommand(file, tr("Open &library…"), Keys({Qt::CTRL | Qt::SHIFT | Qt::Key_O}), [this] { window_->openLibrary(); });
    recentLibrariesMenu_ = file->addMenu(tr("Recent librar&ies"));
    recentLibrariesMenu_->setObjectName(QStringLiteral("recentLibrariesMenu"));
    addSeparator(file);
    // Shift or Alt may be held too; Windows has no key for Quit but the window manager's Alt+F4.
    QAction* quit = addCommand(file, tr("&Quit"), QKeySequence::Quit,
                               Keys({Qt::CTRL | Qt::Key_Q, Qt::CTRL | Qt::SHIFT | Qt::Key_Q, Qt::CTRL | Qt::ALT | Qt::Key_Q,
                                     Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_Q}),
                               [this] { window_->close(); });
    quit->setObjectName(QStringLiteral("quitAction"));
    addSeparator(nullptr);
}

void WindowMenus::createEditMenu()
{
    QMenu* edit = window_->menuBar()->addMenu(tr("&Edit"));
    // Named for the step they would take back or do again, and disabled when there is none.
    undoAction_ = document_->character().undoStack()->createUndoAction(window_, tr("&Undo"));
    undoAction_->setShortcuts(Keys({Qt::CTRL | Qt::Key_Z}));
    useStandardKey(undoAction_, QKeySequence::Undo);
    addToMenu(edit, undoAction_);
    redoAction_ = document_->character().undoStack()->createRedoAction(window_, tr("&Redo"));
    // Linux desktops give Redo Ctrl+Shift+Z alone, Windows Ctrl+Y first: both are Varnhold's own.
    redoAction_->setShortcuts(Keys({Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y}));
    useStandardKey(redoAction_, QKeySequence::Redo);
    addToMenu(edit, redoAction_);
    addSeparator(edit);
    randomAction_ = addCommand(edit, tr("Ra&ndom character"), Keys({Qt::CTRL | Qt::Key_R}),
                               [this] { document_->character().makeRandomCharacter(); });
    addSeparator(edit);
    addCommand(edit, tr("&Copy tile"), QKeySequence::Copy, Keys({Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_Insert}),
               [this] { window_->copyTile(); });
    addSeparator(edit);
    addCommand(edit, tr("Pr&eferences…"), QKeySequence::Preferences, {}, [this] { window_->showPreferences(); });
    addSeparator(nullptr);
}

void WindowMenus::createPartMenu()
{
    QMenu* part = window_->menuBar()->addMenu(tr("&Part"));
    for (const auto& row : PartCommands) {
        if (row.NewGroup)
            addSeparator(part);
        const PartCommand command = row.Command;
        QAction* action = addCommand(part, tr(row.Text), row.Key.isEmpty() ? QList<QKeySequence>() : QList{row.Key},
                                     [this, command] { document_->character().applyToSelectedPart(command); });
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
    addSeparator(part);
    keepAction_ = addCommand(part, tr("&Keep through Random"), {}, [this] { keepOrLetGoOfSelectedPart(); });
    keepAction_->setCheckable(true);
    addSeparator(part);
    // Named for the editor it opens (updateActions).
    editVariantAction_ = addCommand(part, QString(), {}, [this] {
        if (const std::optional<Part> selected = document_->character().selectedPart())
            window_->editVariant(*selected);
    });
    editVariantAction_->setObjectName(QStringLiteral("editVariantAction"));
    addSeparator(nullptr);
}

void WindowMenus::createLibraryMenu()
{
    QMenu* library = window_->menuBar()->addMenu(tr("&Library"));
    addCommand(library, tr("&Read the library again"), QKeySequence::Refresh, Keys({Qt::Key_F5}), [this] {
        document_->library().reload();
        emit statusMessage(tr("Reading the library again"));
    });
    openLibraryFolderAction_ =
        addCommand(library, tr("&Open library folder"), {}, [this] { window_->openLibraryFolder(); });
    addCommand(library, tr("&Credits of this character…"), {}, [this] { window_->showCredits(); });
    addCommand(library, tr("Random r&ules…"), {}, [this] { window_->editRandomRules(); });
    addSeparator(nullptr);
}

void WindowMenus::createViewMenu()
{
    QMenu* view = window_->menuBar()->addMenu(tr("&View"));
    // A desktop without KDE or GNOME has no key for it in Qt: F11 is Varnhold's own everywhere.
    fullScreenAction_ = addCommand(view, tr("&Full screen"), QKeySequence::FullScreen, Keys({Qt::Key_F11}), {});
    fullScreenAction_->setCheckable(true);
    connect(fullScreenAction_, &QAction::toggled, this, [this](bool on) {
        window_->setWindowState(on ? window_->windowState() | Qt::WindowFullScreen
                                   : window_->windowState() & ~Qt::WindowFullScreen);
    });
    addSeparator(view);
    // Plus is Shift and "=" on many keyboards: Ctrl and "=" zooms in as well.
    zoomInAction_ = addCommand(view, tr("Zoom &in"), QKeySequence::ZoomIn,
                               Keys({Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal}), [this] { previewView_->zoomIn(); });
    zoomOutAction_ = addCommand(view, tr("Zoom &out"), QKeySequence::ZoomOut, Keys({Qt::CTRL | Qt::Key_Minus}),
                                [this] { previewView_->zoomOut(); });
    addCommand(view, tr("&Actual size"), Keys({Qt::CTRL | Qt::Key_0}), [this] { previewView_->resetZoom(); });
    addCommand(view, tr("Fit to &window"), {}, [this] {
        previewView_->zoomToFit();
        OpenSettings(settingsFile_)->remove(ZoomKey);
    });
    keepZoom();
    addSeparator(view);
    createViewOptions(view);
    addSeparator(view);
    addCommand(view, tr("Party of random c&haracters"), {}, [this] { showParty(); });
    addSeparator(view);
    createPickerSizeMenu(view);
    // An animated library's playback: its choosers and its commands, with their keys.
    view->addMenu(playback_->animationMenu());
    view->addMenu(playback_->directionMenu());
    for (QAction* command : playback_->commands())
        addToMenu(view, command);
    updateViewActions();
    addSeparator(nullptr);
}

void WindowMenus::keepZoom()
{
    const QVariant kept = OpenSettings(settingsFile_)->value(ZoomKey);
    if (kept.isValid() && kept.toInt() > 0)
        previewView_->setChosenZoom(kept.toInt());
    // Kept as it changes, so that a window that is killed opens at the zoom it had.
    connect(previewView_, &PreviewView::zoomChanged, this, [this] {
        if (previewView_->fitting())
            OpenSettings(settingsFile_)->remove(ZoomKey);
        else
            OpenSettings(settingsFile_)->setValue(ZoomKey, previewView_->chosenZoom());
    });
}

void WindowMenus::createViewOptions(QMenu* view)
{
    const std::unique_ptr<QSettings> kept = OpenSettings(settingsFile_);
    QAction* grid = addCommand(view, tr("Pixel &grid"), Keys({Qt::CTRL | Qt::Key_G}), {});
    grid->setCheckable(true);
    grid->setChecked(kept->value(PixelGridKey, false).toBool());
    previewView_->setGridShown(grid->isChecked());
    connect(grid, &QAction::toggled, this, [this](bool shown) {
        previewView_->setGridShown(shown);
        OpenSettings(settingsFile_)->setValue(PixelGridKey, shown);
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
    checkerboard->setChecked(kept->value(CheckerboardKey, false).toBool());
    showCheckerboard(checkerboard->isChecked());
    connect(checkerboard, &QAction::toggled, this, [this, showCheckerboard](bool shown) {
        showCheckerboard(shown);
        OpenSettings(settingsFile_)->setValue(CheckerboardKey, shown);
    });

    QAction* origin = addCommand(view, tr("Origin &marker"), {}, {});
    origin->setCheckable(true);
    origin->setChecked(kept->value(OriginKey, false).toBool());
    previewView_->setOriginShown(origin->isChecked());
    connect(origin, &QAction::toggled, this, [this](bool shown) {
        previewView_->setOriginShown(shown);
        OpenSettings(settingsFile_)->setValue(OriginKey, shown);
    });
    createColoursMenu(view);
}

void WindowMenus::createColoursMenu(QMenu* view)
{
    QMenu* menu = view->addMenu(tr("Colour&s"));
    menu->setObjectName(QStringLiteral("coloursMenu"));
    auto* choices = new QActionGroup(menu);
    const auto* application = dynamic_cast<const Application*>(QCoreApplication::instance());
    const WindowColours chosen =
        WindowColoursNamed(OpenSettings(settingsFile_)->value(ColoursKey).toString())
            .value_or(DefaultWindowColours(application ? application->DesktopPalette() : QApplication::palette()));
    for (const auto& [text, colours] : {std::pair{tr("&Classic"), WindowColours::Classic},
                                        std::pair{tr("&Desktop"), WindowColours::Desktop}}) {
        QAction* entry = menu->addAction(text);
        entry->setCheckable(true);
        entry->setChecked(colours == chosen);
        choices->addAction(entry);
        connect(entry, &QAction::triggered, this, [this, colours] {
            window_->showColours(colours);
            OpenSettings(settingsFile_)->setValue(ColoursKey, WindowColoursName(colours));
        });
    }
    window_->showColours(chosen);
}

void WindowMenus::createPickerSizeMenu(QMenu* view)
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
        OpenSettings(settingsFile_)->setValue(PickerZoomKey, zoom);
    });
    pickerColumn_->setPickerZoom(OpenSettings(settingsFile_)->value(PickerZoomKey, DefaultPickerZoom).toInt());
    check(pickerColumn_->pickerZoom());
}

void WindowMenus::createHelpMenu()
{
    QMenu* help = window_->menuBar()->addMenu(tr("&Help"));
    addCommand(help, tr("&Keyboard and mouse"), QKeySequence::HelpContents, Keys({Qt::Key_F1}),
               [this] { showShortcuts(); });
    addCommand(help, tr("&User manual"), QList<QKeySequence>(), [this] { showManual(); });
}

void WindowMenus::updateViewActions()
{
    if (!zoomInAction_)
        return;
    zoomInAction_->setEnabled(previewView_->canZoomIn());
    zoomOutAction_->setEnabled(previewView_->canZoomOut());
}

void WindowMenus::showFullScreen(bool on)
{
    if (fullScreenAction_)
        fullScreenAction_->setChecked(on);
}

QAction* WindowMenus::partAction(PartCommand command) const
{
    for (const auto& [action, its] : partActions_)
        if (its == command)
            return action;
    return nullptr;
}

void WindowMenus::bindButton(QPushButton* button, QAction* action)
{
    button->setToolTip(Described(action));
    // An arrow or a picture says nothing to a screen reader: the command's words do.
    if (!button->text().contains(QRegularExpression(QStringLiteral("\\w"))))
        button->setAccessibleName(PlainText(action));
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
    const auto follow = [button, action] { button->setEnabled(action->isEnabled()); };
    connect(action, &QAction::changed, button, follow);
    follow();
}

void WindowMenus::updateActions()
{
    for (const auto& [action, command] : partActions_)
        action->setEnabled(document_->character().canApplyToSelectedPart(command));
    paletteMenu_->setEnabled(document_->character().selectedPart()
                             && !document_->library().palettes().Parts[*document_->character().selectedPart()].IsEmpty());
    rampsMenu_->setEnabled(!document_->library().palettes().Ramps.empty());
    exportCharacterAction_->setEnabled(document_->library().isAnimated());
    exportAnimationAction_->setEnabled(document_->library().isAnimated() && !document_->library().layout()->Animations.empty());
    // A classic library has no animations: the View menu offers none rather than ten greyed.
    const bool animated = document_->library().isAnimated();
    playback_->animationMenu()->menuAction()->setVisible(animated);
    playback_->directionMenu()->menuAction()->setVisible(animated);
    for (QAction* command : playback_->commands())
        command->setVisible(animated);
    const std::optional<Part> selected = document_->character().selectedPart();
    keepAction_->setEnabled(selected.has_value());
    keepAction_->setChecked(selected && document_->character().isKept(*selected));
    editVariantAction_->setText(tr("Edit &variant in %1").arg(MenuText(EditorName(EditorProgram(settingsFile_)))));
    editVariantAction_->setEnabled(selected
                                   && !document_->character().composition().Parts[*selected].Variant.isEmpty());
}

void WindowMenus::keepOrLetGoOfSelectedPart()
{
    if (const std::optional<Part> selected = document_->character().selectedPart())
        document_->character().setKept(*selected, !document_->character().isKept(*selected));
    // Qt ticks the entry as it is triggered; it shows whether the part is kept now instead.
    updateActions();
}

void WindowMenus::fillPaletteMenu()
{
    const std::optional<Part> selected = document_->character().selectedPart();
    if (!selected) {
        paletteMenu_->clear();
        return;
    }
    const Part part = *selected;
    FillPaletteMenu(paletteMenu_, document_->library().palettes().Parts[part], document_->character().composition().Parts[part].Palette,
                    [this, part](const QString& palette) { document_->character().choosePalette(part, palette); });
}

void WindowMenus::fillRampsMenu()
{
    // A menu a ramp, made afresh: the ramps may have been read again since it last opened.
    for (QMenu* old : rampsMenu_->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        old->deleteLater();
    rampsMenu_->clear();
    for (const Ramp& ramp : document_->library().palettes().Ramps) {
        QMenu* rampMenu = rampsMenu_->addMenu(MenuText(ramp.Name));
        const QString name = ramp.Name;
        FillPaletteMenu(rampMenu, ramp.Set, ChosenRampPalette(document_->character().composition(), name),
                        [this, name](const QString& palette) { document_->character().chooseRampPalette(name, palette); });
    }
}

void WindowMenus::addPartCommands(QMenu* menu, Part part)
{
    document_->character().selectPart(part);
    updateActions();
    menu->addSection(PartName(part));
    for (const auto& row : PartCommands) {
        if (row.NewGroup)
            menu->addSeparator();
        menu->addAction(partAction(row.Command));
    }
    menu->addMenu(paletteMenu_);
    menu->addMenu(rampsMenu_);
    // How the part is drawn and drawn again: kept through Random.
    menu->addSeparator();
    menu->addAction(keepAction_);
    // Out of the window: the variant in the artist's own editor.
    menu->addSeparator();
    menu->addAction(editVariantAction_);
}

void WindowMenus::showPartMenu(Part part, const QPoint& globalPosition)
{
    auto* menu = new QMenu(window_);
    menu->setObjectName(QStringLiteral("partMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    addPartCommands(menu, part);
    menu->popup(globalPosition);
}

void WindowMenus::showPreviewMenu(std::optional<Part> part, const QPoint& globalPosition)
{
    auto* menu = new QMenu(window_);
    menu->setObjectName(QStringLiteral("previewMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (part) {
        addPartCommands(menu, *part);
        menu->addSeparator();
    }
    // The menu bar's own menus, so that each command stands where the menu bar has it and is
    // enabled, checked and filled as it is there.
    for (QAction* entry : window_->menuBar()->actions())
        if (QMenu* submenu = entry->menu())
            menu->addMenu(submenu);
    menu->popup(globalPosition);
}

void WindowMenus::showParty()
{
    if (!partyWindow_) {
        partyWindow_ = new PartyWindow(document_, Described(randomAction_), ScreenArea(chosenScreenArea_), window_);
        // The artist fills the party and takes characters back with it in front: the keys that do
        // so work there as they do in the main window.
        partyWindow_->addActions({randomAction_, undoAction_, redoAction_});
        // Placed once it has taken the size of the party it shows; after that where the artist
        // leaves it.
        partyWindow_->show();
        window_->placeBeside(partyWindow_);
    }
    partyWindow_->show();
    partyWindow_->raise();
    partyWindow_->activateWindow();
}

void WindowMenus::showManual()
{
    if (!manualWindow_) {
        const QString firstPage = FindUserManual(QCoreApplication::applicationDirPath());
        if (firstPage.isEmpty()) {
            QStringList places;
            for (const QString& folder : UserManualFolders(QCoreApplication::applicationDirPath()))
                places << QDir::toNativeSeparators(folder);
            QMessageBox::information(window_, tr("User manual"),
                                     tr("The user manual is not installed: Varnhold looked for index.md in %1.")
                                         .arg(places.join(tr(" and "))));
            return;
        }
        manualWindow_ = new ManualWindow(firstPage, ScreenArea(chosenScreenArea_), window_);
        window_->placeBeside(manualWindow_);
    }
    manualWindow_->show();
    manualWindow_->raise();
    manualWindow_->activateWindow();
}

void WindowMenus::showShortcuts()
{
    if (!shortcutsWindow_)
    {
        shortcutsWindow_ = new ShortcutsWindow(window_->menuBar(), ScreenArea(chosenScreenArea_), window_);
        window_->placeBeside(shortcutsWindow_);
    }
    shortcutsWindow_->show();
    shortcutsWindow_->raise();
    shortcutsWindow_->activateWindow();
}

} // namespace varnhold
