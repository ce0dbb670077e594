// TLabel: a caption on a form. The text is shown as it is (no markup); with
// AutoSize on (the default) the label takes the size of its text.
#pragma once

#include <QLabel>

#include "control.h"

namespace ui {

class TLabel : public TWidgetControl<QLabel> {
  public:
    TLabel(QWidget* owner, const QString& name);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    bool WordWrap() const { return wordWrap(); }
    void SetWordWrap(bool wrap) { setWordWrap(wrap); }

  protected:
    void changeEvent(QEvent* event) override;

  private:
    bool autoSize_ = true;
};

}  // namespace ui
