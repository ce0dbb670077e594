// TTimer: runs OnTimer every Interval milliseconds while Enabled (and Interval
// is above 0), from its creation on, whether or not its form is shown.
// Changing Interval or switching Enabled on starts the period anew at once.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace ui {

class TTimer : public QObject {
  public:
    explicit TTimer(QObject* owner, const QString& name = QString());

    QString Name() const { return objectName(); }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    int Interval() const { return timer_->interval(); }
    void SetInterval(int milliseconds);

    std::function<void()> OnTimer;

    // The Qt timer behind it (tests read its remaining time).
    const QTimer* qtTimer() const { return timer_; }

  private:
    void restart();

    QTimer* timer_;
    bool enabled_ = true;
};

}  // namespace ui
