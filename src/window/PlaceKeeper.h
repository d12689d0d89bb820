#pragma once

#include <QObject>

#include <functional>

class QTimer;
class QWidget;

namespace varnhold {

// Keeps a window's size and place as they change, not only at a clean quit, so that a window
// that is killed opens where it was: remember runs once the window has stood still for a moment,
// however many moves and resizes a drag of its frame makes.
class PlaceKeeper : public QObject {
    Q_OBJECT

public:
    PlaceKeeper(QWidget* window, std::function<void()> remember);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTimer* timer_;
};

} // namespace varnhold
