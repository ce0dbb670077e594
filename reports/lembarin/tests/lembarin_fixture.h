// The fixture of Lembarin's tests: the report programs' fixture with
// Lembarin's start-up (TForm1 created as the main window), and typing into an
// edit as a user does.
#pragma once

#include <QTest>

#include "reports/common/testing/report_program_test.h"
#include "reports/lembarin/startup.h"
#include "reports/lembarin/unit1.h"

namespace lembarintest {

using lembarin::Form1;
using reportstest::createTable;

class LembarinTest : public reportstest::ReportProgramTest {
  protected:
    LembarinTest() : ReportProgramTest(lembarin::createForms, [] { lembarin::Form1 = nullptr; }) {}

    void showWindow() { ReportProgramTest::showWindow(Form1); }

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
};

}  // namespace lembarintest
