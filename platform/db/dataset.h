// TDataSet: the record cursor that tables and queries share. It owns its
// fields, keeps the current record (a buffer of all field values), the state
// (browse, edit, insert ...) and the position in its view, and tells the data
// sources that follow it about every change. Subclasses supply the rows
// (TTable from a table file, TQuery from a statement) through the internal*
// hooks; everything the programs call is here.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "field.h"

namespace db {

class TDataSource;

// Data set states in the platform's order.
enum TDataSetState {
    dsInactive,
    dsBrowse,
    dsEdit,
    dsInsert,
    dsSetKey,
    dsCalcFields,
    dsFilter,
    dsNewValue,
    dsOldValue,
    dsCurValue,
    dsBlockRead,
    dsInternalCalc,
    dsOpening
};

// What a data set tells the data sources (and through them the controls).
enum class DataEvent {
    ActiveChanged,   // opened or closed (fields may have changed)
    DataSetChanged,  // the rows of the view changed: open, refresh, post, cancel, delete, order,
                     // filter, range
    Scrolled,        // another record became current
    FieldChanged,    // a field of the current record got a new value
    StateChanged,    // the state changed
    UpdateData,      // controls must write their pending text into the fields now
};

// The position a hook gives for a row that is in the view where its place
// has not been counted yet (a search found it; see TDataSet::moveToUnplaced).
constexpr int kUnplacedRow = -2;

// All field values of one record, indexed by TField::Index().
using Record = std::vector<QVariant>;
using TDataSetNotifyEvent = std::function<void(TDataSet*)>;

class TDataSet : public QObject {
  public:
    explicit TDataSet(QObject* owner = nullptr, const QString& name = QString());
    ~TDataSet() override;

    // The component name ("Tablejual"), used in messages.
    QString Name() const { return objectName(); }

    // Fields in declared order (persistent fields, or the fields the data set
    // made from its source when it has none).
    const std::vector<TField*>& Fields() const { return fieldList_; }
    int FieldCount() const { return int(fieldList_.size()); }
    // The field of that name, ignoring case. Fails with EDatabaseError
    // "<name>: Field '<field>' not found".
    TField* FieldByName(const QString& name) const;
    TField* FindField(const QString& name) const;

    bool Active() const { return state_ != dsInactive; }
    void SetActive(bool active) { active ? Open() : Close(); }
    // Opens the data set (nothing when it is open): the first record becomes
    // current. On failure the data set stays closed and the error is raised.
    void Open();
    // Closes the data set; a pending row is dropped.
    void Close();
    TDataSetState State() const { return state_; }

    // Cursor. Every move first leaves the current record (CheckBrowseMode).
    void First();
    void Last();
    void Next();
    void Prior();
    // Moves by that many records, stopping at either end; returns the
    // distance moved.
    int MoveBy(int distance);
    bool Bof() const { return bof_; }
    bool Eof() const { return eof_; }
    // Rows of the view; a row being inserted is not counted.
    int RecordCount();
    bool IsEmpty();
    // Position of the current record from 1 (0 when there is none).
    int RecNo() const;
    void SetRecNo(int recNo);

    // Editing. A data set that cannot be modified (the result of a query)
    // refuses Edit, Insert, Append, Delete and field writes with the
    // read-only error (readOnlyMessage).
    virtual bool CanModify() const { return true; }
    // Starts a new record before the current one (Insert) or after the last
    // one (Append), after leaving the current record.
    void Insert();
    void Append();
    // Puts the current record into edit state; on an empty data set it
    // inserts instead.
    void Edit();
    // Writes the pending record. Fails with "<name>: Dataset not in edit or
    // insert mode" outside those states; a refused write (a key violation, a
    // locked file) raises EDatabaseError and leaves the record pending.
    void Post();
    // Drops the pending record and shows the stored one again.
    void Cancel();
    // Deletes the current record; in insert state it cancels the insert.
    // Fails with the empty data set error when there is no record.
    void Delete();
    bool Modified() const { return modified_; }
    // Leaves the current record: posts a modified pending record and cancels
    // an unmodified one; nothing in browse state.
    void CheckBrowseMode();
    // Asks the controls to write their pending text into the fields.
    void UpdateRecord();
    // Reads the rows again from the source, keeping the current record where
    // it still exists. A pending record is posted or dropped first.
    void Refresh();
    // Reads the rows again without touching a pending record (after the
    // connection rolled back a transaction).
    void Resync();

