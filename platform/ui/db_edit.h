// TDBEdit: an edit that shows one field of the current record of a data
// source. Typing starts an edit of the record (an insert when the data set
// has no rows); the typed text goes into the field when the edit is left or
// the record is posted. A text the field cannot take raises the conversion
// error when the edit is left, and the edit keeps the text and the focus.
// The edit takes at most the field's width; Escape shows the field again.
// OnChange runs whenever the shown text changes, also when another record
// becomes current with the same text, but not when a write of another field
// of the record leaves the text as it was.
#pragma once

#include "db/datasource.h"
#include "edit.h"
#include "field_data_link.h"

namespace ui {

class TDBEdit : public TEdit {
  public:
    TDBEdit(QWidget* owner, const QString& name);

    db::TDataSource* DataSource() const { return link_.dataSource(); }
    void SetDataSource(db::TDataSource* source) { link_.setDataSource(source); }
    QString DataField() const { return link_.fieldName(); }
    void SetDataField(const QString& name) { link_.setFieldName(name); }
    db::TField* Field() const { return link_.field(); }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void doExit() override;
    void settleInput() override { writeField(); }

  private:
    // Shows the field; a write of another field leaves a text being typed.
    void showField(db::TField* written = nullptr);
    void updateReadOnly();
    void writeField();

    FieldDataLink link_;
    bool readOnly_ = false;
};

// True when the key would change the text of an edit (characters, deleting,
// pasting, cutting).
bool isEditingKey(const QKeyEvent* event);

}  // namespace ui
