// Small helpers for window tests: let queued work run, make a window the
// active one as a user's click would, and type and click the way a user's
// input travels: through the window system to whatever has the keyboard.
#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

#include "ui/db_navigator.h"

namespace uitest {

// Handles the events waiting now (queued calls, deferred deletions,
// activation), as the event loop would between two user actions.
void settle();
// Activates the window and waits (briefly) until it is the active window.
// Returns false when it did not become active.
bool activate(QWidget* window);

// The widget a key typed now reaches: the open popup (a menu, a list) or its
// focused part, else the application's focus widget, else the active window.
QWidget* keyReceiver();
// Types the key (press and release) into the window that has the keyboard,
// as the window system delivers it: shortcuts, the open popup and the focus
// widget see it as they see a user's key. Lets the events run afterwards.
void typeKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Types each character of the text with typeKey's path.
void typeText(const QString& text);
// Presses and releases Alt alone.
void tapAlt();
// Clicks the widget at the point (its centre when none is given) through its
// window, as the window system delivers a click; lets the events run.
void click(QWidget* widget, QPoint at = QPoint(-1, -1));
// Clicks the navigator's button at its centre, as a user does. Fails the
// test and clicks nothing when the button is disabled, or covered or out of
// view so that the click would reach another widget.
void press(ui::TDBNavigator* navigator, ui::TNavigateBtn button);

}  // namespace uitest
