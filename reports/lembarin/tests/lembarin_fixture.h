// The fixture of Lembarin's tests: a temporary common database directory
// (named by COMMON_DATABASE_DIR, as the program reads it), fixed format
// settings, the scripted dialog service and the program's start-up: the
// application with TForm1 created as its main window.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "db/format_settings.h"
#include "dbtool/test_directory.h"
#include "reports/lembarin/startup.h"
#include "reports/lembarin/unit1.h"
#include "ui/application.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/window_test_support.h"

namespace lembarintest {

using lembarin::Form1;

// Creates a table file of the catalogue in the directory and adds the rows,
// if any.
inline void createTable(dbtool::TestDirectory& dir, const QString& fileName,
                        const QList<QVariantList>& rows = {}) {
    dir.create(dbtool::DirectoryKind::Common, fileName);
    if (!rows.isEmpty())
        dir.insert(fileName, rows);
}

class LembarinTest : public ::testing::Test {
  protected:
    void SetUp() override {
        qputenv("COMMON_DATABASE_DIR", dir.path().toUtf8());
        db::setFormatSettings(db::FormatSettings::english());
        app = std::make_unique<ui::TApplication>();
        app->Initialize();
        lembarin::createForms(*app);
    }
    void TearDown() override {
        app.reset();
        Form1 = nullptr;
        qunsetenv("COMMON_DATABASE_DIR");
    }

    void createTable(const QString& fileName, const QList<QVariantList>& rows = {}) {
        lembarintest::createTable(dir, fileName, rows);
    }

    // Shows the window as the start-up does and makes it the active window.
    void showWindow() {
        Form1->Show();
        ASSERT_TRUE(uitest::activate(Form1));
    }

    // What a user does to replace the text of an edit: move into it, select
    // all, delete and type.
    static void typeInto(ui::TEdit* edit, const QString& text) {
        edit->SetFocus();
        ASSERT_TRUE(edit->hasFocus());
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        ASSERT_EQ(edit->Text(), text);
    }

    static void press(ui::TButton* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        uitest::settle();
    }

    // Runs the program as main does, does what the user does once the window
    // is up, and returns whether Run ended by itself (else the test ends it
    // after the action).
    bool runAndDo(const std::function<void()>& action) {
        bool endedByItself = true;
        QTimer::singleShot(0, [&] {
            action();
            uitest::settle();
            if (!app->Terminated()) {
                endedByItself = false;
                app->Terminate();
            }
        });
        app->Run();
        return endedByItself;
    }

    dbtool::TestDirectory dir;
    uitest::ScriptedDialogs script;
    std::unique_ptr<ui::TApplication> app;
};

}  // namespace lembarintest
