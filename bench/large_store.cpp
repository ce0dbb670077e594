/*
 * Generates and caches the large store the benchmarks read. writeLargeStore checks the item count
 * and has initDirectory create the store's empty table files, then fills them through Writer:
 * items, customers and suppliers, sales, purchases and the one user. Each Writer holds one table
 * file, one open transaction and one prepared insert. Item codes are a letter from codeLetters
 * plus four digits, and sale numbers are a month counted from firstMonth plus a counter, so both
 * depend on the current date. largeStoreDirectory keeps one store per count and month in the
 * temporary folder, and demoStoreDirectory makes the demo rows once per process.
 */
#include "large_store.h"

#include <sqlite3.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

#include "dbtool/demo.h"
#include "dbtool/directory_init.h"
#include "dbtool/password_shift.h"

namespace bench {

namespace {

// The first characters of the item codes, in the order SQLite sorts them
// (UTF-8 bytes, that is code points): digits, capitals, small letters, the
// letters of Latin-1, then the Latin Extended blocks, Greek and Cyrillic, as
// many as the largest store needs. The first hundred are those of the store
// of a million items.
const QString& codeLetters() {
    // Built once on first use. The table holds 62 ASCII characters, 62 of Latin-1, 336 Latin
    // Extended, 24 and 25 Greek and 256 Cyrillic, 765 in all. At 10,000 codes each that is
    // 7,650,000 codes, which covers kMaxLargeItems.
    static const QString letters = [] {
        QString out =
            QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        // Both ends of each range are included.
        const std::pair<char16_t, char16_t> blocks[] = {{0x00C0, 0x00FF},
                                                        {0x0100, 0x024F},
                                                        {0x0391, 0x03A9},
                                                        {0x03B1, 0x03C9},
                                                        {0x0400, 0x04FF}};
        for (const auto& [first, last] : blocks)
            for (char16_t c = first; c <= last; ++c)
                // Neither the multiplication and division signs nor the
                // unassigned point of the Greek capitals.
                if (c != 0x00D7 && c != 0x00F7 && c != 0x03A2)
                    out += QChar(c);
        return out;
    }();
    return letters;
}

// Matches the four digits of a code. Position 123456 is letter index 12 ('C') followed by 3456,
// giving "C3456".
constexpr int kCodesPerLetter = 10000;
constexpr int kSalesPerMonth = 8000;
// 200,000 / 8,000 = 25 months of sales.
constexpr int kMonths = kLargeSales / kSalesPerMonth;

QDate firstMonth() {
    const QDate today = QDate::currentDate();
    // Goes back 24 months from the first of this month, so the 25th month is the current one.
    return QDate(today.year(), today.month(), 1).addMonths(-(kMonths - 1));
}

// A connection to one table file, written without a journal (the file is
// thrown away when the generation fails).
class Writer {
  public:
    // The table must already exist in the file, since initDirectory creates it. BEGIN keeps every
    // row in one transaction until commit(). The negative cache_size is in KiB, so 256 MiB. With
    // columns = 3 the statement ends "VALUES (?,?,?)".
    Writer(const QString& directory, const char* fileName, const char* table, int columns) {
        const QByteArray path = QDir(directory).filePath(QLatin1String(fileName)).toUtf8();
        if (sqlite3_open(path.constData(), &db_) != SQLITE_OK)
            fail("open");
        exec("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA cache_size=-262144; BEGIN");
        std::string sql = std::string("INSERT INTO \"") + table + "\" VALUES (";
        for (int i = 0; i < columns; ++i)
            sql += i ? ",?" : "?";
        sql += ")";
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &insert_, nullptr) != SQLITE_OK)
            fail(sql.c_str());
    }
    // The statement is finalized before the connection is closed, because sqlite3_close refuses a
    // connection that still has statements.
    ~Writer() {
        sqlite3_finalize(insert_);
        sqlite3_close(db_);
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void text(int i, const QString& value) {
        const QByteArray t = value.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, since t dies when this function returns.
        sqlite3_bind_text(insert_, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
    void number(int i, double value) { sqlite3_bind_double(insert_, i, value); }
    void flag(int i, bool value) { sqlite3_bind_int(insert_, i, value ? 1 : 0); }
    // Reset lets the same statement run for the next row; callers rebind every column each time.
    void row() {
        if (sqlite3_step(insert_) != SQLITE_DONE)
            fail("insert");
        sqlite3_reset(insert_);
    }
    void commit() { exec("COMMIT"); }

  private:
    void exec(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            fail(sql);
    }
    [[noreturn]] void fail(const char* what) {
        throw std::runtime_error(std::string("large store: ") + what + ": " + sqlite3_errmsg(db_));
    }
    sqlite3* db_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
};

QString customerCode(int i) {
    // customerCode(0) is "C0000001".
    return QStringLiteral("C%1").arg(i + 1, 7, 10, QLatin1Char('0'));
}

QString supplierCode(int i) {
    // supplierCode(0) is "S01".
    return QStringLiteral("S%1").arg(i + 1, 2, 10, QLatin1Char('0'));
}

// A prime from the list that does not divide the count: a step of it walks
// every position of 0..count-1 once.
qint64 stepCoprimeWith(int count, std::initializer_list<qint64> primes) {
    // Both lists hold primes, so any one that does not divide count is coprime with it. A count
    // smaller than the first prime always gets that prime.
    for (qint64 p : primes)
        if (count % p != 0)
            return p;
    throw std::runtime_error("large store: no step for " + std::to_string(count) + " items");
}

void writeItems(const QString& directory, int items) {
    Writer w(directory, "Barang.db", "Barang", 5);
    // Steps coprime with the count walk every item once, in an order
    // unrelated to the code, and give each a name of its own.
    const qint64 step = stepCoprimeWith(items, {999983, 1000003});
    const qint64 nameStep = stepCoprimeWith(items, {7919, 7927});
    for (qint64 i = 0; i < items; ++i) {
        // The product needs 64 bits: 999,999 × 999,983 is about 10^12. For a million items,
        // 1,000,000 % 999,983 = 17, so 999,983 is the step.
        const int p = int((i * step) % items);
        w.text(1, largeItemCode(p));
        // nameStep is coprime too, so the name numbers are a permutation of 0..items-1.
        w.text(2, QStringLiteral("Barang %1").arg((qint64(p) * nameStep) % items));
        // Stock runs 0..999, so "Stok < 10" keeps 10 of every 1,000. Prices run 1000..5999, and
        // the last column is 80 percent of the price.
        w.number(3, double(p % 1000));
        w.number(4, 1000.0 + p % 5000);
        w.number(5, 0.8 * (1000.0 + p % 5000));
        w.row();
    }
    w.commit();
}

void writePartners(const QString& directory) {
    Writer customers(directory, "Customer.db", "Customer", 5);
    for (int i = 0; i < kLargeCustomers; ++i) {
        customers.text(1, customerCode(i));
        customers.text(2, QStringLiteral("Pelanggan %1").arg(i + 1));
        customers.text(3, QStringLiteral("Jl. Pasar %1, Bandung").arg(i % 300 + 1));
        customers.text(4, QStringLiteral("022-%1").arg(4200000 + i));
        customers.number(5, 1000000.0 * (i % 10 + 1));
        customers.row();
    }
    customers.commit();
    Writer suppliers(directory, "Supplier.db", "Supplier", 4);
    for (int i = 0; i < kLargeSuppliers; ++i) {
        suppliers.text(1, supplierCode(i));
        suppliers.text(2, QStringLiteral("Pemasok %1").arg(i + 1));
        suppliers.text(3, QStringLiteral("Jl. Industri %1").arg(i + 1));
        suppliers.text(4, QStringLiteral("022-%1").arg(7500000 + i));
        suppliers.row();
    }
    suppliers.commit();
}

void writeSales(const QString& directory, int items) {
    // Each sale writes its header to one file and its two lines to another, each through its own
    // transaction.
    Writer headers(directory, "Jual.DB", "Jual", 8);
    Writer lines(directory, "SubJual.db", "SubJual", 5);
    const QDate first = firstMonth();
    for (int k = 0; k < kLargeSales; ++k) {
        const QString number = largeSaleNumber(k);
        const QDate month = first.addMonths(k / kSalesPerMonth);
        // The day offset (k % 8000) × 28 / 8000 lies in 0..27. For example, k = 4000 falls on the
        // 15th.
        const QDate day = month.addDays((k % kSalesPerMonth) * 28 / kSalesPerMonth);
        double total = 0;
        double cost = 0;
        for (int j = 0; j < 2; ++j) {
            // (2k + j) × 7877 reaches about 3.15 × 10^9 for k near 200,000, which is past int,
            // hence qint64. Each sale line gets its own index, so lines spread over the whole
            // store.
            const int item = int((qint64(k) * 2 + j) * 7877 % items);
            const double quantity = 1 + (k + j) % 9;
            const double price = 1000.0 + item % 5000;
            const double itemCost = 0.8 * price;
            lines.text(1, number);
            lines.text(2, largeItemCode(item));
            lines.number(3, quantity);
            lines.number(4, price);
            lines.number(5, itemCost);
            lines.row();
            total += quantity * price;
            cost += quantity * itemCost;
        }
        // Every seventh sale carries a discount of 500.
        const double discount = k % 7 == 0 ? 500.0 : 0.0;
        headers.text(1, number);
        headers.text(2, day.toString(Qt::ISODate));
        headers.text(3, customerCode(k % kLargeCustomers));
        // Every fifth sale gets false here and a paid amount of 0 in column 6.
        headers.flag(4, k % 5 != 0);
        headers.number(5, total);
        headers.number(6, k % 5 != 0 ? total - discount : 0.0);
        headers.number(7, discount);
        headers.number(8, cost);
        headers.row();
    }
    headers.commit();
    lines.commit();
}

void writePurchases(const QString& directory, int items) {
    Writer headers(directory, "Beli.db", "Beli", 4);
    Writer lines(directory, "SubBeli.DB", "SubBeli", 4);
    const QDate first = firstMonth();
    // 1,000 / 25 = 40 purchases a month, numbered yyyyMM0001 to yyyyMM0040.
    const int perMonth = kLargePurchases / kMonths;
    for (int k = 0; k < kLargePurchases; ++k) {
        const QDate month = first.addMonths(k / perMonth);
        const QString number = month.toString(QStringLiteral("yyyyMM")) +
                               QStringLiteral("%1").arg(k % perMonth + 1, 4, 10, QLatin1Char('0'));
        for (int j = 0; j < 2; ++j) {
            const int item = int((qint64(k) * 2 + j) * 104729 % items);
            lines.text(1, number);
            lines.text(2, largeItemCode(item));
            lines.number(3, 10.0 + (k + j) % 50);
            lines.number(4, 0.8 * (1000.0 + item % 5000));
            lines.row();
        }
        headers.text(1, number);
        headers.text(2, month.addDays(k % 28).toString(Qt::ISODate));
        headers.text(3, supplierCode(k % kLargeSuppliers));
        // Cycles through "T", "K" and "G" as k goes on.
        headers.text(4, QStringLiteral("TKG").mid(k % 3, 1));
        headers.row();
    }
    headers.commit();
    lines.commit();
}

void writeUsers(const QString& directory) {
    Writer users(directory, "Pemakai.db", "Pemakai", 2);
    users.text(1, QStringLiteral("admin"));
    // The password is stored as dbtool::shiftPassword gives it, not as typed.
    users.text(2, dbtool::shiftPassword(QStringLiteral("admin")));
    users.row();
    users.commit();
}

}  // namespace

// The position must be below 765 × 10,000. Callers keep it there by checking kMaxLargeItems.
QString largeItemCode(int position) {
    return codeLetters()[position / kCodesPerLetter] +
           QStringLiteral("%1").arg(position % kCodesPerLetter, 4, 10, QLatin1Char('0'));
}

QString largeSaleNumber(int position) {
    // Position 8000 is the second month's "0001". Each call reads the current date again.
    return firstMonth().addMonths(position / kSalesPerMonth).toString(QStringLiteral("yyyyMM")) +
           QStringLiteral("%1").arg(position % kSalesPerMonth + 1, 4, 10, QLatin1Char('0'));
}

void writeLargeStore(const QString& directory, int items) {
    // The count is checked before any file is created.
    if (items < 1 || items > kMaxLargeItems)
        throw std::runtime_error("large store: " + std::to_string(items) + " items is not in 1.." +
                                 std::to_string(kMaxLargeItems));
    const dbtool::InitReport report =
        dbtool::initDirectory(directory, dbtool::DirectoryKind::Store);
    // A directory that already held table files yields fewer new files than the eight required,
    // and is refused here.
    if (report.created.size() != 8)
        throw std::runtime_error("large store: " + directory.toStdString() +
                                 " holds table files already");
    writeItems(directory, items);
    writePartners(directory);
    writeSales(directory, items);
    writePurchases(directory, items);
    writeUsers(directory);
}

QString largeStoreDirectory(int items) {
    // The month is part of the name: sale numbers run up to the current month.
    const QString name = QStringLiteral("tokoku-bench-store-v2-%1-").arg(items) +
                         QDate::currentDate().toString(QStringLiteral("yyyyMM"));
    const QString path = QDir::temp().filePath(name);
    QDir dir(path);
    // Only a completed store is reused. Anything else is wiped and generated again.
    if (dir.exists(QStringLiteral("ready")))
        return path;
    dir.removeRecursively();
    writeLargeStore(path, items);
    // The marker is written only after writeLargeStore returns, so a generation that throws leaves
    // no marker and the next call starts over.
    QFile marker(dir.filePath(QStringLiteral("ready")));
    if (!marker.open(QIODevice::WriteOnly))
        throw std::runtime_error("large store: cannot write the marker in " + path.toStdString());
    return path;
}

int benchStoreItems() {
    const QByteArray text = qgetenv("KEDAIVA_BENCH_ITEMS");
    // Both an unset and an empty variable give kLargeItems.
    if (text.isEmpty())
        return kLargeItems;
    bool ok = false;
    // Anything that is not a plain integer, "1e6" for example, fails toInt and is reported below.
    const int items = text.toInt(&ok);
    if (!ok || items < 1 || items > kMaxLargeItems)
        throw std::runtime_error("KEDAIVA_BENCH_ITEMS=" + text.toStdString() +
                                 " is not a number of items in 1.." +
                                 std::to_string(kMaxLargeItems));
    return items;
}

QString demoStoreDirectory() {
    // The directory lives until the process ends. The static lambda runs loadDemoRows once, even
    // when called from several threads.
    static QTemporaryDir store;
    static const bool ready = [] {
        dbtool::loadDemoRows(store.path(), dbtool::DirectoryKind::Store, QDate::currentDate());
        return true;
    }();
    (void)ready;
    return store.path();
}

}  // namespace bench
