// Kedaiva's start-up: creates its windows, its data module and its report
// layouts, owned by the application, in the program's fixed order, and sets
// their global pointers.
#pragma once

#include "ui/application.h"

namespace kedaiva {

// Creates, in this order: the login window, the user window, the sale
// inquiry, the item inquiry, the main menu, the purchase entry, the sale
// entry, the item edit window, the new-item window, the item master list and
// the data module; then binds the windows' data-aware controls to the module
// and creates the invoice layout, the item list window and the sales report
// window. When the data module cannot be made (the item table does not open),
// the error is shown in the standard error box, the application is
// terminated (its Run returns at once, so the login window never shows) and
// false is returned.
bool createForms(ui::TApplication& app);

}  // namespace kedaiva
