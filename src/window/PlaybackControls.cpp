/*
 * Ties the playback of the document's character to the commands, tool bar, menus and strip of
 * frames that steer and show it. A command or choice only asks the document's playback clock for a
 * change; what is shown then follows from the clock's signal, so keys, boxes and menus cannot
 * drift apart. A new layout goes through showLayout, which refills the animations and hands on to
 * showPlayback; that refills directions and frames only when the row differs, and otherwise just
 * moves the frame mark. An edit of the character redraws the frames alone.
 */
#include "window/PlaybackControls.h"

#include "animation/LibraryLayout.h"
#include "animation/Playback.h"
#include "document/Document.h"
#include "platform/core/ShownText.h"
#include "platform/widgets/Application.h"
#include "views/ImageRow.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>

#include <tuple>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolBar>
#include <QWidget>

#include <algorithm>

namespace varnhold {
namespace {

// The frames under the preview, close enough together for a walk of eight to fit its width.
constexpr int FrameGap = 4;
constexpr int FrameOutset = 2;

// The keys that face a direction, by the name the library file gives it: the names that the
// usual order of character sheets (down, left, right, up) uses.
const struct {
    // Compared letter for letter with the layout's direction names in showPlayback, so "down" does
    // not match a direction called "Down".
    const char* Direction;
    // Only marked for translation here; createCommands translates it with tr. The context must
    // stay the class's full name, or the translation is not found.
    const char* Text;
    QKeyCombination Key;
} FaceCommands[] = {
    {"down", QT_TRANSLATE_NOOP("varnhold::PlaybackControls", "Face &down"), Qt::SHIFT | Qt::Key_Down},
    {"left", QT_TRANSLATE_NOOP("varnhold::PlaybackControls", "Face l&eft"), Qt::SHIFT | Qt::Key_Left},
    {"right", QT_TRANSLATE_NOOP("varnhold::PlaybackControls", "Face &right"), Qt::SHIFT | Qt::Key_Right},
    {"up", QT_TRANSLATE_NOOP("varnhold::PlaybackControls", "Face &up"), Qt::SHIFT | Qt::Key_Up},
};

// A name from the library file as a menu entry: an ampersand in it is shown, not a mnemonic.
QString MenuText(const QString& name)
{
    // For the eye only: "Cut & run" becomes "Cut && run". Choices carry the name as the file gives
    // it, since that is what the playback is asked for.
    QString text = ShownName(name);
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

// The order matters: the tool bar takes actions that createCommands makes, and showLayout touches
// the commands, the bar and the strip. The document is kept by reference, so it must outlive this
// object.
PlaybackControls::PlaybackControls(Document& document, QWidget* window) : QObject(window), document_(document)
{
    createCommands();
    createToolBar(window);
    frameStrip_ = new ImageRow(FrameGap, FrameOutset, window);
    frameStrip_->setAccessibleName(tr("The frames of the animation shown"));
    frameStrip_->setObjectName(QStringLiteral("frameStrip"));
    connect(frameStrip_, &ImageRow::imageClicked, this, [this](int frame) { document_.playback().showFrame(frame); });

    connect(&document_.library(), &OpenLibrary::layoutChanged, this, &PlaybackControls::showLayout);
    connect(&document_.playback(), &PlaybackClock::playbackChanged, this, &PlaybackControls::showPlayback);
    // Told as well, once, when a reading of the library is in.
    connect(&document_.character(), &EditedCharacter::compositionChanged, this, &PlaybackControls::showFrames);
    // The signals tell only of later changes, so the present state is shown once by hand.
    showLayout();
}

void PlaybackControls::createCommands()
{
    // Each command made here joins commands_, which showPlayback enables or disables as a whole.
    const auto command = [this](const QString& text, QKeyCombination key, void (PlaybackClock::*run)()) {
        auto* action = new QAction(text, this);
        action->setShortcut(QKeySequence(key));
        // The editor's state by a pointer of its own rather than through this: GCC 12's sanitized build
        // checks a this captured by a lambda inside this lambda against the wrong frame.
        PlaybackClock* playback = &document_.playback();
        connect(action, &QAction::triggered, this, [playback, run] { RunHandler([playback, run] { (playback->*run)(); }); });
        commands_ << action;
        return action;
    };
    playAction_ = command(tr("Pla&y or pause"), QKeyCombination(Qt::Key_Space), &PlaybackClock::playOrPause);
    playAction_->setObjectName(QStringLiteral("playAction"));
    // Triggering a checkable action flips its check mark by itself; showPlayback sets the mark
    // from the playback, which has the last word.
    playAction_->setCheckable(true);
    stepBackAction_ = command(tr("Pre&vious frame"), QKeyCombination(Qt::Key_Comma), &PlaybackClock::stepBack);
    stepBackAction_->setObjectName(QStringLiteral("previousFrameAction"));
    stepForwardAction_ = command(tr("Ne&xt frame"), QKeyCombination(Qt::Key_Period), &PlaybackClock::stepForward);
    stepForwardAction_->setObjectName(QStringLiteral("nextFrameAction"));
    for (const auto& face : FaceCommands) {
        auto* action = new QAction(tr(face.Text), this);
        action->setShortcut(QKeySequence(face.Key));
        const QString direction = QString::fromLatin1(face.Direction);
        connect(action, &QAction::triggered, this,
                [this, direction] { RunHandler([&] { document_.playback().chooseDirection(direction); }); });
        // Kept with its direction, so that showPlayback can leave the key enabled only where the
        // animation faces that way.
        faceActions_.append({action, direction});
        commands_ << action;
    }
    // Eight directions are more than the arrows name: these two turn through every one the
    // animation faces, as a compass goes round.
    for (const auto& [text, key, steps] : {std::tuple{tr("Turn anticlockwise &["), Qt::Key_BracketLeft, -1},
                                           std::tuple{tr("Turn clockwise &]"), Qt::Key_BracketRight, 1}}) {
        auto* action = new QAction(text, this);
        action->setShortcut(QKeySequence(key));
        connect(action, &QAction::triggered, this, [this, steps] {
            RunHandler([&] {
                // The layout is looked up at each press, not captured, as another reading of the
                // library may replace it. Without a layout the key does nothing.
                if (const std::optional<LibraryLayout>& layout = document_.library().layout())
                    document_.playback().chooseDirection(TurnDirection(*layout, document_.playback().shown(), steps).Direction);
            });
        });
        turnActions_ << action;
        commands_ << action;
    }

    // A menu can have only a widget as its parent, and this object is none, so the menus are
    // deleted through its destroyed signal instead.
    animationMenu_ = new QMenu(tr("A&nimation"));
    animationMenu_->setObjectName(QStringLiteral("animationMenu"));
    directionMenu_ = new QMenu(tr("Direc&tion"));
    directionMenu_->setObjectName(QStringLiteral("directionMenu"));
    connect(this, &QObject::destroyed, animationMenu_, &QObject::deleteLater);
    connect(this, &QObject::destroyed, directionMenu_, &QObject::deleteLater);
    // An action group is exclusive unless told otherwise: checking one choice unchecks the one
    // before.
    animationChoices_ = new QActionGroup(this);
    directionChoices_ = new QActionGroup(this);
}

void PlaybackControls::createToolBar(QWidget* window)
{
    // The window's from the start, so that it is never shown on its own before the window takes it.
    toolBar_ = new QToolBar(tr("Animation"), window);
    toolBar_->setObjectName(QStringLiteral("playbackToolBar"));
    animationBox_ = new QComboBox(toolBar_);
    animationBox_->setObjectName(QStringLiteral("animationBox"));
    animationBox_->setToolTip(tr("The animation shown"));
    animationBox_->setFocusPolicy(Qt::NoFocus);
    directionBox_ = new QComboBox(toolBar_);
    directionBox_->setObjectName(QStringLiteral("directionBox"));
    directionBox_->setToolTip(tr("The direction it faces"));
    directionBox_->setFocusPolicy(Qt::NoFocus);
    toolBar_->addWidget(animationBox_);
    toolBar_->addWidget(directionBox_);
    toolBar_->addAction(stepBackAction_);
    toolBar_->addAction(playAction_);
    toolBar_->addAction(stepForwardAction_);
    // activated comes only from the user's choice, not from setCurrentIndex, so showPlayback can
    // set the box without asking the clock for a change in return.
    connect(animationBox_, &QComboBox::activated, this,
            [this](int index) { RunHandler([&] { document_.playback().chooseAnimation(animationBox_->itemData(index).toString()); }); });
    connect(directionBox_, &QComboBox::activated, this,
            [this](int index) { RunHandler([&] { document_.playback().chooseDirection(directionBox_->itemData(index).toString()); }); });
}

void PlaybackControls::showLayout()
{
    // The order of the tests counts: the layout is an optional, reached into only once the library
    // says it is animated.
    const bool animated = document_.library().isAnimated() && !document_.library().layout()->Animations.empty();
    toolBar_->setVisible(animated);
    // Disabled too, so that the bar cannot be called back from a menu while there is nothing to
    // play.
    toolBar_->toggleViewAction()->setEnabled(animated);
    frameStrip_->setVisible(animated);
    animationMenu_->setEnabled(animated);
    directionMenu_->setEnabled(animated);
    {
        const QSignalBlocker blocker(animationBox_);
        animationBox_->clear();
        // Deleting an action also takes it out of its menu and group. The loop runs over a copy of
        // the group's list, so it is not disturbed.
        for (QAction* choice : animationChoices_->actions())
            delete choice;
        if (animated)
            for (const Animation& animation : document_.library().layout()->Animations) {
                animationBox_->addItem(ShownName(animation.Name), animation.Name);
                QAction* choice = animationMenu_->addAction(MenuText(animation.Name));
                choice->setCheckable(true);
                choice->setData(animation.Name);
                animationChoices_->addAction(choice);
                const QString name = animation.Name;
                connect(choice, &QAction::triggered, this,
                        [this, name] { RunHandler([&] { document_.playback().chooseAnimation(name); }); });
            }
    }
    // Row numbers of the earlier layout mean nothing in this one: forgetting the row makes
    // showPlayback refill directions and frames even where the number is the same.
    shownRow_ = -1;
    showPlayback();
}

void PlaybackControls::showPlayback()
{
    const bool animated = document_.library().isAnimated() && !document_.library().layout()->Animations.empty();
    const Playback& playback = document_.playback().shown();
    // Everything first, then the facing and turning commands narrowed below: they are in commands_
    // too, so the other order would enable them again.
    for (QAction* action : commands_)
        action->setEnabled(animated);
    playAction_->setChecked(playback.Playing);
    if (!animated) {
        frameStrip_->setImages({});
        return;
    }
    const LibraryLayout& layout = *document_.library().layout();
    const std::vector<QString> directions = DirectionsOf(layout, playback.Animation);
    for (const auto& [action, direction] : faceActions_)
        action->setEnabled(std::find(directions.begin(), directions.end(), direction) != directions.end());
    // With a single direction a turn would lead back to where it started.
    for (QAction* action : turnActions_)
        action->setEnabled(directions.size() > 1);
    // Found by the name kept as data, not by the text shown; a name that is not there gives -1,
    // which leaves the box without a choice.
    animationBox_->setCurrentIndex(animationBox_->findData(playback.Animation));
    for (QAction* choice : animationChoices_->actions())
        choice->setChecked(choice->data().toString() == playback.Animation);

    const int row = document_.playback().row();
    // Going from frame 2 to frame 3 of the same walk keeps the row, so the lists and composed
    // frames stay and only the mark below moves.
    if (row != shownRow_) {
        // Another animation or direction: its directions and its frames.
        const QSignalBlocker blocker(directionBox_);
        directionBox_->clear();
        for (QAction* choice : directionChoices_->actions())
            delete choice;
        for (const QString& direction : directions) {
            directionBox_->addItem(ShownName(direction), direction);
            QAction* choice = directionMenu_->addAction(MenuText(direction));
            choice->setCheckable(true);
            choice->setChecked(direction == playback.Direction);
            directionChoices_->addAction(choice);
            connect(choice, &QAction::triggered, this,
                    [this, direction] { RunHandler([&] { document_.playback().chooseDirection(direction); }); });
        }
        directionBox_->setCurrentIndex(directionBox_->findData(playback.Direction));
        directionBox_->setEnabled(!directions.empty());
        directionMenu_->setEnabled(!directions.empty());
        shownRow_ = row;
        showFrames();
    }
    frameStrip_->setFramed({playback.Frame});
}

// Composes every frame of the row anew, so it runs when the row or the character changes, not at
// each step of the playback.
void PlaybackControls::showFrames()
{
    const bool animated = document_.library().isAnimated() && !document_.library().layout()->Animations.empty();
    if (!animated || document_.character().tile().IsEmpty()) {
        frameStrip_->setImages({});
        return;
    }
    const Animation* animation = PlayingAnimation(*document_.library().layout(), document_.playback().shown());
    std::vector<Image> frames;
    // An animation of 8 frames gives columns 0 to 7; when none is found, column 0 alone is shown.
    // A frame's place in the strip is thus its column, which is what a click on it passes to
    // showFrame.
    for (int column = 0; column < (animation ? animation->Frames : 1); ++column)
        frames.push_back(document_.character().composeFrame(column));
    frameStrip_->setImages(std::move(frames));
    // Needed here as well, since a change of the character comes straight to this method without
    // passing through showPlayback.
    frameStrip_->setFramed({document_.playback().shown().Frame});
}

} // namespace varnhold
