// The main menu window: every entry with its component name, shortcut, hint
// and picture size; the hints in status panel 0; the first entry winning a
// shared shortcut; the one-second clock in panel 1; the windows each command
// shows, and a new item inquiry window for every choice.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>

#include "daftarbrg.h"
#include "datamodule2.h"
#include "db/format_settings.h"
#include "db/sysutils.h"
#include "qrlistform.h"
#include "qrlistform1.h"
#include "store_fixture.h"
#include "ui/testing/window_test_support.h"
#include "unit1.h"
#include "unit5.h"
#include "unit6.h"
#include "unit7.h"
#include "unit8.h"

namespace {

using namespace kedaiva;
using kedaivatest::StoreFixture;

class MainMenuTest : public StoreFixture {
  protected:
    void SetUp() override {
        ASSERT_TRUE(start());
        kedaivatest::showAndActivate(Form1);
    }
    // Resets the clock replaced in the clock test so the fixed moment does not carry over into the
    // next test.
    void TearDown() override { db::setClock({}); }

    // Ctrl and the key, pressed where the keyboard focus is.
    void pressShortcut(Qt::Key key) {
        // When no widget has the focus, Form1 receives the key instead.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : Form1;
        QTest::keyClick(target, key, Qt::ControlModifier);
    }
    // The item inquiry windows the main menu owns.
    static QList<TDaftarbrg*> inquiriesOfTheMainMenu() {
        // findChildren searches the whole tree under Form1. dynamic_cast keeps only the item
        // inquiry windows, however deep they sit.
        QList<TDaftarbrg*> found;
        for (QObject* child : Form1->findChildren<QObject*>())
            if (auto* inquiry = dynamic_cast<TDaftarbrg*>(child))
                found << inquiry;
        return found;
    }
    QString hintPanel() const { return Form1->StatusBar1->Panels()->Items(0)->Text(); }

    // Opens the drop-down of a top-level entry and highlights its first entry
    // with the keyboard, as a user does.
    void highlightFirstEntryOf(ui::TMenuItem* topLevel) {
        // Making the title the bar's active action opens its drop-down. The wait allows up to 2000
        // ms for the menu to show before Down highlights the first entry, and with it that entry's
        // hint.
        Form1->MainMenu1->menuBar()->setActiveAction(topLevel->action());
        QMenu* menu = topLevel->menu();
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000));
        QTest::keyClick(menu, Qt::Key_Down);
        uitest::settle();
    }
    void closeMenu(ui::TMenuItem* topLevel) {
        QTest::keyClick(topLevel->menu(), Qt::Key_Escape);
        uitest::settle();
    }
};

// "caption > caption" for every entry, depth first, with what it carries.
void collect(ui::TMenuItem* item, const QString& path, QStringList& out) {
    // Each line is "path | name | shortcut | hint | picture width", with width 0 when there is no
    // bitmap. For example: "Master > Barang | Barang1 | Ctrl+B | Pengelolaan data barang | 128". A
    // parent is listed before its children.
    const QString here = path.isEmpty() ? item->Caption() : path + " > " + item->Caption();
    out << QStringLiteral("%1 | %2 | %3 | %4 | %5")
               .arg(here, item->Name(), item->ShortCut().toString(), item->Hint())
               .arg(item->Bitmap().isNull() ? 0 : item->Bitmap().width());
    for (int i = 0; i < item->Count(); ++i)
        collect(item->Items(i), here, out);
}

