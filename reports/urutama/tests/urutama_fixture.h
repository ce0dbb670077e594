// The fixture of Urutama's tests: the report programs' fixture with
// Urutama's start-up (TForm1 created as the main window) and its student
// table.
#pragma once

#include "reports/common/testing/report_program_test.h"
#include "reports/urutama/startup.h"
#include "reports/urutama/unit1.h"

namespace urutamatest {

using urutama::Form1;

class UrutamaTest : public reportstest::ReportProgramTest {
  protected:
    UrutamaTest() : ReportProgramTest(urutama::createForms, [] { urutama::Form1 = nullptr; }) {}

    // Creates Siswa.db from the catalogue and adds the students (NPM, Nama,
    // Alamat, Nilai).
    void createStudents(const QList<QVariantList>& rows = {}) {
        dir.create(dbtool::DirectoryKind::Common, "Siswa.db");
        if (!rows.isEmpty())
            dir.insert("Siswa.db", rows);
    }

    void showWindow() { ReportProgramTest::showWindow(Form1); }
};

}  // namespace urutamatest
