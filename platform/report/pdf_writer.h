// Writes built pages to a PDF file through the page painter. Texts stay texts
// (the fonts are embedded), so a PDF reader can search and copy them.
#pragma once

#include <QString>

#include "page_model.h"

namespace report {

// Fails with EReportError "Cannot write file '<path>'".
void writePdf(const PageSet& pages, const QString& path, const QString& title = QString());

}  // namespace report