TEST_F(MainMenuTest, EveryEntryWithItsNameShortcutHintAndPictureSize) {
    QStringList entries;
    for (int i = 0; i < Form1->MainMenu1->Count(); ++i)
        collect(Form1->MainMenu1->Items(i), QString(), entries);
    // Names, hints and shortcuts are compared exactly as they stand. Ctrl+S appears on both Master
    // > Supplier and Laporan > Master > Barang.
    const QStringList expected = {
        "Master | Master1 |  |  | 0",
        "Master > Barang | Barang1 | Ctrl+B | Pengelolaan data barang | 128",
        "Master > Pelanggan | Pelanggan1 | Ctrl+P | Pengelolaan data pelanggan | 48",
        "Master > Supplier | Supplier1 | Ctrl+S | Pengeloaan data supplier | 48",
        "Master > Pemakai | Pemakai1 |  | Pengelolaan data pemakai | 0",
        "Transaksi | ransaksi1 |  |  | 0",
        "Transaksi > Penjualan | Penjualan1 | Ctrl+J |  | 48",
        "Transaksi > Pembelian | Pembelian1 | Ctrl+E |  | 48",
        "Inquiry | Inquiry1 |  |  | 0",
        "Inquiry > Master | Master2 |  |  | 0",
        "Inquiry > Master > Barang | Barang2 | Ctrl+X |  | 128",
        "Inquiry > Master > Pelanggan | Pelanggan2 | Ctrl+Y |  | 48",
        "Inquiry > Master > Supplier | Supplier2 | Ctrl+Z |  | 48",
        "Inquiry > Transaksi | arnsaksi1 |  |  | 0",
        "Inquiry > Transaksi > Penjualan | Penjualan2 | Ctrl+V |  | 0",
        "Inquiry > Transaksi > Pembelian | Pembalian1 | Ctrl+W |  | 0",
        "Laporan | Laporan1 |  |  | 0",
        "Laporan > Master | Master3 |  |  | 0",
        "Laporan > Master > Barang | Barang3 | Ctrl+S |  | 48",
        "Laporan > Master > Pelanggan | Pelanggan3 | Ctrl+Alt+T |  | 48",
        "Laporan > Master > Supplier | Supplier3 | Ctrl+U |  | 48",
        "Laporan > Transaksi | ransaksi2 |  |  | 0",
        "Laporan > Transaksi > Penjualan | Penjualan3 | Ctrl+H |  | 0",
        "Laporan > Transaksi > Pembelian | Pembalian2 | Ctrl+I |  | 0",
    };
    EXPECT_EQ(entries, expected);
    EXPECT_EQ(Form1->Caption(), "Form1");
    EXPECT_EQ(Form1->Width(), 696);
    EXPECT_EQ(Form1->Height(), 480);
}

TEST_F(MainMenuTest, TheHighlightedEntrysHintShowsInPanelZeroAndAnEntryWithoutOneClearsIt) {
    highlightFirstEntryOf(Form1->Master1);
    EXPECT_EQ(hintPanel(), "Pengelolaan data barang");
    closeMenu(Form1->Master1);
    EXPECT_EQ(hintPanel(), "") << "no entry highlighted";

    // Master's first hint is put back first, so the next check proves that an entry without a hint
    // clears old text rather than leaving it.
    highlightFirstEntryOf(Form1->Master1);
    ASSERT_EQ(hintPanel(), "Pengelolaan data barang");
    closeMenu(Form1->Master1);
    highlightFirstEntryOf(Form1->ransaksi1);
    EXPECT_EQ(hintPanel(), "") << "Transaksi > Penjualan has no hint";
    closeMenu(Form1->ransaksi1);
}

TEST_F(MainMenuTest, TheStatusBarHasAFiveHundredPixelHintPanelAndTheClockPanel) {
    EXPECT_TRUE(Form1->StatusBar1->AutoHint());
    ASSERT_EQ(Form1->StatusBar1->Panels()->Count(), 2);
    EXPECT_EQ(Form1->StatusBar1->Panels()->Items(0)->Width(), 500);
}

TEST_F(MainMenuTest, CtrlSChoosesMasterSupplierNotTheReportEntry) {
    int supplier = 0;
    int report = 0;
    // The click handlers are replaced by counters, so no window opens and only which entry fired
    // is measured.
    Form1->Supplier1->OnClick = [&] { ++supplier; };
    Form1->Barang3->OnClick = [&] { ++report; };
    pressShortcut(Qt::Key_S);
    EXPECT_EQ(supplier, 1);
    EXPECT_EQ(report, 0);
}

TEST_F(MainMenuTest, CtrlBShowsTheItemMasterListModally) {
    bool shownModally = false;
    // onModal runs for each form shown modally. Ctrl+B must show exactly one modal form, Form2.
    script.onModal([&](ui::TForm& form) { shownModally = form.Name() == "Form2"; });
    pressShortcut(Qt::Key_B);
    EXPECT_TRUE(shownModally);
    EXPECT_EQ(script.modalForms(), QStringList{"Form2"});
}

