// Leaving the program: "Keluar" asks "Anda Yakin?" as a warning with Yes and
// No and closes the main window only on Yes; the main window's close box asks
// nothing.
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include "niagora_fixture.h"
#include "sales/frmtransjual.h"

namespace niagoratest {
namespace {

using ui::mrCancel;
using ui::mrNo;
using ui::mrYes;

// Runs the message loop as main does, does what the user does once it runs,
// and returns whether Run ended by itself (else the test ends it).
bool runAndDo(ui::TApplication& app, const std::function<void()>& action) {
    bool endedByItself = true;
    QTimer::singleShot(0, [&] {
        action();
        uitest::settle();
        if (!app.Terminated()) {
            endedByItself = false;
            app.Terminate();
        }
    });
    app.Run();
    return endedByItself;
}

struct Answer {
    const char* name;
    int answer;
    bool ends;
};

class Keluar : public NiagoraTest, public ::testing::WithParamInterface<Answer> {};

TEST_P(Keluar, EndsTheProgramOnlyOnYes) {
    const Answer& c = GetParam();
    createShop();
    start();
    QPointer<ui::TForm> sales = open<niagora::TFrmTransJual>(FrmUtama->Penjualan1);
    script.answer(c.answer);

    const bool ended = runAndDo(*app, [] { chooseMenuItem(FrmUtama->Keluar1); });

    ASSERT_EQ(script.messages().size(), 1u);
    const uitest::RecordedMessage& question = script.messages()[0];
    EXPECT_EQ(question.text, "Anda Yakin?");
    EXPECT_EQ(question.type, ui::mtWarning);
    EXPECT_EQ(question.buttons, (ui::TMsgDlgButtons{ui::mbYes, ui::mbNo}));
    EXPECT_EQ(ended, c.ends);
    EXPECT_EQ(FrmUtama->isVisible(), !c.ends);
    if (!c.ends) {
        EXPECT_EQ(children().size(), 2u) << "a window closed";
        EXPECT_EQ(FrmUtama->ActiveMDIChild(), sales) << "the active window changed";
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, Keluar,
                         ::testing::Values(Answer{"Yes", mrYes, true}, Answer{"No", mrNo, false},
                                           Answer{"ClosedBox", mrCancel, false}),
                         [](const ::testing::TestParamInfo<Answer>& info) {
                             return info.param.name;
                         });

TEST_F(NiagoraTest, CloseBoxOfTheMainWindowEndsTheProgramWithoutAQuestion) {
    createShop();
    start();
    const bool ended = runAndDo(*app, [] { FrmUtama->close(); });
    EXPECT_TRUE(ended);
    EXPECT_TRUE(script.messages().empty());
}

}  // namespace
}  // namespace niagoratest
