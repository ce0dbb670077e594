// The user window through its real controls: users shown with their password
// turned back, the movement buttons at both ends, "Simpan" storing under the
// password shift and refusing a stored name, "Hapus" by name, the ten
// characters of the password edit, and the first user again on every return.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "datamodule2.h"
#include "db/errors.h"
#include "dbtool/password_shift.h"
#include "login.h"
#include "store_fixture.h"
#include "ui/testing/window_test_support.h"
#include "unit1.h"
#include "unit8.h"

namespace {

using namespace kedaiva;
using kedaivatest::click;
using kedaivatest::StoreFixture;
using kedaivatest::typeOver;

// The text a duplicate user name is expected to raise, both in the recorded errors and as the
// exception's message.
const QString kKeyViolation =
    "Tableuser (Pemakai.db): Key violation (a row with this key is stored already).";

// Each test starts with three users, which sort as andi, budi, citra, so the window's first,
// previous, next and last moves have a definite order to check.
class UserWindowTest : public StoreFixture {
  protected:
    void SetUp() override {
        // andi's password is written already shifted: "fgh" is "abc" with each character moved up
        // five codes, so the window must show "abc" for it.
        addRows("Pemakai.db", {{"andi", "fgh"},
                               {"budi", dbtool::shiftPassword("Rahasia")},
                               {"citra", dbtool::shiftPassword("kucing")}});
        // A failed start ends the test here, before any window is touched.
        ASSERT_TRUE(start());
    }
    // Showing and activating the window is what loads the first user into the edits, so each test
    // calls this before it reads them.
    void open() { kedaivatest::showAndActivate(Form8); }
    // The users of the file with their stored passwords, by name.
    QList<QVariantList> fileUsers() const {
        return fileRows("Pemakai.db", "SELECT Pemakai, Kunci FROM Pemakai ORDER BY Pemakai");
    }
    // Name and password are joined by a slash so that one comparison checks both edits, for
    // instance "andi/abc".
    QString shown() const { return Form8->Edit1->Text() + "/" + Form8->Edit2->Text(); }
};

TEST_F(UserWindowTest, TheFirstActivationShowsTheFirstUserWithThePasswordTurnedBack) {
    // Before the first activation the edits still hold their design texts.
    EXPECT_EQ(shown(), "Edit1/Edit2");
    open();
    EXPECT_EQ(Form8->Caption(), "Form Data Pemakai");
    EXPECT_EQ(shown(), "andi/abc") << "stored as fgh";
    // The password edit masks each of its three characters.
    EXPECT_EQ(Form8->Edit2->displayText(), "***");
}

TEST_F(UserWindowTest, TheMovementButtonsStopAtBothEnds) {
    open();
    // Each click is paired with the user it must show, which gives the buttons' roles: BitBtn1
    // first, BitBtn2 previous, BitBtn3 next, BitBtn4 last; previous at andi and next at citra
    // leave the user unchanged.
    struct Step {
        QAbstractButton* button;
        const char* shown;
    } steps[] = {
        {Form8->BitBtn2, "andi/abc"},     {Form8->BitBtn3, "budi/Rahasia"},
        {Form8->BitBtn4, "citra/kucing"}, {Form8->BitBtn3, "citra/kucing"},
        {Form8->BitBtn2, "budi/Rahasia"}, {Form8->BitBtn1, "andi/abc"},
    };
    int n = 0;
    for (const Step& s : steps) {
        click(s.button);
        // The step number and button name tell which click went wrong.
        EXPECT_EQ(shown(), s.shown) << "step " << n << ": " << s.button->objectName().toStdString();
        ++n;
    }
}

TEST_F(UserWindowTest, TambahEmptiesTheEditsAndBatalShowsTheLastUser) {
    open();
    // BitBtn5 is "Tambah": it empties both edits and puts the focus on the name.
    click(Form8->BitBtn5);
    EXPECT_EQ(shown(), "/");
    EXPECT_EQ(QApplication::focusWidget(), Form8->Edit1);
    // BitBtn6 is "Batal": it shows the last user, citra, not the user shown before Tambah.
    click(Form8->BitBtn6);
    EXPECT_EQ(shown(), "citra/kucing");
    EXPECT_EQ(fileUsers().size(), 3) << "neither touches the table";
}

TEST_F(UserWindowTest, HapusThenSimpanStoresTheShownUserAgainUnderTheShift) {
    open();
    click(Form8->BitBtn8);
    // BitBtn8 is "Hapus"; the statement left on the scratch query names the user in Edit1.
    EXPECT_EQ(DataModule2->Query1->SQL.Text(), "delete from pemakai where pemakai= 'andi'\n");
    EXPECT_EQ(fileUsers().size(), 2);
    EXPECT_EQ(shown(), "andi/abc") << "the edits keep the deleted user";
    // BitBtn7 is "Simpan": it stores the still-shown andi/abc, and the password goes back to the
    // file as "fgh".
    click(Form8->BitBtn7);
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('|').toStdString();
    EXPECT_EQ(fileUsers().first(), (QVariantList{"andi", "fgh"}));
    EXPECT_EQ(DataModule2->TableuserPemakai->AsString(), "andi") << "the new row is current";
}

TEST_F(UserWindowTest, AUserSavedHereLogsIn) {
    open();
    click(Form8->BitBtn5);
    typeOver(Form8->Edit1, "dewi");
    typeOver(Form8->Edit2, "Mawar7");
    // The new user is stored with the password shifted, not as typed.
    click(Form8->BitBtn7);
    EXPECT_EQ(fileValue("Pemakai.db", "SELECT Kunci FROM Pemakai WHERE Pemakai='dewi'"),
              shiftPassword("Mawar7"));

    Form8->Close();
    kedaivatest::showAndActivate(Frmlogin);
    typeOver(Frmlogin->Edit1, "dewi");
    typeOver(Frmlogin->Edit2, "Mawar7");
    // The login window must accept the same name and the unshifted password: no message, and the
    // main window becomes Form1.
    click(Frmlogin->BitBtn2);
    EXPECT_TRUE(script.messages().empty()) << script.messageTexts().join('|').toStdString();
    EXPECT_EQ(app->MainForm(), Form1);
}

// Types over the edit's text with key presses that carry the characters (the
// test library's key clicks take ASCII only).
void typeOverAnyText(QLineEdit* edit, const QString& text) {
    // Selecting all first lets the first character replace the old text.
    edit->setFocus();
    edit->selectAll();
    for (QChar c : text) {
        // Key code 0 with a text lets the edit insert any character, such as the euro sign, which
        // the key clicks cannot send.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        // The events go to the focus widget, as a keyboard's would, so the edit's own input
        // handling runs.
        QApplication::sendEvent(QApplication::focusWidget(), &press);
        QApplication::sendEvent(QApplication::focusWidget(), &release);
    }
    // Lets the queued events finish before the caller reads the edit.
    uitest::settle();
}

// Passwords are of the Western (Windows-1252) code page: the euro sign is
// stored as its code 128 shifted and logs in; a character the page lacks is
// refused when the user is saved, and nothing is stored.
TEST_F(UserWindowTest, APasswordWithAEuroSignLogsInAndOneBeyondTheCodePageIsRefused) {
    open();
    click(Form8->BitBtn5);
    typeOver(Form8->Edit1, "eko");
    // U+0100 is outside Windows-1252, so Simpan must refuse the whole password.
    typeOverAnyText(Form8->Edit2, QString::fromUtf8("\u0100BC"));
    click(Form8->BitBtn7);
    EXPECT_EQ(script.errors(),
              QStringList{QString::fromUtf8("A password cannot hold '\u0100': use the letters, "
                                            "digits and signs of the Western (Windows-1252) "
                                            "character set.")});
    EXPECT_EQ(fileValue("Pemakai.db", "SELECT count(*) FROM Pemakai WHERE Pemakai='eko'"), 0);
    // The refused save leaves the table browsing, not inserting.
    EXPECT_EQ(DataModule2->Tableuser->State(), db::dsBrowse);

    const QString password = QString::fromUtf8("\u20acuro \u00d1");
    click(Form8->BitBtn5);
    typeOver(Form8->Edit1, "dewi");
    typeOverAnyText(Form8->Edit2, password);
    click(Form8->BitBtn7);
    // Still one error: the euro password raised none.
    EXPECT_EQ(script.errors().size(), 1);
    // Each character is stored five codes up: euro 128 becomes 133 and Ñ 209 becomes 214, which as
    // UTF-8 are C2 85 and C3 96; u, r, o and the blank become z, w, t and %.
    EXPECT_EQ(fileValue("Pemakai.db", "SELECT hex(Kunci) FROM Pemakai WHERE Pemakai='dewi'"),
              "C2857A777425C396")
        << "128+5, then u r o, blank, 209+5, as UTF-8 text";

    Form8->Close();
    kedaivatest::showAndActivate(Frmlogin);
    typeOver(Frmlogin->Edit1, "dewi");
    // The login must turn the same characters the same way, or this user could not log in.
    typeOverAnyText(Frmlogin->Edit2, password);
    click(Frmlogin->BitBtn2);
    EXPECT_TRUE(script.messages().empty()) << script.messageTexts().join('|').toStdString();
    EXPECT_EQ(app->MainForm(), Form1);
}

// Changing the password of a shown user adds a second row of that name: the
// key violation, and the refused row stays pending and is tried again by the
// next move until the name is free.
TEST_F(UserWindowTest, SimpanOfAStoredNameFailsAndTheRowStaysPendingUntilItCanBePosted) {
    open();
    // A new password on the shown andi makes Simpan insert a second andi.
    typeOver(Form8->Edit2, "baru");
    click(Form8->BitBtn7);
    EXPECT_EQ(script.errors(), QStringList{kKeyViolation});
    // The refused row is still being inserted, so the table stays in insert state.
    EXPECT_EQ(DataModule2->Tableuser->State(), db::dsInsert);
    EXPECT_EQ(fileUsers().first(), (QVariantList{"andi", "fgh"}));

    // Moving to the next user posts the pending row first, and that fails again.
    click(Form8->BitBtn3);
    EXPECT_EQ(script.errors(), (QStringList{kKeyViolation, kKeyViolation}))
        << "the next move posts it again";
    try {
        // The handler is called directly, not clicked, so the exception reaches the test instead
        // of the error list; the count below stays 2.
        Form8->BitBtn7Click();
        ADD_FAILURE() << "the second Simpan was stored";
    } catch (const db::EKeyViolation& e) {
        EXPECT_EQ(e.Message(), kKeyViolation);
    }

    // Edit1 still names andi, so Hapus deletes the stored andi and frees the key.
    click(Form8->BitBtn8);
    click(Form8->BitBtn3);
    EXPECT_EQ(script.errors().size(), 2);
    // The next move posts the pending row: andi now has "baru" shifted.
    EXPECT_EQ(fileUsers().first(), (QVariantList{"andi", shiftPassword("baru")}));
    EXPECT_EQ(DataModule2->Tableuser->State(), db::dsBrowse);
}

TEST_F(UserWindowTest, HapusDeletesByTheNameAsTyped) {
    // Two more rows make five users: a name with a quote, and the empty name.
    addRows("Pemakai.db", {{"O'Neil", "x"}, {"", "y"}});
    struct Case {
        const char* name;
        QString typed;
        QString statement;
        int usersLeft;
    } cases[] = {
        {"nobody has the name", "zaki", "delete from pemakai where pemakai= 'zaki'\n", 5},
        {"a quote is doubled", "O'Neil", "delete from pemakai where pemakai= 'O''Neil'\n", 4},
        {"the empty name", "", "delete from pemakai where pemakai= ''\n", 3},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        typeOver(Form8->Edit1, c.typed);
        click(Form8->BitBtn8);
        // A case leaves one user fewer only when the name exists: zaki matches none, so 5 stay,
        // then 4 and 3.
        EXPECT_EQ(DataModule2->Query1->SQL.Text(), c.statement);
        EXPECT_EQ(fileUsers().size(), c.usersLeft);
    }
    EXPECT_TRUE(script.messages().empty()) << "no question, no message";
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('|').toStdString();
}

// After "Hapus" the movement buttons go on from where the deleted user
// stood: neither the deleted user nor an empty one is shown, and no user is
// passed over.
TEST_F(UserWindowTest, AfterHapusTheButtonsMoveFromWhereTheDeletedUserStood) {
    struct Step {
        // Member pointers name the buttons before any window is used; each is applied to Form8 at
        // its click.
        ui::TBitBtn* TForm8::*button;
        QString shown;
    };
    struct Case {
        const char* name;
        ui::TBitBtn* TForm8::*toUser;  // the button that shows the user deleted
        QString typed;                 // a name typed over it, if any
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"the middle user, then next",
         &TForm8::BitBtn3,
         "",
         {{&TForm8::BitBtn3, "citra"}, {&TForm8::BitBtn2, "andi"}}},
        {"the middle user, then previous",
         &TForm8::BitBtn3,
         "",
         {{&TForm8::BitBtn2, "andi"}, {&TForm8::BitBtn3, "citra"}}},
        {"the first user, then previous",
         &TForm8::BitBtn1,
         "",
         {{&TForm8::BitBtn2, "budi"}, {&TForm8::BitBtn3, "citra"}}},
        {"the first user, then next",
         &TForm8::BitBtn1,
         "",
         {{&TForm8::BitBtn3, "budi"}, {&TForm8::BitBtn3, "citra"}}},
        {"the last user, then next",
         &TForm8::BitBtn4,
         "",
         {{&TForm8::BitBtn3, "budi"}, {&TForm8::BitBtn2, "andi"}}},
        {"the last user, then previous",
         &TForm8::BitBtn4,
         "",
         {{&TForm8::BitBtn2, "budi"}, {&TForm8::BitBtn2, "andi"}}},
        {"the last user, then Batal", &TForm8::BitBtn4, "", {{&TForm8::BitBtn6, "budi"}}},
        {"another user typed over the shown one",
         &TForm8::BitBtn1,
         "citra",
         {{&TForm8::BitBtn3, "budi"}, {&TForm8::BitBtn3, "budi"}, {&TForm8::BitBtn2, "andi"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case reseeds the three users so that every case starts the same.
        fileExec("Pemakai.db", "DELETE FROM Pemakai");
        addRows("Pemakai.db", {{"andi", "fgh"},
                               {"budi", dbtool::shiftPassword("Rahasia")},
                               {"citra", dbtool::shiftPassword("kucing")}});
        // The table can still be open from an earlier case; refreshing makes it see the reseeded
        // rows.
        if (DataModule2->Tableuser->Active())
            DataModule2->Tableuser->Refresh();
        open();
        click(Form8->*c.toUser);
        // In the typed case Edit1 says citra while andi is current, so Hapus deletes citra and the
        // moves go from andi: next budi, next budi again at the end, then previous andi.
        if (!c.typed.isEmpty())
            typeOver(Form8->Edit1, c.typed);
        const QString deleted = Form8->Edit1->Text();
        click(Form8->BitBtn8);
        ASSERT_EQ(fileUsers().size(), 2);
        EXPECT_EQ(Form8->Edit1->Text(), deleted) << "the edits keep the deleted user";
        int n = 0;
        for (const Step& s : c.steps) {
            click(Form8->*s.button);
            EXPECT_EQ(Form8->Edit1->Text(), s.shown)
                << "step " << n << ": " << (Form8->*s.button)->objectName().toStdString();
            ++n;
        }
        // Closing lets the next case's open activate the window afresh.
        Form8->Close();
    }
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('|').toStdString();
}

TEST_F(UserWindowTest, ThePasswordEditTakesTenCharactersAndRefusesTheEleventh) {
    open();
    click(Form8->BitBtn5);
    typeOver(Form8->Edit1, "eka");
    // The eleventh character, X, is dropped by the edit.
    typeOver(Form8->Edit2, "0123456789X");
    EXPECT_EQ(Form8->Edit2->Text(), "0123456789");
    click(Form8->BitBtn7);
    // Each of the ten digits is stored five codes up, '0' as '5' through '9' as '>'.
    EXPECT_EQ(fileValue("Pemakai.db", "SELECT Kunci FROM Pemakai WHERE Pemakai='eka'"),
              "56789:;<=>");
}

TEST_F(UserWindowTest, ReturningFromAnotherWindowShowsTheFirstUserAgain) {
    open();
    click(Form8->BitBtn4);
    typeOver(Form8->Edit1, "setengah");
    // Activating another window and coming back discards the name typed over citra and reloads
    // andi.
    kedaivatest::showAndActivate(Form1);
    ASSERT_TRUE(uitest::activate(Form8));
    EXPECT_EQ(shown(), "andi/abc");
}

TEST_F(UserWindowTest, AnEmptyUserTableLeavesTheEditsAsTheyAre) {
    fileExec("Pemakai.db", "DELETE FROM Pemakai");
    open();
    // With no users the design texts stay, and the four moves raise no error.
    EXPECT_EQ(shown(), "Edit1/Edit2");
    for (QAbstractButton* b : {Form8->BitBtn1, Form8->BitBtn2, Form8->BitBtn3, Form8->BitBtn4})
        click(b);
    EXPECT_EQ(shown(), "Edit1/Edit2");
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('|').toStdString();
}

TEST_F(UserWindowTest, TheCloseButtonHidesTheWindowWithItsEdits) {
    open();
    click(Form8->BitBtn3);
    // BitBtn9 hides the window without clearing its edits, which still show budi.
    click(Form8->BitBtn9);
    EXPECT_FALSE(Form8->Visible());
    EXPECT_EQ(shown(), "budi/Rahasia");
}

}  // namespace
