// Saves through the master windows of an MDI program on tables of 5,000 rows
// that were written before the program started, as Pasokra's and Niagora's
// tests make them. The fixture fills the program's table files with plain
// SQLite, starts the program and watches every row of the files; the master
// windows' fixture opens a master window (three edits, DBEdit1 to DBEdit3,
// and a navigator, DBNavigator1) and its test bodies type records into it,
// post them, and check after each save that exactly the rows saved changed
// in the file and that the window shows the row saved where the file has it.
// Each program's test names its files and master windows, starts the program
// and opens windows as its own fixture does, and registers the tests;
// nothing here knows either program. Header only: the fixtures are templates
// over the program's fixture, main window and data module.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QFileInfo>
#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QModelIndex>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QTest>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>

#include "dbtool/tests/file_rows.h"
#include "ui/db_edit.h"
#include "ui/db_grid.h"
#include "ui/db_lookup_combo_box.h"
#include "ui/db_navigator.h"
#include "ui/form.h"
#include "ui/menu.h"
#include "ui/testing/window_test_support.h"

namespace mastertest {

// The values of a row joined by '|', as dbtool::testing::rowText writes a
// row of a file.
inline QString joined(const QStringList& values) {
    return values.join('|');
}

// What the fixture needs of the program: its table files, each with the
// statement that fills it from the numbers n(i), 0 to 4,999 (see
// dbtool::testing::executeOverNumbers); its main window and data module, as
// the program's globals hold them.
template <class MainWindow, class DataModule>
struct LargeProgram {
    QList<dbtool::testing::FileFill> files;
    MainWindow* const* mainWindow;
    DataModule* const* dataModule;
};

// A master window (items, customers, suppliers): code, name and a third
// field, keyed by the code.
template <class MainWindow, class DataModule>
struct MasterCase {
    const char* name;
    ui::TMenuItem* MainWindow::*entry;    // opens the master window
    ui::TMenuItem* MainWindow::*inquiry;  // opens the list of the same table
    db::TTable* DataModule::*table;
    QString file;
    QString key;
    QString (*code)(int n);  // the code of the stored row numbered n (from 0)
    QStringList firstNew;    // typed into the three edits: a code between two
    QStringList secondNew;   // ... and one past every code
    QString toMiddle;        // a code between two in the middle
    QString toFront;         // a code between two near the front
    QString otherRow;        // added by another program before the third
    QStringList thirdNew;    // typed after that: a code between two
};

template <class MainWindow, class DataModule>
void PrintTo(const MasterCase<MainWindow, DataModule>& c, std::ostream* os) {
    *os << c.name;
}

// An edit of a stored row reached with the navigator's Next from the first
// row (only the rows passed are read) or by a click in the list window's
// grid (which shows them all), of its name or of its code (which moves it to
// another part of the order).
struct StoredEdit {
    const char* name;
    int position;  // from 1
    bool byList;
    bool code;
};

inline void PrintTo(const StoredEdit& e, std::ostream* os) {
    *os << e.name;
}

inline const StoredEdit kStoredEdits[] = {
    {"NameAt512ByNext", 512, false, false}, {"NameAt513ByNext", 513, false, false},
    {"CodeAt512ByNext", 512, false, true},  {"CodeAt513ByNext", 513, false, true},
    {"NameAt512InList", 512, true, false},  {"NameAt513InList", 513, true, false},
    {"CodeAt513InList", 513, true, true},   {"NameAt2500InList", 2500, true, false},
    {"CodeAt2500InList", 2500, true, true},
};

// The fixture: the program started on its table files of 5,000 rows each,
// and what a user does in its windows. The program's fixture derives from
// it and says how the program starts and how a menu entry opens a window.
template <class Fixture, class MainWindow, class DataModule>
class LargeTables : public Fixture {
  public:
    using Program = LargeProgram<MainWindow, DataModule>;
    using Master = MasterCase<MainWindow, DataModule>;

