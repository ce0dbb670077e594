// Cetarin's start-up: creates its one window, the student letter report
// TForm1, which so becomes the main window. The application owns it.
#pragma once

#include "ui/application.h"

namespace cetarin {

// Sets Form1.
void createForms(ui::TApplication& app);

}  // namespace cetarin
