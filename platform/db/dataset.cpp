/*
 * Implements the record cursor: subclasses deliver rows through the internal* hooks, while this
 * code keeps the state, the Bof and Eof flags, the pending record in current_ and a cache of
 * computed rows by view position. Every change of state, position or values is announced to the
 * attached data sources through notify, which walks a copy of the list and skips sources detached
 * meanwhile. Moves, inserts and refreshes first leave a pending record through CheckBrowseMode and
 * settle detail data sets through settleDetails. A row found by a search can be current by its
 * bookmark alone (unplaced_), and place() counts its position only when asked. Lookup and
 * calculated fields are filled by calculateFields, which points the active record at the row being
 * computed.
 */
#include "dataset.h"

#include <algorithm>

#include "datasource.h"
#include "errors.h"

namespace db {

namespace {
// When the cache reaches this size it is emptied completely before the next miss, not trimmed, so
// a reference from rowRecord lasts only until the cache is next cleared.
constexpr size_t kRowCacheSize = 512;
}

TDataSet::TDataSet(QObject* owner, const QString& name) : QObject(owner) {
    setObjectName(name);
}

TDataSet::~TDataSet() {
    // The subclass has abandoned the record already; what is left is to let
    // the followers go.
    abandon();
    // Assigned directly rather than through setState, so no StateChanged goes out while the object
    // is being destroyed.
    state_ = dsInactive;
    releaseSources();
}

void TDataSet::abandon() {
    // The flag makes a later dropPending a no-op; handlers are cleared before the state reset so
    // none of them can run from here on.
    abandoned_ = true;
    BeforePost = nullptr;
    AfterPost = nullptr;
    AfterScroll = nullptr;
    AfterOpen = nullptr;
    OnNewRecord = nullptr;
    OnCalcFields = nullptr;
    // A pending row is dropped by resetting the flags only; no follower is told and current_ keeps
    // the typed values.
    if (state_ == dsEdit || state_ == dsInsert) {
        state_ = dsBrowse;
        modified_ = false;
        insertPos_ = -1;
    }
}

// findChildren searches recursively by default, so data sets held under intermediate children are
// reached as well.
void abandonDataSets(QObject* owner) {
    // The classes carry no meta-object of their own, so qobject_cast cannot
    // tell a data set from the owner's other children.
    for (QObject* child : owner->findChildren<QObject*>())
        if (auto* dataSet = dynamic_cast<TDataSet*>(child))
            dataSet->abandon();
}

void TDataSet::releaseSources() {
    // The list is moved out first, so a source that calls detachDataSource from dataSetGone edits
    // an empty list instead of the one being walked.
    std::vector<TDataSource*> sources = std::move(sources_);
    sources_.clear();
    for (TDataSource* s : sources)
        s->dataSetGone(this);
}

void TDataSet::dropPending() {
    if (abandoned_ || (state_ != dsEdit && state_ != dsInsert))
        return;
    // A copy, because masterGone may detach sources; followers are told before showStoredRecord
    // resets this data set and notifies.
    std::vector<TDataSource*> sources = sources_;
    for (TDataSource* s : sources)
        s->masterGone();
    showStoredRecord();
}

// ---------------------------------------------------------------- fields

void TDataSet::addField(TField* field) {
    // The index equals the position in fieldList_, which is what keeps every Record slot aligned
    // with its field; ownedFields_ deletes the field with the data set.
    field->index_ = int(fieldList_.size());
    fieldList_.push_back(field);
    ownedFields_.emplace_back(field);
}

// Only fields the data set made at open are dropped; persistent fields survive Close.
void TDataSet::clearDynamicFields() {
    if (!dynamicFields_)
        return;
    fieldList_.clear();
    ownedFields_.clear();
    dynamicFields_ = false;
}

TField* TDataSet::FindField(const QString& name) const {
    // Linear and case-insensitive; with duplicate names the first declared field wins.
    for (TField* f : fieldList_)
        if (f->FieldName().compare(name, Qt::CaseInsensitive) == 0)
            return f;
    return nullptr;
}

TField* TDataSet::FieldByName(const QString& name) const {
    if (TField* f = FindField(name))
        return f;
    throw EDatabaseError(Name() + QStringLiteral(": Field '") + name +
                         QStringLiteral("' not found"));
}

// ---------------------------------------------------------------- notify

void TDataSet::attachDataSource(TDataSource* source) {
    // A source already attached is not added twice.
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end())
        sources_.push_back(source);
}

