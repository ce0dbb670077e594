// Report expressions on a fake set of fields: values, extended precision,
// sums, names without a value, and the messages of texts that cannot be parsed
// and of values that do not go together.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHash>

#include "report/expression.h"
#include "report/report_error.h"

using namespace report;

namespace {

// Fields by lower-case name; "Tablejual.NoJual" is also reachable qualified.
class FakeFields : public NameResolver {
  public:
    // Keys must be lower-case, because value() lowers the asked name before looking it up.
    QHash<QString, ExprValue> fields;

    // A qualifier other than "tablejual" (in any case) yields no value, so "Other.Harga" counts as
    // a name without a value. An empty qualifier reaches every field.
    std::optional<ExprValue> value(const QString& dataSet, const QString& field) const override {
        if (!dataSet.isEmpty() && dataSet.toLower() != QLatin1String("tablejual")) {
            return std::nullopt;
        }
        auto it = fields.find(field.toLower());
        if (it == fields.end())
            return std::nullopt;
        return *it;
    }
};

// Numbers are long double, to match the engine's extended arithmetic; "kosong" holds monostate, a
// field that exists but has no value.
FakeFields sampleFields() {
    FakeFields f;
    f.fields = {
        {"harga", 2500.0L},
        {"jumlah", 3.0L},
        {"lama", 5.0L},
        {"denda", 500.0L},
        {"nama", QString("Budi")},
        {"nojual", QString("00001")},
        {"kosong", std::monostate()},
        {"lunas", true},
        {"tanggal", QDate(2012, 5, 2)},
    };
    return f;
}

// Sizes the sums to sumCount so that each SUM in the text has its own slot. Every case here must
// resolve all its names.
ExprValue eval(const QString& text, const NameResolver& names) {
    Expression e = Expression::parse(text);
    std::vector<long double> sums(e.sumCount());
    Evaluation r = e.evaluate(names, sums);
    EXPECT_TRUE(r.complete) << text.toStdString();
    return r.value;
}

// Returns the message of an EReportError, or "no error" when the action completes. Any other
// exception passes through to the test.
QString errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const EReportError& e) {
        return e.Message();
    }
    return QStringLiteral("no error");
}

TEST(Expression, WorksOutValuesOnTheCurrentRow) {
    struct Case {
        const char* text;
        ExprValue expected;
    };
    // For example, with Lama 5 and Denda 500, the IF case takes its first branch: (5-3)*500 =
    // 1000. "10-4-3" giving 3 shows that operators bind to the left. "Kosong+1" giving 1 shows
    // that a value-less field counts as 0.
    const Case cases[] = {
        {"Harga*Jumlah", 7500.0L},
        {"IF(Lama>3,(Lama-3)*Denda,0)", 1000.0L},
        {"2+3*4", 14.0L},
        {"(2+3)*4", 20.0L},
        {"10-4-3", 3.0L},
        {"-2+5", 3.0L},
        {"10/4", 2.5L},
        {"  harga / 5 ", 500.0L},
        {"HARGA", 2500.0L},
        {"Tablejual.NoJual", QString("00001")},
        {"tablejual.nojual", QString("00001")},
        {"Lama>3", true},
        {"Lama>=5", true},
        {"Lama<5", false},
        {"Lama<=4", false},
        {"Lama=5", true},
        {"Lama<>5", false},
        {"Nama='Budi'", true},
        {"Nama<'Andi'", false},
        {"'it''s'", QString("it's")},
        {"Nama+' '+NoJual", QString("Budi 00001")},
        {"Kosong+1", 1.0L},
        {"Kosong=0", true},
        {"Lunas", true},
        {"IF(Lunas,'Ya','Belum')", QString("Ya")},
        {"Tanggal", QDate(2012, 5, 2)},
    };
    FakeFields fields = sampleFields();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(eval(QString::fromUtf8(c.text), fields), c.expected);
    }
}

TEST(Expression, ComputesAtExtendedPrecision) {
    FakeFields none;
    // In double arithmetic 0.1 + 0.2 is 0.30000000000000004.
    long double sum = std::get<long double>(eval("0.1+0.2", none));
    EXPECT_EQ(double(sum), 0.3);
    EXPECT_NE(0.1 + 0.2, 0.3);
    // The constant is the extended value nearest 0.1, not the double one.
    EXPECT_NE(std::get<long double>(eval("0.1", none)), (long double)0.1);
}

TEST(Expression, EmptyTextIsAConstantWithoutValue) {
    Expression e = Expression::parse("   ");
    EXPECT_TRUE(e.isEmpty());
    // An empty sums vector is enough here, since an empty text has no SUM.
    Evaluation r = e.evaluate(sampleFields(), {});
    EXPECT_TRUE(std::holds_alternative<std::monostate>(r.value));
}

