// The fixture of Cetarin's tests: the report programs' fixture with
// Cetarin's start-up (TForm1 created as the main window), its student table
// and pressing a button of the window that opens scrolled down.
#pragma once

#include "reports/cetarin/startup.h"
#include "reports/cetarin/unit1.h"
#include "reports/common/testing/report_program_test.h"

namespace cetarintest {

using cetarin::Form1;
using cetarin::TForm1;

class CetarinTest : public reportstest::ReportProgramTest {
  protected:
    CetarinTest() : ReportProgramTest(cetarin::createForms, [] { cetarin::Form1 = nullptr; }) {}

    // Creates Siswa.db from the catalogue and adds the students (NPM, Nama,
    // Alamat, Nilai).
    void createStudents(const QList<QVariantList>& rows = {}) {
        dir.create(dbtool::DirectoryKind::Common, "Siswa.db");
        if (!rows.isEmpty())
            dir.insert("Siswa.db", rows);
    }

    void showWindow() { ReportProgramTest::showWindow(Form1); }

    // What a user does to press a button: scroll the window up until the
    // buttons are in sight, then click.
    void press(ui::TButton* button) {
        Form1->VertScrollBar()->SetPosition(0);
        uitest::settle();
        ReportProgramTest::press(button);
    }
};

}  // namespace cetarintest
