// The fixture of Urutama's tests: a temporary common database directory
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
#include "reports/urutama/startup.h"
#include "reports/urutama/unit1.h"
#include "ui/application.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/window_test_support.h"

namespace urutamatest {

using urutama::Form1;

class UrutamaTest : public ::testing::Test {
  protected:
    void SetUp() override {
        qputenv("COMMON_DATABASE_DIR", dir.path().toUtf8());
        db::setFormatSettings(db::FormatSettings::english());
        app = std::make_unique<ui::TApplication>();
        app->Initialize();
        urutama::createForms(*app);
    }
    void TearDown() override {
        app.reset();
        Form1 = nullptr;
        qunsetenv("COMMON_DATABASE_DIR");
    }

    // Creates Siswa.db from the catalogue and adds the students (NPM, Nama,
    // Alamat, Nilai).
    void createStudents(const QList<QVariantList>& rows = {}) {
        dir.create(dbtool::DirectoryKind::Common, "Siswa.db");
        if (!rows.isEmpty())
            dir.insert("Siswa.db", rows);
    }

    // Shows the window as the start-up does and makes it the active window.
    void showWindow() {
        Form1->Show();
        ASSERT_TRUE(uitest::activate(Form1));
    }

    static void press(ui::TButton* button) {
        ASSERT_FALSE(button->visibleRegion().isEmpty()) << "the button is out of sight";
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

}  // namespace urutamatest
