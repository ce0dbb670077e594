// TDBCheckBox: a check box on a field of the current record. A flag field is
// ticked when true; a text field when it holds ValueChecked. A toggle by the
// user (click or space bar) writes ValueChecked or ValueUnchecked into the
// field, putting a browsing record into edit first. Setting Checked from code
// changes only what the box shows; it shows the stored value again when
// another record becomes current or the record is posted or cancelled.
#pragma once

#include <QCheckBox>

#include "control.h"
#include "db/datasource.h"
#include "field_data_link.h"

namespace ui {

class TDBCheckBox : public TWidgetControl<QCheckBox> {
  public:
    TDBCheckBox(QWidget* owner, const QString& name);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }
    QString ValueChecked() const { return valueChecked_; }
    void SetValueChecked(const QString& value);
    QString ValueUnchecked() const { return valueUnchecked_; }
    void SetValueUnchecked(const QString& value);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

    db::TDataSource* DataSource() const { return link_.dataSource(); }
    void SetDataSource(db::TDataSource* source) { link_.setDataSource(source); }
    QString DataField() const { return link_.fieldName(); }
    void SetDataField(const QString& name) { link_.setFieldName(name); }
    db::TField* Field() const { return link_.field(); }

    QChar accelerator() const override { return acceleratorOf(text()); }
    void accelerate() override { click(); }

  private:
    void showField();
    void userToggled(bool checked);

    FieldDataLink link_;
    QString valueChecked_ = QStringLiteral("True");
    QString valueUnchecked_ = QStringLiteral("False");
    bool readOnly_ = false;
};

}  // namespace ui
