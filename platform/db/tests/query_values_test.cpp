// Quoted values in statements: read by the column they meet (numbers, dates
// month/day/year, flags, text), refused with a message naming the value and
// the column when they do not fit, and never able to change what a
// statement does.
#include <gtest/gtest.h>

#include "db/errors.h"
#include "db/query.h"
#include "db/sysutils.h"
#include "query_tables.h"

using namespace db;

namespace {

// Each test gets fresh table files and a query named Query1 over them. set only replaces the
// statement, while firstFields and errorOf run it and collect what came back.
class Values : public ::testing::Test {
  protected:
    void SetUp() override { query.SetDatabaseName(files.dir()); }
    // Closes any result a previous select left open before replacing the statement.
    void set(const QString& statement) {
        query.Close();
        query.SQL.Clear();
        query.SQL.Add(statement);
    }
    // The first field of every row the select returns.
    QStringList firstFields(const QString& statement) {
        set(statement);
        query.Open();
        QStringList out;
        // Walks every row from the first. The query stays open afterwards, which the quoting test
        // relies on when it reads AlamatCust back.
        for (query.First(); !query.Eof(); query.Next())
            out << query.Fields()[0]->AsString();
        return out;
    }
    // The message of the database error the action raises ("" when none).
    template <class Action>
    QString errorOf(Action action) {
        // Returns an empty text when the action raised nothing; exceptions of other types are not
        // caught here and fail the test.
        try {
            action();
        } catch (const EDatabaseError& e) {
            return e.Message();
        }
        return QString();
    }
    querytest::Tables files;
    TQuery query{nullptr, "Query1"};
};

// Expected first fields, in the order the select returns them.
struct SelectCase {
    const char* name;
    const char* statement;
    QStringList firstFields;
};

// A quoted value takes the type of the column it is compared with. Stok>='10' compares numbers, so
// A0002 with 5 is left out, though '5' sorts after '10' as text. ' 5.0 ' still equals 5, and
// between '5' and '10' keeps both ends, 5 and 10 but not 12. '05/02/12' reads month 05, day 02,
// year 2012 and finds 2012050001. An empty number raises nothing and matches no row.
TEST_F(Values, ComparedValuesAreReadAsTheirColumns) {
    const SelectCase cases[] = {
        {"number: text order would keep 5",
         "select * from barang where stok>='10'",
         {"A0001", "A0010", "B0001"}},
        {"number below", "select * from barang where stok<'10'", {"A0002"}},
        {"number equal, decimals and blanks", "select * from barang where stok=' 5.0 '", {"A0002"}},
        {"number unequal", "select * from barang where stok<>'5'", {"A0001", "A0010", "B0001"}},
        {"number on the right of the value",
         "select * from barang where '10' <= stok",
         {"A0001", "A0010", "B0001"}},
        {"number between",
         "select * from barang where stok between '5' and '10'",
         {"A0001", "A0002"}},
        {"number in a list", "select * from barang where stok in ('5','50')", {"A0002", "B0001"}},
        {"empty number matches nothing", "select * from barang where stok>=''", {}},
        {"date month/day/two-digit year",
         "select * from Jual where TglJual='05/02/12'",
         {"2012050001"}},
        {"date with a four-digit year",
         "select * from Jual where TglJual='5/31/2012'",
         {"2012050002"}},
        {"date between, both ends included",
         "select * from Jual where TglJual between '05/01/12' and '05/02/12'",
         {"2012050001", "2012050003"}},
        {"date not between",
         "select * from Jual where TglJual not between '01/01/12' and '12/31/25'",
         {"2026110001", "2026120001", "2026120002"}},
        {"date in a list",
         "select * from Jual where TglJual in ('05/31/12','06/01/12')",
         {"2012050002", "2012060001"}},
        {"qualified date column",
         "select * from Jual j where j.TglJual > '11/30/26'",
         {"2026120001", "2026120002"}},
        {"flag", "select * from Jual where Lunas='False'", {"2012050002", "2026120002"}},
        {"text compares with case", "select * from barang where namabrg='sabun'", {}},
        {"text", "select * from barang where namabrg='Sabun'", {"A0001"}},
    };
    for (const SelectCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(firstFields(c.statement), c.firstFields);
    }
}

// LIKE tells case apart, with % standing for any run of characters and _ for exactly one. On Stok
// it matches the number's text, so 10 and 12 match '1%' while 5 and 50 do not.
TEST_F(Values, LikeComparesWithCaseAndItsTwoWildcards) {
    const SelectCase cases[] = {
        {"prefix", "select * from barang where kodebrg like 'A%'", {"A0001", "A0002", "A0010"}},
        {"other case finds nothing", "select * from barang where kodebrg like 'a%'", {}},
        {"one character", "select * from barang where kodebrg like 'A000_'", {"A0001", "A0002"}},
        {"inside", "select * from barang where namabrg like '%as%'", {"A0002", "B0001"}},
        {"a number column is matched as text",
         "select * from barang where stok like '1%'",
         {"A0001", "A0010"}},
    };
    for (const SelectCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(firstFields(c.statement), c.firstFields);
    }
}

// A select raises its conversion error when opened, naming only the query and not a file.
// '13/45/12' fails because 13 is no month. The failed Open leaves the query inactive.
TEST_F(Values, AComparedValueItsColumnCannotReadIsAnErrorNamingBoth) {
    const struct {
        const char* statement;
        const char* message;
    } cases[] = {
        {"select * from barang where stok>='sepuluh'",
         "Query1: 'sepuluh' is not a valid number for field 'Stok'"},
        {"select * from Jual where TglJual between '05/02/12' and '13/45/12'",
         "Query1: '13/45/12' is not a valid date (month/day/year) for field 'TglJual'"},
        {"select * from Jual where Lunas='ya'",
         "Query1: 'ya' is not a valid boolean value for field 'Lunas'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        set(c.statement);
        EXPECT_EQ(errorOf([&] { query.Open(); }), c.message);
        EXPECT_FALSE(query.Active());
    }
}

struct StoreCase {
    const char* name;
    const char* values;  // the quoted values of the new item
    const char* check;   // true of the stored row
};

// Each quoted value is stored in its column's type: '10' becomes the real 10, an empty number
// becomes NULL, and an empty text stays ''. A name of exactly 20 characters fits, while one of 22
// is refused further down.
TEST_F(Values, InsertedValuesAreStoredAsTheirColumns) {
    const StoreCase cases[] = {
        {"numbers as numbers", "'A0003','Sabun','10','2500.5','2000'",
         "Stok=10 AND typeof(Stok)='real' AND Harga=2500.5 AND HargaRata=2000"},
        {"an empty number is an empty field", "'A0003','Sabun','','2500','2000'",
         "Stok IS NULL AND Harga=2500"},
        {"an empty text stays an empty text", "'A0003','','1','2','3'", "NamaBrg=''"},
        {"a text of the full width", "'A0003','Sabun mandi cair wan','1','2','3'",
         "NamaBrg='Sabun mandi cair wan'"},
    };
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the previous case's A0003 so this insert cannot break the key.
        files.exec("Barang.db", "DELETE FROM Barang WHERE KodeBrg='A0003'");
        set(QStringLiteral("Insert into barang(kodebrg,namabrg,stok,harga,hargarata) values(") +
            c.values + ")");
        // ExecSQL runs the insert without a separate Prepare.
        query.ExecSQL();
        EXPECT_EQ(query.RowsAffected(), 1);
        // Checks the stored row by reading Barang.db directly, past the query layer.
        EXPECT_EQ(files.value("Barang.db", QStringLiteral("SELECT count(*) FROM Barang WHERE "
                                                          "KodeBrg='A0003' AND ") +
                                               c.check),
                  1);
    }
}

// Month/day/year values are stored as year-month-day texts and flags as 1 or 0. '12/31/26' becomes
// 2026-12-31 and '1/2/2027' becomes 2027-01-02, and both 'True' and 'false' are read.
TEST_F(Values, DatesAndFlagsAreStoredInTheFilesForm) {
    set("insert into Jual (NoFaktur, TglJual, KodeCust, Lunas) "
        "values ('2026120003', '12/31/26', 'C0000001', 'True')");
    query.ExecSQL();
    EXPECT_EQ(files.value("Jual.DB",
                          "SELECT count(*) FROM Jual WHERE NoFaktur='2026120003' AND "
                          "TglJual='2026-12-31' AND Lunas=1"),
              1);
    set("update Jual set TglJual='1/2/2027', Lunas='false' where NoFaktur='2026120003'");
    query.ExecSQL();
    EXPECT_EQ(files.value("Jual.DB",
                          "SELECT count(*) FROM Jual WHERE NoFaktur='2026120003' AND "
                          "TglJual='2027-01-02' AND Lunas=0"),
              1);
}

// Every refused write leaves the files as they were: Barang keeps its four items with A0001
// unchanged, and no Jual row loses its date. The second-row case shows a valid first row is not
// stored either. Without a column list, values map by position, so 'mahal' lands in Harga.
TEST_F(Values, AWrittenValueThatDoesNotFitIsRefusedAndNothingIsStored) {
    const struct {
        const char* name;
        const char* statement;
        const char* message;
    } cases[] = {
        {"stock not a number",
         "Insert into barang(kodebrg,namabrg,stok,harga,hargarata) "
         "values('A0003','Sabun','sepuluh','2500','2000')",
         "Query1 (Barang.db): 'sepuluh' is not a valid number for field 'Stok'"},
        {"name longer than its column",
         "Insert into barang(kodebrg,namabrg,stok,harga,hargarata) "
         "values('A0003','Sabun mandi cair wangi','10','2500','2000')",
         "Query1 (Barang.db): 'Sabun mandi cair wangi' is too long for field 'NamaBrg' (at most "
         "20 characters)"},
        {"values without a column list go to the columns in order",
         "insert into barang values('A0003','Sabun','10','mahal','2000')",
         "Query1 (Barang.db): 'mahal' is not a valid number for field 'Harga'"},
        {"second row of values",
         "insert into barang values('A0003','Sabun','1','2','3'), "
         "('A0004','Odol','x','2','3')",
         "Query1 (Barang.db): 'x' is not a valid number for field 'Stok'"},
        {"update of a number", "update barang set stok='banyak' where kodebrg='A0001'",
         "Query1 (Barang.db): 'banyak' is not a valid number for field 'Stok'"},
        {"update of a text", "update barang set NamaBrg='Sabun mandi cair wangi', stok='1'",
         "Query1 (Barang.db): 'Sabun mandi cair wangi' is too long for field 'NamaBrg' (at most "
         "20 characters)"},
        {"a date that is no date", "update Jual set TglJual='02/30/26'",
         "Query1 (Jual.DB): '02/30/26' is not a valid date (month/day/year) for field 'TglJual'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        set(c.statement);
        // Write errors name the table file after the query, unlike the select errors above.
        EXPECT_EQ(errorOf([&] { query.ExecSQL(); }), c.message);
        EXPECT_EQ(files.count("Barang.db"), 4);
        EXPECT_EQ(files.value("Barang.db",
                              "SELECT count(*) FROM Barang WHERE Stok=10 AND "
                              "NamaBrg='Sabun' AND KodeBrg='A0001'"),
                  1);
        // A NULL date would show that the failing update of TglJual had reached some row.
        EXPECT_EQ(files.value("Jual.DB", "SELECT count(*) FROM Jual WHERE TglJual IS NULL"), 0);
    }
}

// Each typed value (quotes, a statement ending, wildcards, the empty text) goes in through
// QuotedStr. It must come back unchanged, find only its own row, and alter nothing else.
TEST_F(Values, QuotedValuesAreStoredAndFoundExactlyAsTypedAndCannotChangeTheStatement) {
    const QString typed[] = {"O'Brien", "a'b'c", "'); drop table barang; --", "'", "x' or '1'='1",
                             "%_",      ""};
    int code = 0;
    for (const QString& value : typed) {
        SCOPED_TRACE(value.toStdString());
        // A new code per value, zero-padded to seven digits: the third value gets C0000003.
        const QString kode = QStringLiteral("C%1").arg(++code, 7, 10, QLatin1Char('0'));
        // Empties Customer so the lookup below can only find this value's row.
        files.exec("Customer.db", "DELETE FROM Customer");
        set("insert into Customer(KodeCust,NamaCust,AlamatCust) values(" + QuotedStr(kode) +
            ",'x'," + QuotedStr(value) + ")");
        query.ExecSQL();
        EXPECT_EQ(query.RowsAffected(), 1);

        EXPECT_EQ(firstFields("select * from customer where AlamatCust=" + QuotedStr(value)),
                  QStringList{kode});
        EXPECT_EQ(query.FieldByName("AlamatCust")->AsString(), value);
        // No code equals a typed value, so nothing may match. A value such as x' or '1'='1 would
        // match every row if its quote ended the text.
        EXPECT_EQ(firstFields("select * from customer where KodeCust=" + QuotedStr(value)),
                  QStringList{});

        set("delete from pemakai where pemakai= " + QuotedStr(value));
        query.ExecSQL();
        EXPECT_EQ(query.RowsAffected(), 0);
        EXPECT_EQ(files.count("Pemakai.db"), 2);
        EXPECT_EQ(files.count("Barang.db"), 4);
    }
}

}  // namespace
