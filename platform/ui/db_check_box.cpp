// Data-aware check boxes.
#include "db_check_box.h"

#include "db/dataset.h"
#include "dispatch.h"

namespace ui {

TDBCheckBox::TDBCheckBox(QWidget* owner, const QString& name)
    : TWidgetControl<QCheckBox>(owner, name) {
    setText(name);
    // Every data change the link reports, whichever field it names, shows the bound field again,
    // replacing a Checked set from code.
    link_.onDataChange = [this](db::TField*) { showField(); };
    QObject::connect(this, &QAbstractButton::clicked, this,
                     [this](bool checked) { userToggled(checked); });
}

void TDBCheckBox::SetValueChecked(const QString& value) {
    valueChecked_ = value;
    showField();
}

void TDBCheckBox::SetValueUnchecked(const QString& value) {
    valueUnchecked_ = value;
    showField();
}

void TDBCheckBox::showField() {
    db::TField* field = link_.field();
    bool checked = false;
    if (field && !field->IsNull()) {
        if (field->DataType() == db::ftBoolean) {
            checked = field->AsBoolean();
        } else {
            // A text field ticks only when it equals ValueChecked, ignoring case; any other text,
            // ValueUnchecked included, shows unticked, as does a null or missing field.
            checked = field->AsString().compare(valueChecked_, Qt::CaseInsensitive) == 0;
        }
    }
    setChecked(checked);
}

void TDBCheckBox::userToggled(bool checked) {
    db::TField* field = link_.field();
    // The click has already flipped the box; showField puts back what the field holds.
    if (readOnly_ || !link_.canModify(field)) {
        showField();
        return;
    }
    bool written = dispatch([&] {
        link_.edit();
        if (field->DataType() == db::ftBoolean) {
            field->SetAsBoolean(checked);
        } else {
            field->SetAsString(checked ? valueChecked_ : valueUnchecked_);
        }
    });
    // When dispatch reports that the edit or write did not go through, the box shows the stored
    // value again instead of the user's toggle.
    if (!written)
        showField();
}

}  // namespace ui