  protected:
    explicit LargeTables(const Program& program) : program_(program) {}

    void SetUp() override {
        const QString error = dbtool::testing::createFilled(
            this->dir, dbtool::DirectoryKind::Common, program_.files, 5000);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        startProgram();
        stored = std::make_unique<dbtool::testing::RowChanges>(
            this->dir.path(), dbtool::testing::fileNames(program_.files));
    }

    // Runs the program's start-up with its main window shown and active, as
    // the program begins.
    virtual void startProgram() = 0;
    // Chooses the menu entry as a user does and returns the child window it
    // opened, or nullptr.
    virtual ui::TForm* openWindow(ui::TMenuItem* entry) = 0;

    MainWindow* mainWindow() const { return *program_.mainWindow; }
    DataModule* dataModule() const { return *program_.dataModule; }

    // Brings the window to the front as a click on its title bar does, and
    // scrolls the main window back to its left edge, where the window lies
    // (a window opened after it made the main window scroll to the right).
    void turnTo(ui::TForm* window) {
        for (QMdiSubWindow* sub : mainWindow()->mdiArea()->subWindowList())
            if (sub->widget() == window)
                mainWindow()->mdiArea()->setActiveSubWindow(sub);
        mainWindow()->mdiArea()->horizontalScrollBar()->setValue(0);
        uitest::settle();
        EXPECT_EQ(mainWindow()->ActiveMDIChild(), window);
    }
    // Clicks into the edit and types the text over what it shows.
    static void typeOver(ui::TDBEdit* edit, const QString& text) {
        uitest::click(edit);
        ASSERT_EQ(QApplication::focusWidget(), edit) << "the click did not reach the edit";
        uitest::typeKey(Qt::Key_A, Qt::ControlModifier);
        uitest::typeText(text);
    }
    // Begins a record with the navigator's Insert, types the values into the
    // window's edits from the first one on, with Tab between them, and posts
    // the record with the navigator's Post.
    static void typeNewRecord(ui::TDBNavigator* navigator, ui::TDBEdit* first,
                              const QStringList& values) {
        uitest::press(navigator, ui::nbInsert);
        typeOver(first, values[0]);
        for (qsizetype i = 1; i < values.size(); ++i) {
            uitest::typeKey(Qt::Key_Tab);
            uitest::typeText(values[i]);
        }
        uitest::press(navigator, ui::nbPost);
    }
    // Opens the box's list with a click, types the first letter of the
    // entry, which moves the list to it, and takes it with Enter. Fails
    // (fatally) when the list does not open.
    static void chooseByFirstLetter(ui::TDBLookupComboBox* box, const QString& entry) {
        uitest::click(box);
        ASSERT_TRUE(box->view()->isVisible()) << "the list did not open";
        uitest::typeText(entry.left(1));
        EXPECT_EQ(box->view()->currentIndex().data().toString(), entry);
        uitest::typeKey(Qt::Key_Return);
    }
    // Scrolls the grid to the cell and clicks it.
    static void clickCell(ui::TDBGrid* grid, int row, int column) {
        const QModelIndex index = grid->model()->index(row, column);
        grid->scrollTo(index);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
        uitest::settle();
    }

    // The first column of the file's rows in the order given, as plain
    // SQLite has them.
    QStringList fileKeys(const QString& file, const QString& select) {
        return dbtool::testing::firstColumn(this->dir.filePath(file), select);
    }
    // The field of every row the table shows, in its order, read without
    // moving it.
    static QStringList shownKeys(db::TDataSet* table, const QString& field) {
        QStringList keys;
        const db::TField* f = table->FieldByName(field);
        for (int row = 0; row < table->displayRowCount(); ++row)
            keys << table->displayValue(row, f).toString();
        return keys;
    }
    void expectNoErrors() {
        EXPECT_TRUE(this->script.errors().isEmpty())
            << this->script.errors().join('\n').toStdString();
    }

