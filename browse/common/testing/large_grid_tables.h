// Saves through a browse program's grid windows on tables of 5,000 rows that
// were written before the program started, as Ragamu's and Kulakra's tests
// make them: the fixture fills the table files with plain SQLite, starts the
// program and watches every row of the files; its test bodies type rows into
// the master grids (items and parties) and the transaction grid (sales or
// purchases), post them, and check after each save that exactly the rows
// saved changed in the files and that the grid's current row is the row
// saved. Each program's test names its files, its grid windows and its
// cases, and registers the tests; nothing here knows either program. Header
// only: the fixture is a template over the program's fixture, main window
// and data module.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

#include "browse/common/grid_window.h"
#include "browse/common/testing/grid_actions.h"
#include "browse/common/testing/program_fixture.h"
#include "dbtool/tests/file_rows.h"
#include "ui/application.h"
#include "ui/testing/window_test_support.h"

namespace browsetest {

// What the fixture needs of the program: its table files, each with the
// statement that fills it from the numbers n(i), 0 to 4,999 (see
// dbtool::testing::executeOverNumbers); its start-up; its main window and
// data module, as the program's globals hold them.
template <class MainWindow, class DataModule>
struct LargeProgram {
    QList<dbtool::testing::FileFill> files;
    void (*createForms)(ui::TApplication& application);
    MainWindow* const* mainWindow;
    DataModule* const* dataModule;
};

// Where a grid window's data go: its table and the file it is stored in.
template <class MainWindow, class DataModule>
struct GridCase {
    const char* name;
    ui::TMenuItem* MainWindow::*command;
    db::TTable* DataModule::*table;
    QString file;
    QString order;  // the file's key columns, in the table's order
};

// A master grid (items, customers, suppliers): code, name and a third
// column, keyed by the code.
template <class MainWindow, class DataModule>
struct MasterCase {
    const GridCase<MainWindow, DataModule>* grid;
    QStringList firstNew;   // typed into the new row's cells: a code between two
    QStringList secondNew;  // ... and one past every code
    QString stored;         // the code of the stored row numbered %1 (from 0)
    QString otherRow;       // added by another program before the second new one
    QString toMiddle;       // a code between two in the middle
};

template <class MainWindow, class DataModule>
void PrintTo(const MasterCase<MainWindow, DataModule>& c, std::ostream* os) {
    *os << c.grid->name;
}

// A grid of transaction rows (sales or purchases). Its file's columns are
// the number, the date, the party's code, the item's code and the quantity,
// its key the number and the item's code; the grid shows the party and the
// item by name, chosen from lookup lists.
template <class MainWindow, class DataModule>
struct TransactionGrid {
    const GridCase<MainWindow, DataModule>* grid;
    int numberColumn;  // the grid's columns
    int partyColumn;
    int itemColumn;
    int quantityColumn;
};

// A transaction row typed into a new row of the grid.
struct TypedTransaction {
    QStringList typed;  // the number, the date, the party's and the item's name, the quantity
    QString stored;     // the row as the file holds it
    QStringList shown;  // the grid's texts of the row, from the first column on
};

// The rows of the transaction grid's test of new rows.
struct NewTransactions {
    TypedTransaction first;   // under the last row, filed in the middle
    QString editedQuantity;   // typed over the first one's quantity
    QString editedStored;     // the first one as the file holds it then
    QStringList editedShown;  // ... and as the grid shows it
    QString before;           // the number of the row the file has before it
    QString after;            // ... and after it
    TypedTransaction second;  // after every other
    QString otherRow;         // added by another program before the third
    TypedTransaction third;   // filed in the middle
};

// The fixture: the program started on its table files of 5,000 rows each,
// the grid window a test opens, and what a user does in it.
template <class Fixture, class MainWindow, class DataModule>
class LargeGridTables : public Fixture {
  public:
    using Program = LargeProgram<MainWindow, DataModule>;
    using Grid = GridCase<MainWindow, DataModule>;
    using Master = MasterCase<MainWindow, DataModule>;
    using Transactions = TransactionGrid<MainWindow, DataModule>;

  protected:
    explicit LargeGridTables(const Program& program) : program_(program) {}

