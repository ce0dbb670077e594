// TStatusBar: the bar along the bottom edge of a form, made of panels of given
// widths; the last panel reaches to the right edge. With AutoHint on, panel 0
// (or the simple text, when there are no panels) shows the hint of the
// highlighted menu entry and is cleared for an entry without a hint. A status
// bar created on a form is placed under the form's client area.
#pragma once

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <memory>
#include <vector>

#include "control.h"

namespace ui {

class TStatusPanel {
  public:
    explicit TStatusPanel(QLabel* label) : label_(label) {}
    QString Text() const { return label_->text(); }
    void SetText(const QString& text) { label_->setText(text); }
    int Width() const { return width_; }
    void SetWidth(int width);

  private:
    friend class TStatusPanels;
    QLabel* label_;
    int width_ = 50;
};

class TStatusBar;

class TStatusPanels {
  public:
    explicit TStatusPanels(TStatusBar* bar) : bar_(bar) {}
    // Adds a panel at the right end.
    TStatusPanel* Add();
    int Count() const { return int(panels_.size()); }
    TStatusPanel* Items(int index) const;
    TStatusPanel* operator[](int index) const { return Items(index); }
    // Sizes the panels: each its width, the last one the rest.
    void layOut();

  private:
    TStatusBar* bar_;
    std::vector<std::unique_ptr<TStatusPanel>> panels_;
};

class TStatusBar : public TWidgetControl<QFrame> {
  public:
    TStatusBar(QWidget* owner, const QString& name);

    TStatusPanels* Panels() { return &panels_; }
    bool AutoHint() const { return autoHint_; }
    void SetAutoHint(bool autoHint) { autoHint_ = autoHint; }
    // The text shown when the bar has no panels.
    QString SimpleText() const { return simple_->text(); }
    void SetSimpleText(const QString& text) { simple_->setText(text); }

    // Shows a hint in panel 0, or the simple text when there are no panels.
    void showHint(const QString& hint);
    QHBoxLayout* panelLayout() const { return layout_; }
    QLabel* simpleLabel() const { return simple_; }

  private:
    QHBoxLayout* layout_;
    QLabel* simple_;
    TStatusPanels panels_;
    bool autoHint_ = false;
};

}  // namespace ui
