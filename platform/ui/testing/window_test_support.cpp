// Helpers for window tests.
#include "window_test_support.h"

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

}  // namespace uitest
