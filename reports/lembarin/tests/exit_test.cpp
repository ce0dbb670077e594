// Leaving the program: "Keluar" asks "Anda Yakin?!" and then "Seriuuus?!"
// and ends the program only on two Yes; the close box asks nothing.
#include "lembarin_fixture.h"

namespace lembarintest {
namespace {

using ui::mrNo;
using ui::mrYes;

// One scripted run: the answers given in order, the questions expected in order, and whether Run
// should end by itself.
struct CloseCase {
    const char* name;
    std::vector<int> answers;
    QStringList questions;
    bool ends;
};

class KeluarButton : public LembarinTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(KeluarButton, EndsTheProgramOnlyOnTwoYes) {
    const CloseCase& c = GetParam();
    for (int answer : c.answers)
        script.answer(answer);

    // Button2 is the Keluar button; runAndDo reports whether Run ended without the test
    // terminating it.
    bool ended = runAndDo([&] { press(Form1->Button2); });

    EXPECT_EQ(script.messageTexts(), c.questions);
    for (const uitest::RecordedMessage& m : script.messages()) {
        EXPECT_EQ(m.type, ui::mtWarning) << m.text.toStdString();
        EXPECT_EQ(m.buttons, (ui::TMsgDlgButtons{ui::mbYes, ui::mbNo})) << m.text.toStdString();
    }
    EXPECT_EQ(ended, c.ends);
    // The window stays visible exactly when the program keeps running.
    EXPECT_EQ(Form1->isVisible(), !c.ends);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, KeluarButton,
    ::testing::Values(CloseCase{"No", {mrNo}, {"Anda Yakin?!"}, false},
                      CloseCase{"YesNo", {mrYes, mrNo}, {"Anda Yakin?!", "Seriuuus?!"}, false},
                      CloseCase{"YesYes", {mrYes, mrYes}, {"Anda Yakin?!", "Seriuuus?!"}, true}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return info.param.name; });

// close() acts on the window directly and does not go through Button2's handler, so no
// confirmation is expected.
TEST_F(LembarinTest, CloseBoxEndsTheProgramWithoutAQuestion) {
    bool ended = runAndDo([] { Form1->close(); });
    EXPECT_TRUE(ended);
    EXPECT_TRUE(script.messages().empty());
}

}  // namespace
}  // namespace lembarintest