    std::unique_ptr<dbtool::testing::RowChanges> stored;

  private:
    const Program& program_;
};

// The master windows' fixture, over the program's fixture derived from
// LargeTables.
template <class Tables>
class MasterWindows : public Tables {
  protected:
    using Master = typename Tables::Master;

    void openMaster(const Master& c) {
        master = &c;
        window = this->openWindow(this->mainWindow()->*(c.entry));
        ASSERT_NE(window, nullptr);
        for (int i = 0; i < 3; ++i) {
            edits[i] = window->findChild<ui::TDBEdit*>(QString("DBEdit%1").arg(i + 1));
            ASSERT_NE(edits[i], nullptr);
        }
        navigator = window->findChild<ui::TDBNavigator*>("DBNavigator1");
        ASSERT_NE(navigator, nullptr);
    }
    db::TTable* table() const { return this->dataModule()->*(master->table); }
    QStringList shown() const { return {edits[0]->Text(), edits[1]->Text(), edits[2]->Text()}; }
    QString fileTable() const { return QFileInfo(master->file).baseName(); }
    QStringList keys() {
        return this->fileKeys(
            master->file, QString("SELECT %1 FROM %2 ORDER BY %1").arg(master->key, fileTable()));
    }

    // The window shows the stored row with that code where the file has it:
    // its values in the edits, and the navigator moves from it to the rows
    // beside it in the file and back.
    void expectShowsStored(const QString& code) {
        const QList<QVariantList> rows = dbtool::testing::queryRows(
            this->dir.filePath(master->file),
            QString("SELECT * FROM %1 WHERE %2 = '%3'").arg(fileTable(), master->key, code));
        ASSERT_EQ(rows.size(), 1) << code.toStdString() << " is not stored";
        QStringList values;
        for (const QVariant& v : rows.first())
            values << v.toString();
        EXPECT_EQ(shown(), values);
        EXPECT_EQ(table()->State(), db::dsBrowse);
        const QStringList order = keys();
        const int at = order.indexOf(code);
        EXPECT_EQ(table()->RecNo(), at + 1);
        EXPECT_EQ(navigator->button(ui::nbPrior)->isEnabled(), at > 0);
        if (at + 1 < order.size()) {
            uitest::press(navigator, ui::nbNext);
            EXPECT_EQ(edits[0]->Text(), order[at + 1]) << "the row after " << code.toStdString();
            uitest::press(navigator, ui::nbPrior);
        } else {
            // Next on the last row finds no row after it and stays.
            uitest::press(navigator, ui::nbNext);
            EXPECT_EQ(shown(), values) << "Next left the last row";
            EXPECT_FALSE(navigator->button(ui::nbNext)->isEnabled());
        }
        if (at > 0) {
            uitest::press(navigator, ui::nbPrior);
            EXPECT_EQ(edits[0]->Text(), order[at - 1]) << "the row before " << code.toStdString();
            uitest::press(navigator, ui::nbNext);
        }
        EXPECT_EQ(shown(), values) << "moving away and back did not come back";
    }
    void expectViewIsTheFile() {
        EXPECT_EQ(dbtool::testing::firstDifference(this->shownKeys(table(), master->key), keys()),
                  "");
    }