    // Takes the data set out of use because it, or its owner, is being
    // destroyed: its event handlers are forgotten, a row still being typed is
    // dropped without being written, and from then on it follows no master.
    // Nothing is told and no handler runs. Destroying a data set does this
    // first; an owner does it for all its data sets before any of them goes
    // (abandonDataSets), so that no handler of a half-destroyed owner runs.
    void abandon();
    bool abandoned() const { return abandoned_; }

    // Events.
    TDataSetNotifyEvent BeforePost;
    TDataSetNotifyEvent AfterPost;
    TDataSetNotifyEvent AfterScroll;
    TDataSetNotifyEvent AfterOpen;
    TDataSetNotifyEvent OnNewRecord;
    TDataSetNotifyEvent OnCalcFields;
    // Run the calculation again on every data field write while editing.
    bool AutoCalcFields = true;

    // Rows as controls show them: the rows of the view plus a row being
    // inserted at its place.
    int displayRowCount();
    // The shown row of the current record, -1 when there is none.
    int displayRowOfCurrent();
    // A field's value in a shown row, without moving the cursor.
    QVariant displayValue(int row, const TField* field);
    // Makes a shown row current (leaving the current record first).
    void moveToDisplayRow(int row);

    // Looks up resultField of the first row whose keyField equals key (an
    // empty value when none does). Used by lookup fields; the cursor stays.
    virtual QVariant lookupValue(const QString& keyField, const QVariant& key,
                                 const QString& resultField);
    // The drop-down list of a lookup control, read where the list shows it:
    // the rows of the data set in its order (lookupCount of them), the
    // (key, result) pair of the row at a position, and the position of the
    // first row whose keyField equals key (-1 when none). The cursor stays.
    virtual int lookupCount();
    virtual std::pair<QVariant, QVariant> lookupRow(int pos, const QString& keyField,
                                                    const QString& resultField);
    virtual int lookupPosition(const QString& keyField, const QVariant& key);
    // The position of the first row at or after from (then, when wrap, from
    // the first row on) whose resultField value meets matches; -1 when none.
    // The list's search for what the user types.
    virtual int lookupMatch(const QString& resultField,
                            const std::function<bool(const QVariant&)>& matches, int from,
                            bool wrap);

    // Data sources that follow this data set (TDataSource registers itself).
    void attachDataSource(TDataSource* source);
    void detachDataSource(TDataSource* source);
    // Tells every following data source; used by subclasses and fields.
    void notify(DataEvent event, TField* field = nullptr);

    // The record that field reads and writes go to (the current record,
    // or another row while it is being calculated).
    Record& activeRecord() { return *active_; }
    const Record& activeRecord() const { return *active_; }
    // Called by TField after a write into the active record.
    void fieldWritten(TField* field);
    // Refuses a write unless the state allows it.
    void checkCanWrite(const TField* field) const;

    // Drops computed rows kept for display (lookup data changed elsewhere).
    void invalidateRowCache();
    // A data set whose lookup fields read this one; it drops its computed
    // rows whenever the rows of this one change.
    void addLookupDependent(TDataSet* dependent);

