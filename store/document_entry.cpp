// Mode label and cancel of the store's entry windows.
#include "document_entry.h"

#include <QFileInfo>

#include "db/database.h"
#include "db/errors.h"
#include "db/sysutils.h"

namespace kedaiva {

namespace {
// Edit and insert are the states in which a record holds changes not yet posted.
bool editing(db::TDataSetState state) {
    return state == db::dsEdit || state == db::dsInsert;
}
}  // namespace

QString datasetStateName(db::TDataSetState state) {
    switch (state) {
        case db::dsInactive:
            return QStringLiteral("Not Active");
        case db::dsBrowse:
            return QStringLiteral("Browsing");
        case db::dsEdit:
            return QStringLiteral("Editing");
        case db::dsInsert:
            return QStringLiteral("Inserting");
        default:
            return QString();
    }
}

void showMode(ui::TLabel* label, const db::TDataSource& modeSource) {
    // The caption is rewritten only while a data set is followed, with its component name and the
    // source's state; the colour is set in every case, so a closed or absent data set shows blue.
    if (const db::TDataSet* followed = modeSource.DataSet())
        label->SetCaption(db::Format(QStringLiteral("[%S: %S]"),
                                     {followed->Name(), datasetStateName(modeSource.State())}));
    label->Font()->SetColor(editing(modeSource.State()) ? ui::clRed : ui::clBlue);
}

namespace {
// True when a stored header (whatever the table's filter) holds the number.
bool storedHeaderHolds(db::TTable& header, const QString& numberField, const QString& number) {
    // lookupValue yields null when no record holds the number, so any non-null result means a
    // stored header has it.
    return !header.lookupValue(numberField, number, numberField).isNull();
}
}  // namespace

void cancelNewDocument(db::TTable& header, const QString& numberField, db::TDataSet& lines,
                       const QString& number, db::TQuery& query, const QString& statementHead) {
    // A header that is browsing or being edited was already stored, so nothing is deleted or
    // cancelled.
    if (header.State() != db::dsInsert)
        return;
    if (!storedHeaderHolds(header, numberField, number)) {
        // The query is closed and its text cleared so an earlier statement is not run along with
        // the new one; for a head ending in NoFaktur= and the number J0001, the statement ends in
        // NoFaktur='J0001'.
        query.Close();
        query.SQL.Clear();
        query.SQL.Add(statementHead + db::QuotedStr(number));
        query.Prepare();
        query.ExecSQL();
    }
    // Cancelling the header would store a changed line still being typed.
    if (editing(lines.State()))
        lines.Cancel();
    header.Cancel();
}

void dropOrphanLines(db::TTable& header, const QString& numberField, db::TTable& lines,
                     const QString& number) {
    // An empty number names no document, and the number of a stored header names that document's
    // own lines, so both leave the file as it is.
    if (number.isEmpty() || storedHeaderHolds(header, numberField, number))
        return;
    // The query is a local object with no parent, freed on return; it works in the lines table's
    // directory.
    db::TQuery query(nullptr, lines.Name());
    query.SetDatabaseName(lines.DatabaseName());
    // The table name is the file name without its extension, so for SubJual.db, NoFaktur and J0001
    // the statement is Delete from SubJual where NoFaktur='J0001'.
    query.SQL.Add(QStringLiteral("Delete from ") + QFileInfo(lines.TableName()).completeBaseName() +
                  QStringLiteral(" where ") + numberField + QLatin1Char('=') +
                  db::QuotedStr(number));
    query.ExecSQL();
}

void arrangeByHeaderState(db::TDataSetState headerState,
                          const std::function<void(bool inserting)>& arrange) {
    if (headerState == db::dsInsert)
        arrange(true);
    else if (headerState == db::dsBrowse)
        arrange(false);
}

NewDocumentGuard::NewDocumentGuard(db::TTable& header, const QString& what, db::TTable& lines,
                                   const QString& numberField)
    : header_(&header), lines_(&lines), what_(what), numberField_(numberField) {
    // Assigning the handler replaces any BeforePost the table had; the destructor clears it again.
    header.BeforePost = [this](db::TDataSet* dataSet) {
        // saving_ is true only inside saveNewDocument, which is how its own post of the header
        // gets through.
        if (dataSet->State() == db::dsInsert && !saving_)
            throw db::EDatabaseError(dataSet->Name() + QStringLiteral(": a new ") + what_ +
                                     QStringLiteral(" is being entered; press Save to store it "
                                                    "or Cancel to drop it."));
    };
    lines.BeforePost = [this](db::TDataSet* dataSet) {
        // When the header is gone or not being inserted, lines post freely.
        if (!header_ || header_->State() != db::dsInsert)
            return;
        const QString number = dataSet->FieldByName(numberField_)->AsString();
        if (storedHeaderHolds(*header_, numberField_, number))
            throw db::EDatabaseError(
                dataSet->Name() + QStringLiteral(": ") + what_ + QLatin1Char(' ') + number +
                QStringLiteral(" is stored already; a line typed for a new ") + what_ +
                QStringLiteral(" cannot join it. Give the new ") + what_ +
                QStringLiteral(" another number, or press Cancel to drop it."));
    };
}

NewDocumentGuard::~NewDocumentGuard() {
    // A QPointer is null once its table has been destroyed, so only tables that still exist are
    // touched.
    if (header_)
        header_->BeforePost = nullptr;
    if (lines_)
        lines_->BeforePost = nullptr;
}

void NewDocumentGuard::saveNewDocument(db::TDataSet& lines, db::TDataSet& items,
                                       const std::function<void()>& store) {
    db::TTable& header = *header_;
    // The lines are settled before saving_ is raised, so the lines' guard still applies to that
    // post.
    lines.CheckBrowseMode();
    items.CheckBrowseMode();
    // UpdateRecord moves what the controls hold into the fields, so the snapshot holds every typed
    // value; only data fields are kept, because lookup and calculated ones are derived.
    header.UpdateRecord();
    std::vector<std::pair<db::TField*, QVariant>> typed;
    for (db::TField* f : header.Fields())
        if (f->FieldKind() == db::fkData)
            typed.emplace_back(f, f->Value());

    // The flag is raised for the transaction and lowered by the destructor even when store throws.
    struct Allow {
        bool& saving;
        explicit Allow(bool& flag) : saving(flag) { saving = true; }
        ~Allow() { saving = false; }
    } allow(saving_);
    db::Database* database = header.database();
    database->StartTransaction();
    try {
        store();
        database->Commit();
    } catch (...) {
        // A change left half made inside the transaction is dropped, then
        // the transaction; the tables show the files as they were.
        if (header.State() == db::dsEdit)
            header.Cancel();
        if (items.State() == db::dsEdit)
            items.Cancel();
        database->Rollback();
        // A header posted inside store is browsing, and the rollback removes that record from the
        // file, so a new insert is started and the typed values are put back; a header still
        // inserting kept them.
        if (header.State() != db::dsInsert) {
            header.Insert();
            for (const auto& [field, value] : typed)
                field->SetValue(value);
        }
        throw;
    }
}

}  // namespace kedaiva
