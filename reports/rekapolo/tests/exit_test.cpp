// Leaving the program: "Close" of the main window asks "Anda Yakin?" and
// ends the program only on Yes; the close box asks nothing. "Close" of the
// hidden sales window asks the same and hides only that window.
#include "rekapolo_fixture.h"

namespace rekapolotest {
namespace {

using ui::mrNo;
using ui::mrYes;

struct CloseCase {
    const char* name;
    int answer;
    bool closes;
};

const CloseCase kAnswers[] = {
    {"No", mrNo, false},
    {"Yes", mrYes, true},
};

class CloseButton : public RekapoloTest, public ::testing::WithParamInterface<CloseCase> {
  protected:
    void expectOneQuestion() {
        ASSERT_EQ(script.messageTexts(), QStringList{"Anda Yakin?"});
        EXPECT_EQ(script.messages()[0].type, ui::mtWarning);
        EXPECT_EQ(script.messages()[0].buttons, (ui::TMsgDlgButtons{ui::mbYes, ui::mbNo}));
    }
};

TEST_P(CloseButton, OfTheMainWindowEndsTheProgramOnlyOnYes) {
    const CloseCase& c = GetParam();
    script.answer(c.answer);

    bool ended = runAndDo([&] { press(Form2->Button3); });

    expectOneQuestion();
    EXPECT_EQ(ended, c.closes);
    EXPECT_EQ(Form2->isVisible(), !c.closes);
}

TEST_P(CloseButton, OfTheSalesWindowHidesOnlyThatWindowOnYes) {
    const CloseCase& c = GetParam();
    script.answer(c.answer);

    bool ended = runAndDo([&] {
        showWindow(Form1);
        press(Form1->Button1);
    });

    expectOneQuestion();
    EXPECT_FALSE(ended) << "the sales window is not the main window";
    EXPECT_EQ(Form1->isVisible(), !c.closes);
    EXPECT_TRUE(Form2->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Answers, CloseButton, ::testing::ValuesIn(kAnswers),
                         [](const ::testing::TestParamInfo<CloseCase>& info) {
                             return info.param.name;
                         });

TEST_F(RekapoloTest, CloseBoxEndsTheProgramWithoutAQuestion) {
    bool ended = runAndDo([] { Form2->close(); });
    EXPECT_TRUE(ended);
    EXPECT_TRUE(script.messages().empty());
}

}  // namespace
}  // namespace rekapolotest
