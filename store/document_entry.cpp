// Mode label and cancel of the store's entry windows.
#include "document_entry.h"

#include "db/database.h"
#include "db/sysutils.h"

namespace kedaiva {

namespace {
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
    if (const db::TDataSet* followed = modeSource.DataSet())
        label->SetCaption(db::Format(QStringLiteral("[%S: %S]"),
                                     {followed->Name(), datasetStateName(modeSource.State())}));
    label->Font()->SetColor(editing(modeSource.State()) ? ui::clRed : ui::clBlue);
}

void cancelNewDocument(db::TDataSet& header, db::TDataSet& lines, const QString& number,
                       db::TQuery& query, const QString& statementHead) {
    if (header.State() != db::dsInsert)
        return;
    query.Close();
    query.SQL.Clear();
    query.SQL.Add(statementHead + db::QuotedStr(number));
    query.Prepare();
    query.ExecSQL();
    // Cancelling the header would store a changed line still being typed.
    if (editing(lines.State()))
        lines.Cancel();
    header.Cancel();
}

void arrangeByHeaderState(db::TDataSetState headerState,
                          const std::function<void(bool inserting)>& arrange) {
    if (headerState == db::dsInsert)
        arrange(true);
    else if (headerState == db::dsBrowse)
        arrange(false);
}

void saveNewDocument(db::TTable& header, db::TDataSet& lines, db::TDataSet& items,
                     const std::function<void()>& store) {
    lines.CheckBrowseMode();
    items.CheckBrowseMode();
    header.UpdateRecord();
    std::vector<std::pair<db::TField*, QVariant>> typed;
    for (db::TField* f : header.Fields())
        if (f->FieldKind() == db::fkData)
            typed.emplace_back(f, f->Value());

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
        if (header.State() != db::dsInsert) {
            header.Insert();
            for (const auto& [field, value] : typed)
                field->SetValue(value);
        }
        throw;
    }
}

}  // namespace kedaiva
