/*
 * Builds a dialog that lists the menu commands with their keys, then the arrow keys and mouse
 * gestures that work in the window. The constructor gathers it all as rows of one HTML table: the
 * command rows are read from the menu bar's own actions, so they follow the menus, while the rest
 * are fixed texts, translated as they are added. One label shows the table inside a scroll area.
 * The menu bar is read only during construction, so a shortcut changed later shows only in a
 * window built afterwards.
 */
#include "window/ShortcutsWindow.h"

#include "window/core/WindowPlacement.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace varnhold {
namespace {

// What the mouse does, for the list of shortcuts.
const char* const MouseActions[][2] = {
    {QT_TRANSLATE_NOOP("varnhold::ShortcutsWindow", "Click a cell of a picker"),
     QT_TRANSLATE_NOOP("varnhold::ShortcutsWindow", "Pick that variant (the first, empty cell takes the part off)")},
    {QT_TRANSLATE_NOOP("varnhold::ShortcutsWindow", "Hover a cell"),
     QT_TRANSLATE_NOOP("varnhold::ShortcutsWindow", "Show the part's name and the variant's file name")},
    {QT_TRANSLATE_NOOP("varnhold::ShortcutsWindow", "Wheel over a picker"),
     QT_TRANSLATE_NOOP("varnhold::ShortcutsWindow",
                       "Scroll the pickers up and down, or the picker sideways when they all fit")},
    {QT_TRANSLATE_NOOP("varnhold::ShortcutsWindow", "Shift+wheel or a sideways swipe over a picker"),
     QT_TRANSLATE_NOOP("varnhold::ShortcutsWindow", "Scroll the picker sideways")},
    {QT_TRANSLATE_NOOP("varnhold::ShortcutsWindow", "Ctrl+wheel over the pickers"),
     QT_TRANSLATE_NOOP("varnhold::ShortcutsWindow", "Show their cells larger or smaller (2×, 3× or 4×, as View → Picker size)")},
    {QT_TRANSLATE_NOOP("varnhold::ShortcutsWindow", "Click a palette beside a part's name or under Ramps"),
     QT_TRANSLATE_NOOP("varnhold::ShortcutsWindow",
                       "Recolour that part, or that ramp in every part (the first, crossed out, is as drawn)")},
    {QT_TRANSLATE_NOOP("varnhold::ShortcutsWindow", "Click the lock at the end of a part's line"),
     QT_TRANSLATE_NOOP("varnhold::ShortcutsWindow",
                       "Keep that part as it is through Random character, or let Random draw it again")},
    {QT_TRANSLATE_NOOP("varnhold::ShortcutsWindow", "Click a character in the party"),
     QT_TRANSLATE_NOOP("varnhold::ShortcutsWindow",
                       "Make that random character the one you edit, as one step to undo (View → Party of random "
                       "characters)")},
    {QT_TRANSLATE_NOOP("varnhold::ShortcutsWindow", "Drag a row of the drawing order"),
     QT_TRANSLATE_NOOP("varnhold::ShortcutsWindow", "Move that part to a new place in the drawing order")},
    {QT_TRANSLATE_NOOP("varnhold::ShortcutsWindow", "Right-click a picker or a row of the drawing order"),
     QT_TRANSLATE_NOOP("varnhold::ShortcutsWindow", "That part's commands")},
    {QT_TRANSLATE_NOOP("varnhold::ShortcutsWindow", "Right-click the preview"),
     QT_TRANSLATE_NOOP("varnhold::ShortcutsWindow", "Every command, in the menus of the menu bar")},
    {QT_TRANSLATE_NOOP("varnhold::ShortcutsWindow", "Ctrl+wheel over the preview"),
     QT_TRANSLATE_NOOP("varnhold::ShortcutsWindow", "Zoom the preview in or out")},
    {QT_TRANSLATE_NOOP("varnhold::ShortcutsWindow", "Click a part on the preview"),
     QT_TRANSLATE_NOOP("varnhold::ShortcutsWindow", "Select the part whose pixel shows there")},
    {QT_TRANSLATE_NOOP("varnhold::ShortcutsWindow", "Drag a part on the preview"),
     QT_TRANSLATE_NOOP("varnhold::ShortcutsWindow", "Nudge it by whole tile pixels, as one step to undo")},
    {QT_TRANSLATE_NOOP("varnhold::ShortcutsWindow", "Drop picture files on a picker"),
     QT_TRANSLATE_NOOP("varnhold::ShortcutsWindow", "Copy them into that part's folder")},
};

// The action's text as a sentence: no mnemonic, no "…".
QString PlainText(const QAction* action)
{
    QString text = action->text();
    text.remove(QChar(0x2026));
    // Drops each "&" that is not followed by another: "&Open" becomes "Open", while "Cut && Paste"
    // loses only the second of its pair and reads "Cut & Paste", as a menu shows it.
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text;
}

// Both texts go into the markup as they stand, so text from outside must come already escaped. The
// two-argument arg fills both places in one pass: a "%2" inside keys is left alone.
QString Row(const QString& keys, const QString& what)
{
    return QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(keys, what);
}

// Spans both columns, with a line break above the title to set the group apart from the rows
// before it. The title is inserted unescaped, as in Row.
QString Heading(const QString& title)
{
    return QStringLiteral("<tr><td colspan=2><br><i>%1</i></td></tr>").arg(title);
}

// A heading a menu, a row a command with its keys.
QString MenuRows(const QMenuBar* menus)
{
    QString rows;
    for (const QAction* menuAction : menus->actions()) {
        // Escaping comes after PlainText: the other way round, "&File" would turn into "&amp;File"
        // and then lose its "&", leaving "amp;File".
        rows += Heading(PlainText(menuAction).toHtmlEscaped());
        for (const QAction* action : menuAction->menu()->actions()) {
            // An entry that opens a submenu is passed over and not descended into, so the commands
            // inside it get no row.
            if (action->isSeparator() || action->menu())
                continue;
            // An action may have several shortcuts, joined with commas; one with none still gets
            // its row, with an empty first cell.
            QStringList keys;
            for (const QKeySequence& key : action->shortcuts())
                keys << key.toString(QKeySequence::NativeText).toHtmlEscaped();
            rows += Row(keys.join(QStringLiteral(", ")), PlainText(action).toHtmlEscaped());
        }
    }
    return rows;
}

} // namespace

