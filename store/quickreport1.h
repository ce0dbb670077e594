// TQuickReport1: Kedaiva's invoice layout, a report of its own owned by the
// application and created after the data module. It names no data set: its
// field texts read the current sale header (Tablejual) and the current sale
// line (Tablesubjual) of the data module directly. Nothing in the program
// previews or prints it. The report owns its bands and their printables (Qt
// parent ownership).
#pragma once

#include "report/qrbands.h"
#include "report/qrprintables.h"
#include "report/quickrep.h"

namespace kedaiva {

class TQuickReport1 : public report::TQuickRep {
  public:
    explicit TQuickReport1(QWidget* owner);
    ~TQuickReport1() override;

    report::TQRBand* TitleBand1;
    report::TQRLabel* QRLabel1;
    report::TQRBand* DetailBand1;
    report::TQRLabel* QRLabel2;
    report::TQRDBText* QRDBText1;
    report::TQRDBText* QRDBText2;
    report::TQRDBText* QRDBText3;
    report::TQRLabel* QRLabel3;
    report::TQRDBText* QRDBText4;
    report::TQRLabel* QRLabel4;
    report::TQRDBText* QRDBText5;
    report::TQRBand* GroupHeaderBand1;
    report::TQRLabel* QRLabel5;
    report::TQRLabel* QRLabel6;
    report::TQRLabel* QRLabel7;
    report::TQRLabel* QRLabel8;
    report::TQRSubDetail* QRSubDetail1;
    report::TQRDBText* QRDBText6;
    report::TQRDBText* QRDBText7;
    report::TQRDBText* QRDBText8;
    report::TQRDBText* QRDBText9;
    report::TQRBand* GroupFooterBand1;
    report::TQRLabel* QRLabel9;
    report::TQRLabel* QRLabel10;
    report::TQRLabel* QRLabel11;
    report::TQRLabel* QRLabel12;
    report::TQRDBText* QRDBText10;
    report::TQRDBText* QRDBText11;
    report::TQRDBText* QRDBText12;
    report::TQRDBText* QRDBText13;

  private:
    void createHeader();
    void createLines();
    void createTotals();
};

extern TQuickReport1* QuickReport1;

}  // namespace kedaiva
