// Writes built pages to a PDF file through the page painter. Texts stay texts
// (the fonts are embedded), so a PDF reader can search and copy them.
#pragma once

#include <QString>
#include <functional>

#include "page_model.h"

namespace report {

// Writes the pages into the file at path, a page at a time; the file takes
// that name only once it is complete (a file there before stays as it was
// until then). keepGoing, when given, is asked before each page with the
// number of pages written; when it answers false nothing is written under
// the name and writePdf returns false. Fails with EReportError "Cannot write
// file '<path>'".
bool writePdf(const PageSet& pages, const QString& path, const QString& title = QString(),
              const std::function<bool(int)>& keepGoing = {});

}  // namespace report