// An empty screenArea means no screen bounds to keep to. The menus must be filled, with their
// shortcuts set, before this runs.
ShortcutsWindow::ShortcutsWindow(const QMenuBar* menus, const QRect& screenArea, QWidget* parent) : QDialog(parent)
{
    QString rows = MenuRows(menus);
    rows += Heading(tr("In the window"));
    rows += Row(QStringLiteral("← → ") + QKeySequence(Qt::Key_Home).toString(QKeySequence::NativeText),
                tr("In a picker that has the focus: previous or next variant, or none"));
    rows += Row(QStringLiteral("← →"), tr("In a palette chooser that has the focus: the palette before or after the chosen one"));
    rows += Row(QStringLiteral("↑ ↓"), tr("In the drawing order: select the part above or below"));
    // The table holds untranslated source texts; tr looks them up here under the class's context,
    // which is why each is marked with "varnhold::ShortcutsWindow".
    for (const auto& [gesture, effect] : MouseActions)
        rows += Row(tr(gesture), tr(effect));

    setObjectName(QStringLiteral("shortcutsWindow"));
    setWindowTitle(tr("Varnhold keyboard and mouse"));
    auto* label = new QLabel(QStringLiteral("<table cellspacing=4>%1</table>").arg(rows));
    label->setObjectName(QStringLiteral("shortcutsTable"));
    label->setTextFormat(Qt::RichText);
    label->setContentsMargins(8, 0, 8, 8);
    // The table is taller than a small screen: it scrolls, in a window that fits the screen.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("shortcutsScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The label follows the view's width as the window is resized. A window narrower than the
    // table gets no sideways bar, so the starting width worked out below matters.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The label was made without a parent; the scroll area takes ownership of it here.
    scroll->setWidget(label);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    // Room beside the table for the scroll bar, so that no column is hidden under it.
    const QSize whole = label->sizeHint() + QSize(scroll->verticalScrollBar()->sizeHint().width(), 0);
    // Without a screen area the window takes the table's full size, however tall. Otherwise that
    // size is only what is asked of PlaceWindow, with no earlier geometry to go by.
    if (screenArea.isEmpty())
        resize(whole);
    else
        setGeometry(PlaceWindow(std::nullopt, whole, screenArea, WindowFrameAllowance));
}

} // namespace varnhold