TEST(Expression, NameWithoutValueMakesTheResultIncomplete) {
    FakeFields fields = sampleFields();
    // "Unknown/0" is incomplete rather than a division-by-zero error, so the missing name is
    // noticed before dividing.
    for (const char* text : {"Unknown*2", "Other.Harga", "IF(Lama>3,Unknown,0)", "Unknown/0"}) {
        SCOPED_TRACE(text);
        Expression e = Expression::parse(QString::fromUtf8(text));
        EXPECT_FALSE(e.evaluate(fields, {}).complete);
    }
    // A branch not taken does not count.
    Expression e = Expression::parse("IF(Lama>3,1,Unknown)");
    EXPECT_TRUE(e.evaluate(fields, {}).complete);
}

// Trace: row 1 adds 2500*3 = 7500, row 2 adds 12.5*2 = 25, giving 7525. SUM(1) counts all three
// rows, giving 3. The total is 7525 + 3 = 7528.
TEST(Expression, SumAddsEachRowAndSkipsRowsWithoutValues) {
    FakeFields fields = sampleFields();
    Expression e = Expression::parse("SUM(Harga*Jumlah)+SUM(1)");
    ASSERT_EQ(e.sumCount(), 2);
    std::vector<long double> sums(2);
    EXPECT_EQ(e.evaluate(fields, sums).value, ExprValue(0.0L));

    e.accumulate(fields, sums);  // 2500 * 3
    fields.fields["jumlah"] = 2.0L;
    fields.fields["harga"] = 12.5L;
    e.accumulate(fields, sums);  // 12.5 * 2
    fields.fields.remove("harga");
    // Only the sum whose argument lacks a value skips this row; SUM(1) still adds 1.
    e.accumulate(fields, sums);  // no value: adds nothing to the first sum
    EXPECT_EQ(sums, (std::vector<long double>{7525.0L, 3.0L}));
    EXPECT_EQ(e.evaluate(fields, sums).value, ExprValue(7528.0L));
    // The sums are read, not the row: the missing field does not matter here.
    EXPECT_TRUE(e.evaluate(fields, sums).complete);
}

// Each message quotes the whole text and then the first fault that the parser meets.
TEST(Expression, RefusesTextsItCannotParse) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"SUM(Harga*", "Invalid expression 'SUM(Harga*': the expression ends too early"},
        {"SUM(Harga", "Invalid expression 'SUM(Harga': ')' expected"},
        {"(1+2", "Invalid expression '(1+2': ')' expected"},
        {"Harga Jumlah", "Invalid expression 'Harga Jumlah': unexpected 'J'"},
        {"Harga#2", "Invalid expression 'Harga#2': unexpected '#'"},
        {"1.2.3", "Invalid expression '1.2.3': '1.2.3' is not a number"},
        {"MAX(Harga)", "Invalid expression 'MAX(Harga)': unknown function 'MAX'"},
        {"IF(Lama>3,1)", "Invalid expression 'IF(Lama>3,1)': IF needs 3 arguments"},
        {"SUM(1,2)", "Invalid expression 'SUM(1,2)': SUM needs 1 argument"},
        {"SUM(SUM(Harga))", "Invalid expression 'SUM(SUM(Harga))': SUM cannot hold another SUM"},
        {"'abc", "Invalid expression ''abc': a text has no closing quote"},
        {"IF(1 2,3,4)", "Invalid expression 'IF(1 2,3,4)': ')' expected before '2'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(errorOf([&] { Expression::parse(QString::fromUtf8(c.text)); }).toStdString(),
                  c.message);
    }
}

TEST(Expression, RefusesValuesThatDoNotGoTogether) {
    FakeFields fields = sampleFields();
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"Nama*2", "Incompatible types in expression 'Nama*2'"},
        {"Nama+2", "Incompatible types in expression 'Nama+2'"},
        {"Nama>2", "Incompatible types in expression 'Nama>2'"},
        {"-Nama", "Incompatible types in expression '-Nama'"},
        {"Harga/(Lama-5)", "Division by zero in expression 'Harga/(Lama-5)'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Expression e = Expression::parse(QString::fromUtf8(c.text));
        EXPECT_EQ(errorOf([&] { e.evaluate(fields, {}); }).toStdString(), c.message);
    }
    // SUM(Nama) parses without error; the type fault only shows when a row is accumulated.
    Expression sum = Expression::parse("SUM(Nama)");
    std::vector<long double> sums(1);
    EXPECT_EQ(errorOf([&] { sum.accumulate(fields, sums); }),
              QStringLiteral("Incompatible types in expression 'SUM(Nama)'"));
}

}  // namespace

int main(int argc, char** argv) {
    // The core application object exists for the whole run, before any test uses Qt.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
