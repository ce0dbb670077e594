// The client area of a form and its scroll area.
#include "client_area.h"

#include <QChildEvent>
#include <QEvent>
#include <QScrollBar>

#include "align.h"
#include "control.h"

namespace ui {

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) {}

void ClientArea::fitTo(const QSize& view) {
    view_ = view;
    refit();
}

void ClientArea::refit() {
    if (fitting_)
        return;
    fitting_ = true;
    if (!mdi_) {
        QSize size = view_.expandedTo(extent());
        if (size != this->size())
            resize(size);
    } else {
        mdi_->setGeometry(rect());
        mdi_->lower();
    }
    alignChildren(this, rect());
    fitting_ = false;
}

void ClientArea::holdMdiArea(QMdiArea* area) {
    mdi_ = area;
    refit();
}

QSize ClientArea::extent() const {
    int right = 0;
    int bottom = 0;
    for (QObject* child : children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isHidden() || widget == mdi_)
            continue;
        TControl* control = asControl(widget);
        if (control && control->Align() != alNone)
            continue;
        right = std::max(right, widget->geometry().right() + 1);
        bottom = std::max(bottom, widget->geometry().bottom() + 1);
    }
    return QSize(right, bottom);
}

void ClientArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    refit();
}

void ClientArea::childEvent(QChildEvent* event) {
    QWidget::childEvent(event);
    if (event->added())
        event->child()->installEventFilter(this);
    if (event->removed() && !fitting_)
        refit();
}

bool ClientArea::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            if (watched->parent() == this)
                refit();
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

FormScrollArea::FormScrollArea(QWidget* parent) : QScrollArea(parent) {
    // Only the controls take the focus: a click on a control that takes none
    // (a speed button, a label) must leave the focus where it was, and the
    // form's first focus goes to its first control in tab order.
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
}

bool FormScrollArea::viewportEvent(QEvent* event) {
    bool handled = QScrollArea::viewportEvent(event);
    if (event->type() == QEvent::Resize) {
        if (auto* client = dynamic_cast<ClientArea*>(widget()))
            client->fitTo(viewport()->size());
    }
    return handled;
}

}  // namespace ui
