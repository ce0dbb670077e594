// TQuickRep::Print: the pages go to the system's default printer without a
// print dialog.
#include <QPrinterInfo>

#include "printing.h"
#include "quickrep.h"

namespace report {

void TQuickRep::Print() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return;
    PageSet pages = buildPages();
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(objectName());
    setUpPrinter(printer, pages, PrinterSettings);
    printPages(pages, printer, PrinterSettings.FirstPage, PrinterSettings.LastPage, window());
}

}  // namespace report
