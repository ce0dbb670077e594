// The fixture of Rekapolo's tests: the report programs' fixture with
// Rekapolo's start-up (TForm2 as the main window and the hidden TForm1 after
// it).
#pragma once

#include "reports/common/testing/report_program_test.h"
#include "reports/rekapolo/startup.h"
#include "reports/rekapolo/unit1.h"
#include "reports/rekapolo/unit2.h"

namespace rekapolotest {

using rekapolo::Form1;
using rekapolo::Form2;
using reportstest::createTable;

class RekapoloTest : public reportstest::ReportProgramTest {
  protected:
    RekapoloTest()
        : ReportProgramTest(rekapolo::createForms, [] {
              rekapolo::Form1 = nullptr;
              rekapolo::Form2 = nullptr;
          }) {}
};

}  // namespace rekapolotest
