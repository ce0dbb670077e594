/*
 * Writes every page into a QPdfWriter on a QSaveFile. The page size equals the set's paper, with
 * no margins, so paintPage's origin is the paper's corner. The file goes under its name only
 * through commit().
 */
#include "pdf_writer.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "page_painter.h"
#include "report_error.h"

namespace report {

bool writePdf(const PageSet& pages, const QString& path, const QString& title,
              const std::function<bool(int)>& keepGoing) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        throw EReportError(QStringLiteral("Cannot write file '%1'").arg(path));
    }
    QPdfWriter writer(&file);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Report engine"));
    writer.setPageLayout(QPageLayout(QPageSize(pages.paper, QPageSize::Millimeter),
                                     QPageLayout::Portrait, QMarginsF()));
    // The resolution is in dots per inch. For example, 1200 dpi gives about 47.24 pixels per
    // millimetre.
    const double pxPerMm = writer.resolution() / 25.4;
    QPainter painter(&writer);
    for (int i = 0; i < pages.pageCount(); ++i) {
        if (keepGoing && !keepGoing(i)) {
            // The painter is ended before the file is dropped, so nothing is painted into it
            // afterwards.
            painter.end();
            file.cancelWriting();
            return false;
        }
        // The writer already holds a first page, so newPage comes only between pages.
        if (i > 0)
            writer.newPage();
        paintPage(painter, pages, i, pxPerMm);
    }
    painter.end();
    if (!file.commit()) {
        throw EReportError(QStringLiteral("Cannot write file '%1'").arg(path));
    }
    return true;
}

}  // namespace report
