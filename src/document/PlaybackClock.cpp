/*
 * Keeps the playback shown and the frame timer in step. The commands, the timer's timeout and a
 * changed layout each work out a new Playback from the library's layout and the current one, then
 * pass it to setPlayback, which stores it, sets the timer and emits what changed. Without a layout
 * the commands return at once, and fitToLayout resets the state itself.
 */
#include "document/PlaybackClock.h"

#include "animation/LibraryLayout.h"
#include "document/OpenLibrary.h"

#include <QTimer>

namespace varnhold {

PlaybackClock::PlaybackClock(const OpenLibrary& library, QObject* parent)
    : QObject(parent), library_(library), frameTimer_(new QTimer(this))
{
    // One shot a frame, each as long as its own frame lasts.
    frameTimer_->setObjectName(QStringLiteral("frameTimer"));
    frameTimer_->setSingleShot(true);
    connect(frameTimer_, &QTimer::timeout, this, &PlaybackClock::advanceFrame);
    connect(&library_, &OpenLibrary::layoutChanged, this, &PlaybackClock::fitToLayout);
    // Assigned directly, not through setPlayback, so construction emits no signal and starts no
    // timer.
    if (library_.layout())
        playback_ = FitPlayback(*library_.layout(), playback_);
}

int PlaybackClock::row() const
{
    return library_.layout() ? SheetRowOfPlayback(*library_.layout(), playback_) : 0;
}

void PlaybackClock::playOrPause()
{
    if (library_.layout())
        setPlayback(PlayOrPause(*library_.layout(), playback_));
}

void PlaybackClock::stepForward()
{
    if (library_.layout())
        setPlayback(StepForward(*library_.layout(), playback_));
}

void PlaybackClock::stepBack()
{
    if (library_.layout())
        setPlayback(StepBack(*library_.layout(), playback_));
}

void PlaybackClock::showFrame(int frame)
{
    if (library_.layout())
        setPlayback(ShowFrame(*library_.layout(), playback_, frame));
}

void PlaybackClock::chooseAnimation(const QString& animation)
{
    if (library_.layout())
        setPlayback(ChooseAnimation(*library_.layout(), playback_, animation));
}

void PlaybackClock::chooseDirection(const QString& direction)
{
    if (library_.layout())
        setPlayback(ChooseDirection(*library_.layout(), playback_, direction));
}

void PlaybackClock::advanceFrame()
{
    // Playing is a chain of single shots: each timeout leads to setPlayback, which starts the
    // timer for the next frame, and the chain ends once the playback returned is no longer
    // playing.
    if (library_.layout())
        setPlayback(NextFrameWhilePlaying(*library_.layout(), playback_));
}

void PlaybackClock::stop()
{
    frameTimer_->stop();
}

void PlaybackClock::fitToLayout()
{
    if (library_.layout()) {
        setPlayback(FitPlayback(*library_.layout(), playback_));
        return;
    }
    // setPlayback reads a frame's length from the layout, so the reset is done by hand here. Both
    // signals go out whether or not the default playback differs from the last.
    frameTimer_->stop();
    playback_ = Playback();
    emit frameChanged();
    emit playbackChanged();
}

void PlaybackClock::setPlayback(const Playback& playback)
{
    // Both comparisons must come before playback_ is overwritten. Playing is left out of this one,
    // so a mere pause emits playbackChanged but not frameChanged.
    const bool frameChanged = playback.Animation != playback_.Animation || playback.Direction != playback_.Direction
                              || playback.Frame != playback_.Frame;
    const bool changed = playback != playback_;
    playback_ = playback;
    // Starting a running timer begins its wait anew, so even an unchanged frame gets its full
    // length again. The layout is dereferenced unchecked: callers make sure there is one.
    if (playback_.Playing)
        frameTimer_->start(FrameMs(*library_.layout(), playback_));
    else
        frameTimer_->stop();
    // Emitted after the state and timer are set, so a slot that reads shown() gets the new
    // playback. The local variable hides the signal's name, hence this->.
    if (frameChanged)
        emit this->frameChanged();
    if (changed)
        emit playbackChanged();
}

} // namespace varnhold
