// TDBComboBox: a drop-down combo box on a field of the current record. It
// shows the field's value; what the user types or chooses (Items may be
// empty) goes into the field when the box is left or the record is posted.
// Typing or choosing starts an edit of the record.
#pragma once

#include "combo_box.h"
#include "db/datasource.h"
#include "field_data_link.h"

namespace ui {

class TDBComboBox : public TComboBox {
  public:
    TDBComboBox(QWidget* owner, const QString& name);

    db::TDataSource* DataSource() const { return link_.dataSource(); }
    void SetDataSource(db::TDataSource* source) { link_.setDataSource(source); }
    QString DataField() const { return link_.fieldName(); }
    void SetDataField(const QString& name) { link_.setFieldName(name); }
    db::TField* Field() const { return link_.field(); }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changed() override;
    void doExit() override;
    void settleInput() override { writeField(); }

  private:
    void showField(db::TField* written);
    void writeField();

    FieldDataLink link_;
    bool modified_ = false;
};

}  // namespace ui