    void SetUp() override {
        const QString error = dbtool::testing::createFilled(
            this->dir, dbtool::DirectoryKind::Common, program_.files, 5000);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        this->start(program_.createForms);
        stored = std::make_unique<dbtool::testing::RowChanges>(
            this->dir.path(), dbtool::testing::fileNames(program_.files));
    }

    // Opens the window with its menu command (it becomes the active child).
    void openWindow(const Grid& c) {
        grid_ = &c;
        MainWindow* main = *program_.mainWindow;
        chooseMenuItem(main->*(c.command));
        window = dynamic_cast<browse::GridWindow*>(main->ActiveMDIChild());
        ASSERT_NE(window, nullptr);
        grid = window->DBGrid1;
        navigator = window->DBNavigator1;
    }
    db::TTable* table() const { return (*program_.dataModule)->*(grid_->table); }

    // Goes to the grid's last row as a user does: a click in the grid,
    // Ctrl+End, Home.
    void toLastRow() {
        clickCell(grid, 0, 0);
        uitest::typeKey(Qt::Key_End, Qt::ControlModifier);
        uitest::typeKey(Qt::Key_Home);
    }
    // Types the texts into the current row's cells from the first column on,
    // with Tab between them.
    static void typeRow(const QStringList& texts) {
        for (qsizetype i = 0; i < texts.size(); ++i) {
            if (i > 0)
                uitest::typeKey(Qt::Key_Tab);
            uitest::typeText(texts[i]);
        }
    }
    // The condition that finds the row with these values of the open grid's
    // file's key columns, in their order.
    QString whereKey(const QStringList& values) const {
        QStringList terms;
        const QStringList columns = grid_->order.split(", ");
        for (qsizetype i = 0; i < columns.size(); ++i)
            terms << columns[i] + " = '" + values.value(i) + "'";
        return terms.join(" AND ");
    }
    // The condition that finds the transaction row the file holds as this
    // text: its number and its item's code.
    QString whereTransaction(const QString& storedRow) const {
        return whereKey({storedRow.section('|', 0, 0), storedRow.section('|', 3, 3)});
    }

    // The grid's current row is the row the table stands on, in browse, and
    // shows these texts; the row stands where the file has it.
    void expectCurrentRow(const QStringList& texts, const QString& where) {
        const int row = grid->currentIndex().row();
        EXPECT_EQ(table()->State(), db::dsBrowse);
        EXPECT_EQ(row, table()->RecNo() - 1);
        EXPECT_EQ(rowTexts(grid, row).mid(0, texts.size()), texts);
        const QString fileTable = QFileInfo(grid_->file).baseName();
        const int position =
            dbtool::testing::queryRows(
                this->dir.filePath(grid_->file),
                QString("SELECT count(*) FROM %1 WHERE (%2) <= (SELECT %2 FROM %1 WHERE %3)")
                    .arg(fileTable, grid_->order, where))
                .first()
                .first()
                .toInt();
        EXPECT_EQ(table()->RecNo(), position) << "the row is not where the file has it";
    }
    // Every row of the grid is the file's, in the file's order.
    void expectGridIsTheFile() {
        const db::TField* key = table()->Fields()[0];
        QStringList shown;
        for (int row = 0; row < table()->displayRowCount(); ++row)
            shown << table()->displayValue(row, key).toString();
        const QString first = grid_->order.section(',', 0, 0);
        EXPECT_EQ(dbtool::testing::firstDifference(
                      shown, dbtool::testing::firstColumn(
                                 this->dir.filePath(grid_->file),
                                 QString("SELECT %1 FROM %2 ORDER BY %3")
                                     .arg(first, QFileInfo(grid_->file).baseName(), grid_->order))),
                  "");
    }
    void expectNoErrors() {
        EXPECT_TRUE(this->script.errors().isEmpty())
            << this->script.errors().join('\n').toStdString();
    }

    // ------------------------------------------------------- master grids

