// Message boxes.
#include "message_dlg.h"

#include <QApplication>

namespace ui {

// mtCustom, and any value not listed, takes the application's display name as its title.
QString messageTitle(TMsgDlgType type) {
    switch (type) {
        case mtWarning:
            return QStringLiteral("Warning");
        case mtError:
            return QStringLiteral("Error");
        case mtInformation:
            return QStringLiteral("Information");
        case mtConfirmation:
            return QStringLiteral("Confirm");
        case mtCustom:
            break;
    }
    return QApplication::applicationDisplayName();
}

int MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, int) {
    return dialogs().messageBox(text, type, buttons, messageTitle(type));
}

void ShowMessage(const QString& text) {
    // The mtCustom type asks for a message of none of the warning, error, information or
    // confirmation types.
    dialogs().messageBox(text, mtCustom, {mbOK}, QApplication::applicationDisplayName());
}

}  // namespace ui
