// The real progress window of long work: a QProgressDialog with the caption,
// a gauge and Cancel, shown at once or once the work has lasted half a
// second, application modal, and repainted (with the rest of the program's
// windows) at most every 50 milliseconds. Owns its dialog.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <memory>

#include "dialog_service.h"

class QProgressDialog;

namespace ui {

class RealProgressWindow : public ProgressWindow {
  public:
    RealProgressWindow(const QString& caption, bool atOnce);
    ~RealProgressWindow() override;

    void setStage(const QString& text, int total) override;
    bool step(int done) override;

  private:
    void show();
    void refresh(int done);

    QString caption_;
    QString text_;
    int total_ = 0;
    QElapsedTimer started_;
    QElapsedTimer refreshed_;
    std::unique_ptr<QProgressDialog> dialog_;
};

}  // namespace ui
