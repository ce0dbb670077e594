// Kedaiva's start-up: creates its windows and its data module, owned by the
// application, in the program's fixed order, and sets their global pointers.
#pragma once

#include "ui/application.h"

namespace kedaiva {

// Creates, in this order: the login window, the main menu, the sale entry
// window, the new-item window, the item master list and the data module, then
// binds the windows' data-aware controls to the module. (The user window, the
// sale and item inquiries, the purchase entry, the item edit window and the
// report layouts join this order in their places as they are built.) When the data module
// cannot be made (the item table does not open), the error is shown in the
// standard error box, the application is terminated (its Run returns at once,
// so the login window never shows) and false is returned.
bool createForms(ui::TApplication& app);

}  // namespace kedaiva
