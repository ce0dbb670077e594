// The one place where event handlers run. Every handler of a form, control,
// timer, menu entry or action goes through dispatch(): an exception that
// escapes the handler (a platform error or any std::exception) is shown in
// the application's standard error box, and the program goes on.
#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace ui {

// Runs the handler (nothing when it is empty). Returns false when it raised;
// the error has then been shown through dialogs().errorBox().
bool dispatch(const std::function<void()>& handler);

// Runs the handler and returns the message of the error it raised, without
// showing it (for callers that must first undo something, such as a focus
// change, before the error box appears).
std::optional<QString> tryRun(const std::function<void()>& handler);

// Shows the message in the standard error box once the current event has
// been handled.
void showErrorLater(const QString& message);

}  // namespace ui
