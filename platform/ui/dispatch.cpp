// Handler dispatch and error reporting.
#include "dispatch.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <exception>

#include "db/errors.h"
#include "dialog_service.h"

namespace ui {

// An empty handler counts as success. A db::Exception gives its Message(), any other
// std::exception its what() text read in the local 8-bit encoding.
std::optional<QString> tryRun(const std::function<void()>& handler) {
    if (!handler)
        return std::nullopt;
    try {
        handler();
    } catch (const db::Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    }
    return std::nullopt;
}

bool dispatch(const std::function<void()>& handler) {
    std::optional<QString> error = tryRun(handler);
    if (!error)
        return true;
    dialogs().errorBox(*error);
    return false;
}

void showErrorLater(const QString& message) {
    // Queued on the application object, so the box opens only after the current event has
    // returned; the lambda keeps its own copy of the message.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [message] { dialogs().errorBox(message); },
        Qt::QueuedConnection);
}

}  // namespace ui
