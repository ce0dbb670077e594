// Message boxes as the programs call them. All of them go through the dialog
// service (dialog_service.h), so tests can answer them.
#pragma once

#include <QString>

#include "dialog_service.h"

namespace ui {

// Shows the text with the title and icon of the type ("Warning", "Error",
// "Information", "Confirm") and the buttons; returns the modal result of the
// answer. In a Yes/No question Yes is the default and Escape answers No.
int MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext = 0);
// Shows the text with an OK button under the application's title.
void ShowMessage(const QString& text);

// The title of a message box of that type.
QString messageTitle(TMsgDlgType type);

}  // namespace ui
