// Helpers for window tests.
#include "window_test_support.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace uitest {

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

bool activate(QWidget* window) {
    // The offscreen platform keeps a window it hid as its focus window, so a
    // window shown again is not activated; another window shown for a moment
    // takes the focus window away first.
    if (!window->isActiveWindow() && QGuiApplication::focusWindow() &&
        QGuiApplication::focusWindow() == window->windowHandle()) {
        QWidget other;
        other.setGeometry(0, 0, 1, 1);
        other.show();
        (void)QTest::qWaitForWindowActive(&other, 1000);
        other.hide();
    }
    window->activateWindow();
    bool active = QTest::qWaitForWindowActive(window, 1000);
    settle();
    return active;
}

namespace {

// The window the window system hands keys to: the open popup, else the
// active window. (The offscreen platform can keep a closed popup as its
// focus window, which a real window system does not.)
QWindow* keyWindow() {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->windowHandle();
    if (QWidget* active = QApplication::activeWindow())
        return active->windowHandle();
    return QGuiApplication::focusWindow();
}

}  // namespace

QWidget* keyReceiver() {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    return QApplication::activeWindow();
}

void typeKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWindow* window = keyWindow();
    if (!window) {
        ADD_FAILURE() << "no window has the keyboard";
        return;
    }
    QTest::keyClick(window, key, modifiers);
    settle();
}

void typeText(const QString& text) {
    for (QChar c : text) {
        QWindow* window = keyWindow();
        if (!window) {
            ADD_FAILURE() << "no window has the keyboard";
            return;
        }
        QTest::keyClick(window, c.toLatin1());
    }
    settle();
}

void tapAlt() {
    typeKey(Qt::Key_Alt);
}

void click(QWidget* widget, QPoint at) {
    if (at == QPoint(-1, -1))
        at = widget->rect().center();
    QWidget* window = widget->window();
    if (!window->windowHandle()) {
        ADD_FAILURE() << "the widget's window is not shown";
        return;
    }
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, at));
    settle();
}

void press(ui::TDBNavigator* navigator, ui::TNavigateBtn button) {
    QWidget* target = navigator->button(button);
    ASSERT_TRUE(target->isEnabled()) << "navigator button " << button << " is disabled";
    QWidget* window = target->window();
    ASSERT_EQ(window->childAt(target->mapTo(window, target->rect().center())), target)
        << "navigator button " << button << " is covered or out of view";
    click(target);
}

}  // namespace uitest
