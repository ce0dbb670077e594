// Sending built pages to a printer through the page painter, with the progress
// window "Printing progress" (a gauge and Cancel) shown meanwhile.
#pragma once

#include <QPrinter>

#include "page_model.h"
#include "qrtypes.h"
#include "ui/dialog_service.h"

namespace report {

// Sets the printer up for the pages: the paper, no margins (positions count
// from the paper's corner), copies, duplex and paper tray.
void setUpPrinter(QPrinter& printer, const PageSet& pages, const TQRPrinterSettings& settings);

// Prints pages firstPage to lastPage (counting from 1; 0 for both prints them
// all; a range beyond the pages is cut to them) and reports each page to the
// progress window given, or to a "Printing progress" window of its own that
// the dialog service shows at once. Returns true when every page of the range
// was sent (also when the range holds none); false when the printer did not
// take the job, or when the user pressed Cancel in the progress window, which
// aborts the job. A printer that prints into a PDF file puts the file under
// its name only once every page is in it (PrintFile): a print cancelled or
// failed leaves no file there, and a file there before stays as it was. Fails
// with EReportError "Cannot write file '<path>'" when that file cannot be
// written.
bool printPages(const PageSet& pages, QPrinter& printer, int firstPage, int lastPage,
                ui::ProgressWindow* progress = nullptr);

}  // namespace report
