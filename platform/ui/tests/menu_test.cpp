// The main menu: shortcuts chosen in menu order before the focused control,
// top-level entries without a drop-down, and hints in the status bar.
#include <gtest/gtest.h>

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
    explicit MenuForm(QWidget* owner) : TForm(owner, "Form1") {
        SetBounds(0, 0, 696, 480);
        MainMenu1 = new TMainMenu(this, "MainMenu1");
        Master1 = item(MainMenu1, "Master1", "Master", "", "");
        Barang1 = item(Master1, "Barang1", "Barang", "Ctrl+B", "Pengelolaan data barang");
        Supplier1 = item(Master1, "Supplier1", "Supplier", "Ctrl+S", "Pengeloaan data supplier");
        ransaksi1 = item(MainMenu1, "ransaksi1", "Transaksi", "", "");
        Penjualan1 = item(ransaksi1, "Penjualan1", "Penjualan", "Ctrl+J", "");
        Laporan1 = item(MainMenu1, "Laporan1", "Laporan", "", "");
        Master3 = item(Laporan1, "Master3", "Master", "", "");
        Barang3 = item(Master3, "Barang3", "Barang", "Ctrl+S", "");
        Pelanggan3 = item(Master3, "Pelanggan3", "Pelanggan", "Ctrl+Alt+T", "");
        Keluar1 = item(MainMenu1, "Keluar1", "Keluar", "", "");
        StatusBar1 = new TStatusBar(this, "StatusBar1");
        StatusBar1->SetAutoHint(true);
        StatusBar1->Panels()->Add()->SetWidth(500);
        StatusBar1->Panels()->Add();
        Edit1 = new TEdit(this, "Edit1");
        Edit1->SetBounds(8, 8, 100, 21);
    }

    TMenuItem* item(QObject* owner, const QString& name, const QString& caption,
                    const QString& shortCut, const QString& hint) {
        auto* entry = new TMenuItem(owner, name);
        entry->SetCaption(caption);
        entry->SetShortCut(TextToShortCut(shortCut));
        entry->SetHint(hint);
        entry->OnClick = [this, name] { chosen << name; };
        return entry;
    }

    TMainMenu* MainMenu1;
    TMenuItem *Master1, *Barang1, *Supplier1, *ransaksi1, *Penjualan1, *Laporan1, *Master3,
        *Barang3, *Pelanggan3, *Keluar1;
    TStatusBar* StatusBar1;
    TEdit* Edit1;
    QStringList chosen;
};

class MenuTest : public ::testing::Test {
  protected:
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
    const Case cases[] = {
        {"Ctrl+S on two entries", Qt::Key_S, Qt::ControlModifier, "Supplier1"},
        {"Ctrl+B", Qt::Key_B, Qt::ControlModifier, "Barang1"},
        {"Ctrl+Alt+T", Qt::Key_T, Qt::ControlModifier | Qt::AltModifier, "Pelanggan3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->chosen.clear();
        QTest::keyClick(form->Edit1, c.key, c.modifiers);
        EXPECT_EQ(form->chosen, QStringList{c.chosen});
        EXPECT_EQ(form->Edit1->Text(), "") << "the edit saw the shortcut";
    }
}

TEST_F(MenuTest, DisabledEntryLeavesItsShortcutToTheNextOne) {
    form->Supplier1->SetEnabled(false);
    QTest::keyClick(form->Edit1, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(form->chosen, QStringList{"Barang3"});
}

TEST_F(MenuTest, TopLevelEntryWithoutDropDownRunsItsOwnClick) {
    QMenuBar* bar = form->MainMenu1->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(form->Keluar1->action()).center());
    EXPECT_EQ(form->chosen, QStringList{"Keluar1"});
    form->chosen.clear();
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(form->Master1->action()).center());
    EXPECT_TRUE(form->chosen.isEmpty()) << "an entry with a drop-down ran its click";
    form->Master1->menu()->hide();
}

TEST_F(MenuTest, StatusBarShowsTheHintOfTheHighlightedEntry) {
    TStatusPanel* panel = form->StatusBar1->Panels()->Items(0);
    form->Master1->menu()->popup(QPoint(0, 0));
    form->Master1->menu()->setActiveAction(form->Barang1->action());
    EXPECT_EQ(panel->Text(), "Pengelolaan data barang");
    form->ransaksi1->menu()->popup(QPoint(0, 0));
    form->ransaksi1->menu()->setActiveAction(form->Penjualan1->action());
    EXPECT_EQ(panel->Text(), "") << "an entry without a hint must clear the panel";
    form->Master1->menu()->setActiveAction(form->Supplier1->action());
    EXPECT_EQ(panel->Text(), "Pengeloaan data supplier");
    form->Master1->menu()->hide();
    EXPECT_EQ(panel->Text(), "") << "closing the menu must clear the panel";
}

TEST_F(MenuTest, LastStatusPanelReachesTheRightEdge) {
    uitest::settle();
    QWidget* first = form->StatusBar1->findChildren<QLabel*>().at(1);
    QWidget* last = form->StatusBar1->findChildren<QLabel*>().at(2);
    EXPECT_EQ(first->width(), 500);
    EXPECT_EQ(last->geometry().right(), form->StatusBar1->contentsRect().right());
    EXPECT_EQ(form->StatusBar1->geometry().bottom(), form->rect().bottom());
}

}  // namespace
