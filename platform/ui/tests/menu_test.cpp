// The main menu: shortcuts chosen in menu order before the focused control,
// top-level entries without a drop-down, and hints in the status bar.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "ui/application.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/menu.h"
#include "ui/shortcut.h"
#include "ui/status_bar.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/window_test_support.h"

namespace {

using namespace ui;

// A cut of the store program's main menu, with Ctrl+S on two entries.
class MenuForm : public TForm {
  public:
    // Entries are built in menu order, with each parent made before its children. Ctrl+S goes to
    // Supplier1 first and to Barang3, two levels down under Laporan1, later. The shortcut tests
    // rely on that order.
    explicit MenuForm(QWidget* owner) : TForm(owner, "Form1") {
        SetBounds(0, 0, 696, 480);
        MainMenu1 = new TMainMenu(this, "MainMenu1");
        // Top-level entries get an empty shortcut and hint. Only the entries below them get
        // shortcuts.
        Master1 = item(MainMenu1, "Master1", "Master", "", "");
        Barang1 = item(Master1, "Barang1", "Barang", "Ctrl+B", "Pengelolaan data barang");
        Supplier1 = item(Master1, "Supplier1", "Supplier", "Ctrl+S", "Pengeloaan data supplier");
        ransaksi1 = item(MainMenu1, "ransaksi1", "Transaksi", "", "");
        // Penjualan1 has an empty hint, so the hint test can check that highlighting it clears the
        // panel. It is also the only entry of its menu, so one Down key reaches it.
        Penjualan1 = item(ransaksi1, "Penjualan1", "Penjualan", "Ctrl+J", "");
        Laporan1 = item(MainMenu1, "Laporan1", "Laporan", "", "");
        Master3 = item(Laporan1, "Master3", "Master", "", "");
        Barang3 = item(Master3, "Barang3", "Barang", "Ctrl+S", "");
        Pelanggan3 = item(Master3, "Pelanggan3", "Pelanggan", "Ctrl+Alt+T", "");
        Keluar1 = item(MainMenu1, "Keluar1", "Keluar", "", "");
        Bantuan1 = item(MainMenu1, "Bantuan1", "&Bantuan", "", "");
        Tentang1 = item(Bantuan1, "Tentang1", "&Tentang", "", "");
        // With AutoHint on, the status bar shows the highlighted entry's hint. The hint test reads
        // it from panel 0.
        StatusBar1 = new TStatusBar(this, "StatusBar1");
        StatusBar1->SetAutoHint(true);
        // Only the first panel gets a width (500 pixels). The layout tests expect the second panel
        // to fill the rest of the bar up to its right edge.
        StatusBar1->Panels()->Add()->SetWidth(500);
        StatusBar1->Panels()->Add();
        // Edit1 gets the focus in SetUp, so shortcuts are tried while an edit holds the keyboard
        // focus.
        Edit1 = new TEdit(this, "Edit1");
        Edit1->SetBounds(8, 8, 100, 21);
    }

    // Makes an entry owned by `owner`, which is the main menu for a top-level entry or the parent
    // entry for a sub-entry. Its shortcut is parsed from text. Each entry's click appends its name
    // to `chosen`, so a test can compare the clicks with a list of names in the order they
    // happened.
    TMenuItem* item(QObject* owner, const QString& name, const QString& caption,
                    const QString& shortCut, const QString& hint) {
        auto* entry = new TMenuItem(owner, name);
        entry->SetCaption(caption);
        entry->SetShortCut(TextToShortCut(shortCut));
        entry->SetHint(hint);
        // `name` is captured by value, so the name stays valid after item() returns and its
        // reference parameter is gone.
        entry->OnClick = [this, name] { chosen << name; };
        return entry;
    }

