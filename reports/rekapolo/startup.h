// Rekapolo's start-up: creates its two windows in order, the loan report
// TForm2 first (so it is the main window), then the sales report TForm1,
// which stays hidden. The application owns both.
#pragma once

#include "ui/application.h"

namespace rekapolo {

// Sets Form2 and Form1.
void createForms(ui::TApplication& app);

}  // namespace rekapolo
