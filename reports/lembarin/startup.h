// Lembarin's start-up: creates its one window, the sale-number range report
// TForm1, which so becomes the main window. The application owns it.
#pragma once

#include "ui/application.h"

namespace lembarin {

// Sets Form1.
void createForms(ui::TApplication& app);

}  // namespace lembarin
