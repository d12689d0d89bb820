#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <utility>

class QAction;
class QActionGroup;
class QComboBox;
class QMenu;
class QToolBar;
class QWidget;

namespace varnhold {

class Document;
class ImageRow;

// The controls of an animated library's playback: a toolbar with an animation chooser, a
// direction chooser and the play and step commands; the same choosers as menus for the View menu;
// the commands with their keys (Space plays and pauses, comma and period step back and on, Shift
// with an arrow faces the direction of that name); and the strip of the current animation's
// frames under the preview. Each is refilled from the editor's state when its layout or playback
// changes, and hidden or disabled while the library is a classic one.
class PlaybackControls : public QObject {
    Q_OBJECT

public:
    PlaybackControls(Document& document, QWidget* window);

    QToolBar* toolBar() const { return toolBar_; }
    ImageRow* frameStrip() const { return frameStrip_; }
    QMenu* animationMenu() const { return animationMenu_; }
    QMenu* directionMenu() const { return directionMenu_; }
    // The commands with keys, in the order the View menu lists them.
    QList<QAction*> commands() const { return commands_; }
    QAction* playAction() const { return playAction_; }
    QComboBox* animationBox() const { return animationBox_; }
    QComboBox* directionBox() const { return directionBox_; }

private:
    void createCommands();
    void createToolBar(QWidget* window);
    // The choosers and the frame strip, from the library's layout.
    void showLayout();
    // The choices checked, the frame shown and the play command's name, from the playback.
    void showPlayback();
    void showFrames();

    Document& document_;
    QToolBar* toolBar_ = nullptr;
    QComboBox* animationBox_ = nullptr;
    QComboBox* directionBox_ = nullptr;
    QMenu* animationMenu_ = nullptr;
    QMenu* directionMenu_ = nullptr;
    QActionGroup* animationChoices_ = nullptr;
    QActionGroup* directionChoices_ = nullptr;
    ImageRow* frameStrip_ = nullptr;
    QAction* playAction_ = nullptr;
    QAction* stepBackAction_ = nullptr;
    QAction* stepForwardAction_ = nullptr;
    // The four direction commands and the direction each faces.
    QList<std::pair<QAction*, QString>> faceActions_;
    QList<QAction*> turnActions_;
    QList<QAction*> commands_;
    // The row and animation the frame strip and the choosers show, so that a frame step redraws
    // only the strip's frame, not every frame.
    int shownRow_ = -1;
};

} // namespace varnhold
