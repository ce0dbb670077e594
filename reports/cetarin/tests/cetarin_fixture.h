// The fixture of Cetarin's tests: a temporary common database directory
// (named by COMMON_DATABASE_DIR, as the program reads it), a fixed clock and
// fixed format settings, the scripted dialog service and the program's
// start-up: the application with TForm1 created as its main window.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "db/format_settings.h"
#include "db/sysutils.h"
#include "dbtool/test_directory.h"
#include "reports/cetarin/startup.h"
#include "reports/cetarin/unit1.h"
#include "ui/application.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/window_test_support.h"

namespace cetarintest {

using cetarin::Form1;
using cetarin::TForm1;

class CetarinTest : public ::testing::Test {
  protected:
    void SetUp() override {
        qputenv("COMMON_DATABASE_DIR", dir.path().toUtf8());
        db::setFormatSettings(db::FormatSettings::english());
        db::setClock([] { return QDateTime(QDate(2012, 5, 2), QTime(9, 0)); });
        app = std::make_unique<ui::TApplication>();
        app->Initialize();
        cetarin::createForms(*app);
    }
    void TearDown() override {
        app.reset();
        Form1 = nullptr;
        db::setClock({});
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

    // What a user does to press a button: scroll the window up until the
    // buttons are in sight, then click.
    void press(ui::TButton* button) {
        Form1->VertScrollBar()->SetPosition(0);
        uitest::settle();
        ASSERT_FALSE(button->visibleRegion().isEmpty()) << "the button is out of sight";
        QTest::mouseClick(button, Qt::LeftButton);
        uitest::settle();
    }

    dbtool::TestDirectory dir;
    uitest::ScriptedDialogs script;
    std::unique_ptr<ui::TApplication> app;
};

}  // namespace cetarintest
