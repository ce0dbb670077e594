// Data-aware lookup combo boxes.
#include "db_lookup_combo_box.h"

#include "db/dataset.h"
#include "dispatch.h"

namespace ui {

TDBLookupComboBox::TDBLookupComboBox(QWidget* owner, const QString& name)
    : TWidgetControl<QComboBox>(owner, name) {
    setEditable(false);
    link_.onDataChange = [this](db::TField*) { showField(); };
    QObject::connect(this, &QComboBox::activated, this, [this](int index) { choose(index); });
}

db::TField* TDBLookupComboBox::keyField() const {
    db::TField* field = link_.field();
    if (!field || !field->Lookup())
        return nullptr;
    return field->DataSet()->FindField(field->KeyFields);
}

void TDBLookupComboBox::loadList() {
    db::TField* field = link_.field();
    clear();
    keys_.clear();
    if (!field || !field->Lookup() || !field->LookupDataSet)
        return;
    for (const auto& [key, result] :
         field->LookupDataSet->lookupList(field->LookupKeyFields, field->LookupResultField)) {
        keys_.push_back(key);
        addItem(field->displayTextOf(result));
    }
}

void TDBLookupComboBox::showField() {
    db::TField* key = keyField();
    QVariant value = key ? key->Value() : QVariant();
    auto indexOfKey = [&]() -> int {
        if (!value.isValid() || value.isNull())
            return -1;
        for (size_t i = 0; i < keys_.size(); ++i)
            if (keys_[i] == value)
                return int(i);
        return -2;  // not in the list read so far
    };
    int index = indexOfKey();
    if (index == -2) {
        loadList();
        index = indexOfKey();
    }
    setCurrentIndex(index < 0 ? -1 : index);
}

void TDBLookupComboBox::showPopup() {
    loadList();
    showField();
    QComboBox::showPopup();
}

void TDBLookupComboBox::choose(int index) {
    db::TField* key = keyField();
    if (readOnly_ || index < 0 || index >= int(keys_.size()) || !link_.canModify(key)) {
        showField();
        return;
    }
    QVariant value = keys_[size_t(index)];
    bool written = dispatch([&] {
        link_.edit();
        keyField()->SetValue(value);
    });
    if (!written)
        showField();
}

}  // namespace ui