void TDataSet::detachDataSource(TDataSource* source) {
    // Removes every occurrence; an unknown source is a no-op.
    sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

void TDataSet::notify(DataEvent event, TField* field) {
    // Cheap exit for the common case of a data set nobody follows.
    if (sources_.empty() && lookupDependents_.empty())
        return;
    std::vector<TDataSource*> sources = sources_;
    for (TDataSource* s : sources)
        if (std::find(sources_.begin(), sources_.end(), s) != sources_.end())
            s->dataEvent(event, field);
    // Only a change of rows reaches lookup dependents; destroyed ones (null QPointer) and closed
    // ones are skipped, and each one's invalidateRowCache sends its own DataSetChanged onward.
    if (event == DataEvent::DataSetChanged) {
        std::vector<QPointer<TDataSet>> dependents = lookupDependents_;
        for (auto& d : dependents)
            if (d && d->Active())
                d->invalidateRowCache();
    }
}

void TDataSet::addLookupDependent(TDataSet* dependent) {
    for (auto& d : lookupDependents_)
        if (d == dependent)
            return;
    lookupDependents_.emplace_back(dependent);
}

void TDataSet::setState(TDataSetState state) {
    // No StateChanged is sent for a state that did not change.
    if (state_ == state)
        return;
    state_ = state;
    notify(DataEvent::StateChanged);
}

// ---------------------------------------------------------------- open/close

void TDataSet::Open() {
    if (Active())
        return;
    // dsOpening makes Active() true during internalOpen, so a nested Open returns at once.
    state_ = dsOpening;
    try {
        // Set before internalOpen so that a failure can drop whatever fields the subclass made.
        if (fieldList_.empty())
            dynamicFields_ = true;
        internalOpen();
    } catch (...) {
        // On failure the data set is closed again, its dynamic fields are gone, and the error is
        // rethrown.
        state_ = dsInactive;
        clearDynamicFields();
        throw;
    }
    state_ = dsBrowse;
    modified_ = false;
    insertPos_ = -1;
    rowCache_.clear();
    hasComputedFields_ = false;
    // Computed once per open; calculateFields skips all its work when no lookup or calculated
    // field exists.
    for (TField* f : fieldList_)
        hasComputedFields_ = hasComputedFields_ || f->FieldKind() != fkData;
    // internalHasRow(0) lets a view tell emptiness without counting all its rows.
    const bool empty = !internalHasRow(0);
    pos_ = empty ? -1 : 0;
    unplaced_ = false;
    bof_ = true;
    eof_ = empty;
    // The record is loaded before anyone is told, and AfterOpen runs last, so it sees a complete
    // current record.
    loadCurrent();
    notify(DataEvent::ActiveChanged);
    notify(DataEvent::StateChanged);
    if (AfterOpen)
        AfterOpen(this);
}

void TDataSet::Close() {
    if (!Active())
        return;
    // If internalClose throws, nothing below runs and the data set stays active.
    internalClose();
    state_ = dsInactive;
    modified_ = false;
    pos_ = -1;
    unplaced_ = false;
    insertPos_ = -1;
    bof_ = eof_ = true;
    rowCache_.clear();
    current_.clear();
    // Followers are told after the dynamic fields are gone, so they see the field list the closed
    // data set has.
    clearDynamicFields();
    notify(DataEvent::ActiveChanged);
    notify(DataEvent::StateChanged);
}

// ---------------------------------------------------------------- records

void TDataSet::calculateFields(Record& record) {
    // The record is sized to the field list even when nothing is computed, so indexing by Index()
    // stays in range.
    if (record.size() != fieldList_.size())
        record.resize(fieldList_.size());
    if (!hasComputedFields_)
        return;
    Record* saved = active_;
    TDataSetState savedState = state_;
    // Field reads and writes in OnCalcFields go to this record, and dsCalcFields lets
    // checkCanWrite pass only lookup and calculated fields.
    active_ = &record;
    state_ = dsCalcFields;
    // The destructor restores the record and state even when a lookup or OnCalcFields throws.
    struct Restore {
        TDataSet* self;
        Record* active;
        TDataSetState state;
        ~Restore() {
            self->active_ = active;
            self->state_ = state;
        }
    } restore{this, saved, savedState};
    for (TField* f : fieldList_) {
        if (f->FieldKind() == fkLookup) {
            QVariant key;
            // When no field is named by KeyFields the key stays invalid, no lookup is made, and
            // the field gets convert of an empty value.
            if (TField* k = FindField(f->KeyFields))
                key = record[k->Index()];
            QVariant value;
            if (f->LookupDataSet && key.isValid() && !key.isNull())
                value =
                    f->LookupDataSet->lookupValue(f->LookupKeyFields, key, f->LookupResultField);
            record[f->Index()] = f->convert(value);
        } else if (f->FieldKind() == fkCalculated) {
            // Calculated fields are emptied so that OnCalcFields starts from no stale values.
            record[f->Index()] = QVariant();
        }
    }
    if (OnCalcFields)
        OnCalcFields(this);
}

const Record& TDataSet::rowRecord(int pos) {
    auto it = rowCache_.find(pos);
    if (it != rowCache_.end())
        return it->second;
    // Example: with 512 rows cached, a miss at position 600 clears all of them and the cache then
    // holds only row 600.
    if (rowCache_.size() >= kRowCacheSize)
        rowCache_.clear();
    Record record(fieldList_.size());
    internalFetch(pos, record);
    calculateFields(record);
    return rowCache_.emplace(pos, std::move(record)).first->second;
}

void TDataSet::invalidateRowCache() {
    rowCache_.clear();
    // In browse state the current record is read again from the source; while editing only its
    // computed fields are redone, keeping the typed values.
    if (state_ == dsBrowse) {
        loadCurrent();
    } else if (state_ == dsEdit || state_ == dsInsert) {
        calculateFields(current_);
    }
    notify(DataEvent::DataSetChanged);
}

void TDataSet::loadCurrent() {
    // A row current by bookmark alone is read by its identity, so no position is counted.
    if (unplaced_) {
        if (current_.size() != fieldList_.size())
            current_.assign(fieldList_.size(), QVariant());
        internalFetchBookmark(unplacedBookmark_, current_);
        calculateFields(current_);
        return;
    }
    if (internalHasRow(pos_)) {
        // A cached row is copied, so it already carries its computed fields.
        auto it = rowCache_.find(pos_);
        if (it != rowCache_.end()) {
            current_ = it->second;
            return;
        }
        if (current_.size() != fieldList_.size())
            current_.assign(fieldList_.size(), QVariant());
        internalFetch(pos_, current_);
        calculateFields(current_);
    } else {
        // With no row at pos_ the record is empty but still sized to the field list.
        current_.assign(fieldList_.size(), QVariant());
    }
}

void TDataSet::raiseEmpty() const {
    throw EDatabaseError(Name() +
                         QStringLiteral(": Cannot perform this operation on an empty dataset"));
}

void TDataSet::checkCanWrite(const TField* field) const {
    // During calculation only lookup and calculated fields may be written.
    if (state_ == dsCalcFields) {
        if (field->FieldKind() == fkData)
            throw EDatabaseError(Name() + QStringLiteral(": Field '") + field->FieldName() +
                                 QStringLiteral("' cannot be modified while fields are "
                                                "calculated"));
        return;
    }
    if (state_ != dsEdit && state_ != dsInsert) {
        // The checks are ordered: a closed data set reports that, a read-only one its read-only
        // message, any other the edit-mode error.
        if (state_ == dsInactive)
            throw EDatabaseError(Name() + QStringLiteral(": Cannot perform this operation on a "
                                                         "closed dataset"));
        if (!CanModify())
            throw EDatabaseError(readOnlyMessage());
        throw EDatabaseError(Name() + QStringLiteral(": Dataset not in edit or insert mode"));
    }
    if (field->ReadOnly)
        throw EDatabaseError(QStringLiteral("Field '") + field->FieldName() +
                             QStringLiteral("' cannot be modified"));
}

void TDataSet::fieldWritten(TField* field) {
    // Writes made while fields are calculated are silent: no modified flag and no notification.
    if (state_ == dsCalcFields)
        return;
    // Only data field writes mark the record modified and redo the computed fields; a write to a
    // computed field still sends FieldChanged.
    if (field->FieldKind() == fkData) {
        modified_ = true;
        if (AutoCalcFields)
            calculateFields(current_);
    }
    notify(DataEvent::FieldChanged, field);
}

QString TDataSet::readOnlyMessage() const {
    return Name() + QStringLiteral(": Cannot modify a read-only dataset");
}

void TDataSet::internalInitRecord(Record&) {}

bool TDataSet::internalRolledBack(qint64) {
    return false;
}

void TDataSet::internalFetchBookmark(qint64 bookmark, Record& record) {
    // The default finds the position first, so it counts rows; subclasses can read by identity
    // directly.
    internalFetch(internalFindBookmark(bookmark), record);
}

// Const so that RecNo can call it; pos_ and unplaced_ are mutable for that reason.
int TDataSet::place() const {
    if (unplaced_) {
        unplaced_ = false;
        auto* self = const_cast<TDataSet*>(this);
        int found = self->internalFindBookmark(unplacedBookmark_);
        if (found < 0) {
            // Gone from the file since the search (another program deleted
            // it): the first row stands in for it.
            found = self->internalHasRow(0) ? 0 : -1;
            pos_ = found;
            if (state_ == dsBrowse)
                self->loadCurrent();
        }
        pos_ = found;
    }
    return pos_;
}

qint64 TDataSet::currentBookmark() {
    return unplaced_ ? unplacedBookmark_ : internalBookmark(pos_);
}

void TDataSet::moveToUnplaced(qint64 bookmark) {
    bof_ = false;
    eof_ = false;
    // Bof and Eof are cleared even then, but a repeated move to the same row reloads nothing and
    // sends no Scrolled.
    if (unplaced_ && unplacedBookmark_ == bookmark)
        return;
    unplaced_ = true;
    unplacedBookmark_ = bookmark;
    loadCurrent();
    notify(DataEvent::Scrolled);
    if (AfterScroll)
        AfterScroll(this);
}

int TDataSet::internalPosted(qint64 bookmark, bool, int) {
    // Without an override the whole view is read again; -1 results when the posted row falls
    // outside it.
    internalRebuild();
    return internalFindBookmark(bookmark);
}

void TDataSet::internalDeleted(int) {
    internalRebuild();
}

qint64 TDataSet::internalPost(const Record&, bool, qint64) {
    throw EDatabaseError(readOnlyMessage());
}

void TDataSet::internalDelete(qint64) {
    throw EDatabaseError(readOnlyMessage());
}

// ---------------------------------------------------------------- cursor

namespace {
void checkActive(const TDataSet* ds) {
    if (!ds->Active())
        throw EDatabaseError(ds->Name() +
                             QStringLiteral(": Cannot perform this operation on a closed dataset"));
}
}  // namespace

int TDataSet::RecordCount() {
    // A closed data set has no rows; a row being inserted is never counted.
    if (!Active())
        return 0;
    return internalRowCount();
}

bool TDataSet::IsEmpty() {
    if (!Active())
        return true;
    // A data set without rows but with an insert pending is not empty.
    return !internalHasRow(0) && state_ != dsInsert;
}

int TDataSet::RecNo() const {
    if (state_ == dsInsert)
        return insertPos_ + 1;
    // place() may count the position of an unplaced row; with no row pos_ is -1 and the result 0.
    return place() + 1;
}

void TDataSet::moveTo(int pos, bool bof, bool eof) {
    // From a row whose place was not counted every move is a move to
    // another row.
    int old = unplaced_ ? kUnplacedRow : pos_;
    unplaced_ = false;
    pos_ = pos;
    // The flags are set before anyone is told: a navigator enables its
    // buttons by them.
    bof_ = bof;
    eof_ = eof;
    // Fields can change between opens, so a record of the wrong size is reloaded even without a
    // move.
    if (old != pos_ || current_.size() != fieldList_.size())
        loadCurrent();
    if (old != pos_) {
        notify(DataEvent::Scrolled);
        if (AfterScroll)
            AfterScroll(this);
    }
}

void TDataSet::First() {
    // Leaving the record may post, and a refused post throws here, so the cursor does not move.
    checkActive(this);
    CheckBrowseMode();
    settleDetails();
    int n = internalRowCount();
    // An empty view gives position -1 with both Bof and Eof set.
    moveTo(n > 0 ? 0 : -1, true, n == 0);
}

void TDataSet::Last() {
    checkActive(this);
    CheckBrowseMode();
    settleDetails();
    int n = internalRowCount();
    moveTo(n > 0 ? n - 1 : -1, n == 0, true);
}

void TDataSet::Next() {
    MoveBy(1);
}

void TDataSet::Prior() {
    MoveBy(-1);
}

int TDataSet::MoveBy(int distance) {
    checkActive(this);
    CheckBrowseMode();
    settleDetails();
    int n = internalRowCount();
    // Both flags are set without any notification, and nothing moves.
    if (n == 0) {
        bof_ = eof_ = true;
        return 0;
    }
    // place() resolves an unplaced row first, so pos_ is valid on the next line.
    int target = std::clamp(place() + distance, 0, n - 1);
    int moved = target - pos_;
    // Example: 10 rows at position 8, MoveBy(5) lands on 9, moved 1 < 5, so Eof is set; Next from
    // 9 moves 0 and also sets Eof.
    if (distance > 0)
        moveTo(target, false, moved < distance);
    else if (distance < 0)
        moveTo(target, moved > distance, false);
    else
        moveTo(target, bof_, eof_);
    return moved;
}

void TDataSet::SetRecNo(int recNo) {
    checkActive(this);
    CheckBrowseMode();
    settleDetails();
    int n = internalRowCount();
    if (n == 0)
        return;
    // Out-of-range numbers clamp: SetRecNo(0) goes to the first row with Bof set; Eof is never set
    // here, even on the last row.
    int target = std::clamp(recNo - 1, 0, n - 1);
    moveTo(target, target == 0, false);
}

// ---------------------------------------------------------------- editing

void TDataSet::CheckBrowseMode() {
    checkActive(this);
    if (state_ == dsEdit || state_ == dsInsert) {
        // Controls write their text first, so an edit still in a control counts as a modification.
        UpdateRecord();
        if (modified_)
            Post();
        else
            Cancel();
    }
}

void TDataSet::UpdateRecord() {
    if (state_ == dsEdit || state_ == dsInsert)
        notify(DataEvent::UpdateData);
}

void TDataSet::settleDetails() {
    if (sources_.empty())
        return;
    // Walks a copy and skips sources detached meanwhile, as notify does.
    std::vector<TDataSource*> sources = sources_;
    for (TDataSource* s : sources)
        if (std::find(sources_.begin(), sources_.end(), s) != sources_.end())
            s->masterSettling();
}

void TDataSet::Insert() {
    beginInsert(false);
}

void TDataSet::Append() {
    beginInsert(true);
}

void TDataSet::beginInsert(bool atEnd) {
    checkActive(this);
    // Checked before leaving the current record, so a refused insert neither posts nor cancels it.
    if (!CanModify())
        throw EDatabaseError(readOnlyMessage());
    CheckBrowseMode();
    settleDetails();
    // Example: 5 rows with row 2 current, Insert gives shown row 2 (the old row 2 shows as 3);
    // Append gives 5; Insert on an empty view gives 0.
    insertPos_ = atEnd ? internalRowCount() : (place() < 0 ? 0 : pos_);
    current_.assign(fieldList_.size(), QVariant());
    internalInitRecord(current_);
    state_ = dsInsert;
    // Cleared before OnNewRecord, so defaults that handler writes mark the record modified and
    // CheckBrowseMode will post it; values from internalInitRecord do not.
    modified_ = false;
    if (OnNewRecord)
        OnNewRecord(this);
    calculateFields(current_);
    bof_ = eof_ = false;
    // The state was assigned directly, so StateChanged is sent explicitly after the rows changed.
    notify(DataEvent::DataSetChanged);
    notify(DataEvent::StateChanged);
}

void TDataSet::Edit() {
    checkActive(this);
    if (state_ == dsEdit || state_ == dsInsert)
        return;
    if (!CanModify())
        throw EDatabaseError(readOnlyMessage());
    // An unplaced row exists even when row 0 is not known; only a truly empty view turns Edit into
    // Insert.
    if (!unplaced_ && !internalHasRow(0)) {
        Insert();
        return;
    }
    // The identity is kept so Post and Resync reach the row even if positions shift.
    editBookmark_ = currentBookmark();
    modified_ = false;
    setState(dsEdit);
}

void TDataSet::Post() {
    if (state_ != dsEdit && state_ != dsInsert)
        throw EDatabaseError(Name() + QStringLiteral(": Dataset not in edit or insert mode"));
    UpdateRecord();
    // Detail rows are settled before BeforePost, which can throw to keep this record pending.
    settleDetails();
    if (BeforePost)
        BeforePost(this);
    const bool inserting = state_ == dsInsert;
    // If the write throws, the state is untouched and the record stays pending.
    qint64 bookmark = internalPost(current_, inserting, editBookmark_);
    int oldPos = inserting ? insertPos_ : (unplaced_ ? kUnplacedRow : pos_);
    // The state is browse before internalPosted so that any rebuild it does sees no pending
    // record.
    state_ = dsBrowse;
    modified_ = false;
    insertPos_ = -1;
    rowCache_.clear();
    int p = internalPosted(bookmark, inserting, oldPos);
    if (p == kUnplacedRow) {
        // The row kept a place that is still not counted.
        unplaced_ = true;
        unplacedBookmark_ = bookmark;
        bof_ = eof_ = false;
        loadCurrent();
        notify(DataEvent::DataSetChanged);
        notify(DataEvent::StateChanged);
        if (AfterPost)
            AfterPost(this);
        return;
    }
    unplaced_ = false;
    // An old place that was never counted falls back to the first row.
    if (oldPos == kUnplacedRow)
        oldPos = 0;
    int n = internalRowCount();
    // A posted row outside the view (filtered out) leaves the cursor at the old position, clamped:
    // 3 rows and old position 5 give 2.
    if (p < 0)
        p = n == 0 ? -1 : std::clamp(oldPos, 0, n - 1);
    pos_ = p;
    bof_ = eof_ = n == 0;
    loadCurrent();
    notify(DataEvent::DataSetChanged);
    notify(DataEvent::StateChanged);
    if (AfterPost)
        AfterPost(this);
}

void TDataSet::Cancel() {
    if (state_ != dsEdit && state_ != dsInsert)
        return;
    // Outside edit and insert nothing happens and no detail is touched.
    settleDetails();
    showStoredRecord();
}

void TDataSet::showStoredRecord() {
    state_ = dsBrowse;
    modified_ = false;
    insertPos_ = -1;
    if (unplaced_) {
        // The row edited is still there, where it was.
        bof_ = eof_ = false;
    } else {
        int n = internalRowCount();
        // Rows may have gone meanwhile: position 4 with 3 rows becomes 2; with none it becomes -1.
        if (pos_ >= n)
            pos_ = n - 1;
        bof_ = eof_ = n == 0;
    }
    rowCache_.clear();
    loadCurrent();
    notify(DataEvent::DataSetChanged);
    notify(DataEvent::StateChanged);
}

void TDataSet::Delete() {
    checkActive(this);
    if (state_ == dsInsert) {
        Cancel();
        return;
    }
    if (!CanModify())
        throw EDatabaseError(readOnlyMessage());
    // Resolves an unplaced row so pos_ holds a real position.
    place();
    if (internalRowCount() == 0 || pos_ < 0)
        raiseEmpty();
    // Deleting during an edit discards it, so the state change is announced afterwards.
    const bool wasEditing = state_ == dsEdit;
    internalDelete(internalBookmark(pos_));
    state_ = dsBrowse;
    modified_ = false;
    rowCache_.clear();
    internalDeleted(pos_);
    int n = internalRowCount();
    // The cursor stays at the same position, now the next row; deleting the last of 5 rows leaves
    // position 3.
    pos_ = n == 0 ? -1 : std::min(pos_, n - 1);
    bof_ = eof_ = n == 0;
    loadCurrent();
    notify(DataEvent::DataSetChanged);
    if (wasEditing)
        notify(DataEvent::StateChanged);
}

void TDataSet::Refresh() {
    checkActive(this);
    CheckBrowseMode();
    rebuildKeepingRecord();
}

void TDataSet::Resync() {
    if (!Active())
        return;
    // In browse there is no pending record, so the current row is kept by identity.
    if (state_ == dsBrowse) {
        rebuildKeepingRecord();
        return;
    }
    place();
    // Only an edited row has a stored identity to look for; a row being inserted is not stored
    // yet.
    qint64 bookmark = pos_ >= 0 && state_ == dsEdit ? editBookmark_ : 0;
    rowCache_.clear();
    internalRebuild();
    int n = internalRowCount();
    // A row the rolled-back transaction added is gone, even where its row id
    // names a row again (one the transaction had deleted).
    int found = bookmark && !internalRolledBack(bookmark) ? internalFindBookmark(bookmark) : -1;
    const bool editGone = state_ == dsEdit && found < 0;
    pos_ = found >= 0 ? found : (n == 0 ? -1 : std::clamp(pos_, 0, n - 1));
    if (state_ == dsInsert)
        insertPos_ = std::clamp(insertPos_, 0, n);
    if (editGone) {
        // The record being edited is gone with the rollback.
        state_ = dsBrowse;
        modified_ = false;
        loadCurrent();
        notify(DataEvent::StateChanged);
    }
    notify(DataEvent::DataSetChanged);
}

void TDataSet::rebuildKeepingRecord() {
    // A row whose place was never counted is found in the view read again.
    qint64 bookmark = unplaced_ || pos_ >= 0 ? currentBookmark() : 0;
    // An unplaced row with no place found falls back to the first row.
    int oldPos = unplaced_ ? 0 : pos_;
    unplaced_ = false;
    rowCache_.clear();
    internalRebuild();
    int n = internalRowCount();
    // With no current row no search is made.
    int p = oldPos >= 0 ? internalFindBookmark(bookmark) : -1;
    if (p < 0)
        p = n == 0 ? -1 : std::clamp(oldPos, 0, n - 1);
    pos_ = p;
    bof_ = eof_ = n == 0;
    loadCurrent();
    notify(DataEvent::DataSetChanged);
}

void TDataSet::rebuildAndFirst() {
    CheckBrowseMode();
    settleDetails();
    rowCache_.clear();
    internalRebuild();
    const bool empty = !internalHasRow(0);
    pos_ = empty ? -1 : 0;
    unplaced_ = false;
    bof_ = true;
    eof_ = empty;
    loadCurrent();
    // Followers get DataSetChanged rather than Scrolled, and AfterScroll runs even when the same
    // row stays first.
    notify(DataEvent::DataSetChanged);
    if (AfterScroll)
        AfterScroll(this);
}

// ---------------------------------------------------------------- display

int TDataSet::displayRowCount() {
    if (!Active())
        return 0;
    // The pending insert row counts as a shown row.
    return internalRowCount() + (state_ == dsInsert ? 1 : 0);
}

int TDataSet::displayRowOfCurrent() {
    if (!Active())
        return -1;
    if (state_ == dsInsert)
        return insertPos_;
    return place();
}

QVariant TDataSet::displayValue(int row, const TField* field) {
    if (!Active() || !field || row < 0)
        return QVariant();
    int idx = field->Index();
    int pos = row;
    // Example: insertPos_ 2, shown row 2 is the pending record, shown row 3 is view row 2, shown
    // row 1 is view row 1.
    if (state_ == dsInsert) {
        if (row == insertPos_)
            return current_[idx];
        if (row > insertPos_)
            pos = row - 1;
    } else if (row == place()) {
        return current_[idx];
    }
    if (pos >= internalRowCount())
        return QVariant();
    const Record& r = rowRecord(pos);
    // A cached record made before the fields changed may be shorter.
    return idx < int(r.size()) ? r[idx] : QVariant();
}

void TDataSet::moveToPosition(int pos) {
    moveTo(pos, false, false);
}

void TDataSet::moveToDisplayRow(int row) {
    checkActive(this);
    // Clicking the pending insert row itself changes nothing.
    if (state_ == dsInsert && row == insertPos_)
        return;
    int pos = row;
    if (state_ == dsInsert && row > insertPos_)
        pos = row - 1;
    int n = internalRowCount();
    if (pos < 0 || pos >= n)
        return;
    if (state_ != dsInsert && pos == place())
        return;
    // The identity is taken before leaving the record, because posting or cancelling may rebuild
    // the view and shift positions.
    qint64 bookmark = internalBookmark(pos);
    CheckBrowseMode();
    settleDetails();
    int target = internalFindBookmark(bookmark);
    // If the row is gone after the post, the cursor stays where it is.
    if (target < 0)
        return;
    moveTo(target, false, false);
}

// ---------------------------------------------------------------- lookups

QVariant TDataSet::lookupValue(const QString& keyField, const QVariant& key,
                               const QString& resultField) {
    if (!Active())
        return QVariant();
    TField* k = FindField(keyField);
    TField* r = FindField(resultField);
    if (!k || !r)
        return QVariant();
    // The key goes through the key field's convert before it is compared with stored values; the
    // first matching row wins.
    QVariant wanted = k->convert(key);
    int n = internalRowCount();
    for (int pos = 0; pos < n; ++pos) {
        // The scan fills the row cache, and on more than 512 rows it clears and refills it as it
        // goes.
        const Record& rec = rowRecord(pos);
        if (rec[k->Index()] == wanted)
            return rec[r->Index()];
    }
    return QVariant();
}

int TDataSet::lookupCount() {
    return Active() ? internalRowCount() : 0;
}

std::pair<QVariant, QVariant> TDataSet::lookupRow(int pos, const QString& keyField,
                                                  const QString& resultField) {
    TField* k = FindField(keyField);
    TField* r = FindField(resultField);
    // Any failed check, including a position out of range, gives a pair of empty values.
    if (!Active() || !k || !r || pos < 0 || pos >= internalRowCount())
        return {};
    const Record& rec = rowRecord(pos);
    return {rec[k->Index()], rec[r->Index()]};
}

int TDataSet::lookupPosition(const QString& keyField, const QVariant& key) {
    TField* k = FindField(keyField);
    if (!Active() || !k)
        return -1;
    QVariant wanted = k->convert(key);
    // An empty key matches nothing, and no scan is made.
    if (!wanted.isValid() || wanted.isNull())
        return -1;
    int n = internalRowCount();
    for (int pos = 0; pos < n; ++pos)
        if (rowRecord(pos)[k->Index()] == wanted)
            return pos;
    return -1;
}

int TDataSet::lookupMatch(const QString& resultField,
                          const std::function<bool(const QVariant&)>& matches, int from,
                          bool wrap) {
    TField* r = FindField(resultField);
    if (!Active() || !r)
        return -1;
    const int n = internalRowCount();
    // Example: 10 rows, from 7 with wrap checks 7 to 9, then 0 to 6; from 10 skips the first loop,
    // so wrap covers every row.
    from = std::clamp(from, 0, n);
    for (int pos = from; pos < n; ++pos)
        if (matches(rowRecord(pos)[r->Index()]))
            return pos;
    for (int pos = 0; wrap && pos < from; ++pos)
        if (matches(rowRecord(pos)[r->Index()]))
            return pos;
    return -1;
}

}  // namespace db