    // The first new row is typed into the row Down begins under the last one
    // and posted with Down (Escape then drops the row Down began next); it
    // files itself in the middle. Edited next and posted with the navigator,
    // left and found again. Then another program adds a row, and the second,
    // after every other, is begun with the navigator's Insert and posted with
    // its Post.
    void newMasterRowsAreStoredOnceAndStayCurrent(const Master& c) {
        openWindow(*c.grid);
        auto where = [&](const QString& code) { return whereKey({code}); };

        toLastRow();
        uitest::typeKey(Qt::Key_Down);
        ASSERT_EQ(table()->State(), db::dsInsert);
        typeRow(c.firstNew);
        uitest::typeKey(Qt::Key_Down);
        EXPECT_EQ(stored->next(), QStringList{c.grid->file + " + " + c.firstNew.join('|')});
        uitest::typeKey(Qt::Key_Escape);
        expectCurrentRow(c.firstNew, where(c.firstNew[0]));

        // Edited next: the name cell typed over, the navigator's post.
        clickCell(grid, grid->currentIndex().row(), 1);
        QStringList edited = c.firstNew;
        edited[1] = c.firstNew[1] + " X";
        uitest::typeText(edited[1]);
        uitest::press(navigator, ui::nbPost);
        EXPECT_EQ(stored->next(), QStringList{c.grid->file + ' ' + c.firstNew.join('|') + " -> " +
                                              edited.join('|')});
        expectCurrentRow(edited, where(c.firstNew[0]));

        // Away and back: Next and Prior reach the rows the file has beside it.
        const QString fileTable = QFileInfo(c.grid->file).baseName();
        auto beside = [&](const char* function, const char* op) {
            return dbtool::testing::firstColumn(
                       this->dir.filePath(c.grid->file),
                       QString("SELECT %1(%2) FROM %3 WHERE %2 %4 '%5'")
                           .arg(function, c.grid->order, fileTable, op, c.firstNew[0]))
                .first();
        };
        uitest::press(navigator, ui::nbNext);
        EXPECT_EQ(rowTexts(grid, grid->currentIndex().row())[0], beside("min", ">"));
        uitest::press(navigator, ui::nbPrior);
        uitest::press(navigator, ui::nbPrior);
        EXPECT_EQ(rowTexts(grid, grid->currentIndex().row())[0], beside("max", "<"));
        uitest::press(navigator, ui::nbNext);
        expectCurrentRow(edited, where(c.firstNew[0]));

        // Another program adds a row; the second, with the navigator's Insert
        // and Post: the post reads the table again, and the row posted is
        // current.
        ASSERT_EQ(dbtool::testing::execute(
                      this->dir.filePath(c.grid->file),
                      QString("INSERT INTO %1 VALUES (%2)").arg(fileTable, c.otherRow)),
                  "");
        stored->next();
        // The keys go on in the grid after the navigator's click: Home to the
        // first column, then the row typed.
        uitest::press(navigator, ui::nbInsert);
        ASSERT_EQ(table()->State(), db::dsInsert);
        uitest::typeKey(Qt::Key_Home);
        typeRow(c.secondNew);
        uitest::press(navigator, ui::nbPost);
        EXPECT_EQ(stored->next(), QStringList{c.grid->file + " + " + c.secondNew.join('|')});
        expectCurrentRow(c.secondNew, where(c.secondNew[0]));
        expectNoErrors();
        expectGridIsTheFile();
    }

    // A stored row's name typed over and posted, with Down or with the
    // navigator, in the middle and at the edge of the rows read first; and
    // the code of the 512th row typed over, which files the row in the
    // middle.
    void storedMasterRowsEditedInTheGridAreStoredInPlace(const Master& c) {
        openWindow(*c.grid);
        struct Edit {
            int position;  // from 1
            bool byDown;
            int column;  // 0 the code, 1 the name
        };
        for (const Edit& e : {Edit{512, false, 1}, Edit{513, true, 1}, Edit{2500, false, 1},
                              Edit{512, true, 1}, Edit{512, false, 0}}) {
            SCOPED_TRACE(QString("row %1, column %2").arg(e.position).arg(e.column).toStdString());
            const int row = e.position - 1;
            const QString code = c.stored.arg(2 * row, 4, 10, QChar('0'));
            ASSERT_EQ(rowTexts(grid, row)[0], code);
            const QStringList before = rowTexts(grid, row);
            QStringList after = before;
            after[e.column] =
                e.column == 0 ? c.toMiddle
                              : "Diubah " + QString::number(e.position) + (e.byDown ? " D" : " N");
            clickCell(grid, row, e.column);
            uitest::typeText(after[e.column]);
            if (e.byDown)
                uitest::typeKey(Qt::Key_Down);
            else
                uitest::press(navigator, ui::nbPost);
            EXPECT_EQ(stored->next(), QStringList{c.grid->file + ' ' + before.join('|') + " -> " +
                                                  after.join('|')});
            if (e.byDown) {
                EXPECT_EQ(rowTexts(grid, row), after);
                EXPECT_EQ(grid->currentIndex().row(), row + 1);
                EXPECT_EQ(table()->RecNo(), e.position + 1);
            } else {
                expectCurrentRow(after, whereKey({after[0]}));
            }
        }
        expectNoErrors();
        expectGridIsTheFile();
    }

