/*
 * Prints a report's built pages through Qt's printer. setUpPrinter turns the page set and the
 * report's printer settings into the printer's paper, copies, duplex and tray, with paperSource
 * translating the report's tray names. printPages cuts the asked range to the pages and keeps a
 * progress window, taking one from the dialog service when none is given. It then paints each page
 * with the page painter at the printer's resolution. The PrintFile is made before the painter and
 * committed only after the painter ends.
 */
#include "printing.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <algorithm>
#include <memory>

#include "page_painter.h"
#include "print_file.h"

namespace report {

namespace {

// Each report tray has its Qt counterpart, First being Qt's Upper; Auto leaves the switch and
// gives QPrinter::Auto.
QPrinter::PaperSource paperSource(TQRBin bin) {
    switch (bin) {
        case TQRBin::First:
            return QPrinter::Upper;
        case TQRBin::Lower:
            return QPrinter::Lower;
        case TQRBin::Middle:
            return QPrinter::Middle;
        case TQRBin::Manual:
            return QPrinter::Manual;
        case TQRBin::Envelope:
            return QPrinter::Envelope;
        case TQRBin::Auto:
            break;
    }
    return QPrinter::Auto;
}

}  // namespace

void setUpPrinter(QPrinter& printer, const PageSet& pages, const TQRPrinterSettings& settings) {
    printer.setPageLayout(QPageLayout(QPageSize(pages.paper, QPageSize::Millimeter),
                                      QPageLayout::Portrait, QMarginsF()));
    printer.setFullPage(true);
    // Copies of 0 or below print one copy.
    printer.setCopyCount(std::max(1, settings.Copies));
    printer.setDuplex(settings.Duplex ? QPrinter::DuplexLongSide : QPrinter::DuplexNone);
    printer.setPaperSource(paperSource(settings.OutputBin));
}

bool printPages(const PageSet& pages, QPrinter& printer, int firstPage, int lastPage,
                ui::ProgressWindow* progress) {
    const int count = pages.pageCount();
    // Worked ranges for 5 pages: 0 and 0 give 1..5, 3 and 9 give 3..5, and 6 and 0 give 6 > 5,
    // which returns true without showing a progress window or touching the printer.
    int first = firstPage > 0 ? firstPage : 1;
    int last = lastPage > 0 ? std::min(lastPage, count) : count;
    if (first > last)
        return true;

    // Holds the progress window only when the caller gave none, so that window closes on every
    // return.
    std::unique_ptr<ui::ProgressWindow> own;
    if (!progress) {
        own = ui::dialogs().progress(QStringLiteral("Printing progress"), true);
        progress = own.get();
    }
    // The stage counts the pages of the range, 3 for pages 3..5, and each step below reports how
    // many of them are done.
    progress->setStage(QStringLiteral("Printing page %1 of %2"), last - first + 1);
    // Cancel pressed before the first page returns false before the printer is opened.
    if (!progress->step(0))
        return false;

    // Made before the painter, so that the painter has closed the file when
    // a print that stopped halfway removes it.
    PrintFile file(printer);
    QPainter painter;
    // A printer that refuses the job leaves here; file's destructor then removes the new file and
    // gives the printer its name back.
    if (!painter.begin(&printer))
        return false;
    // For example, a 600 dpi printer gives about 23.62 pixels per millimetre; paintPage takes the
    // page's index from 0, hence n - 1.
    const double pxPerMm = printer.resolution() / 25.4;
    for (int n = first; n <= last; ++n) {
        // A new sheet is started only between pages, so no blank page follows the last one.
        if (n > first)
            printer.newPage();
        paintPage(painter, pages, n - 1, pxPerMm);
        if (!progress->step(n - first + 1)) {
            printer.abort();
            return false;
        }
    }
    // Ending the painter closes the output file, which commit requires; commit can still throw
    // EReportError.
    painter.end();
    file.commit();
    return true;
}

}  // namespace report
