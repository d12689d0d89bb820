#include "window/PlaceKeeper.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace varnhold {
namespace {

// Long enough that a drag of the frame writes the settings once, short beside a crash.
constexpr int StillFor = 300;

} // namespace

PlaceKeeper::PlaceKeeper(QWidget* window, std::function<void()> remember) : QObject(window), timer_(new QTimer(this))
{
    timer_->setSingleShot(true);
    timer_->setInterval(StillFor);
    connect(timer_, &QTimer::timeout, this, std::move(remember));
    window->installEventFilter(this);
}

bool PlaceKeeper::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
        timer_->start();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace varnhold
