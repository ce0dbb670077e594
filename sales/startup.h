// Niagora's start-up: creates, owned by the application and in this order,
// the main window, the data module and the item master window, and sets their
// global pointers. The item master window shows at once inside the main
// window; every table stays closed until a window opens it.
#pragma once

#include "ui/application.h"

namespace niagora {

void createForms(ui::TApplication& app);

}  // namespace niagora
