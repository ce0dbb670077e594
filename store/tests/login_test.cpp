// The login window: the password shift both ways, the attempt counter and its three
// messages, the passing of the main window to the main menu, and the ways the
// program ends from the login.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <vector>

#include "dbtool/password_shift.h"
#include "login.h"
#include "store_fixture.h"
#include "ui/testing/window_test_support.h"
#include "unit1.h"

namespace {

using namespace kedaiva;
using kedaivatest::StoreFixture;

const QString kUnknown = "Anda tidak terdaftar";
const QString kWrong = "Password anda salah";
const QString kRefused = "Password anda telah salah 3 X terima kasih!! ";

class LoginTest : public StoreFixture {
  protected:
    void SetUp() override {
        // The rows give each login case its own stored password: a shifted one, an empty one, a
        // name exactly fifteen characters long, and a raw stored code 2 that stands for a typed
        // 253. The login window must be shown and active before a test types into it.
        addRows("Pemakai.db", {{"admin", dbtool::shiftPassword("admin")},
                               {"budi", dbtool::shiftPassword("Rahasia")},
                               {"kosong", ""},
                               {"abcdefghijklmno", dbtool::shiftPassword("x")},
                               {"tinggi", QString(QChar(2))}});
        ASSERT_TRUE(start());
        Frmlogin->Show();
        ASSERT_TRUE(uitest::activate(Frmlogin));
    }

    // Types the name and the password into the edits and presses "OK".
    void tryLogin(const QString& user, const QString& password) {
        Frmlogin->Edit1->SetFocus();
        Frmlogin->Edit1->selectAll();
        QTest::keyClick(Frmlogin->Edit1, Qt::Key_Delete);
        QTest::keyClicks(Frmlogin->Edit1, user);
        Frmlogin->Edit2->SetFocus();
        Frmlogin->Edit2->selectAll();
        QTest::keyClick(Frmlogin->Edit2, Qt::Key_Delete);
        QTest::keyClicks(Frmlogin->Edit2, password);
        // Clicking OK with the mouse matters, since pressing Return in an edit does not press the
        // button. settle() then lets the queued events of the check run before the test looks at
        // the result.
        QTest::mouseClick(Frmlogin->BitBtn2, Qt::LeftButton);
        uitest::settle();
    }

