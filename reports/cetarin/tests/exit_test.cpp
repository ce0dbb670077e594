// Leaving the program: "Close" asks "Wanna Quit??" and then "Are You Sure??"
// and ends the program only on two Yes; the close box asks nothing.
#include "cetarin_fixture.h"

namespace cetarintest {
namespace {

using ui::mrNo;
using ui::mrYes;

// One scripted press of Close: the answers queued in order, the questions expected in order, and
// whether the program ends.
struct CloseCase {
    const char* name;
    std::vector<int> answers;
    QStringList questions;
    bool ends;
};

class CloseButton : public CetarinTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseButton, EndsTheProgramOnlyOnTwoYes) {
    const CloseCase& c = GetParam();
    // The answers are queued before the press, and each message box takes the next one in order.
    for (int answer : c.answers)
        script.answer(answer);

    // runAndDo reports whether the program ended.
    bool ended = runAndDo([&] { press(Form1->Button3); });

    EXPECT_EQ(script.messageTexts(), c.questions);
    for (const uitest::RecordedMessage& m : script.messages()) {
        EXPECT_EQ(m.type, ui::mtWarning) << m.text.toStdString();
        EXPECT_EQ(m.buttons, (ui::TMsgDlgButtons{ui::mbYes, ui::mbNo})) << m.text.toStdString();
    }
    EXPECT_EQ(ended, c.ends);
    // The window stays visible exactly when the program does not end, so the No and YesNo cases
    // keep it open.
    EXPECT_EQ(Form1->isVisible(), !c.ends);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, CloseButton,
    ::testing::Values(CloseCase{"No", {mrNo}, {"Wanna Quit??"}, false},
                      CloseCase{"YesNo", {mrYes, mrNo}, {"Wanna Quit??", "Are You Sure??"}, false},
                      CloseCase{
                          "YesYes", {mrYes, mrYes}, {"Wanna Quit??", "Are You Sure??"}, true}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return info.param.name; });

// Closing the window directly raises no message, unlike the Close button.
TEST_F(CetarinTest, CloseBoxEndsTheProgramWithoutAQuestion) {
    bool ended = runAndDo([] { Form1->close(); });
    EXPECT_TRUE(ended);
    EXPECT_TRUE(script.messages().empty());
}

}  // namespace
}  // namespace cetarintest
