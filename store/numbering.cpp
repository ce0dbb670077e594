// Item code and document number sequences.
#include "numbering.h"

#include "db/errors.h"
#include "db/sysutils.h"

namespace kedaiva {

namespace {
// The width of NoFaktur and NoBeli.
constexpr int kDocumentNumberWidth = 10;
}  // namespace

// The padding depends only on the size of n, so 7 gives "000" + "7" = "0007", 42 gives "0042", 999
// gives "0999" and 1000 gets no zeros.
QString sequenceText(qint64 n) {
    QString zeros;
    if (n < 10)
        zeros = QStringLiteral("000");
    else if (n < 100)
        zeros = QStringLiteral("00");
    else if (n < 1000)
        zeros = QStringLiteral("0");
    return zeros + db::IntToStr(n);
}

QString nextMonthlyNumber(db::TQuery& query, const QString& statementHead,
                          const QString& numberField) {
    // The month is read once, so the search pattern and the returned number always use the same
    // month, even when the query runs across midnight.
    const QString month = db::FormatDateTime(QStringLiteral("yyyymm"), db::Now());
    query.Close();
    query.SQL.Clear();
    query.SQL.Add(statementHead + db::QuotedStr(month + QLatin1Char('%')));
    query.Prepare();
    query.Open();
    QString sequence = QStringLiteral("0001");
    if (query.RecordCount() > 0) {
        // The last row of the result is taken as the month's latest number, so the statement head
        // decides the row order.
        query.Last();
        const QString last = query.FieldByName(numberField)->AsString();
        // Characters 7 to 10 are the sequence after the "yyyymm" part: "2026050041" gives "0041",
        // so 41 + 1 = 42 and the sequence "0042".
        sequence = sequenceText(qint64(db::StrToInt(last.mid(6, 4))) + 1);
    }
    const QString number = month + sequence;
    // After 9999 the sequence becomes "10000", which makes the number 11 characters, so it is
    // refused here rather than returned.
    if (number.size() > kDocumentNumberWidth)
        throw db::EDatabaseError(QStringLiteral("No document number is left for the month ") +
                                 month + QStringLiteral(": ") + month +
                                 QStringLiteral("9999 is the last one"));
    return number;
}

}  // namespace kedaiva
