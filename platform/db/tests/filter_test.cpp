// Tests of the filter compiler: the condition text and its bound values, and
// the rows the condition keeps when SQLite runs it on a small sale table.
#include "db/filter.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <memory>
#include <typeinfo>

#include "db/errors.h"
#include "db/format_settings.h"
#include "db/sysutils.h"

namespace db {
namespace {

using Ids = std::vector<int>;

// Rows of the sale table; row 5 is empty in every field, row 6 holds a text
// made to look like SQL.
const char* const kSchema = R"(
CREATE TABLE jual (id INTEGER PRIMARY KEY, KodeCust VARCHAR(8), Tanggal DATE, Harga FLOAT,
                   Jumlah INTEGER, Lunas BOOLEAN, Nama VARCHAR(20), "Kode Brg" VARCHAR(5));
INSERT INTO jual VALUES (1, 'C0000001', '2005-03-01', 1500, 2, 1, 'Ani', 'A0001');
INSERT INTO jual VALUES (2, 'C0000002', '2005-03-15', 2500, 5, 0, 'ani', 'A0002');
INSERT INTO jual VALUES (3, 'c0000001', '2005-03-31', 12.5, 1, 1, 'O''Brien', NULL);
INSERT INTO jual VALUES (4, 'C0000001', '2005-04-01', 0.5, 10, 0, '', 'B0001');
INSERT INTO jual VALUES (5, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO jual VALUES (6, 'x'' OR ''1''=''1', '2005-02-28', 100, 3, 1, 'Budi', 'B0002');
)";

// Each test gets a fresh in-memory database holding the sale table, English formats with a
// day-first short date, and a fixed clock that TearDown clears again.
class FilterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FormatSettings s = FormatSettings::english();
        // Under this pattern a filter date such as '01/03/05' is 1 March 2005.
        s.ShortDateFormat = QStringLiteral("dd/MM/yy");
        setFormatSettings(s);
        setClock([] { return QDateTime(QDate(2024, 6, 15), QTime(10, 0)); });
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(":memory:", &raw), SQLITE_OK);
        // db_ owns the handle from here, so sqlite3_close runs even if the schema assertion below
        // fails.
        db_.reset(raw);
        ASSERT_EQ(sqlite3_exec(raw, kSchema, nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(raw);
    }
    void TearDown() override { setClock({}); }

    // The field lookup handed to compileFilter: lower-casing makes it case-insensitive, so
    // "KODECUST" and "kodecust" both give {"KodeCust", ftString}; an unknown name gives nullopt,
    // which the cases below expect to surface as "Field '...' not found".
    static std::optional<FilterField> resolve(const QString& name) {
        static const std::map<QString, FilterField> fields = {
            {"kodecust", {"KodeCust", ftString}}, {"tanggal", {"Tanggal", ftDate}},
            {"harga", {"Harga", ftFloat}},        {"jumlah", {"Jumlah", ftInteger}},
            {"lunas", {"Lunas", ftBoolean}},      {"nama", {"Nama", ftString}},
            {"kode brg", {"Kode Brg", ftString}},
        };
        const auto it = fields.find(name.toLower());
        if (it == fields.end())
            return std::nullopt;
        return it->second;
    }

    static CompiledFilter compile(const QString& text) { return compileFilter(text, resolve); }

    // The ids of the rows that the compiled condition keeps.
    Ids run(const CompiledFilter& filter) {
        // Only the condition is spliced into the SQL; the values reach SQLite solely through the
        // bindings below.
        const QByteArray sql =
            ("SELECT id FROM jual WHERE " + filter.condition + " ORDER BY id").toUtf8();
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(db_.get(), sql.constData(), -1, &raw, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql.constData() << ": " << sqlite3_errmsg(db_.get());
            return {};
        }
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> stmt(raw,
                                                                              sqlite3_finalize);
        // Every placeholder in the condition must have exactly one value.
        EXPECT_EQ(sqlite3_bind_parameter_count(raw), filter.values.size()) << sql.constData();
        for (int i = 0; i < filter.values.size(); ++i) {
            const QVariant& v = filter.values[i];
            // Binds by variant type: strings as text (dates arrive as text such as "2005-03-01",
            // the form the table stores), doubles as reals, anything else, including the 0 and 1
            // of flags, as integers. SQLITE_TRANSIENT is needed because the QByteArray is a
            // temporary gone by the next statement.
            if (v.typeId() == QMetaType::QString) {
                sqlite3_bind_text(raw, i + 1, v.toString().toUtf8().constData(), -1,
                                  SQLITE_TRANSIENT);
            } else if (v.typeId() == QMetaType::Double) {
                sqlite3_bind_double(raw, i + 1, v.toDouble());
            } else {
                sqlite3_bind_int64(raw, i + 1, v.toLongLong());
            }
        }
        Ids ids;
        // Stepping stops at the first result that is not a row, so an execution error ends the
        // list early.
        while (sqlite3_step(raw) == SQLITE_ROW)
            ids.push_back(sqlite3_column_int(raw, 0));
        return ids;
    }

    // Condition "1" keeps every row.
    int rowCount() { return run({QStringLiteral("1"), {}}).size(); }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db_{nullptr, sqlite3_close};
};

// A null condition checks only the rows kept. For example "1000<Harga" is turned around to "Harga"
// > ?, keeping rows 1 (1500) and 2 (2500), and "Harga < 1" also keeps row 5, whose empty Harga
// counts as lowest, besides row 4 (0.5).
TEST_F(FilterTest, KeepsTheRowsTheTextNames) {
    struct Case {
        const char* name;
        const char* filter;
        const char* condition;
        Ids ids;
    } cases[] = {
        {"customer code", "KodeCust='C0000001'", R"("KodeCust" = ?)", {1, 4}},
        {"date range, quote touching a keyword",
         "Tanggal>='01/03/05'and Tanggal <='31/03/05'",
         R"("Tanggal" >= ? AND ("Tanggal" IS NULL OR "Tanggal" <= ?))",
         {1, 2, 3}},
        {"one day", "Tanggal>='01/03/05'and Tanggal <='01/03/05'", nullptr, {1}},
        {"doubled quote", "Nama='O''Brien'", nullptr, {3}},
        {"text with case", "Nama='ani'", nullptr, {2}},
        {"field name in any case", "KODECUST='C0000002'", R"("KodeCust" = ?)", {2}},
        {"bracketed field name", "[Kode Brg]='A0001'", R"("Kode Brg" = ?)", {1}},
        {"quoted field name", "\"kode brg\"='B0001'", R"("Kode Brg" = ?)", {4}},
        {"number", "Harga>1000", R"("Harga" > ?)", {1, 2}},
        {"quoted number", "Harga='12.5'", nullptr, {3}},
        {"negative number", "Harga > -1", nullptr, {1, 2, 3, 4, 6}},
        {"literal on the left", "1000<Harga", R"("Harga" > ?)", {1, 2}},
        {"empty is lowest", "Harga < 1", R"(("Harga" IS NULL OR "Harga" < ?))", {4, 5}},
        {"integer field", "Jumlah>=5", nullptr, {2, 4}},
        {"quoted flag", "Lunas='TRUE'", R"("Lunas" = ?)", {1, 3, 6}},
        {"bare flag", "lunas = false", nullptr, {2, 4}},
        {"unequal keeps empty",
         "KodeCust<>'C0000001'",
         R"(("KodeCust" IS NULL OR "KodeCust" <> ?))",
         {2, 3, 5, 6}},
        {"empty text", "Nama=''", R"(("Nama" IS NULL OR "Nama" = ''))", {4, 5}},
        {"not empty text", "Nama<>''", R"(("Nama" IS NOT NULL AND "Nama" <> ''))", {1, 2, 3, 6}},
        {"empty number", "Harga=''", R"("Harga" IS NULL)", {5}},
        {"empty on the left", "''<>Tanggal", R"("Tanggal" IS NOT NULL)", {1, 2, 3, 4, 6}},
        {"nothing below empty", "Harga<''", "0", {}},
        {"everything from empty", "Harga>=''", "1", {1, 2, 3, 4, 5, 6}},
        {"not binds tightest",
         "not KodeCust='C0000001' and Harga>=100",
         R"(("KodeCust" IS NULL OR "KodeCust" <> ?) AND "Harga" >= ?)",
         {2, 6}},
        {"and before or",
         "KodeCust='C0000002' or KodeCust='C0000001' and Harga<1",
         R"("KodeCust" = ? OR "KodeCust" = ? AND ("Harga" IS NULL OR "Harga" < ?))",
         {2, 4}},
        {"parentheses",
         "(KodeCust='C0000002' or KodeCust='C0000001') and Harga<1",
         R"(("KodeCust" = ? OR "KodeCust" = ?) AND ("Harga" IS NULL OR "Harga" < ?))",
         {4}},
        {"not over parentheses",
         "not (KodeCust='C0000001' or Harga>=2500)",
         R"(("KodeCust" IS NULL OR "KodeCust" <> ?) AND ("Harga" IS NULL OR "Harga" < ?))",
         {3, 5, 6}},
        {"not over and", "NOT (Harga>1000 AND Jumlah<5)", nullptr, {2, 3, 4, 5, 6}},
        {"double not", "not not Harga>1000", R"("Harga" > ?)", {1, 2}},
        {"keywords in any case",
         "KodeCust='C0000002' OR kodecust='C0000001' AND NOT harga<1",
         nullptr,
         {1, 2}},
        {"field against field",
         "Harga < Jumlah",
         R"((("Harga" IS NULL AND "Jumlah" IS NOT NULL) OR "Harga" < "Jumlah"))",
         {4}},
        {"not field against field", "not Harga < Jumlah", nullptr, {1, 2, 3, 5, 6}},
        {"injection in a value", "KodeCust='x'' OR ''1''=''1'", R"("KodeCust" = ?)", {6}},
        {"injection closing the statement", "Nama='a''; DROP TABLE jual; --'", nullptr, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CompiledFilter filter = compile(c.filter);
        if (c.condition) {
            EXPECT_EQ(filter.condition, c.condition);
        }
        // A value of two or more characters found in the condition text would have been spliced in
        // rather than bound; one-character values are skipped since they could match by chance.
        for (const QVariant& v : filter.values) {
            const QString text = v.toString();
            EXPECT_FALSE(text.size() > 1 && filter.condition.contains(text))
                << "value " << text.toStdString() << " in " << filter.condition.toStdString();
        }
        EXPECT_EQ(run(filter), c.ids);
    }
    // Still six rows after every case, so no value text such as "DROP TABLE" changed the table.
    EXPECT_EQ(rowCount(), 6);
}

// The bound value takes the field's type, not the literal's: 123 against KodeCust binds the text
// "123", '12.5' against Harga binds 12.5, flags bind 0 or 1, and dates bind as year-month-day
// text.
TEST_F(FilterTest, BindsValuesOfTheFieldType) {
    struct Case {
        const char* filter;
        QVariantList values;
    } cases[] = {
        {"KodeCust='C0000001'", {QString("C0000001")}},
        {"KodeCust=123", {QString("123")}},
        {"Harga='12.5'", {12.5}},
        {"Harga<=-2.5e1", {-25.0}},
        {"Lunas='false' or Lunas='True'", {0, 1}},
        {"Tanggal>='01/03/05'and Tanggal <='31/03/05'",
         {QString("2005-03-01"), QString("2005-03-31")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(compile(c.filter).values, c.values) << c.filter;
}

// The order of day, month and year comes from ShortDateFormat and the separator from
// DateSeparator, even where the pattern is written with another separator. Month first, '03/02/05'
// is 2 March 2005, so row 1 (1 March) drops out and only rows 2 and 3 remain.
TEST_F(FilterTest, ReadsDatesUnderTheShortDateFormat) {
    struct Case {
        const char* name;
        const char* pattern;
        char separator;
        const char* filter;
        Ids ids;
    } cases[] = {
        {"day first with slash",
         "dd/MM/yy",
         '/',
         "Tanggal>='01/03/05'and Tanggal <='31/03/05'",
         {1, 2, 3}},
        {"day first with dash",
         "dd/MM/yyyy",
         '-',
         "Tanggal>='01-03-05'and Tanggal <='31-03-05'",
         {1, 2, 3}},
        {"month first", "MM/dd/yy", '/', "Tanggal>='03/02/05'and Tanggal <='03/31/05'", {2, 3}},
        {"year first", "yyyy/MM/dd", '.', "Tanggal='2005.04.01'", {4}},
    };
    // Each case replaces the format settings in full before compiling.
    for (const auto& c : cases) {
        FormatSettings s = FormatSettings::english();
        s.ShortDateFormat = QLatin1String(c.pattern);
        s.DateSeparator = QLatin1Char(c.separator);
        setFormatSettings(s);
        EXPECT_EQ(run(compile(c.filter)), c.ids) << c.name;
    }
}

// Empty and whitespace-only text both give an empty condition and no values.
TEST_F(FilterTest, BlankTextKeepsEveryRow) {
    for (const char* text : {"", "   "}) {
        const CompiledFilter filter = compile(text);
        EXPECT_TRUE(filter.condition.isEmpty()) << '"' << text << '"';
        EXPECT_TRUE(filter.values.isEmpty()) << '"' << text << '"';
    }
}

// conversion picks the expected class. "Xyz=" is reported as badly formatted, while "Xyz='A'",
// which is well formed, names the missing field.
TEST_F(FilterTest, RejectsBadFilters) {
    struct Case {
        const char* filter;
        bool conversion;  // EConvertError rather than EDatabaseError
        const char* message;
    } cases[] = {
        {"KodeCust=", false, "Filter expression incorrectly formatted: 'KodeCust='"},
        {"KodeCust='C0001", false, "Filter expression incorrectly formatted: 'KodeCust='C0001'"},
        {"KodeCust 'A'", false, "Filter expression incorrectly formatted: 'KodeCust 'A''"},
        {"(KodeCust='A'", false, "Filter expression incorrectly formatted: '(KodeCust='A''"},
        {"KodeCust='A')", false, "Filter expression incorrectly formatted: 'KodeCust='A')'"},
        {"KodeCust='A' and", false, "Filter expression incorrectly formatted: 'KodeCust='A' and'"},
        {"KodeCust='A' KodeCust='B'", false,
         "Filter expression incorrectly formatted: 'KodeCust='A' KodeCust='B''"},
        {"'A'='A'", false, "Filter expression incorrectly formatted: ''A'='A''"},
        {"KodeCust!='A'", false, "Filter expression incorrectly formatted: 'KodeCust!='A''"},
        {"and='A'", false, "Filter expression incorrectly formatted: 'and='A''"},
        {"Xyz=", false, "Filter expression incorrectly formatted: 'Xyz='"},
        {"Xyz='A'", false, "Field 'Xyz' not found in filter: 'Xyz='A''"},
        {"KodeCust='A' or [No Such]=1", false,
         "Field 'No Such' not found in filter: 'KodeCust='A' or [No Such]=1'"},
        {"Harga='abc'", true, "'abc' is not a valid floating point value"},
        {"Harga='1.5x'", true, "'1.5x' is not a valid floating point value"},
        {"Tanggal>='  /  /  '", true, "'  /  /  ' is not a valid date"},
        {"Tanggal='31/02/05'", true, "'31/02/05' is not a valid date"},
        {"Tanggal=5", true, "'5' is not a valid date"},
        {"Lunas='ya'", true, "'ya' is not a valid boolean value"},
    };
    for (const auto& c : cases) {
        try {
            compile(c.filter);
            ADD_FAILURE() << c.filter << ": no error raised";
        } catch (const Exception& e) {
            // typeid compares the exact dynamic class, so an error of a class derived from the
            // expected one also fails the case.
            EXPECT_EQ(typeid(e), c.conversion ? typeid(EConvertError) : typeid(EDatabaseError))
                << c.filter;
            EXPECT_EQ(e.Message(), c.message) << c.filter;
        }
    }
}

}  // namespace
}  // namespace db
