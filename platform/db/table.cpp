/*
 * Presents one table file of a Database as a TDataSet. internalOpen attaches the table, creates
 * fields from the schema when none exist, maps each data field to a column, opens the tables of
 * lookup fields, then builds a TableCursor and registers with the database. The cursor's order
 * comes from applyOrder, and its condition from applyCondition, which combines the compiled filter
 * with a range on the master's values. applyOrder must run before applyCondition, because the
 * range fields may be the cursor's order columns. MasterLink calls masterChanged when the master
 * moves. The internal* hooks forward record access to the cursor and wrap every write in
 * writeAtomically.
 */
#include "table.h"

#include "database.h"
#include "datasource.h"
#include "errors.h"
#include "filter.h"
#include "table_cursor.h"

namespace db {

namespace {

// Parts that are empty before trimming are dropped. A part made only of blanks stays, as an empty
// name.
QStringList splitNames(const QString& names) {
    QStringList out;
    for (const QString& part : names.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        out << part.trimmed();
    return out;
}

// A float field may sit on an integer column and an integer field on a float column. Any other
// pair of types must match exactly.
bool typesFit(TFieldType field, TFieldType column) {
    if (field == column)
        return true;
    return (field == ftFloat || field == ftInteger) && (column == ftFloat || column == ftInteger);
}

}  // namespace

// Follows the master data source of a detail table.
class TTable::MasterLink : public DataLink {
  public:
    explicit MasterLink(TTable* table) : table_(table) {}
    QVariantList values;  // the range the view holds now
    // Whether the current condition holds a master range. masterChanged compares it with what is
    // wanted now, to skip rebuilds; internalClose resets it.
    bool ranged = false;

  protected:
    // A field change counts only when the field is one of the master fields, compared without
    // case. Scrolling or a changed or reopened master always goes to masterChanged, which itself
    // skips the rebuild when the range values are unchanged.
    void dataEvent(DataEvent event, TField* field) override {
        switch (event) {
            case DataEvent::ActiveChanged:
            case DataEvent::Scrolled:
            case DataEvent::DataSetChanged:
                table_->masterChanged();
                break;
            case DataEvent::FieldChanged:
                if (field && splitNames(table_->masterFields_)
                                 .contains(field->FieldName(), Qt::CaseInsensitive))
                    table_->masterChanged();
                break;
            default:
                break;
        }
    }
    void masterGone() override { table_->dropPending(); }
    // Before the master moves, a detail that is being edited is posted if modified and cancelled
    // otherwise, so that it is back in browse state. An abandoned table is left alone.
    void masterSettling() override {
        if (table_->abandoned())
            return;
        if (table_->State() == dsEdit || table_->State() == dsInsert) {
            table_->UpdateRecord();
            if (table_->Modified())
                table_->Post();
            else
                table_->Cancel();
        }
    }

