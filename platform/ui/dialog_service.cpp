// The dialog service in use.
#include "dialog_service.h"

#include "real_dialogs.h"

namespace ui {

namespace {

DialogService* installed = nullptr;

}  // namespace

DialogService& dialogs() {
    static RealDialogService real;
    return installed ? *installed : real;
}

DialogService* setDialogService(DialogService* service) {
    DialogService* previous = installed;
    installed = service;
    return previous;
}

}  // namespace ui
