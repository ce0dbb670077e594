// TDBLookupComboBox: a drop-down list on a lookup field of the current
// record. It lists the rows of the lookup data set by the lookup's result
// field (read where the list shows them) and shows the current record's
// lookup value; choosing a row writes that row's key into the record's key
// field (starting an edit), after which every control on the key shows the
// chosen row.
#pragma once

#include <QComboBox>

#include "control.h"
#include "db/datasource.h"
#include "field_data_link.h"

namespace ui {

class LookupListModel;

class TDBLookupComboBox : public TWidgetControl<QComboBox> {
  public:
    TDBLookupComboBox(QWidget* owner, const QString& name);

    db::TDataSource* DataSource() const { return link_.dataSource(); }
    void SetDataSource(db::TDataSource* source) { link_.setDataSource(source); }
    // The lookup field the box shows.
    QString DataField() const { return link_.fieldName(); }
    void SetDataField(const QString& name) { link_.setFieldName(name); }
    db::TField* Field() const { return link_.field(); }
    QString Text() const { return currentText(); }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

    void showPopup() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // Gives the box its list, when it is first shown or opened (a box on a
    // window never shown costs nothing).
    void attachList();
    // The record's key field that a choice writes.
    db::TField* keyField() const;
    void loadList();
    void showField();
    void choose(int index);

    FieldDataLink link_;
    LookupListModel* entries_;
    bool listAttached_ = false;
    bool readOnly_ = false;
};

}  // namespace ui
