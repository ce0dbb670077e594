// The page builder: walks a report's data sets and lays its bands out into
// pages. It reads data sets through the table layer, moving their cursors, but
// never opens or closes one. It knows nothing of screens or printers.
//
// The walk: the title on the first page and the column header at the top of
// every page; then, for each row of the report's data set from first to last,
// the groups whose value changed (after the footers of the groups they end),
// the detail band and every sub-detail with its header, rows and footer; after
// the last row the open groups' footers and the summary. A band never splits:
// one that does not fit starts a new page. With no rows (the data set closed,
// empty or not set) the empty pass prints the detail band once and each
// sub-detail once, and no group.
#pragma once

#include <functional>

#include "page_model.h"

namespace report {

class TQuickRep;

// Thrown by buildReportPages when it was told to stop.
struct BuildCancelled {};

// Builds the pages. Before the walk a change pending on the report's data set
// is posted (or dropped when nothing changed); after it the data set stands
// on its last row. Fails with EReportError "<name>: Invalid expression ..."
// for an expression that cannot be parsed, before any cursor moves, and with
// the errors of the table layer and of expression values as they occur.
// keepGoing, when given, is asked before each new page with the number of
// pages done; when it answers false the walk stops where it is (the data set
// stays on that row) with BuildCancelled.
PageSet buildReportPages(TQuickRep& report, const std::function<bool(int)>& keepGoing = {});

}  // namespace report
