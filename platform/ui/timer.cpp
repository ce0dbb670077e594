// Timers.
#include "timer.h"

#include "dispatch.h"

namespace ui {

// The interval defaults to 1000 ms. Because enabled_ starts true, restart() starts the timer right
// away, and each timeout calls OnTimer through dispatch.
TTimer::TTimer(QObject* owner, const QString& name) : QObject(owner), timer_(new QTimer(this)) {
    setObjectName(name);
    timer_->setInterval(1000);
    QObject::connect(timer_, &QTimer::timeout, this, [this] { dispatch(OnTimer); });
    restart();
}

void TTimer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    restart();
}

void TTimer::SetInterval(int milliseconds) {
    // A negative interval is clamped to 0, and restart() treats 0 as stopped.
    timer_->setInterval(std::max(0, milliseconds));
    restart();
}

// Stopping before starting makes a new interval count from now. The timer stays stopped while
// disabled or while the interval is 0.
void TTimer::restart() {
    timer_->stop();
    if (enabled_ && timer_->interval() > 0)
        timer_->start();
}

}  // namespace ui
