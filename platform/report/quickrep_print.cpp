// TQuickRep::Print: the pages go to the system's default printer without a
// print dialog, under the progress window "Printing progress".
#include <QPrinterInfo>

#include "page_builder.h"
#include "printing.h"
#include "quickrep.h"

namespace report {

void TQuickRep::Print() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return;
    std::unique_ptr<ui::ProgressWindow> progress =
        ui::dialogs().progress(QStringLiteral("Printing progress"), true);
    progress->setStage(QStringLiteral("Preparing page %1"), 0);
    PageSet pages;
    try {
        pages = buildReportPages(*this, [&](int done) { return progress->step(done); });
    } catch (const BuildCancelled&) {
        return;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(objectName());
    setUpPrinter(printer, pages, PrinterSettings);
    printPages(pages, printer, PrinterSettings.FirstPage, PrinterSettings.LastPage, progress.get());
}

}  // namespace report
