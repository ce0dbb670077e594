// FieldDataLink: what a data-aware control holds to follow one field of the
// current record of a data source. It tells the control when the shown value
// must be read again, when the state changed, and when a pending value must
// be written (before a post or a move); it starts an edit when the control
// is about to change the record. The control owns it as a member.
#pragma once

#include <QString>
#include <functional>

#include "db/datasource.h"
#include "db/field.h"

namespace ui {

class FieldDataLink : public db::DataLink {
  public:
    // The shown value must be read again: another record, a refresh, the
    // data set opened or closed (nullptr), or a write of a field of the
    // current record (that field; lookup and calculated fields may have
    // changed with it).
    std::function<void(db::TField* written)> onDataChange;
    // The state of the data set changed (the control may become writable).
    std::function<void()> onStateChange;
    // Write the value the user typed now; may raise.
    std::function<void()> onUpdateData;

    QString fieldName() const { return fieldName_; }
    void setFieldName(const QString& name);
    // The field of that name in the open data set, or nullptr.
    db::TField* field() const;
    // True when the data set is in edit or insert state.
    bool editing() const;
    // True when the control may write the field: the data set is open and
    // can be modified, the field is a writable data field, and the data set
    // is already editing or the data source lets controls start an edit.
    bool canModify(const db::TField* target) const;
    // Puts the data set into edit state (insert when it has no rows) unless
    // it is editing already. Raises what the data set raises.
    void edit();

  protected:
    void dataEvent(db::DataEvent event, db::TField* field) override;

  private:
    QString fieldName_;
};

}  // namespace ui
