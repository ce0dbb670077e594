#include "pdf_writer.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "page_painter.h"
#include "report_error.h"

namespace report {

void writePdf(const PageSet& pages, const QString& path, const QString& title) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        throw EReportError(QStringLiteral("Cannot write file '%1'").arg(path));
    }
    QPdfWriter writer(&file);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Report engine"));
    writer.setPageLayout(QPageLayout(QPageSize(pages.paper, QPageSize::Millimeter),
                                     QPageLayout::Portrait, QMarginsF()));
    const double pxPerMm = writer.resolution() / 25.4;
    QPainter painter(&writer);
    for (int i = 0; i < pages.pageCount(); ++i) {
        if (i > 0)
            writer.newPage();
        paintPage(painter, pages, i, pxPerMm);
    }
    painter.end();
    file.close();
    if (file.error() != QFileDevice::NoError) {
        throw EReportError(QStringLiteral("Cannot write file '%1'").arg(path));
    }
}

}  // namespace report
