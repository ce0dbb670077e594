// The data module container.
#include "data_module.h"

#include "db/dataset.h"
#include "dispatch.h"

namespace ui {

TDataModule::TDataModule(QObject* owner, const QString& name) : QObject(owner) {
    setObjectName(name);
}

TDataModule::~TDataModule() {
    db::abandonDataSets(this);
}

void TDataModule::finishCreation() {
    if (created_)
        return;
    // created_ is set before OnCreate is dispatched, so every later call returns at once and
    // OnCreate runs at most once.
    created_ = true;
    dispatch(OnCreate);
}

}  // namespace ui
