// Helpers for window tests.
#include "window_test_support.h"

#include <QCoreApplication>
#include <QTest>

namespace uitest {

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

bool activate(QWidget* window) {
    window->activateWindow();
    bool active = QTest::qWaitForWindowActive(window, 1000);
    settle();
    return active;
}

}  // namespace uitest