    TMainMenu* MainMenu1;
    TMenuItem *Master1, *Barang1, *Supplier1, *ransaksi1, *Penjualan1, *Laporan1, *Master3,
        *Barang3, *Pelanggan3, *Keluar1, *Bantuan1, *Tentang1;
    TStatusBar* StatusBar1;
    TEdit* Edit1;
    // Names of the entries whose OnClick ran, oldest first. Tests clear it before each action they
    // check.
    QStringList chosen;
};

// Members are destroyed in reverse order, so `script` is made before `app` and outlives it.
class MenuTest : public ::testing::Test {
  protected:
    // The ASSERT ends the test early if the form cannot become the active window. Focusing Edit1
    // afterwards means every test starts with the focus in an edit.
    void SetUp() override {
        form = app.CreateForm<MenuForm>();
        form->Show();
        ASSERT_TRUE(uitest::activate(form));
        form->Edit1->SetFocus();
    }
    uitest::ScriptedDialogs script;
    TApplication app;
    MenuForm* form = nullptr;
};

TEST_F(MenuTest, ShortcutChoosesTheFirstEntryInMenuOrder) {
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString chosen;
    };
    // Each expected list holds exactly one name. For Ctrl+S this fails if both Supplier1 and
    // Barang3 fire, or only the later one. Ctrl+Alt+T reaches Pelanggan3 two levels down without
    // any menu open.
    const Case cases[] = {
        {"Ctrl+S on two entries", Qt::Key_S, Qt::ControlModifier, "Supplier1"},
        {"Ctrl+B", Qt::Key_B, Qt::ControlModifier, "Barang1"},
        {"Ctrl+Alt+T", Qt::Key_T, Qt::ControlModifier | Qt::AltModifier, "Pelanggan3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->chosen.clear();
        // The key is sent to the edit itself, so the menu has to take the shortcut before the edit
        // inserts a character. The next check shows this.
        QTest::keyClick(form->Edit1, c.key, c.modifiers);
        EXPECT_EQ(form->chosen, QStringList{c.chosen});
        EXPECT_EQ(form->Edit1->Text(), "") << "the edit saw the shortcut";
    }
}

// With Supplier1 disabled, Ctrl+S must go to the next entry in menu order that carries it, which
// is Barang3.
TEST_F(MenuTest, DisabledEntryLeavesItsShortcutToTheNextOne) {
    form->Supplier1->SetEnabled(false);
    QTest::keyClick(form->Edit1, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(form->chosen, QStringList{"Barang3"});
}

TEST_F(MenuTest, TopLevelEntryWithoutDropDownRunsItsOwnClick) {
    // actionGeometry gives the title's rectangle in bar coordinates, and each click goes to its
    // centre.
    QMenuBar* bar = form->MainMenu1->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(form->Keluar1->action()).center());
    EXPECT_EQ(form->chosen, QStringList{"Keluar1"});
    form->chosen.clear();
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(form->Master1->action()).center());
    // Master1 has a drop-down, so clicking its title opens the drop-down instead of running
    // Master1's click.
    EXPECT_TRUE(form->chosen.isEmpty()) << "an entry with a drop-down ran its click";
    // Closes the drop-down that the click on Master1 opened.
    form->Master1->menu()->hide();
}

TEST_F(MenuTest, StatusBarShowsTheHintOfTheHighlightedEntry) {
    TStatusPanel* panel = form->StatusBar1->Panels()->Items(0);
    // popup() opens the drop-down without a click, and setActiveAction highlights an entry the way
    // the mouse would.
    form->Master1->menu()->popup(QPoint(0, 0));
    form->Master1->menu()->setActiveAction(form->Barang1->action());
    EXPECT_EQ(panel->Text(), "Pengelolaan data barang");
    // Two drop-downs are now open. Highlighting in Master1's menu at the next step must still
    // update the panel.
    form->ransaksi1->menu()->popup(QPoint(0, 0));
    form->ransaksi1->menu()->setActiveAction(form->Penjualan1->action());
    EXPECT_EQ(panel->Text(), "") << "an entry without a hint must clear the panel";
    form->Master1->menu()->setActiveAction(form->Supplier1->action());
    EXPECT_EQ(panel->Text(), "Pengeloaan data supplier");
    // Closing the drop-down, not only moving the highlight, has to empty the panel.
    form->Master1->menu()->hide();
    EXPECT_EQ(panel->Text(), "") << "closing the menu must clear the panel";
}

