// Data-aware lookup combo boxes.
#include "db_lookup_combo_box.h"

#include "db/dataset.h"
#include "dispatch.h"
#include "lookup_list_model.h"

namespace ui {

TDBLookupComboBox::TDBLookupComboBox(QWidget* owner, const QString& name)
    : TWidgetControl<QComboBox>(owner, name),
      entries_(new LookupListModel([this] { return link_.field(); }, this)) {
    // The box cannot be typed into; only list entries can be chosen.
    setEditable(false);
    link_.onDataChange = [this](db::TField*) { showField(); };
    // activated is emitted only for a user's choice, so setCurrentIndex in showField never writes
    // back into the record.
    QObject::connect(this, &QComboBox::activated, this, [this](int index) { choose(index); });
}

db::TField* TDBLookupComboBox::keyField() const {
    db::TField* field = link_.field();
    if (!field || !field->Lookup())
        return nullptr;
    // Null when the field is missing or not a lookup field.
    return field->DataSet()->FindField(field->KeyFields);
}

void TDBLookupComboBox::attachList() {
    // Runs once; later shows and opens keep the attached list.
    if (listAttached_)
        return;
    listAttached_ = true;
    LookupListModel::attach(this, entries_);
    showField();
}

void TDBLookupComboBox::showEvent(QShowEvent* event) {
    attachList();
    QComboBox::showEvent(event);
}

void TDBLookupComboBox::loadList() {
    entries_->reload();
}

void TDBLookupComboBox::showField() {
    if (!listAttached_)
        return;
    db::TField* key = keyField();
    QVariant value = key ? key->Value() : QVariant();
    // Without a key field the value is invalid and the index -1 leaves the box showing no entry.
    int index = entries_->rowOfKey(value);
    if (index < 0 && value.isValid() && !value.isNull()) {
        // Not in the list as it was read: the lookup rows may have changed.
        loadList();
        index = entries_->rowOfKey(value);
    }
    setCurrentIndex(index);
}

void TDBLookupComboBox::showPopup() {
    attachList();
    // Read anew at every opening so the list shows the lookup rows as they are now.
    loadList();
    showField();
    QComboBox::showPopup();
    LookupListModel::widenPopup(this);
}

void TDBLookupComboBox::choose(int index) {
    db::TField* key = keyField();
    if (readOnly_ || index < 0 || index >= entries_->rowCount() || !link_.canModify(key)) {
        // A refused choice puts the record's own value back into the box.
        showField();
        return;
    }
    QVariant value = entries_->keyAt(index);
    bool written = dispatch([&] {
        link_.edit();
        keyField()->SetValue(value);
    });
    // When dispatch reports no write, the box returns to the record's value.
    if (!written)
        showField();
}

}  // namespace ui
