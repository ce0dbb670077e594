// Common properties and focus events of controls.
#include "control.h"

#include <QApplication>
#include <QPointer>
#include <algorithm>
#include <vector>

#include "align.h"
#include "dispatch.h"
#include "form.h"

namespace ui {

namespace {

// The sibling controls of a widget (the widget itself included when it is
// fully constructed), in tab order.
std::vector<TControl*> siblingsInTabOrder(QWidget* widget) {
    std::vector<TControl*> result;
    if (QWidget* parent = widget->parentWidget()) {
        for (QObject* child : parent->children())
            if (TControl* control = asControl(child))
                result.push_back(control);
    }
    std::stable_sort(result.begin(), result.end(),
                     [](TControl* a, TControl* b) { return a->TabOrder() < b->TabOrder(); });
    return result;
}

}  // namespace

QWidget* controlParentFor(QWidget* owner) {
    if (auto* form = dynamic_cast<TForm*>(owner))
        return form->clientArea();
    return owner;
}

TControl* asControl(QObject* object) {
    return dynamic_cast<TControl*>(object);
}

bool focusStaysWith(const QWidget* control, const QWidget* now) {
    if (!now)
        return false;
    return control->isAncestorOf(now) || now->window()->windowType() == Qt::Popup;
}

QChar acceleratorOf(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption[i + 1].toLower();
    }
    return {};
}

TControl::TControl(QWidget* self, const QString& name) : self_(self), font_(self) {
    self_->setObjectName(name);
    tabOrder_ = int(siblingsInTabOrder(self_).size());
    // A widget added to a parent that is already shown stays hidden in Qt
    // unless shown; a control is visible unless the program hides it.
    if (self_->parentWidget() && self_->parentWidget()->isVisible())
        self_->show();
}

TControl::~TControl() = default;

void TControl::SetBounds(int left, int top, int width, int height) {
    self_->setGeometry(left, top, std::max(0, width), std::max(0, height));
    if (align_ != alNone && self_->parentWidget())
        requestRealign(self_->parentWidget());
}

void TControl::SetVisible(bool visible) {
    self_->setVisible(visible);
    if (align_ != alNone && self_->parentWidget())
        requestRealign(self_->parentWidget());
}

bool TControl::Enabled() const {
    QWidget* parent = self_->parentWidget();
    return parent ? self_->isEnabledTo(parent) : self_->isEnabled();
}

void TControl::SetHint(const QString& hint) {
    hint_ = hint;
    self_->setToolTip(showHint_ ? hint_ : QString());
}

void TControl::SetShowHint(bool show) {
    showHint_ = show;
    self_->setToolTip(showHint_ ? hint_ : QString());
}

void TControl::SetAlign(TAlign align) {
    align_ = align;
    if (self_->parentWidget())
        requestRealign(self_->parentWidget());
}

void TControl::SetColor(const TColor& color) {
    color_ = color;
    setBackgroundColor(self_, color);
}

void TControl::SetTabOrder(int order) {
    std::vector<TControl*> siblings = siblingsInTabOrder(self_);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    order = std::clamp(order, 0, int(siblings.size()));
    siblings.insert(siblings.begin() + order, this);
    for (size_t i = 0; i < siblings.size(); ++i)
        siblings[i]->tabOrder_ = int(i);
    if (TForm* form = ParentForm())
        form->applyTabOrder();
}

bool TControl::TabStop() const {
    return self_->focusPolicy() & Qt::TabFocus;
}

void TControl::SetTabStop(bool stop) {
    Qt::FocusPolicy policy = self_->focusPolicy();
    int bits = stop ? (policy | Qt::TabFocus) : (policy & ~Qt::TabFocus);
    self_->setFocusPolicy(Qt::FocusPolicy(bits));
}

void TControl::SetFocus() {
    self_->setFocus(Qt::OtherFocusReason);
}

TForm* TControl::ParentForm() const {
    for (QWidget* w = self_->parentWidget(); w; w = w->parentWidget())
        if (auto* form = dynamic_cast<TForm*>(w))
            return form;
    return nullptr;
}

void TControl::controlFocusIn(QFocusEvent* event) {
    TForm* form = ParentForm();
    if (!form || form->enteredControl() == this)
        return;
    // The window coming back from a message box that the exit handler of the
    // control being left showed: this control was not entered (yet).
    if (event->reason() == Qt::ActiveWindowFocusReason && form->exitRunning())
        return;
    // The control entered before lost the focus to another window, and the
    // focus came back to this control instead (the part of that control that
    // had it, a grid's cell editor, went away meanwhile): that control is
    // left now, as a move of the focus from it to this one leaves it.
    if (TControl* previous = form->enteredControl(); previous && previous->self_->isVisible() &&
                                                     !focusStaysWith(previous->self_, self_) &&
                                                     !previous->leave(form))
        return;
    form->setEnteredControl(this);
    Qt::FocusReason reason = event->reason();
    dispatch([this, reason] { doEnter(reason); });
}

bool TControl::controlFocusOut(QFocusEvent* event) {
    Qt::FocusReason reason = event->reason();
    // Another window taking the focus (a message box, another form, a popup
    // list) does not leave the control.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return true;
    TForm* form = ParentForm();
    if (!form || form->enteredControl() != this || !self_->isVisible())
        return true;
    // Focus moving into a part of the control (a grid's cell editor) or into
    // a list it opened does not leave it.
    if (focusStaysWith(self_, QApplication::focusWidget()))
        return true;
    return leave(form);
}

bool TControl::leave(TForm* form) {
    QPointer<TForm> guard = form;
    form->setExitRunning(true);
    std::optional<QString> error = tryRun([this] { doExit(); });
    if (guard)
        guard->setExitRunning(false);
    if (error) {
        // Take the focus back before the new control is told it has it.
        self_->setFocus(Qt::OtherFocusReason);
        showErrorLater(*error);
        return false;
    }
    // The exit handler put the focus back into the control (a check that
    // refuses the value): the control was not left, and the next attempt to
    // leave runs the handler again.
    if (QApplication::focusWidget() == self_)
        return false;
    if (guard && guard->enteredControl() == this)
        guard->setEnteredControl(nullptr);
    return true;
}

void TControl::doEnter(Qt::FocusReason) {
    if (OnEnter)
        OnEnter();
}

void TControl::doExit() {
    if (OnExit)
        OnExit();
}

}  // namespace ui