  protected:
    // Hooks for subclasses. Positions count from 0 in the view.
    // Opens the source, makes fields when there are no persistent ones and
    // builds the view. Raises on failure.
    virtual void internalOpen() = 0;
    virtual void internalClose() = 0;
    virtual int internalRowCount() = 0;
    // Whether the view has a row at pos; a view that has not counted its
    // rows yet need not count them to tell.
    virtual bool internalHasRow(int pos) { return pos >= 0 && pos < internalRowCount(); }
    // Fills the data fields of the row at pos (lookup and calculated fields
    // are filled by the base).
    virtual void internalFetch(int pos, Record& record) = 0;
    // A stable identity of the row at pos (a row id).
    virtual qint64 internalBookmark(int pos) = 0;
    // The position of the row with that identity in the view, -1 if absent.
    virtual int internalFindBookmark(qint64 bookmark) = 0;
    // Reads the view again (rows, order, range, filter).
    virtual void internalRebuild() = 0;
    // After a post of this program's own has been stored (a new row, or the
    // row that was at oldPos, kUnplacedRow for a row whose place was not
    // counted): the position of the posted row in the view, -1 when it is not
    // in it, kUnplacedRow when it kept a place not counted yet. By default
    // the view is read again.
    virtual int internalPosted(qint64 bookmark, bool inserted, int oldPos);
    // After the row at pos was deleted. By default the view is read again.
    virtual void internalDeleted(int pos);
    // While a rolled-back transaction is shown again: whether the row with
    // that identity was added by it (and so is gone, whatever row the
    // identity may name now).
    virtual bool internalRolledBack(qint64 bookmark);
    // Writes the record (a new row when inserting, else the row with that
    // identity) and returns the identity of the written row.
    virtual qint64 internalPost(const Record& record, bool inserting, qint64 bookmark);
    virtual void internalDelete(qint64 bookmark);
    // Gives a new record its initial values (master link fields).
    virtual void internalInitRecord(Record& record);
    // The message of the error raised on a write to a data set that cannot
    // be modified.
    virtual QString readOnlyMessage() const;

    // For subclasses: rebuild the view and make the first record current
    // (after leaving the current record); used by filter and range changes.
    void rebuildAndFirst();
    // Rebuild the view keeping the current record where it still exists.
    void rebuildKeepingRecord();
    // Makes the row at pos of the view current (a search found it).
    void moveToPosition(int pos);
    // Makes the row with that identity current without counting where it
    // stands in the view (a search found and read it): its position is found
    // when something first asks for it (RecNo, a move by a distance, a grid
    // showing the current row), so that a search followed by an edit of the
    // row counts nothing.
    void moveToUnplaced(qint64 bookmark);
    // Fills the data fields of the row with that identity; by default the
    // row at its position.
    virtual void internalFetchBookmark(qint64 bookmark, Record& record);
    // Settles pending rows of detail data sets before this one leaves its
    // record, posts or cancels.
    void settleDetails();
    // Drops a pending row without writing it (its master went away), with
    // the pending rows of this data set's own details, and tells the
    // controls.
    void dropPending();
    // Tells the data sources that follow this data set that it is going
    // away; they let go of it.
    void releaseSources();
    // Leaves edit or insert state without writing: the stored record is
    // current again and the followers are told.
    void showStoredRecord();
    // Fills lookup and calculated fields of the record.
    void calculateFields(Record& record);
    // Takes ownership of a field made by the subclass (dynamic fields).
    void clearDynamicFields();
    bool hasDynamicFields() const { return dynamicFields_; }

  private:
    friend class TField;
    void addField(TField* field);
    void setState(TDataSetState state);
    // Starts a new record before the current one, or after the last one.
    void beginInsert(bool atEnd);
    void loadCurrent();
    // Makes the row at pos current with the given Bof and Eof, then tells
    // the data sources when the row changed.
    void moveTo(int pos, bool bof, bool eof);
    const Record& rowRecord(int pos);
    void raiseEmpty() const;

    std::vector<std::unique_ptr<TField>> ownedFields_;
    std::vector<TField*> fieldList_;
    bool dynamicFields_ = false;  // the fields were made by the data set itself
    std::vector<TDataSource*> sources_;
    std::vector<QPointer<TDataSet>> lookupDependents_;

    TDataSetState state_ = dsInactive;
    // The position of the current row, found when first needed while the
    // row is current by its identity alone (unplaced_).
    int place() const;
    // The identity of the current row (which must exist).
    qint64 currentBookmark();

    mutable int pos_ = -1;  // current row in the view, -1 when empty
    mutable bool unplaced_ = false;
    qint64 unplacedBookmark_ = 0;
    int insertPos_ = -1;  // shown row of a record being inserted
    bool bof_ = true;
    bool eof_ = true;
    bool modified_ = false;
    qint64 editBookmark_ = 0;
    Record current_;
    Record* active_ = &current_;
    bool hasComputedFields_ = false;  // lookup or calculated fields exist
    bool abandoned_ = false;

    // Computed rows kept for display, by position.
    std::unordered_map<int, Record> rowCache_;
};

// Abandons every data set that owner holds (its QObject descendants), before
// the owner's children are destroyed.
void abandonDataSets(QObject* owner);

}  // namespace db