    // A login counts only when all three hold: the application's main form is now Form1, Form1 is
    // shown, and the login window is hidden.
    bool loggedIn() const {
        return app->MainForm() == Form1 && Form1->Visible() && !Frmlogin->Visible();
    }
};

// Turning back takes 5 from each character code within a byte. For example, 2 gives 253 and 5
// gives 0. Stored 133 gives 128, the euro sign of the Western code page. A character outside that
// page comes back as the replacement character.
TEST(PasswordShiftTest, EveryStoredCharacterIsTurnedBackByFive) {
    struct Case {
        QString stored;
        QString typed;
    } cases[] = {
        {"fgh", "abc"},
        {"", ""},
        {QString(QChar(2)), QString(QChar(253))},
        {QString(QChar(4)) + QChar(5), QString(QChar(255)) + QChar(0)},
        {"FfH", "AaC"},
        {QString(QChar(133)), QString::fromUtf8("\u20ac")},
        {QString::fromUtf8("\u0105"), QString(QChar(QChar::ReplacementCharacter))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(turnBackPassword(c.stored), c.typed) << c.stored.toStdString();
}

// Shifting adds 5 within a byte, so 253 becomes 2 and 251 becomes 0. The space of "Rahasia 1"
// becomes '%' and '1' becomes '6'. Every case must also survive the round trip unchanged.
TEST(PasswordShiftTest, EveryTypedCharacterIsStoredRaisedByFiveAndTurnsBackWhole) {
    struct Case {
        QString typed;
        QString stored;
    } cases[] = {
        {"abc", "fgh"},
        {"", ""},
        {QString(QChar(253)), QString(QChar(2))},
        {QString(QChar(251)) + QChar(255), QString(QChar(0)) + QChar(4)},
        {"Rahasia 1", "Wfmfxnf%6"},
        // The euro sign and the S with caron are codes 128 and 138 of the
        // Western code page.
        {QString::fromUtf8("\u20ac\u0160"), QString(QChar(133)) + QChar(143)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shiftPassword(c.typed), c.stored) << c.typed.toStdString();
        EXPECT_EQ(turnBackPassword(shiftPassword(c.typed)), c.typed) << c.typed.toStdString();
    }
}

struct Attempt {
    QString user;
    QString password;
};

// name becomes the test's suffix. messages lists every dialog text in order. loggedIn and ended
// are the final state after the attempts.
struct CounterCase {
    const char* name;
    std::vector<Attempt> attempts;
    QStringList messages;
    bool loggedIn;
    bool ended;
};

class LoginCounterTest : public LoginTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(LoginCounterTest, RunsTheAttemptsAndCounts) {
    const CounterCase& c = GetParam();
    // Attempts after the program has ended, or after the login window has closed, are skipped.
    // There is no window left to type into, and the remaining attempts exist only to show that
    // nothing more happens.
    for (const Attempt& a : c.attempts) {
        if (app->Terminated() || !Frmlogin->Visible())
            break;
        tryLogin(a.user, a.password);
    }
    EXPECT_EQ(script.messageTexts(), c.messages);
    // Every dialog of the login is an error with a single OK button, whichever of the three texts
    // it shows.
    for (const uitest::RecordedMessage& m : script.messages()) {
        EXPECT_EQ(m.type, ui::mtError) << m.text.toStdString();
        EXPECT_EQ(m.buttons, ui::TMsgDlgButtons({ui::mbOK})) << m.text.toStdString();
    }
    EXPECT_EQ(loggedIn(), c.loggedIn);
    EXPECT_EQ(app->Terminated(), c.ended);
    // A failed attempt that neither logs in nor ends the program keeps the window open. It puts
    // the focus back on the password edit and keeps the wrong text there.
    if (!c.loggedIn && !c.ended) {
        EXPECT_TRUE(Frmlogin->Visible());
        EXPECT_EQ(QApplication::focusWidget(), Frmlogin->Edit2) << "a wrong password keeps focus";
        EXPECT_EQ(Frmlogin->Edit2->Text(), c.attempts.back().password) << "and its text";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Login, LoginCounterTest,
    ::testing::Values(
        CounterCase{"RightAtOnce", {{"admin", "admin"}}, {}, true, false},
        CounterCase{"RightOnTheThirdTry",
                    {{"admin", "x"}, {"admin", "y"}, {"admin", "admin"}},
                    {kWrong, kWrong},
                    true,
                    false},
        CounterCase{"ThreeWrongThenRightEndsTheProgram",
                    {{"admin", "x"}, {"admin", "y"}, {"admin", "z"}, {"admin", "admin"}},
                    {kWrong, kWrong, kWrong, kRefused},
                    false,
                    true},
        CounterCase{"AnUnknownNameAfterThreeWrongStaysThenAKnownOneEnds",
                    {{"admin", "x"},
                     {"admin", "y"},
                     {"admin", "z"},
                     {"nobody", "admin"},
                     {"admin", "admin"}},
                    {kWrong, kWrong, kWrong, kUnknown, kRefused},
                    false,
                    true},
        CounterCase{"WrongPasswordsOfDifferentUsersAddUp",
                    {{"admin", "x"}, {"budi", "y"}, {"budi", "z"}, {"budi", "Rahasia"}},
                    {kWrong, kWrong, kWrong, kRefused},
                    false,
                    true},
        CounterCase{"UnknownNamesDoNotCount",
                    {{"nobody", "a"},
                     {"nobody", "b"},
                     {"nobody", "c"},
                     {"nobody", "d"},
                     {"admin", "x"},
                     {"admin", "admin"}},
                    {kUnknown, kUnknown, kUnknown, kUnknown, kWrong},
                    true,
                    false},
        CounterCase{"AnotherCaseIsWrongAndCounts",
                    {{"budi", "rahasia"}, {"budi", "RAHASIA"}, {"budi", "Rahasia"}},
                    {kWrong, kWrong},
                    true,
                    false},
        CounterCase{"AnEmptyStoredPasswordTakesAnEmptyOne", {{"kosong", ""}}, {}, true, false},
        CounterCase{"ALongerPasswordNeverMatches", {{"admin", "admin1"}}, {kWrong}, false, false},
        CounterCase{"ANameIsSearchedByItsFirstFifteenCharacters",
                    {{"abcdefghijklmnoXYZ", "x"}},
                    {},
                    true,
                    false}),
    [](const ::testing::TestParamInfo<CounterCase>& info) { return std::string(info.param.name); });

TEST_F(LoginTest, AStoredCodeTwoStandsForATypedCode253) {
    // The texts are set directly rather than typed, and the check is that stored code 2 accepts
    // typed 253 with no dialog.
    Frmlogin->Edit1->SetText("tinggi");
    Frmlogin->Edit2->SetText(QString(QChar(253)));
    QTest::mouseClick(Frmlogin->BitBtn2, Qt::LeftButton);
    EXPECT_TRUE(script.messageTexts().isEmpty()) << script.messageTexts().join('|').toStdString();
    EXPECT_TRUE(loggedIn());
}

TEST_F(LoginTest, TheCounterStartsAtOneAndOnlyWrongPasswordsOfKnownUsersRaiseIt) {
    // The counter starts at 1 and is raised only when a known user's password is wrong. An unknown
    // name leaves it unchanged.
    EXPECT_EQ(Frmlogin->LoginAttempts(), 1);
    tryLogin("nobody", "x");
    EXPECT_EQ(Frmlogin->LoginAttempts(), 1);
    tryLogin("admin", "x");
    EXPECT_EQ(Frmlogin->LoginAttempts(), 2);
}

TEST_F(LoginTest, AfterAGoodLoginClosingTheMainMenuEndsTheProgram) {
    tryLogin("admin", "admin");
    ASSERT_TRUE(loggedIn());
    EXPECT_FALSE(app->Terminated());
    Form1->close();
    uitest::settle();
    EXPECT_TRUE(app->Terminated());
    EXPECT_FALSE(Frmlogin->Visible()) << "the login window came back";
}

TEST_F(LoginTest, ClosingTheLoginBeforeAGoodLoginEndsTheProgram) {
    // BitBtn1 is the "&Close" button. Before any good login it ends the application, and the main
    // menu is never shown.
    QTest::mouseClick(Frmlogin->BitBtn1, Qt::LeftButton);
    uitest::settle();
    EXPECT_EQ(Frmlogin->BitBtn1->Caption(), "&Close");
    EXPECT_TRUE(app->Terminated());
    EXPECT_FALSE(Form1->Visible());
}

TEST_F(LoginTest, EnterInAnEditDoesNotPressOk) {
    QTest::keyClicks(Frmlogin->Edit1, "admin");
    Frmlogin->Edit2->SetFocus();
    QTest::keyClicks(Frmlogin->Edit2, "admin");
    QTest::keyClick(Frmlogin->Edit2, Qt::Key_Return);
    uitest::settle();
    EXPECT_FALSE(loggedIn());
    EXPECT_TRUE(Frmlogin->Visible());
}

// The password is echoed as '*'. Four Tab presses from the name edit visit the name, the password,
// OK (BitBtn2) and then Close (BitBtn1).
TEST_F(LoginTest, ThePasswordShowsAsStarsAndTabGoesNameThenPasswordThenTheButtons) {
    EXPECT_EQ(Frmlogin->Edit2->echoMode(), QLineEdit::Password);
    EXPECT_EQ(Frmlogin->Edit2->PasswordChar(), QLatin1Char('*'));
    Frmlogin->Edit1->SetFocus();
    std::vector<QWidget*> order;
    for (int i = 0; i < 4; ++i) {
        order.push_back(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order, (std::vector<QWidget*>{Frmlogin->Edit1, Frmlogin->Edit2, Frmlogin->BitBtn2,
                                            Frmlogin->BitBtn1}));
}

}  // namespace
