// The application object as a program's start-up code sees it. This file
// includes the application header alone, as a start-up file does that only
// declares its forms, so it also shows that the header compiles on its own.
#include "ui/application.h"

#include <gtest/gtest.h>

namespace {

TEST(Application, IsTheApplicationInUseUntilItGoesAndStartsWithoutAMainForm) {
    {
        ui::TApplication app;
        EXPECT_EQ(ui::Application, &app);
        EXPECT_EQ(app.MainForm(), nullptr);
        app.SetMainForm(nullptr);
        EXPECT_EQ(app.MainForm(), nullptr);
        EXPECT_FALSE(app.Terminated());
    }
    EXPECT_EQ(ui::Application, nullptr);
}

}  // namespace
