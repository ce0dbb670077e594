// TControl: what every visible control has: its name, bounds in pixels,
// visibility, enabled state, alignment in its parent, font, colour, tab order
// and the focus events OnEnter and OnExit. A control class derives from one Qt
// widget and from TControl through TWidgetControl<W>; it is owned by its Qt
// parent (the client area of the form it is created on, or a panel).
#pragma once

#include <QChar>
#include <QFocusEvent>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "graphics.h"

namespace ui {

class TForm;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

class TControl {
  public:
    virtual ~TControl();
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    QString Name() const { return self_->objectName(); }

    int Left() const { return self_->x(); }
    int Top() const { return self_->y(); }
    int Width() const { return self_->width(); }
    int Height() const { return self_->height(); }
    void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
    void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
    void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
    void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }
    void SetBounds(int left, int top, int width, int height);

    // The control's own Visible and Enabled, whatever its parents are.
    bool Visible() const { return !self_->isHidden(); }
    void SetVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool enabled) { self_->setEnabled(enabled); }

    // The hint is shown as a tool tip while ShowHint is on.
    QString Hint() const { return hint_; }
    void SetHint(const QString& hint);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool show);

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);

    TFont* Font() { return &font_; }
    TColor Color() const { return color_; }
    virtual void SetColor(const TColor& color);

    // Place in the tab order among the controls of the same parent, from 0.
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order);
    // A control that is not a tab stop is not reached by the Tab key.
    bool TabStop() const;
    void SetTabStop(bool stop);

    void SetFocus();
    bool Focused() const { return self_->hasFocus(); }

    // The form the control lies on, or nullptr.
    TForm* ParentForm() const;
    QWidget* widget() const { return self_; }

    std::function<void()> OnEnter;
    std::function<void()> OnExit;

    // Keyboard handling of the form asks these. A control that wants the
    // Enter key keeps it from the form's default button.
    virtual bool wantsReturn() const { return false; }
    // The letter marked with & in the caption (Alt+letter), or a null QChar.
    virtual QChar accelerator() const { return {}; }
    // What Alt+accelerator does (a button clicks).
    virtual void accelerate() {}
    // Settles what the user typed and the control still holds, as leaving it
    // would, without running OnExit: a data-aware control writes it into its
    // field (a grid also drops a new row never typed into). Its window asks
    // this before it closes. Raises the error of a value the field refuses.
    virtual void settleInput() {}

  protected:
    TControl(QWidget* self, const QString& name);

    // Called by TWidgetControl from the widget's focus events. A control
    // that gets the focus while the form still counts another control as
    // entered (that one lost the focus to another window, and the focus came
    // back elsewhere) leaves that control first.
    void controlFocusIn(QFocusEvent* event);
    // Returns false when the control refused to be left (focus is back).
    bool controlFocusOut(QFocusEvent* event);
    // Runs when the user moves into the control from another control of the
    // form. The default runs OnEnter.
    virtual void doEnter(Qt::FocusReason reason);
    // Runs before the control is left for another control of the form; an
    // exception keeps the focus in the control and is shown in the error box.
    // The default runs OnExit.
    virtual void doExit();

  private:
    // Runs the exit of the entered control of form. Returns false when the
    // control refused to be left: its handler failed (the error is shown
    // and the control takes the focus back) or put the focus back itself.
    bool leave(TForm* form);

    QWidget* self_;
    TAlign align_ = alNone;
    int tabOrder_ = 0;
    TFont font_;
    TColor color_;
    QString hint_;
    bool showHint_ = false;
};

// The owner a control is created on: a form puts its controls on its client
// area; any other widget holds them itself.
QWidget* controlParentFor(QWidget* owner);
// The control behind a widget, or nullptr.
TControl* asControl(QObject* object);
// Whether the focus moving from a control to `now` stays with the control:
// into one of its parts, or into a popup (a drop-down list, a menu) that
// takes the keyboard while it is open. Qt gives such a popup the focus with
// various reasons, so the reason alone does not tell.
bool focusStaysWith(const QWidget* control, const QWidget* now);
// The letter after a single & in a caption, lower-cased; null when none.
QChar acceleratorOf(const QString& caption);

// The Qt widget W with the control's properties and events.
template <class W>
class TWidgetControl : public W, public TControl {
  public:
    TWidgetControl(QWidget* owner, const QString& name)
        : W(controlParentFor(owner)), TControl(this, name) {}

  protected:
    void focusInEvent(QFocusEvent* event) override {
        W::focusInEvent(event);
        controlFocusIn(event);
    }
    void focusOutEvent(QFocusEvent* event) override {
        if (controlFocusOut(event))
            W::focusOutEvent(event);
    }
};

}  // namespace ui