    // Three new records, each begun with the navigator's Insert, typed into
    // the edits and posted with its Post, then edited and posted again: the
    // first after the restart (a code in the middle), the second after every
    // other, the third after another program added a row. After each save
    // the window shows the record saved, and Next and Prior go from it to the
    // rows the file has beside it and back.
    void newRecordsAreStoredOnceShownAndEditedInPlace(const Master& c) {
        openMaster(c);
        for (const QStringList& typed : {c.firstNew, c.secondNew, c.thirdNew}) {
            SCOPED_TRACE(typed.first().toStdString());
            if (typed == c.thirdNew) {
                // Another program adds a row first: the next post here reads
                // the table again, and the row posted is the current one.
                ASSERT_EQ(dbtool::testing::execute(
                              this->dir.filePath(c.file),
                              QString("INSERT INTO %1 VALUES (%2)").arg(fileTable(), c.otherRow)),
                          "");
                this->stored->next();
            }
            uitest::press(navigator, ui::nbInsert);
            this->typeOver(edits[0], typed[0]);
            for (int i = 1; i < 3; ++i) {
                // Tab selects the next edit's text, and the typing replaces it.
                uitest::typeKey(Qt::Key_Tab);
                ASSERT_EQ(QApplication::focusWidget(), edits[i]);
                uitest::typeText(typed[i]);
            }
            uitest::press(navigator, ui::nbPost);
            EXPECT_EQ(this->stored->next(), QStringList{c.file + " + " + joined(typed)});
            expectShowsStored(typed[0]);

            // Edited next, it is the row that changes.
            QStringList edited = typed;
            edited[1] = typed[1] + " X";
            this->typeOver(edits[1], edited[1]);
            uitest::press(navigator, ui::nbPost);
            EXPECT_EQ(this->stored->next(),
                      QStringList{c.file + ' ' + joined(typed) + " -> " + joined(edited)});
            expectShowsStored(typed[0]);
            EXPECT_TRUE(this->stored->next().isEmpty());
        }
        this->expectNoErrors();
        expectViewIsTheFile();
    }

    // A stored record edited after the restart (see StoredEdit) and posted
    // with the navigator: the row changes in place, and the window shows it.
    void storedRecordEditedAfterARestartIsStoredInPlace(const Master& c, const StoredEdit& e) {
        openMaster(c);
        if (e.byList) {
            ui::TForm* list = this->openWindow(this->mainWindow()->*(c.inquiry));
            ASSERT_NE(list, nullptr);
            auto* grid = list->findChild<ui::TDBGrid*>("DBGrid1");
            ASSERT_NE(grid, nullptr);
            this->clickCell(grid, e.position - 1, 0);
            this->turnTo(window);
        } else {
            for (int i = 1; i < e.position; ++i)
                uitest::press(navigator, ui::nbNext);
        }
        const QStringList before = shown();
        ASSERT_EQ(before[0], c.code(e.position - 1));
        QStringList after = before;
        if (e.code) {
            // Into another block of the order: the middle, or near the front.
            after[0] = e.position > 2000 ? c.toFront : c.toMiddle;
            this->typeOver(edits[0], after[0]);
        } else {
            after[1] = "Diubah";
            this->typeOver(edits[1], after[1]);
        }
        uitest::press(navigator, ui::nbPost);
        this->expectNoErrors();
        EXPECT_EQ(this->stored->next(),
                  QStringList{c.file + ' ' + joined(before) + " -> " + joined(after)});
        expectShowsStored(after[0]);
        expectViewIsTheFile();
    }

    const Master* master = nullptr;
    ui::TForm* window = nullptr;
    ui::TDBEdit* edits[3] = {};
    ui::TDBNavigator* navigator = nullptr;
};

// The fixture of the tests of new records over the program's fixture: a
// case a master window, named after it ("Items").
template <class Tables>
class NewMasterRecords : public MasterWindows<Tables>,
                         public ::testing::WithParamInterface<typename Tables::Master> {
  public:
    static std::string name(const ::testing::TestParamInfo<typename Tables::Master>& info) {
        return info.param.name;
    }
};

// The fixture of the tests of stored records over the program's fixture: a
// case a master window with a stored edit, named after both
// ("ItemsNameAt512ByNext").
template <class Tables>
class StoredMasterRecord
    : public MasterWindows<Tables>,
      public ::testing::WithParamInterface<std::tuple<typename Tables::Master, StoredEdit>> {
  public:
    static std::string name(
        const ::testing::TestParamInfo<std::tuple<typename Tables::Master, StoredEdit>>& info) {
        return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    }
};

}  // namespace mastertest