    // ---------------------------------------------------- transaction grid

    // Types a transaction row into the grid's current new row: its number
    // and date, the party and the item chosen from their lists, the quantity.
    void typeTransaction(const Transactions& t, const QStringList& typed) {
        ASSERT_EQ(table()->State(), db::dsInsert);
        const int row = grid->currentIndex().row();
        uitest::typeKey(Qt::Key_Home);
        typeRow(typed.mid(0, 2));
        QComboBox* list = openLookupList(grid, row, t.partyColumn);
        ASSERT_NE(list, nullptr);
        pickFromList(list, typed[2]);
        list = openLookupList(grid, row, t.itemColumn);
        ASSERT_NE(list, nullptr);
        pickFromList(list, typed[3]);
        clickCell(grid, row, t.quantityColumn);
        uitest::typeText(typed[4]);
    }

    // Types the row into the row Down begins under the last one and posts it
    // with Down (Escape then drops the row Down began next): the file gains
    // the row, and the grid stands on it.
    void addUnderTheLastRow(const Transactions& t, const TypedTransaction& row) {
        toLastRow();
        uitest::typeKey(Qt::Key_Down);
        typeTransaction(t, row.typed);
        uitest::typeKey(Qt::Key_Down);
        EXPECT_EQ(stored->next(), QStringList{t.grid->file + " + " + row.stored});
        uitest::typeKey(Qt::Key_Escape);
        expectCurrentRow(row.shown, whereTransaction(row.stored));
    }

    // The transaction grid opened: a new row under the last one, posted with
    // Down, files itself in the middle; its quantity edited next and posted
    // with the navigator; away and back; a second one begun with Insert and
    // posted with the navigator after every other; a third posted with Down
    // after another program added a row.
    void newTransactionsAreStoredOnceAndStayCurrent(const Transactions& t,
                                                    const NewTransactions& c) {
        ASSERT_NO_FATAL_FAILURE(openWindow(*t.grid));
        const QString& file = t.grid->file;
        addUnderTheLastRow(t, c.first);

        clickCell(grid, grid->currentIndex().row(), t.quantityColumn);
        uitest::typeText(c.editedQuantity);
        uitest::press(navigator, ui::nbPost);
        EXPECT_EQ(stored->next(),
                  QStringList{file + ' ' + c.first.stored + " -> " + c.editedStored});
        expectCurrentRow(c.editedShown, whereTransaction(c.first.stored));

        const int row = grid->currentIndex().row();
        uitest::press(navigator, ui::nbPrior);
        EXPECT_EQ(rowTexts(grid, grid->currentIndex().row())[0], c.before);
        uitest::press(navigator, ui::nbNext);
        uitest::press(navigator, ui::nbNext);
        EXPECT_EQ(rowTexts(grid, grid->currentIndex().row())[0], c.after);
        uitest::press(navigator, ui::nbPrior);
        EXPECT_EQ(grid->currentIndex().row(), row);
        expectCurrentRow(c.editedShown, whereTransaction(c.first.stored));

        uitest::press(navigator, ui::nbInsert);
        typeTransaction(t, c.second.typed);
        uitest::press(navigator, ui::nbPost);
        EXPECT_EQ(stored->next(), QStringList{file + " + " + c.second.stored});
        expectCurrentRow(c.second.shown, whereTransaction(c.second.stored));

        ASSERT_EQ(
            dbtool::testing::execute(
                this->dir.filePath(file),
                QString("INSERT INTO %1 VALUES (%2)").arg(QFileInfo(file).baseName(), c.otherRow)),
            "");
        stored->next();
        addUnderTheLastRow(t, c.third);
        expectNoErrors();
        expectGridIsTheFile();
    }

