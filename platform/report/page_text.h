// The text form of built pages: one item a line in a stable format, what tests
// compare and what the preview window saves as a page file and loads again.
//
//   paper 210x297
//   page 1
//   rect 12.7,23.3 184.7x10.6 #00ffff
//   line 12.7,23.9 197.4,23.9 #800000 3
//   text 16.9,27.5 Arial 12 #000000 #00ffff "N P M"
//   text 16.9,36 Arial 10 "A0001"
//
// Millimetres are written with at most two decimals; a text colour other than
// black, or a background other than white, is written before the text (the
// text colour first, then the background); a family with blanks is quoted.
#pragma once

#include <QString>
#include <functional>

#include "page_model.h"

namespace report {

QString pageSetToText(const PageSet& pages);

// Reads the text form back. Fails with EReportError "Line <n> of the page text
// is not valid: <line>" on the first line it cannot read.
PageSet pageSetFromText(const QString& text);

// The page file: "report-pages 1" on its first line, then the text form,
// written a page at a time; the file appears under its name only complete.
// keepGoing, when given, is asked before each page with the number of pages
// written; when it answers false nothing is written under the name and
// savePageFile returns false. Saving fails with EReportError "Cannot write
// file '<path>'"; loading with "Cannot open file '<path>'" or "'<path>' is
// not a report page file (line <n>)".
bool savePageFile(const PageSet& pages, const QString& path,
                  const std::function<bool(int)>& keepGoing = {});
PageSet loadPageFile(const QString& path);

}  // namespace report
