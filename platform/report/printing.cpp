#include "printing.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QProgressDialog>
#include <algorithm>

#include "page_painter.h"

namespace report {

namespace {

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
    printer.setCopyCount(std::max(1, settings.Copies));
    printer.setDuplex(settings.Duplex ? QPrinter::DuplexLongSide : QPrinter::DuplexNone);
    printer.setPaperSource(paperSource(settings.OutputBin));
}

bool printPages(const PageSet& pages, QPrinter& printer, int firstPage, int lastPage,
                QWidget* parent) {
    const int count = pages.pageCount();
    int first = firstPage > 0 ? firstPage : 1;
    int last = lastPage > 0 ? std::min(lastPage, count) : count;
    if (first > last)
        return true;

    QProgressDialog progress(QStringLiteral("Printing page %1 of %2").arg(first).arg(last),
                             QStringLiteral("Cancel"), 0, last - first + 1, parent);
    progress.setWindowTitle(QStringLiteral("Printing progress"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setValue(0);
    progress.show();
    QCoreApplication::processEvents();

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const double pxPerMm = printer.resolution() / 25.4;
    for (int n = first; n <= last; ++n) {
        if (progress.wasCanceled()) {
            printer.abort();
            return false;
        }
        progress.setLabelText(QStringLiteral("Printing page %1 of %2").arg(n).arg(last));
        if (n > first)
            printer.newPage();
        paintPage(painter, pages, n - 1, pxPerMm);
        progress.setValue(n - first + 1);
        QCoreApplication::processEvents();
    }
    if (progress.wasCanceled()) {
        printer.abort();
        return false;
    }
    painter.end();
    return true;
}

}  // namespace report
