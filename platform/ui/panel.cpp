// Panels.
#include "panel.h"

#include <QPainter>

#include "align.h"

namespace ui {

TPanel::TPanel(QWidget* owner, const QString& name) : TWidgetControl<QFrame>(owner, name) {
    // Goes through the setter so the raised frame style is applied, not only stored.
    SetBevelOuter(bvRaised);
}

void TPanel::SetCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void TPanel::SetBevelOuter(TPanelBevel bevel) {
    bevel_ = bevel;
    switch (bevel) {
        case bvNone:
            setFrameStyle(QFrame::NoFrame);
            break;
        case bvLowered:
            setFrameStyle(QFrame::Panel | QFrame::Sunken);
            break;
        case bvRaised:
            setFrameStyle(QFrame::Panel | QFrame::Raised);
            break;
    }
    // The frame style changes contentsRect, so aligned children are laid out again within it.
    alignChildren(this, contentsRect());
}

void TPanel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // Aligned children follow the panel's new size.
    alignChildren(this, contentsRect());
}

void TPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (caption_.isEmpty())
        return;
    QPainter painter(this);
    // The caption is centred in the area inside the frame and drawn over the frame's own painting.
    painter.drawText(contentsRect(), Qt::AlignCenter, caption_);
}

}  // namespace ui
