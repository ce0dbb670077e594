// Kedaiva's generated numbers: the four-digit sequence shared by item codes
// and monthly document numbers, and the next monthly document number of a
// header table, read through the scratch query.
#pragma once

#include <QString>

#include "db/query.h"

namespace kedaiva {

// n with leading zeros chosen by these tests, in order: below 10 "000", below
// 100 "00", below 1000 "0", otherwise none (so 7 gives "0007", 10000 gives
// "10000" and -3 gives "000-3").
QString sequenceText(qint64 n);

// The next monthly document number: today's "yyyymm" followed by the month's
// next four-digit sequence. Runs statementHead followed at once by the
// quoted pattern (for instance "Select * from Jual where NoFaktur like" and
// '202605%') on the query, prepared and opened, and adds one to characters 7
// to 10 of numberField in its last row; "0001" when the month has none. The
// query is left open. Fails with db::EConvertError when those characters are
// not a whole number, and with db::EDatabaseError when the month's sequence
// has reached 9999 (a longer number would not fit the 10-character key).
QString nextMonthlyNumber(db::TQuery& query, const QString& statementHead,
                          const QString& numberField);

}  // namespace kedaiva
