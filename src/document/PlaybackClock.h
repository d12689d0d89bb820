#pragma once

#include "animation/Playback.h"

#include <QObject>

class QTimer;

namespace varnhold {

class OpenLibrary;

// What the window plays of an animated library: the playback shown (animation, direction, frame,
// playing) and the single-shot timer, set to each frame's length, that moves it on while it plays.
// It follows the library's layout: a reload that lays the variants out otherwise keeps what it
// still can of the choice (FitPlayback). In a classic library it shows row 0, frame 0, and its
// commands do nothing.
class PlaybackClock : public QObject {
    Q_OBJECT

public:
    explicit PlaybackClock(const OpenLibrary& library, QObject* parent = nullptr);

    const Playback& shown() const { return playback_; }
    // The row of the variants' sheets the playback shows; 0 for a classic library.
    int row() const;
    int frame() const { return playback_.Frame; }

    void playOrPause();
    void stepForward();
    void stepBack();
    void showFrame(int frame);
    void chooseAnimation(const QString& animation);
    void chooseDirection(const QString& direction);
    // The frame timer's slot: the next frame of the animation playing.
    void advanceFrame();
    // Stops the timer for good: the library is closing.
    void stop();

signals:
    // The animation, direction, frame or playing changed.
    void playbackChanged();
    // The frame shown is another one (another animation, direction or frame): what shows the
    // frame draws it again.
    void frameChanged();

private:
    // Makes playback the one shown and sets the timer for it.
    void setPlayback(const Playback& playback);
    // The playback as the library's layout, read again, can show it.
    void fitToLayout();

    const OpenLibrary& library_;
    Playback playback_;
    QTimer* frameTimer_;
};

} // namespace varnhold