// Ways a user opens a menu and leaves it again; afterwards the menu bar may
// hold the keyboard focus.
struct MenuVisit {
    // Label that SCOPED_TRACE shows for this visit.
    const char* name;
    // Runs the visit on the form. An ASSERT inside it returns only from this function, so a failed
    // ASSERT ends the visit and the test goes on to its checks.
    std::function<void(MenuForm*)> run;
    // Left empty for visits that only open and close a menu.
    QStringList chosen = {};  // what the visit itself chose
};

void clickTitle(MenuForm* form, TMenuItem* top) {
    QMenuBar* bar = form->MainMenu1->menuBar();
    uitest::click(bar, bar->actionGeometry(top->action()).center());
}

// Returns nullptr when no popup is active or when the active popup is not a QMenu.
QMenu* openMenu() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

std::vector<MenuVisit> menuVisits() {
    return {
        {"Escape",
         [](MenuForm* f) {
             clickTitle(f, f->Master1);
             // Makes sure a drop-down actually opened, so that Escape is checked against an open
             // menu.
             ASSERT_NE(openMenu(), nullptr);
             uitest::typeKey(Qt::Key_Escape);
         }},
        {"Escape twice",
         [](MenuForm* f) {
             clickTitle(f, f->Master1);
             uitest::typeKey(Qt::Key_Escape);
             // The second Escape arrives after the first one has closed the drop-down.
             uitest::typeKey(Qt::Key_Escape);
         }},
        {"a second click on its title",
         [](MenuForm* f) {
             clickTitle(f, f->Master1);
             ASSERT_NE(openMenu(), nullptr);
             // A second click on the title of the open menu closes it.
             clickTitle(f, f->Master1);
         }},
        {"a click elsewhere",
         [](MenuForm* f) {
             clickTitle(f, f->ransaksi1);
             ASSERT_NE(openMenu(), nullptr);
             // Clicks the form's client area, well away from the open Transaksi drop-down.
             uitest::click(f->clientArea(), QPoint(300, 150));
         }},
        {"Alt tapped", [](MenuForm*) { uitest::tapAlt(); }},
        {"Alt tapped twice",
         [](MenuForm*) {
             uitest::tapAlt();
             uitest::tapAlt();
         }},
        {"an entry chosen with the mouse",
         [](MenuForm* f) {
             clickTitle(f, f->ransaksi1);
             QMenu* menu = openMenu();
             ASSERT_NE(menu, nullptr);
             uitest::click(menu, menu->actionGeometry(f->Penjualan1->action()).center());
         },
         {"Penjualan1"}},
        {"an entry chosen with the keys",
         [](MenuForm* f) {
             clickTitle(f, f->ransaksi1);
             ASSERT_NE(openMenu(), nullptr);
             // Down highlights Penjualan1, the only entry of this drop-down, and Return chooses
             // it.
             uitest::typeKey(Qt::Key_Down);
             uitest::typeKey(Qt::Key_Return);
         },
         {"Penjualan1"}},
        {"a menu opened by its & letter",
         [](MenuForm*) {
             // Alt+B opens the menu whose caption is "&Bantuan".
             uitest::typeKey(Qt::Key_B, Qt::AltModifier);
             ASSERT_NE(openMenu(), nullptr);
             uitest::typeKey(Qt::Key_Escape);
         }},
    };
}

