// The link between a data-aware control and its field.
#include "field_data_link.h"

#include "db/dataset.h"

namespace ui {

// A new name binds the control to another field, so it must both recheck whether it is writable
// and read its value again (nullptr: no single field was written).
void FieldDataLink::setFieldName(const QString& name) {
    fieldName_ = name;
    if (onStateChange)
        onStateChange();
    if (onDataChange)
        onDataChange(nullptr);
}

// nullptr without a data set, when it is closed or when no name is set; otherwise whatever
// FindField gives for the name.
db::TField* FieldDataLink::field() const {
    db::TDataSet* ds = dataSet();
    if (!ds || !ds->Active() || fieldName_.isEmpty())
        return nullptr;
    return ds->FindField(fieldName_);
}

bool FieldDataLink::editing() const {
    db::TDataSet* ds = dataSet();
    return ds && (ds->State() == db::dsEdit || ds->State() == db::dsInsert);
}

bool FieldDataLink::canModify(const db::TField* target) const {
    db::TDataSet* ds = dataSet();
    if (!ds || !ds->Active() || !target || !ds->CanModify())
        return false;
    if (target->ReadOnly || target->FieldKind() != db::fkData)
        return false;
    // AutoEdit decides only for a data set that is not yet editing, and only after every check on
    // the data set and the field has passed.
    return editing() || dataSource()->AutoEdit;
}

void FieldDataLink::edit() {
    if (db::TDataSet* ds = dataSet(); ds && !editing())
        ds->Edit();
}

// Opening or closing changes both writability and the shown value. A refresh or a move changes
// only the value, and a field write passes that field on. A callback left unset is skipped.
void FieldDataLink::dataEvent(db::DataEvent event, db::TField* written) {
    switch (event) {
        case db::DataEvent::ActiveChanged:
            if (onStateChange)
                onStateChange();
            if (onDataChange)
                onDataChange(nullptr);
            break;
        case db::DataEvent::DataSetChanged:
        case db::DataEvent::Scrolled:
            if (onDataChange)
                onDataChange(nullptr);
            break;
        case db::DataEvent::FieldChanged:
            if (onDataChange)
                onDataChange(written);
            break;
        case db::DataEvent::StateChanged:
            if (onStateChange)
                onStateChange();
            break;
        case db::DataEvent::UpdateData:
            if (onUpdateData)
                onUpdateData();
            break;
    }
}

}  // namespace ui
