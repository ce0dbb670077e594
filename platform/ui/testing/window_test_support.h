// Small helpers for window tests: let queued work run, and make a window the
// active one as a user's click would.
#pragma once

#include <QWidget>

namespace uitest {

// Handles the events waiting now (queued calls, deferred deletions,
// activation), as the event loop would between two user actions.
void settle();
// Activates the window and waits (briefly) until it is the active window.
// Returns false when it did not become active.
bool activate(QWidget* window);

}  // namespace uitest