// After every visit the menu is closed, the shortcuts choose their entries
// and a menu's & letter opens it, with the focus in an edit or on no control.
TEST_F(MenuTest, ShortcutsWorkAfterTheMenuWasUsed) {
    // Each visit runs twice. The first pass has Edit1 visible and focused. The second pass hides
    // Edit1, and the trace calls that case "no control".
    for (bool withEdit : {true, false}) {
        for (const MenuVisit& visit : menuVisits()) {
            SCOPED_TRACE(std::string(visit.name) +
                         (withEdit ? ", focus in the edit" : ", no control"));
            form->Edit1->SetVisible(withEdit);
            if (withEdit)
                form->Edit1->SetFocus();
            form->chosen.clear();
            visit.run(form);
            EXPECT_EQ(openMenu(), nullptr) << "the menu is still open";
            EXPECT_EQ(form->chosen, visit.chosen);
            // Two rounds check that the shortcuts keep working, not just for the first key after
            // the visit. The three keys choose entries under three different top-level menus, and
            // one of them is two levels deep.
            for (int round = 0; round < 2; ++round) {
                form->chosen.clear();
                uitest::typeKey(Qt::Key_B, Qt::ControlModifier);
                uitest::typeKey(Qt::Key_J, Qt::ControlModifier);
                uitest::typeKey(Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
                EXPECT_EQ(form->chosen, QStringList({"Barang1", "Penjualan1", "Pelanggan3"}))
                    << "round " << round;
            }
            if (withEdit) {
                // Keyboard input must still go to the edit once the menu is done.
                EXPECT_EQ(uitest::keyReceiver(), form->Edit1) << "typing does not reach the edit";
            }
            uitest::typeKey(Qt::Key_B, Qt::AltModifier);
            QMenu* menu = openMenu();
            EXPECT_EQ(menu, form->Bantuan1->menu()) << "Alt+B did not open \"&Bantuan\"";
            if (menu)
                uitest::typeKey(Qt::Key_Escape);
            uitest::typeKey(Qt::Key_Escape);
            EXPECT_EQ(openMenu(), nullptr);
            // An empty text shows that no shortcut or Alt key was typed into the edit as a
            // character.
            EXPECT_EQ(form->Edit1->Text(), "") << "the edit saw a shortcut";
        }
    }
}

// Panels and texts that do not fit are cut: the window keeps its designed
// width (696 pixels, of which the hint panel takes 500).
TEST_F(MenuTest, TheWindowKeepsItsDesignedWidthWhateverThePanelsHold) {
    // Both texts are far wider than their panels. With 200 characters, the first text alone runs
    // well past the 500-pixel hint panel.
    form->StatusBar1->Panels()->Items(1)->SetText("Wednesday,30-09-2026   18:27:57 and more");
    form->StatusBar1->Panels()->Items(0)->SetText(QString(200, QChar('x')));
    uitest::settle();
    EXPECT_EQ(form->Width(), 696);
    // The form's minimum size must not force it wider than its designed width.
    EXPECT_LE(form->minimumSizeHint().width(), 696);
    // Shrinking the form must also work, so the panels must not demand more than 600 pixels.
    form->SetWidth(600);
    uitest::settle();
    EXPECT_EQ(form->Width(), 600);
}

TEST_F(MenuTest, LastStatusPanelReachesTheRightEdge) {
    uitest::settle();
    // The test takes the status bar's QLabel children at indexes 1 and 2 to be the two panels, in
    // order.
    QWidget* first = form->StatusBar1->findChildren<QLabel*>().at(1);
    QWidget* last = form->StatusBar1->findChildren<QLabel*>().at(2);
    EXPECT_EQ(first->width(), 500);
    EXPECT_GT(last->x(), first->geometry().right()) << "the panels overlap";
    // The last panel ends exactly at the right edge of the bar's contents.
    EXPECT_EQ(last->geometry().right(), form->StatusBar1->contentsRect().right());
    EXPECT_EQ(form->StatusBar1->geometry().bottom(), form->rect().bottom());
}

}  // namespace
