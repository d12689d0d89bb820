#pragma once

#include <QDialog>

class QMenuBar;

namespace varnhold {

// Every command of the menu bar with its keys, then what the keys and the mouse do in the window
// itself: one table, scrolling in a window that fits screenArea.
class ShortcutsWindow : public QDialog {
    Q_OBJECT

public:
    ShortcutsWindow(const QMenuBar* menus, const QRect& screenArea, QWidget* parent);
};

} // namespace varnhold
