// Setting up a child window of Pasokra.
#include "child_window.h"

namespace pasokra {

// The 0,0 origin does not last: poDefault leaves the place to the MDI area, so only the width and
// height are kept.
void makeMdiChild(ui::TForm* form, const QString& caption, int width, int height) {
    form->SetCaption(caption);
    form->SetBounds(0, 0, width, height);
    form->SetPosition(ui::poDefault);
    form->SetFormStyle(ui::fsMDIChild);
}

// The label gets the form as owner and its name, and only its place is set.
ui::TLabel* makeLabel(ui::TForm* form, const QString& name, const QString& caption, int left,
                      int top) {
    auto* label = new ui::TLabel(form, name);
    label->SetCaption(caption);
    label->SetLeft(left);
    label->SetTop(top);
    return label;
}

}  // namespace pasokra
