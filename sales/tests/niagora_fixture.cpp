/*
 * Sets up and drives the Niagora program for the tests. The constructor points COMMON_DATABASE_DIR
 * at the fixture's directory and sets dd/MM/yy dates. createTables or createShop fill the four
 * table files, and then start builds the application and its forms and shows FrmUtama. The free
 * helpers act as a user would, clicking the menu bar, buttons and close boxes or typing into
 * edits, grid cells and lookup lists, and most of them settle afterwards so queued events have run
 * before a check. The destructor drops the application before it clears the form pointers and the
 * variable.
 */
#include "niagora_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "db/format_settings.h"
#include "sales/startup.h"
#include "ui/testing/window_test_support.h"

namespace niagoratest {

// The variable must be set before start so that the program opens the tables in this directory.
// With dd/MM/yy, a typed "15/03/05" is read as 2005-03-15.
NiagoraTest::NiagoraTest() {
    qputenv("COMMON_DATABASE_DIR", dir.path().toUtf8());
    db::FormatSettings settings = db::FormatSettings::english();
    settings.ShortDateFormat = "dd/MM/yy";
    settings.DateSeparator = '/';
    db::setFormatSettings(settings);
}

// The application goes first and settle runs the deletions it leaves queued. Only then are the
// form pointers cleared, so the next test cannot reach a deleted form.
NiagoraTest::~NiagoraTest() {
    app.reset();
    uitest::settle();
    FrmUtama = nullptr;
    DataModule3 = nullptr;
    qunsetenv("COMMON_DATABASE_DIR");
}

void NiagoraTest::createTables() {
    // Each file is created empty in the Common directory, which is where COMMON_DATABASE_DIR
    // points.
    for (const char* file : {"barang6.DB", "pelanggan6.db", "jual6.db", "djual6.db"})
        dir.create(dbtool::DirectoryKind::Common, file);
}

// The shop has three items, two customers, three sales and four lines. The price 12.5 is the only
// one that is not a whole number.
void NiagoraTest::createShop() {
    createTables();
    dir.insert("barang6.DB", {
                                 {"B001", "Sabun", 2500},
                                 {"B002", "Pasta", 12.5},
                                 {"B003", "Sikat", 1500},
                             });
    dir.insert("pelanggan6.db", {
                                    {"C01", "Ani", "Jl. Melati 5"},
                                    {"C02", "Budi", "Jl. Mawar 7"},
                                });
    dir.insert("jual6.db", {
                               {"F0001", QDate(2005, 3, 1), "Y", "C01"},
                               {"F0002", QDate(2005, 3, 2), "T", "C02"},
                               {"F0003", QDate(2005, 3, 1), "Y", "C02"},
                           });
    dir.insert("djual6.db", {
                                {"F0001", "B001", 2},
                                {"F0001", "B002", 4},
                                {"F0002", "B003", 3},
                                {"F0003", "B001", 1},
                            });
}

// Initialize has to come before createForms. An ASSERT here only returns from start, so the
// calling test goes on after a failure.
void NiagoraTest::start() {
    app = std::make_unique<ui::TApplication>();
    app->Initialize();
    niagora::createForms(*app);
    ASSERT_EQ(app->MainForm(), FrmUtama);
    FrmUtama->Show();
    ASSERT_TRUE(uitest::activate(FrmUtama));
}

// Windows come in creation order. Any sub-window whose widget is not a TForm is skipped.
std::vector<ui::TForm*> NiagoraTest::children() const {
    std::vector<ui::TForm*> all;
    for (QMdiSubWindow* sub : FrmUtama->mdiArea()->subWindowList(QMdiArea::CreationOrder))
        if (auto* child = dynamic_cast<ui::TForm*>(sub->widget()))
            all.push_back(child);
    return all;
}

namespace {

// Climbs while the parent is a menu item, so it stops at the entry that sits on the menu bar.
ui::TMenuItem* topLevelEntry(ui::TMenuItem* item) {
    while (auto* parent = dynamic_cast<ui::TMenuItem*>(item->parent()))
        item = parent;
    return item;
}

}  // namespace

// Clicks the top entry at the centre of its place on the bar, which opens its drop-down. When item
// is that entry, the click alone chooses it. Otherwise item is clicked in its parent's menu, which
// must already be open, so an item two levels down fails the assert.
void chooseMenuItem(ui::TMenuItem* item) {
    ui::TMenuItem* top = topLevelEntry(item);
    QMenuBar* bar = item->form()->Menu()->menuBar();
    QRect place = bar->actionGeometry(top->action());
    ASSERT_FALSE(place.isEmpty()) << top->Name().toStdString() << " is not on the menu bar";
    QTest::mouseClick(bar, Qt::LeftButton, {}, place.center());
    uitest::settle();
    if (top == item)
        return;
    QMenu* menu = dynamic_cast<ui::TMenuItem*>(item->parent())->menu();
    ASSERT_TRUE(menu->isVisible())
        << "the drop-down of " << top->Name().toStdString() << " did not open";
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item->action()).center());
    uitest::settle();
}

