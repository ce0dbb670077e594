// Pasokra's start-up: the windows and the data module the program begins
// with, all owned by the application.
#pragma once

#include "ui/application.h"

namespace pasokra {

// Creates, in this order, the main window menuUtama (which becomes the main
// form), the data module DataModule3, and the hidden report windows Form1
// (item list) and Form2 (supplier list), and sets their global pointers.
// Every table is closed afterwards; no child window is open.
void createForms(ui::TApplication& application);

}  // namespace pasokra
