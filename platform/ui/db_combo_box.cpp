// Data-aware combo boxes.
#include "db_combo_box.h"

#include <QKeyEvent>

#include "db/dataset.h"
#include "db_edit.h"
#include "dispatch.h"

namespace ui {

TDBComboBox::TDBComboBox(QWidget* owner, const QString& name) : TComboBox(owner, name) {
    link_.onDataChange = [this](db::TField* written) { showField(written); };
    link_.onUpdateData = [this] { writeField(); };
}

void TDBComboBox::showField(db::TField* written) {
    db::TField* field = link_.field();
    // A write of another field keeps the text being typed; its own field's write, a null written
    // (another record) or an unmodified box shows the field again.
    if (written && written != field && modified_)
        return;
    SetText(field ? field->Text() : QString());
    modified_ = false;
}

void TDBComboBox::writeField() {
    db::TField* field = link_.field();
    // Only a changed text is written, so leaving an untouched box never calls link_.edit().
    if (!field || !modified_)
        return;
    link_.edit();
    field->SetText(Text());
    modified_ = false;
}

void TDBComboBox::keyPressEvent(QKeyEvent* event) {
    // An editing key first starts an edit of the record; if the field cannot be modified or the
    // edit fails, the key is swallowed and the text stays.
    if (isEditingKey(event) && !link_.editing()) {
        if (!link_.canModify(link_.field()) || !dispatch([this] { link_.edit(); })) {
            event->accept();
            return;
        }
    }
    TComboBox::keyPressEvent(event);
}

void TDBComboBox::changed() {
    if (!link_.canModify(link_.field())) {
        showField(nullptr);
        return;
    }
    // Starting an insert shows the new, empty record; keep the choice.
    QString chosen = Text();
    if (!link_.editing() && !dispatch([this] { link_.edit(); })) {
        showField(nullptr);
        return;
    }
    if (Text() != chosen)
        SetText(chosen);
    modified_ = true;
    TComboBox::changed();
}

void TDBComboBox::doExit() {
    writeField();
    TComboBox::doExit();
}

}  // namespace ui
