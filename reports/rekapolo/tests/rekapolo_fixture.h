// The fixture of Rekapolo's tests: a temporary common database directory
// (named by COMMON_DATABASE_DIR, as the program reads it), a fixed clock and
// fixed format settings, the scripted dialog service and the program's
// start-up: the application with TForm2 as its main window and the hidden
// TForm1 after it.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "db/format_settings.h"
#include "db/sysutils.h"
#include "dbtool/test_directory.h"
#include "reports/rekapolo/startup.h"
#include "reports/rekapolo/unit1.h"
#include "reports/rekapolo/unit2.h"
#include "ui/application.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/window_test_support.h"

namespace rekapolotest {

using rekapolo::Form1;
using rekapolo::Form2;

// Creates a table file of the catalogue in the directory and adds the rows,
// if any.
inline void createTable(dbtool::TestDirectory& dir, const QString& fileName,
                        const QList<QVariantList>& rows = {}) {
    dir.create(dbtool::DirectoryKind::Common, fileName);
    if (!rows.isEmpty())
        dir.insert(fileName, rows);
}

class RekapoloTest : public ::testing::Test {
  protected:
    void SetUp() override {
        qputenv("COMMON_DATABASE_DIR", dir.path().toUtf8());
        db::setFormatSettings(db::FormatSettings::english());
        db::setClock([] { return QDateTime(QDate(2012, 5, 2), QTime(9, 0)); });
        app = std::make_unique<ui::TApplication>();
        app->Initialize();
        rekapolo::createForms(*app);
    }
    void TearDown() override {
        app.reset();
        Form1 = nullptr;
        Form2 = nullptr;
        db::setClock({});
        qunsetenv("COMMON_DATABASE_DIR");
    }

    void createTable(const QString& fileName, const QList<QVariantList>& rows = {}) {
        rekapolotest::createTable(dir, fileName, rows);
    }

    // Shows the window as the start-up (or a test) does and makes it the
    // active window.
    static void showWindow(ui::TForm* form) {
        form->Show();
        ASSERT_TRUE(uitest::activate(form));
    }

    static void press(ui::TButton* button) {
        ASSERT_FALSE(button->visibleRegion().isEmpty()) << "the button is out of sight";
        QTest::mouseClick(button, Qt::LeftButton);
        uitest::settle();
    }

    // Runs the program as main does, does what the user does once the main
    // window is up, and returns whether Run ended by itself (else the test
    // ends it after the action).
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

}  // namespace rekapolotest
