// Activation tracking and key lookup for forms.
#include "form_router.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QPushButton>

#include "control.h"
#include "dispatch.h"
#include "form.h"

namespace ui {

namespace {

TForm* formOf(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* form = dynamic_cast<TForm*>(w))
            return form;
    return nullptr;
}

// The control (of this form) whose caption marks the letter, in tab order.
TControl* acceleratedControl(TForm* form, QChar letter) {
    for (QWidget* widget : form->clientArea()->findChildren<QWidget*>()) {
        TControl* control = asControl(widget);
        if (!control || control->ParentForm() != form)
            continue;
        if (control->accelerator() != letter)
            continue;
        if (!widget->isEnabled() || !widget->isVisibleTo(form))
            continue;
        return control;
    }
    return nullptr;
}

// Ends the menu bar's keyboard navigation (as Escape there does), so that the
// focus goes back to the control that had it before the menu bar took it.
void leaveMenuBar(QMenuBar* bar) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &escape);
}

}  // namespace

void FormRouter::ensureInstalled() {
    static QPointer<FormRouter> router;
    if (router || !QCoreApplication::instance())
        return;
    router = new FormRouter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(router);
}

void FormRouter::windowActivated(TForm* form) {
    if (form == activeForm_)
        return;
    activeForm_ = form;
    form->windowActivated();
}

bool FormRouter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::WindowActivate: {
            auto* form = dynamic_cast<TForm*>(watched);
            if (form && form->isWindow())
                windowActivated(form);
            break;
        }
        case QEvent::FocusIn: {
            // A control of an MDI child that gets the focus is scrolled into
            // the frame's view. The focus coming back to it with its window
            // (another window, a menu or a list was used meanwhile) leaves
            // the frame where the user scrolled it.
            auto* widget = qobject_cast<QWidget*>(watched);
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
                reason == Qt::MenuBarFocusReason)
                break;
            if (TForm* form = widget && !widget->isWindow() ? formOf(widget) : nullptr)
                form->scrollIntoView(widget, widget->rect());
            break;
        }
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress: {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (!widget)
                break;
            auto* key = static_cast<QKeyEvent*>(event);
            if (keyPressed(widget, key, event->type() == QEvent::ShortcutOverride)) {
                event->accept();
                return true;
            }
            break;
        }
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

bool FormRouter::keyPressed(QWidget* receiver, QKeyEvent* event, bool overrideOnly) {
    // A key that went unused travels up to the parents; look it up only once,
    // when it reaches the widget it was meant for.
    QWidget* focus = QApplication::focusWidget();
    if (focus && receiver != focus && receiver->isAncestorOf(focus))
        return false;
    // An open drop-down keeps its keys.
    if (receiver->window()->windowType() == Qt::Popup)
        return false;
    // The menu bar takes the keyboard focus when a menu was closed with
    // Escape or Alt was tapped, and keeps it while no control had it before:
    // the form's shortcuts still come first there.
    auto* menuBar = qobject_cast<QMenuBar*>(receiver);
    TForm* form = formOf(receiver);
    if (!form)
        return false;

    Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    int key = event->key();
    if (key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt ||
        key == Qt::Key_Meta || key == Qt::Key_unknown)
        return false;

    // Shortcuts of the menu and action lists: the form's own, then its frame's.
    QKeySequence sequence(QKeyCombination(modifiers, Qt::Key(key)));
    for (TForm* f = form; f; f = f->mdiFrame()) {
        if (std::function<void()> command = f->findShortcut(sequence)) {
            if (!overrideOnly) {
                if (menuBar)
                    leaveMenuBar(menuBar);
                dispatch(command);
            }
            return true;
        }
    }

    // Alt and an accelerator letter of a caption.
    if (modifiers == Qt::AltModifier) {
        QChar letter;
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            letter = QChar('a' + (key - Qt::Key_A));
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            letter = QChar('0' + (key - Qt::Key_0));
        TControl* control = letter.isNull() ? nullptr : acceleratedControl(form, letter);
        if (control) {
            if (!overrideOnly) {
                if (menuBar)
                    leaveMenuBar(menuBar);
                dispatch([control] { control->accelerate(); });
            }
            return true;
        }
    }

    // Enter: a focused button clicks itself; otherwise the default button.
    // In the menu bar Enter opens the highlighted menu.
    if (menuBar || overrideOnly || (key != Qt::Key_Return && key != Qt::Key_Enter) ||
        (modifiers & ~Qt::ShiftModifier) != Qt::NoModifier)
        return false;
    for (QWidget* w = receiver; w && w != form; w = w->parentWidget()) {
        if (TControl* control = asControl(w)) {
            if (control->wantsReturn())
                return false;
            break;
        }
    }
    if (auto* button = qobject_cast<QPushButton*>(receiver)) {
        button->click();
        return true;
    }
    if (std::function<void()> click = form->defaultButtonClick()) {
        click();
        return true;
    }
    return false;
}

}  // namespace ui
