// What every MDI child window of Pasokra shares: it lies in the main window
// (its owner), opens at the place and size the MDI area gives it, shows
// itself at once under its caption, and labels its edits with plain labels.
#pragma once

#include <QString>

#include "ui/form.h"
#include "ui/label.h"

namespace pasokra {

// Makes the form an MDI child of its owner with the caption and the designed
// size; the window shows itself when its creation finishes. Fails with the
// window layer's error when the owner is no MDI main window.
void makeMdiChild(ui::TForm* form, const QString& caption, int width, int height);

// A label at the given place on the form (it sizes itself to its caption).
ui::TLabel* makeLabel(ui::TForm* form, const QString& name, const QString& caption, int left,
                      int top);

}  // namespace pasokra
