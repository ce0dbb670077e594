// What the store's sale and purchase entry windows share: the names of the
// data set states, the mode label that names the table a window follows with
// its state, and the cancel of a new document with its stored lines.
#pragma once

#include <QString>
#include <functional>

#include "db/datasource.h"
#include "db/query.h"
#include "db/table.h"
#include "ui/label.h"

namespace kedaiva {

// "Not Active", "Browsing", "Editing", "Inserting"; the empty text for the
// other nine states.
QString datasetStateName(db::TDataSetState state);

// The mode label: while the mode source follows a data set, the caption
// "[<component name>: <state name>]"; the font red while that state is edit
// or insert, blue otherwise (also when no data set is followed, which leaves
// the caption as it was).
void showMode(ui::TLabel* label, const db::TDataSource& modeSource);

// The button arrangement that follows the header's state: arrange(true)
// while the header is being inserted, arrange(false) while it is browsing;
// any other state (a stored header being edited, the table closed) leaves
// the controls as they are.
void arrangeByHeaderState(db::TDataSetState headerState,
                          const std::function<void(bool inserting)>& arrange);

// Cancels a document being inserted (nothing in any other state of the
// header): runs statementHead followed by the quoted number on the query,
// prepared and executed, which deletes the document's stored lines; then
// drops a line still being typed and cancels the header, which shows the
// record that was current before. When the statement fails the error is
// raised and the header stays in insert state.
void cancelNewDocument(db::TDataSet& header, db::TDataSet& lines, const QString& number,
                       db::TQuery& query, const QString& statementHead);

// Stores a document being entered together with what it changes in other
// tables, as one transaction of the header's database directory. A line
// still being typed and a pending change of the items are settled first (as
// the grid and the item windows would); then `store` posts the header and
// changes the other tables. When any step fails, nothing of it is stored, the
// header is back in insert state with the values that had been typed, and
// the error is passed on.
void saveNewDocument(db::TTable& header, db::TDataSet& lines, db::TDataSet& items,
                     const std::function<void()>& store);

}  // namespace kedaiva
