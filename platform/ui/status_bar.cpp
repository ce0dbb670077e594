// Status bars.
#include "status_bar.h"

#include "form.h"

namespace ui {

void TStatusPanel::SetWidth(int width) {
    // Negative widths become 0; the bar, found as the label's parent, then sizes all panels again
    // at once.
    width_ = std::max(0, width);
    if (auto* bar = dynamic_cast<TStatusBar*>(label_->parentWidget()))
        bar->Panels()->layOut();
}

TStatusPanel* TStatusPanels::Add() {
    auto* label = new QLabel(bar_);
    label->setTextFormat(Qt::PlainText);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bar_->panelLayout()->addWidget(label);
    panels_.push_back(std::make_unique<TStatusPanel>(label));
    // Once a panel exists the simple text is hidden, and showHint writes to panel 0 instead.
    bar_->simpleLabel()->hide();
    // Lays out again so the panel that was last until now stops stretching and takes its fixed
    // width.
    layOut();
    return panels_.back().get();
}

TStatusPanel* TStatusPanels::Items(int index) const {
    if (index < 0 || index >= Count())
        return nullptr;
    return panels_[size_t(index)].get();
}

void TStatusPanels::layOut() {
    for (size_t i = 0; i < panels_.size(); ++i) {
        QLabel* label = panels_[i]->label_;
        bool last = i + 1 == panels_.size();
        // The last panel drops any fixed width it had and stretches: with widths 50 and 80 before
        // it, it gets the bar's width less 50, 80 and two gaps of 2.
        if (last) {
            label->setMinimumWidth(0);
            label->setMaximumWidth(QWIDGETSIZE_MAX);
        } else {
            label->setFixedWidth(panels_[i]->width_);
        }
        bar_->panelLayout()->setStretchFactor(label, last ? 1 : 0);
    }
}

TStatusBar::TStatusBar(QWidget* owner, const QString& name)
    : TWidgetControl<QFrame>(owner, name), panels_(this) {
    layout_ = new QHBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(2);
    simple_ = new QLabel(this);
    simple_->setTextFormat(Qt::PlainText);
    layout_->addWidget(simple_, 1);
    setFixedHeight(19);
    // The window's designed width wins over the panels and their texts:
    // what does not fit is cut at the window's edge.
    setMinimumWidth(1);
    // Only a form owner places the bar under its client area.
    if (auto* form = dynamic_cast<TForm*>(owner))
        form->setStatusBar(this);
}

void TStatusBar::showHint(const QString& hint) {
    if (TStatusPanel* first = panels_.Items(0)) {
        first->SetText(hint);
    } else {
        SetSimpleText(hint);
    }
}

}  // namespace ui