  private:
    TTable* table_;
};

TTable::TTable(QObject* owner, const QString& name)
    : TDataSet(owner, name), masterLink_(std::make_unique<MasterLink>(this)) {}

// The table is unregistered through cursor_->database() before the cursor is reset, because that
// reference is reached only through the cursor. The master link is reset explicitly at the end of
// this body.
TTable::~TTable() {
    abandon();
    if (cursor_) {
        cursor_->database().unregisterDataSet(this);
        cursor_.reset();
    }
    masterLink_.reset();
}

// Null while the table is closed, since only the cursor knows the database.
Database* TTable::database() const {
    return cursor_ ? &cursor_->database() : nullptr;
}

namespace {
void requireClosed(const TTable* t, const char* what) {
    if (t->Active())
        throw EDatabaseError(t->Name() + QStringLiteral(": Cannot change ") + QLatin1String(what) +
                             QStringLiteral(" of an open table"));
}
}  // namespace

void TTable::SetDatabaseName(const QString& directory) {
    requireClosed(this, "the database directory");
    databaseName_ = directory;
}

void TTable::SetTableName(const QString& fileName) {
    requireClosed(this, "the table name");
    tableName_ = fileName;
}

TDataSource* TTable::MasterSource() const {
    return masterLink_->dataSource();
}

void TTable::SetMasterSource(TDataSource* source) {
    masterLink_->setDataSource(source);
}

// Forces masterChanged to reapply the range even when the values look the same. While the table is
// closed, masterChanged returns at once.
void TTable::SetMasterFields(const QString& names) {
    masterFields_ = names;
    masterChanged(true);
}

// ---------------------------------------------------------------- open

void TTable::internalOpen() {
    if (tableName_.isEmpty())
        throw EDatabaseError(Name() + QStringLiteral(": No table name given"));
    // The attach error is rethrown with this dataset's name in front.
    auto database = Database::open(databaseName_);
    std::shared_ptr<const TableSchema> schema;
    try {
        schema = database->attach(tableName_);
    } catch (const EDatabaseError& e) {
        throw EDatabaseError(Name() + QStringLiteral(": ") + e.Message());
    }

    // Fields are built from the schema only when none were defined. Float, integer, date and
    // boolean columns get their own field types; any other column becomes a string field of the
    // column's size.
    if (Fields().empty()) {
        for (const ColumnInfo& c : schema->columns) {
            switch (c.type) {
                case ftFloat:
                    new TFloatField(this, c.name);
                    break;
                case ftInteger:
                    new TIntegerField(this, c.name);
                    break;
                case ftDate:
                    new TDateField(this, c.name);
                    break;
                case ftBoolean:
                    new TBooleanField(this, c.name);
                    break;
                default:
                    new TStringField(this, c.name, c.size);
                    break;
            }
        }
    }
    // columns and types run parallel to Fields(). A field that is not fkData gets -1 (no column)
    // but still has its type recorded. A data field must name an existing column of a fitting
    // type, or the open fails.
    std::vector<int> columns;
    std::vector<TFieldType> types;
    for (TField* f : Fields()) {
        types.push_back(f->DataType());
        if (f->FieldKind() != fkData) {
            columns.push_back(-1);
            continue;
        }
        int c = schema->columnIndex(f->FieldName());
        if (c < 0)
            throw EDatabaseError(Name() + QStringLiteral(": Field '") + f->FieldName() +
                                 QStringLiteral("' not found in ") + schema->fileName);
        if (!typesFit(f->DataType(), schema->columns[c].type))
            throw EDatabaseError(Name() + QStringLiteral(": Type mismatch for field '") +
                                 f->FieldName() + QStringLiteral("' in ") + schema->fileName);
        columns.push_back(c);
    }
    // Lookup fields need their tables open.
    for (TField* f : Fields()) {
        // Lookup tables are opened before this table's cursor exists. This table is then recorded
        // as their dependent.
        if (f->FieldKind() != fkLookup || !f->LookupDataSet)
            continue;
        f->LookupDataSet->Open();
        f->LookupDataSet->addLookupDependent(this);
    }

    auto cursor = std::make_unique<TableCursor>(database, schema, columns, types);
    // cursor_ must be set before applyOrder, applyCondition and compileFilterText, all of which
    // read the schema through it.
    cursor_ = std::move(cursor);
    try {
        applyOrder();
        // A filter given while the table was closed is read now.
        filterCondition_.clear();
        filterValues_.clear();
        if (filtered_)
            compileFilterText(filter_, &filterCondition_, &filterValues_);
        applyCondition();
        cursor_->rebuild();
    } catch (...) {
        cursor_.reset();
        throw;
    }
    database->registerDataSet(this);
}

void TTable::internalClose() {
    if (!cursor_)
        return;
    cursor_->database().unregisterDataSet(this);
    cursor_.reset();
    masterLink_->ranged = false;
}

// The order comes from IndexFieldNames, else IndexName, else the primary key. For IndexFieldNames,
// each column's case rule is taken from the first-column noCase flag of an index starting with
// that column (the last such index wins), and is case-sensitive when none does. Column names take
// the schema's spelling. A name that is not found throws.
void TTable::applyOrder() {
    const TableSchema& schema = cursor_->schema();
    QStringList columns;
    std::vector<bool> noCase;
    if (!indexFieldNames_.isEmpty()) {
        for (const QString& name : splitNames(indexFieldNames_)) {
            int c = schema.columnIndex(name);
            if (c < 0)
                throw EDatabaseError(Name() + QStringLiteral(": Field '") + name +
                                     QStringLiteral("' not found"));
            columns << schema.columns[c].name;
            noCase.push_back(false);
            for (const IndexInfo& index : schema.indexes)
                if (!index.columns.isEmpty() &&
                    index.columns.first().compare(name, Qt::CaseInsensitive) == 0)
                    noCase.back() = index.noCase.front();
        }
    } else if (!indexName_.isEmpty()) {
        const IndexInfo* index = schema.findIndex(indexName_);
        if (!index)
            throw EDatabaseError(Name() + QStringLiteral(": Index '") + indexName_ +
                                 QStringLiteral("' not found"));
        columns = index->columns;
        noCase = index->noCase;
    } else {
        columns = schema.primaryKey.columns;
        noCase = schema.primaryKey.noCase;
    }
    cursor_->setOrder(columns, noCase);
}

// The range fields are the leading fields of the order, cut to the number of master fields.
// Example: order "Kode;Tanggal" with master fields "Kode" gives ["Kode"]. Master fields beyond the
// order's length are ignored.
QStringList TTable::rangeFields() const {
    if (!masterLink_->dataSource())
        return {};
    QStringList fields = splitNames(indexFieldNames_);
    if (fields.isEmpty())
        fields = cursor_ ? cursor_->orderColumns() : QStringList();
    QStringList master = splitNames(masterFields_);
    while (fields.size() > master.size())
        fields.removeLast();
    return fields;
}

// The i-th master field supplies the value for the i-th range field. A master field that is not
// found yields an invalid QVariant, which applyCondition treats as null.
QVariantList TTable::masterValues() const {
    QVariantList values;
    TDataSet* master = masterLink_->dataSet();
    if (!master || !master->Active())
        return values;
    const QStringList names = splitNames(masterFields_);
    const QStringList fields = rangeFields();
    for (int i = 0; i < fields.size(); ++i) {
        TField* m = master->FindField(names[i]);
        values << (m ? m->Value() : QVariant());
    }
    return values;
}

// The filter's values come first, then the range values, in the same order as the placeholders in
// the joined condition. A null master value becomes = '' on a string column and IS NULL on any
// other. Column names are double-quoted, with inner quotes doubled. Values go through the detail
// field's conversion; dates are sent as ISO text and booleans as 1 or 0.
void TTable::applyCondition() {
    QStringList parts;
    QVariantList values;
    if (filtered_ && !filterCondition_.isEmpty()) {
        parts << filterCondition_;
        values << filterValues_;
    }
    const QStringList fields = rangeFields();
    TDataSet* master = masterLink_->dataSet();
    masterLink_->ranged = master && master->Active() && !fields.isEmpty();
    if (masterLink_->ranged) {
        masterLink_->values = masterValues();
        const TableSchema& schema = cursor_->schema();
        for (int i = 0; i < fields.size(); ++i) {
            int c = schema.columnIndex(fields[i]);
            if (c < 0)
                throw EDatabaseError(Name() + QStringLiteral(": Field '") + fields[i] +
                                     QStringLiteral("' not found"));
            QString column = schema.columns[c].name;
            column.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            QVariant v = masterLink_->values[i];
            TField* f = FindField(fields[i]);
            if (f)
                v = f->convert(v);
            if (!v.isValid() || v.isNull()) {
                if (schema.columns[c].type == ftString) {
                    parts << QStringLiteral("\"%1\" = ''").arg(column);
                } else {
                    parts << QStringLiteral("\"%1\" IS NULL").arg(column);
                }
            } else {
                parts << QStringLiteral("\"%1\" = ?").arg(column);
                if (v.typeId() == QMetaType::QDate)
                    values << v.toDate().toString(Qt::ISODate);
                else if (v.typeId() == QMetaType::Bool)
                    values << (v.toBool() ? 1 : 0);
                else
                    values << v;
            }
        }
    }
    cursor_->setCondition(parts.join(QStringLiteral(" AND ")), values,
                          filtered_ && !filterCondition_.isEmpty());
}

// Nothing is rebuilt when the range's on/off state is the same and, with a range, the master
// values are unchanged, unless force is set. The condition is replaced only after CheckBrowseMode,
// and the cursor then goes to the first record.
void TTable::masterChanged(bool force) {
    if (!Active() || !cursor_ || abandoned())
        return;
    const bool wantRange =
        masterLink_->dataSet() && masterLink_->dataSet()->Active() && !rangeFields().isEmpty();
    if (!force && wantRange == masterLink_->ranged &&
        (!wantRange || masterValues() == masterLink_->values))
        return;
    CheckBrowseMode();
    applyCondition();
    rebuildAndFirst();
}

// ---------------------------------------------------------------- order

void TTable::SetIndexName(const QString& name) {
    if (!Active()) {
        indexName_ = name;
        return;
    }
    // While closed, the name is only stored and checked at open. While open, a bad name restores
    // the old one and its order before rethrowing. The condition is reapplied because the range
    // fields follow the order, and the current record is kept.
    CheckBrowseMode();
    QString old = indexName_;
    indexName_ = name;
    try {
        applyOrder();
    } catch (...) {
        indexName_ = old;
        applyOrder();
        throw;
    }
    // A detail's range lies on the first fields of the order.
    applyCondition();
    rebuildKeepingRecord();
}

void TTable::SetIndexFieldNames(const QString& names) {
    if (!Active()) {
        indexFieldNames_ = names;
        return;
    }
    // Follows the same steps as SetIndexName, including restoring the old value on failure and
    // keeping the current record.
    CheckBrowseMode();
    QString old = indexFieldNames_;
    indexFieldNames_ = names;
    try {
        applyOrder();
    } catch (...) {
        indexFieldNames_ = old;
        applyOrder();
        throw;
    }
    applyCondition();
    rebuildKeepingRecord();
}

// ---------------------------------------------------------------- filter

void TTable::compileFilterText(const QString& text, QString* condition, QVariantList* values) {
    condition->clear();
    values->clear();
    if (text.trimmed().isEmpty())
        return;
    // A filter name resolves only to an fkData field that has a column. Calculated and lookup
    // fields yield nullopt. Blank text gives no condition. cursor_ must exist.
    CompiledFilter compiled =
        compileFilter(text, [this](const QString& name) -> std::optional<FilterField> {
            TField* f = FindField(name);
            if (!f || f->FieldKind() != fkData)
                return std::nullopt;
            int c = cursor_->schema().columnIndex(f->FieldName());
            if (c < 0)
                return std::nullopt;
            return FilterField{cursor_->schema().columns[c].name, f->DataType()};
        });
    *condition = compiled.condition;
    *values = compiled.values;
}

void TTable::SetFilter(const QString& text) {
    if (!Active()) {
        filter_ = text;
        return;
    }
    // The text is compiled before any member changes, so if compiling throws, the old filter
    // stays. An open table that is not filtered stores the result without a rebuild.
    QString condition;
    QVariantList values;
    compileFilterText(text, &condition, &values);
    if (!filtered_) {
        filter_ = text;
        filterCondition_ = condition;
        filterValues_ = values;
        return;
    }
    CheckBrowseMode();
    filter_ = text;
    filterCondition_ = condition;
    filterValues_ = values;
    applyCondition();
    rebuildAndFirst();
}

void TTable::SetFiltered(bool on) {
    if (!Active()) {
        filtered_ = on;
        return;
    }
    QString condition;
    QVariantList values;
    // Switching the filter off leaves the condition empty while filter_ keeps its text.
    if (on)
        compileFilterText(filter_, &condition, &values);
    CheckBrowseMode();
    filtered_ = on;
    filterCondition_ = condition;
    filterValues_ = values;
    applyCondition();
    rebuildAndFirst();
}

// ---------------------------------------------------------------- searches

QVariantList TTable::keyValues(const QVariantList& values) const {
    // Values are paired with the order columns by position and converted by those fields. Values
    // beyond the order's column count are dropped.
    QVariantList out;
    const QStringList columns = cursor_->orderColumns();
    for (int i = 0; i < values.size() && i < columns.size(); ++i) {
        TField* f = FindField(columns[i]);
        out << (f ? f->convert(values[i]) : values[i]);
    }
    return out;
}

bool TTable::FindKey(const QVariantList& values) {
    if (!Active())
        throw EDatabaseError(Name() +
                             QStringLiteral(": Cannot perform this operation on a closed dataset"));
    CheckBrowseMode();
    settleDetails();
    int pos = cursor_->seek(keyValues(values), false);
    // kUnplacedRow means the row was found but has no position in the current list, so the cursor
    // moves by its rowid. A plain negative result leaves the position unchanged and returns false.
    if (pos == kUnplacedRow) {
        moveToUnplaced(cursor_->soughtRowid());
        return true;
    }
    if (pos < 0)
        return false;
    moveToPosition(pos);
    return true;
}

void TTable::FindNearest(const QVariantList& values) {
    if (!Active())
        throw EDatabaseError(Name() +
                             QStringLiteral(": Cannot perform this operation on a closed dataset"));
    CheckBrowseMode();
    settleDetails();
    QVariantList keys = keyValues(values);
    // An empty, invalid or null first key goes to the first record without searching.
    if (keys.isEmpty() || !keys.first().isValid() || keys.first().isNull()) {
        First();
        return;
    }
    int pos = cursor_->seek(keys, true);
    if (pos == kUnplacedRow) {
        moveToUnplaced(cursor_->soughtRowid());
        return;
    }
    // Any other negative seek result goes to the last record.
    if (pos < 0) {
        Last();
        return;
    }
    moveToPosition(pos);
}

// ---------------------------------------------------------------- lookups

QVariant TTable::lookupValue(const QString& keyField, const QVariant& key,
                             const QString& resultField) {
    if (!Active() || !cursor_)
        return QVariant();
    int k = cursor_->schema().columnIndex(keyField);
    int r = cursor_->schema().columnIndex(resultField);
    // A key or result name with no column (a calculated field, for example) is left to the
    // TDataSet implementation. The key and the result both go through their fields' conversions,
    // and a null key finds nothing.
    if (k < 0 || r < 0)
        return TDataSet::lookupValue(keyField, key, resultField);
    QVariant value = key;
    if (TField* f = FindField(keyField))
        value = f->convert(key);
    if (!value.isValid() || value.isNull())
        return QVariant();
    QVariant result = cursor_->lookup(k, value, r);
    if (TField* f = FindField(resultField))
        return f->convert(result);
    return result;
}

int TTable::lookupCount() {
    return Active() && cursor_ ? cursor_->count() : 0;
}

std::pair<QVariant, QVariant> TTable::lookupRow(int pos, const QString& keyField,
                                                const QString& resultField) {
    if (!Active() || !cursor_)
        return {};
    int k = cursor_->schema().columnIndex(keyField);
    int r = cursor_->schema().columnIndex(resultField);
    // A name with no column is handled by the base class. Otherwise the row comes straight from
    // the cursor, without field conversion.
    if (k < 0 || r < 0)
        return TDataSet::lookupRow(pos, keyField, resultField);
    return cursor_->listRow(pos, k, r);
}

int TTable::lookupPosition(const QString& keyField, const QVariant& key) {
    if (!Active() || !cursor_)
        return -1;
    int k = cursor_->schema().columnIndex(keyField);
    if (k < 0)
        return TDataSet::lookupPosition(keyField, key);
    QVariant value = key;
    if (TField* f = FindField(keyField))
        value = f->convert(key);
    if (!value.isValid() || value.isNull())
        return -1;
    return cursor_->listPosition(k, value);
}

int TTable::lookupMatch(const QString& resultField,
                        const std::function<bool(const QVariant&)>& matches, int from, bool wrap) {
    if (!Active() || !cursor_)
        return -1;
    const int r = cursor_->schema().columnIndex(resultField);
    if (r < 0)
        return TDataSet::lookupMatch(resultField, matches, from, wrap);
    return cursor_->listMatch(r, matches, from, wrap);
}

// ---------------------------------------------------------------- hooks

int TTable::internalRowCount() {
    return cursor_ ? cursor_->count() : 0;
}

bool TTable::internalHasRow(int pos) {
    return cursor_ && cursor_->hasRow(pos);
}

void TTable::internalFetch(int pos, Record& record) {
    cursor_->fetch(pos, record);
}

void TTable::internalFetchBookmark(qint64 bookmark, Record& record) {
    cursor_->fetchRow(bookmark, record);
}

qint64 TTable::internalBookmark(int pos) {
    return cursor_->rowid(pos);
}

int TTable::internalFindBookmark(qint64 bookmark) {
    return cursor_->find(bookmark);
}

void TTable::internalRebuild() {
    cursor_->rebuild();
}

int TTable::internalPosted(qint64 bookmark, bool inserted, int oldPos) {
    // Returns the row's new position after an insert or an update. oldPos tells an update where
    // the row used to be.
    return inserted ? cursor_->inserted(bookmark) : cursor_->updated(bookmark, oldPos);
}

void TTable::internalDeleted(int pos) {
    cursor_->removed(pos);
}

bool TTable::internalRolledBack(qint64 bookmark) {
    return cursor_ && cursor_->database().addedByRolledBackTransaction(cursor_->schema(), bookmark);
}

qint64 TTable::internalPost(const Record& record, bool inserting, qint64 bookmark) {
    qint64 rowid = bookmark;
    // Each post runs inside writeAtomically. EKeyViolation is caught first so that it keeps its
    // type. The message part before its first ':' is replaced by "Name (file)".
    try {
        cursor_->database().writeAtomically([&] {
            if (inserting)
                rowid = cursor_->insert(record);
            else
                cursor_->update(bookmark, record);
        });
    } catch (const EKeyViolation& e) {
        throw EKeyViolation(Name() + QStringLiteral(" (") + cursor_->schema().fileName +
                            QStringLiteral(")") + e.Message().mid(e.Message().indexOf(':')));
    } catch (const EDatabaseError& e) {
        throw EDatabaseError(Name() + QStringLiteral(" (") + cursor_->schema().fileName +
                             QStringLiteral(")") + e.Message().mid(e.Message().indexOf(':')));
    }
    return rowid;
}

void TTable::internalDelete(qint64 bookmark) {
    try {
        cursor_->database().writeAtomically([&] { cursor_->remove(bookmark); });
    } catch (const EDatabaseError& e) {
        throw EDatabaseError(Name() + QStringLiteral(" (") + cursor_->schema().fileName +
                             QStringLiteral(")") + e.Message().mid(e.Message().indexOf(':')));
    }
}

// A new detail record takes the master's current values in its range fields, converted by the
// detail fields, so that it falls inside the range the view shows.
void TTable::internalInitRecord(Record& record) {
    TDataSet* master = masterLink_->dataSet();
    if (!master || !master->Active())
        return;
    const QStringList names = splitNames(masterFields_);
    const QStringList fields = rangeFields();
    for (int i = 0; i < fields.size(); ++i) {
        TField* d = FindField(fields[i]);
        TField* m = master->FindField(names[i]);
        if (d && m)
            record[d->Index()] = d->convert(m->Value());
    }
}

}  // namespace db
