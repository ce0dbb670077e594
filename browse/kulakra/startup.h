// Kulakra's start-up: the windows and the data module the program begins
// with.
#pragma once

#include "ui/application.h"

namespace kulakra {

// Creates the main window Form1 and then the data module DataModule2, owned
// by the application, and sets their global pointers. No child window is open
// and every table is closed afterwards.
void createForms(ui::TApplication& application);

}  // namespace kulakra
