// Labels.
#include "label.h"

#include <QEvent>

namespace ui {

TLabel::TLabel(QWidget* owner, const QString& name) : TWidgetControl<QLabel>(owner, name) {
    // With plain text, markup characters in a caption are shown as they are. The caption starts as
    // the control's name.
    setTextFormat(Qt::PlainText);
    SetCaption(name);
}

void TLabel::SetCaption(const QString& caption) {
    setText(caption);
    if (autoSize_)
        adjustSize();
}

void TLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    if (autoSize_)
        adjustSize();
}

void TLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // A font change, including one the label inherits, alters the text's size, so an auto-sized
    // label is measured again after QLabel has handled the change.
    if (event->type() == QEvent::FontChange && autoSize_)
        adjustSize();
}

}  // namespace ui