    // The transaction grid opened: a stored row's quantity typed over and
    // posted, with the navigator or with Down, in the middle and at the edge
    // of the rows read first.
    void storedTransactionsEditedInTheGridAreStoredInPlace(const Transactions& t) {
        ASSERT_NO_FATAL_FAILURE(openWindow(*t.grid));
        const QString& file = t.grid->file;
        for (const auto& [position, byDown] : {std::pair{512, false}, std::pair{513, true},
                                               std::pair{2500, true}, std::pair{513, false}}) {
            SCOPED_TRACE(position);
            const int row = position - 1;
            const QList<QVariantList> rows = dbtool::testing::queryRows(
                this->dir.filePath(file), QString("SELECT * FROM %1 WHERE rowid = %2")
                                              .arg(QFileInfo(file).baseName())
                                              .arg(position));
            const QString before = dbtool::testing::rowText(rows.first());
            ASSERT_EQ(rowTexts(grid, row)[t.numberColumn], before.section('|', 0, 0));
            clickCell(grid, row, t.quantityColumn);
            const QString quantity = QString::number(40 + position % 7 + (byDown ? 1 : 0));
            uitest::typeText(quantity);
            if (byDown)
                uitest::typeKey(Qt::Key_Down);
            else
                uitest::press(navigator, ui::nbPost);
            const QString after = before.section('|', 0, 3) + '|' + quantity;
            EXPECT_EQ(stored->next(), QStringList{file + ' ' + before + " -> " + after});
            EXPECT_EQ(rowTexts(grid, row)[t.quantityColumn], quantity);
            if (byDown) {
                EXPECT_EQ(grid->currentIndex().row(), row + 1);
                EXPECT_EQ(table()->RecNo(), position + 1);
            } else {
                expectCurrentRow({before.section('|', 0, 0)}, whereTransaction(before));
            }
        }
        expectNoErrors();
        expectGridIsTheFile();
    }

    // A party (code, name, address) added in the parties' window is found by
    // the first letter of its name, the only name of that letter, in the
    // transaction grid's list of parties and stored in a transaction row.
    void aNewPartyIsFoundInTheTransactionGridsList(const Grid& parties, const QStringList& party,
                                                   const Transactions& t) {
        openWindow(parties);
        uitest::press(navigator, ui::nbInsert);
        uitest::typeKey(Qt::Key_Home);
        typeRow(party);
        uitest::press(navigator, ui::nbPost);
        EXPECT_EQ(stored->next(), QStringList{parties.file + " + " + party.join('|')});
        expectCurrentRow(party, whereKey({party[0]}));

        openWindow(*t.grid);
        clickCell(grid, 511, t.numberColumn);
        const QString number = rowTexts(grid, 511)[t.numberColumn];
        QComboBox* list = openLookupList(grid, 511, t.partyColumn);
        ASSERT_NE(list, nullptr);
        uitest::typeText(party[1].left(1));
        EXPECT_EQ(list->view()->currentIndex().data().toString(), party[1]);
        uitest::typeKey(Qt::Key_Return);
        uitest::press(navigator, ui::nbPost);
        const QStringList changes = stored->next();
        ASSERT_EQ(changes.size(), 1);
        EXPECT_TRUE(changes[0].startsWith(t.grid->file + ' ' + number)) << changes[0].toStdString();
        EXPECT_EQ(changes[0].section(" -> ", 1).section('|', 2, 2), party[0])
            << changes[0].toStdString();
        EXPECT_EQ(rowTexts(grid, 511)[t.partyColumn], party[1]);
        EXPECT_EQ(grid->currentIndex().row(), 511);
        expectNoErrors();
    }

    std::unique_ptr<dbtool::testing::RowChanges> stored;
    browse::GridWindow* window = nullptr;
    ui::TDBGrid* grid = nullptr;
    ui::TDBNavigator* navigator = nullptr;

  private:
    const Program& program_;
    const Grid* grid_ = nullptr;
};

// The fixture of the master grids' tests over the program's fixture: a case
// a master grid, named after its window ("Items").
template <class Tables>
class MasterGrid : public Tables, public ::testing::WithParamInterface<typename Tables::Master> {
  public:
    static std::string name(const ::testing::TestParamInfo<typename Tables::Master>& info) {
        return info.param.grid->name;
    }
};

}  // namespace browsetest