TEST_F(MainMenuTest, EachCommandShowsItsWindowNotModally) {
    struct Case {
        const char* name;
        ui::TMenuItem* entry;
        ui::TForm* window;
    } cases[] = {
        {"Master > Pemakai", Form1->Pemakai1, Form8},
        {"Transaksi > Penjualan", Form1->Penjualan1, Form5},
        {"Transaksi > Pembelian", Form1->Pembelian1, Form6},
        {"Inquiry > Transaksi > Penjualan", Form1->Penjualan2, Form7},
        {"Laporan > Master > Barang", Form1->Barang3, QRListForm},
        {"Laporan > Transaksi > Penjualan", Form1->Penjualan3, QRListForm1},
    };
    // Each window must start hidden and be shown by its entry's click. It is closed again so the
    // next case starts the same way, and none of them may be shown modally or raise an error.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.window->Visible());
        c.entry->Click();
        uitest::settle();
        EXPECT_TRUE(c.window->Visible());
        c.window->Close();
    }
    EXPECT_TRUE(script.modalForms().isEmpty());
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('|').toStdString();
}

// Each window the menu shows has a visible Close (Keluar, Tutup) button, and
// a click on it closes the window.
TEST_F(MainMenuTest, EachWindowTheMenuShowsClosesWithItsCloseButton) {
    struct Case {
        const char* name;
        ui::TMenuItem* entry;
        ui::TForm* window;
    } cases[] = {
        {"Master > Pemakai", Form1->Pemakai1, Form8},
        {"Transaksi > Penjualan", Form1->Penjualan1, Form5},
        {"Transaksi > Pembelian", Form1->Pembelian1, Form6},
        {"Inquiry > Transaksi > Penjualan", Form1->Penjualan2, Form7},
        {"Laporan > Master > Barang", Form1->Barang3, QRListForm},
        {"Laporan > Transaksi > Penjualan", Form1->Penjualan3, QRListForm1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.entry->Click();
        uitest::settle();
        ASSERT_TRUE(c.window->Visible());
        QAbstractButton* close = nullptr;
        // The '&' accelerator mark is removed before comparing captions. Only buttons that the
        // window itself shows count, and the last matching button found is used.
        for (QAbstractButton* button : c.window->findChildren<QAbstractButton*>()) {
            const QString caption = QString(button->text()).remove('&');
            if (button->isVisibleTo(c.window) &&
                QStringList{"Close", "Keluar", "Tutup"}.contains(caption))
                close = button;
        }
        ASSERT_NE(close, nullptr) << "the window has no Close button";
        kedaivatest::click(close);
        EXPECT_FALSE(c.window->Visible()) << close->objectName().toStdString() << " left it open";
    }
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('|').toStdString();
}

TEST_F(MainMenuTest, EveryItemInquiryChoiceOpensAnotherWindowOwnedByTheMainMenu) {
    // Two Ctrl+X presses must give two separate inquiry windows, each captioned "Daftar Barang"
    // and bound to Databarang. The Daftarbrg window created at start-up stays hidden.
    pressShortcut(Qt::Key_X);
    pressShortcut(Qt::Key_X);
    uitest::settle();
    const QList<TDaftarbrg*> opened = inquiriesOfTheMainMenu();
    ASSERT_EQ(opened.size(), 2);
    for (TDaftarbrg* inquiry : opened) {
        EXPECT_TRUE(inquiry->Visible());
        EXPECT_EQ(inquiry->Caption(), "Daftar Barang");
        EXPECT_EQ(inquiry->DBGrid1->DataSource(), DataModule2->Databarang);
    }
    EXPECT_FALSE(Daftarbrg->Visible()) << "the window of the start-up is not the one shown";
    // Closing an inquiry hides it, but it stays a child of Form1, so the count is still two.
    opened[0]->Close();
    EXPECT_FALSE(opened[0]->Visible());
    EXPECT_EQ(inquiriesOfTheMainMenu().size(), 2) << "closing only hides it";
}

// The keyboard focus can stay on the menu bar after a menu was used; the
// shortcuts go on working there, typed the way a user's keys travel.
TEST_F(MainMenuTest, ShortcutsKeepWorkingAfterTheMenuWasUsed) {
    QMenuBar* bar = Form1->MainMenu1->menuBar();
    auto clickTitle = [&](ui::TMenuItem* top) {
        uitest::click(bar, bar->actionGeometry(top->action()).center());
    };
    struct Visit {
        const char* name;
        std::function<void()> run;
    };
    // Each visit leaves the menu bar in a different state after the menu was used. Afterwards
    // Ctrl+X, typed as a real key, must still add one more inquiry.
    const Visit visits[] = {
        {"Master opened and closed with Escape",
         [&] {
             clickTitle(Form1->Master1);
             ASSERT_TRUE(Form1->Master1->menu()->isVisible());
             uitest::typeKey(Qt::Key_Escape);
         }},
        {"Escape twice",
         [&] {
             clickTitle(Form1->Master1);
             uitest::typeKey(Qt::Key_Escape);
             uitest::typeKey(Qt::Key_Escape);
         }},
        {"a second click on Laporan",
         [&] {
             clickTitle(Form1->Laporan1);
             clickTitle(Form1->Laporan1);
         }},
        {"Alt tapped", [] { uitest::tapAlt(); }},
    };
    int inquiries = 0;
    for (const Visit& visit : visits) {
        SCOPED_TRACE(visit.name);
        visit.run();
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu is still open";
        uitest::typeKey(Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(inquiriesOfTheMainMenu().size(), ++inquiries) << "Ctrl+X did nothing";
        // Form1 is brought back to the front because the new inquiry window took the activation,
        // and the next shortcut must reach the main menu.
        kedaivatest::showAndActivate(Form1);
    }
    script.onModal([](ui::TForm& form) { EXPECT_EQ(form.Name(), "Form2"); });
    clickTitle(Form1->Master1);
    uitest::typeKey(Qt::Key_Escape);
    uitest::typeKey(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(script.modalForms(), QStringList{"Form2"}) << "Ctrl+B did nothing";
}

// The purchase entry's action list answers Ctrl+A also when the window was
// opened from the menu with the mouse and a list was opened and closed in it.
TEST_F(MainMenuTest, PurchaseEntryCtrlAWorksAfterTheMenuAndAListWereUsed) {
    QMenuBar* bar = Form1->MainMenu1->menuBar();
    uitest::click(bar, bar->actionGeometry(Form1->ransaksi1->action()).center());
    QMenu* menu = Form1->ransaksi1->menu();
    ASSERT_TRUE(menu->isVisible());
    // Pembelian is chosen with the mouse from the open Transaksi drop-down. Ctrl+A in Form6 must
    // then show "Anda klik apa".
    uitest::click(menu, menu->actionGeometry(Form1->Pembelian1->action()).center());
    ASSERT_TRUE(Form6->Visible());
    kedaivatest::showAndActivate(Form6);
    uitest::typeKey(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(script.messageTexts(), QStringList{"Anda klik apa"});

    Form6->ComboBox1->SetFocus();
    // Alt+Down opens the combo box's list and Escape closes it. A second Ctrl+A must still add a
    // second message.
    uitest::typeKey(Qt::Key_Down, Qt::AltModifier);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the list did not open";
    uitest::typeKey(Qt::Key_Escape);
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    uitest::typeKey(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(script.messageTexts(), (QStringList{"Anda klik apa", "Anda klik apa"}));
}

TEST_F(MainMenuTest, TheClockWritesTheWeekdayDateAndTimeIntoPanelOneEverySecond) {
    // The timer fires every 1000 ms. With the clock fixed, waiting up to 3000 ms gives panel 1
    // several ticks to show the text.
    EXPECT_EQ(Form1->Timer1->Interval(), 1000);
    EXPECT_TRUE(Form1->Timer1->Enabled());
    db::setClock([] { return QDateTime(QDate(2001, 3, 5), QTime(14, 7, 9)); });
    // The text is the weekday name, a comma, dd-MM-yyyy, three spaces, then HH:mm:ss. For example,
    // 5 March 2001 at 14:07:09 gives "Monday,05-03-2001   14:07:09".
    const QString expected = "Monday,05-03-2001   14:07:09";
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return Form1->StatusBar1->Panels()->Items(1)->Text() == expected; }, 3000))
        << Form1->StatusBar1->Panels()->Items(1)->Text().toStdString();
}

TEST(ClockTextTest, WeekdayAndDateChangeAtMidnight) {
    // English settings fix the weekday names. One second past 23:59:59 turns Monday 05-03 into
    // Tuesday 06-03 with the time 00:00:00.
    db::setFormatSettings(db::FormatSettings::english());
    struct Case {
        QDateTime moment;
        QString text;
    } cases[] = {
        {QDateTime(QDate(2001, 3, 5), QTime(23, 59, 59)), "Monday,05-03-2001   23:59:59"},
        {QDateTime(QDate(2001, 3, 6), QTime(0, 0, 0)), "Tuesday,06-03-2001   00:00:00"},
        {QDateTime(QDate(2026, 12, 31), QTime(9, 5, 1)), "Thursday,31-12-2026   09:05:01"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clockText(c.moment), c.text);
}

}  // namespace
