// What the store's sale and purchase entry windows share: the names of the
// data set states, the mode label that names the table a window follows with
// its state, the cancel of a new document with its stored lines, and the
// guard that lets only the save store a new document.
#pragma once

#include <QPointer>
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
// record that was current before. When a stored header already holds the
// number (it was typed over in the number edit), those lines are that
// document's and are left alone. When the statement fails the error is
// raised and the header stays in insert state.
void cancelNewDocument(db::TTable& header, const QString& numberField, db::TDataSet& lines,
                       const QString& number, db::TQuery& query, const QString& statementHead);

// Deletes the lines stored under a number that no stored header holds: the
// lines of an entry that ended without Save or Cancel (a crash, a power cut,
// the program closed). "Tambah" calls it for the number it is about to give,
// so that such lines never join the new document. Runs on a query of its own
// over the lines' file, leaving the data module's scratch query as it is.
void dropOrphanLines(db::TTable& header, const QString& numberField, db::TTable& lines,
                     const QString& number);

// Keeps a document being entered from being stored by anything but its own
// save. While the header is being inserted, a post of it from anywhere else
// (a navigator's move, a search or a filter of another window on the shared
// header table, a window moving it for a report) is refused with
// "<header>: a new <what> is being entered; press Save to store it or Cancel
// to drop it", and the header stays in insert state with what was typed:
// stored that way it would lack what its save does (the stock change).
// Meanwhile no line is posted under the number of a stored header (the
// number edit was typed over with it, and the grid shows that document's
// lines): it would change the stored document without its save. Such a post
// is refused with "<lines>: <what> <number> is stored already; a line typed
// for a new <what> cannot join it. Give the new <what> another number, or
// press Cancel to drop it." and the line stays pending. The guard is the
// BeforePost handler of the header and of the lines while it lives.
class NewDocumentGuard {
  public:
    // numberField names the document number in the header and in the lines.
    NewDocumentGuard(db::TTable& header, const QString& what, db::TTable& lines,
                     const QString& numberField);
    ~NewDocumentGuard();
    NewDocumentGuard(const NewDocumentGuard&) = delete;
    NewDocumentGuard& operator=(const NewDocumentGuard&) = delete;

    // Stores the document being entered together with what it changes in
    // other tables, as one transaction of the header's database directory.
    // A line still being typed and a pending change of the items are settled
    // first (as the grid and the item windows would); then `store` posts the
    // header and changes the other tables. When any step fails, nothing of
    // it is stored, the header is back in insert state with the values that
    // had been typed, and the error is passed on.
    void saveNewDocument(db::TDataSet& lines, db::TDataSet& items,
                         const std::function<void()>& store);

  private:
    QPointer<db::TTable> header_;
    QPointer<db::TTable> lines_;
    QString what_;
    QString numberField_;
    bool saving_ = false;
};

}  // namespace kedaiva