void click(ui::TButton* button) {
    ASSERT_TRUE(button->isVisible()) << button->Name().toStdString() << " is not shown";
    QTest::mouseClick(button, Qt::LeftButton);
    uitest::settle();
}

void clickCloseBox(ui::TForm* window) {
    // An MDI child's close box belongs to its sub-window frame, its parent widget, so that frame
    // is the one closed.
    QWidget* frame = window->mdiFrame() ? window->parentWidget() : window;
    frame->close();
    uitest::settle();
}

void typeInto(ui::TEdit* edit, const QString& text) {
    QTest::mouseClick(edit, Qt::LeftButton);
    // Selecting all makes the typed text replace the old text instead of being added to it.
    edit->selectAll();
    QTest::keyClicks(edit, text);
    uitest::settle();
}

void pickFromBox(ui::TDBLookupComboBox* box, const QString& text) {
    QTest::mouseClick(box, Qt::LeftButton);
    uitest::settle();
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(list->isVisible()) << box->Name().toStdString() << " opened no list";
    // findText gives -1 when no entry matches, and the assert below stops there.
    const int row = box->findText(text);
    ASSERT_GE(row, 0) << "the list holds no " << text.toStdString();
    // The open list ignores a click that follows its opening too closely, so
    // the entry is reached with the arrow keys and taken with Enter.
    while (list->currentIndex().row() != row) {
        const int before = list->currentIndex().row();
        QTest::keyClick(list, row > before ? Qt::Key_Down : Qt::Key_Up);
        // A key that does not move the list would otherwise loop for ever.
        ASSERT_NE(list->currentIndex().row(), before) << "the list did not move";
    }
    QTest::keyClick(list, Qt::Key_Return);
    uitest::settle();
}

QStringList columnTitles(const ui::TDBGrid* grid) {
    QStringList titles;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        titles << grid->model()->headerData(c, Qt::Horizontal).toString();
    return titles;
}

QStringList rowTexts(const ui::TDBGrid* grid, int row) {
    QStringList texts;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        texts << grid->model()->index(row, c).data().toString();
    return texts;
}

QStringList firstColumn(const ui::TDBGrid* grid) {
    QStringList texts;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        texts << grid->model()->index(r, 0).data().toString();
    return texts;
}

// The first character typed on the grid opens the cell editor and the rest go to the last visible
// QLineEdit. For "99", one 9 goes to the grid and one to the editor. There is no settle at the
// end, so the edit stays open until the caller leaves the cell.
void typeIntoCell(ui::TDBGrid* grid, int row, int column, const QString& text) {
    const QModelIndex cell = grid->model()->index(row, column);
    grid->scrollTo(cell);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    uitest::settle();
    QTest::keyClicks(grid, text.left(1));
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            editor = e;
    ASSERT_NE(editor, nullptr) << "typing opened no cell editor";
    QTest::keyClicks(editor, text.mid(1));
}

// A line such as text 16.9,27.5 Arial 10 "B001" yields B001 (everything after the first quote,
// minus the last character). Page lines are kept whole and paper lines are dropped.
QStringList printedTexts(const QString& pages) {
    QStringList texts;
    for (const QString& line : pages.split('\n')) {
        if (line.startsWith("page "))
            texts << line;
        else if (line.startsWith("text "))
            texts << line.mid(line.indexOf('"') + 1).chopped(1);
    }
    return texts;
}

}  // namespace niagoratest
