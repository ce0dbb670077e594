// Every handler runs through one dispatch: an exception that escapes it is
// shown in the standard error box and the program goes on.
#include <gtest/gtest.h>

#include <QTest>
#include <stdexcept>

#include "db/errors.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/form.h"
#include "ui/testing/scripted_dialogs.h"

namespace {

using namespace ui;

// Each case gets a fresh dialog script, application and form. The first click throws; its message
// must be the only error shown. The second click does not throw, so a click count of 2 proves
// handlers still run.
TEST(DispatchTest, EscapingExceptionReachesTheErrorBoxAndTheProgramGoesOn) {
    struct Case {
        const char* name;
        std::function<void()> raise;
        QString message;
    };
    const Case cases[] = {
        {"database error", [] { throw db::EKeyViolation("Key violation."); }, "Key violation."},
        {"conversion error", [] { throw db::EConvertError("'12x' is not a valid integer value"); },
         "'12x' is not a valid integer value"},
        {"standard exception", [] { throw std::runtime_error("disk full"); }, "disk full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The script is declared before the application, so it is constructed first and destroyed
        // last.
        uitest::ScriptedDialogs script;
        TApplication app;
        auto* form = app.CreateForm<TForm>();
        auto* button = new TButton(form, "Button1");
        int clicks = 0;
        bool fail = true;
        button->OnClick = [&] {
            ++clicks;
            if (fail)
                c.raise();
        };
        form->Show();

        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(script.errors(), QStringList{c.message});

        fail = false;
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(clicks, 2) << "the program did not go on after the error";
        EXPECT_EQ(script.errors().size(), 1);
    }
}

// An exception thrown from OnClose is shown in the error box, and the form stays visible as if the
// close never happened.
TEST(DispatchTest, ErrorInOnCloseKeepsTheFormOpen) {
    uitest::ScriptedDialogs script;
    TApplication app;
    app.CreateForm<TForm>();
    auto* other = app.CreateForm<TForm>();
    other->OnClose = [](TCloseAction&) { throw db::EDatabaseError("Table is busy"); };
    other->Show();
    other->Close();
    EXPECT_TRUE(other->Visible());
    EXPECT_EQ(script.errors(), QStringList{"Table is busy"});
}

}  // namespace
