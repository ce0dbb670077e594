// Every statement that the programs build, run as the programs write it on
// table files laid out like the catalogue's, with its result checked.
#include <gtest/gtest.h>

#include "db/errors.h"
#include "db/query.h"
#include "query_tables.h"

using namespace db;

namespace {

// Each test gets freshly built table files in a temporary directory through files, and runs its
// statements through one query pointed at that directory.
class Statements : public ::testing::Test {
  protected:
    // Points the query at the directory holding the table files; files is declared before query,
    // so it is built first.
    void SetUp() override { query.SetDatabaseName(files.dir()); }
    // Closes any open result before putting in the new statement. It neither opens nor executes,
    // so each caller picks Open for a select or ExecSQL for a write.
    void run(const QString& statement) {
        query.Close();
        query.SQL.Clear();
        query.SQL.Add(statement);
    }
    querytest::Tables files;
    // The name Query1 begins the error messages the query raises, as the key violation check below
    // expects.
    TQuery query{nullptr, "Query1"};
};

// One select with its expected field names and rows, each joined by '|' as the query_tables
// helpers build them, with rows in the order returned.
struct SelectCase {
    const char* name;
    const char* statement;
    const char* fields;
    QStringList rows;
};

TEST_F(Statements, SelectsReturnTheirRowsInTheOrderTheProgramsRelyOn) {
    // Barang rows were inserted as A0002, B0001, A0001, A0010 yet come back in key order, while
    // SubJual has no key and keeps its insertion order, with A0002 twice. The stored date
    // 2012-05-02 displays as 02/05/2012, but the join's bounds are month/day/year: '05/02/12' to
    // '05/31/12' keeps 2012050001 and 2012050002. It drops 2012-05-01, 2012-06-01 and 2012050004,
    // whose customer C9999999 joins no row. Stok>='10' skips the 5 of A0002, which a text compare
    // would keep.
    const SelectCase cases[] = {
        {"item code generator: key order",
         "Select * from barang where kodebrg like 'A%'",
         "KodeBrg|NamaBrg|Stok|Harga|HargaRata",
         {"A0001|Sabun|10|2500|2000", "A0002|Pasta|5|3000|2400", "A0010|Sikat|12|4000|3200"}},
        {"duplicate code check",
         "Select * from barang where kodebrg='A0001'",
         "KodeBrg|NamaBrg|Stok|Harga|HargaRata",
         {"A0001|Sabun|10|2500|2000"}},
        {"minimum stock compares numbers",
         "Select * from barang where stok>='10'",
         "KodeBrg|NamaBrg|Stok|Harga|HargaRata",
         {"A0001|Sabun|10|2500|2000", "A0010|Sikat|12|4000|3200", "B0001|Beras|50|12000|9600"}},
        {"monthly sale numbers: no blank before the quote",
         "Select * from Jual where NoFaktur like'202612%'",
         "NoFaktur|TglJual|KodeCust|Lunas|Bayar|Terima|Diskon|Beli",
         {"2026120001|01/12/2026|C0000001|True|5000|5000|0|",
          "2026120002|03/12/2026|C0000002|False|7000|7000|0|"}},
        {"sale lines: a table without key in the order they were added",
         "Select * from subjual where NoFaktur='2026120001'",
         "NoFaktur|KodeBrg|Jumlah|HargaJual|HargaPokok",
         {"2026120001|A0002|2|3000|2400", "2026120001|A0001|1|2500|2000",
          "2026120001|A0002|1|3000|2400"}},
        {"monthly purchase numbers",
         "Select * from Beli where NoBeli like'202612%'",
         "NoBeli|TglBeli|KodeSup|Jenis",
         {"2026120001|01/12/2026|S02|K", "2026120002|02/12/2026|S01|T"}},
        {"purchase lines: listed columns, two blanks before From",
         "Select NoBeli, KodeBrg, Jumlah, HargaBeli  From Subbeli where NoBeli='2026120001'",
         "NoBeli|KodeBrg|Jumlah|HargaBeli",
         {"2026120001|B0001|10|11000", "2026120001|A0010|3|3500"}},
        {"sales report: join, qualified names, dates month/day/year",
         "Select Jual.Nofaktur, Jual.TglJual, Jual.Lunas, Customer.NamaCust, "
         "Customer.AlamatCust From Jual, Customer where Jual.Kodecust=Customer.KodeCust  and "
         "Jual.TglJual between '05/02/12' and '05/31/12' order by Jual.TglJual",
         "NoFaktur|TglJual|Lunas|NamaCust|AlamatCust",
         {"2012050001|02/05/2012|True|Budi|Jl. Mawar 1",
          "2012050002|31/05/2012|False|Ani|Jl. Melati 2"}},
        {"sale number range: quoted values touching the keywords",
         "select* from juallat where NoJual Between'00000'and'00000'",
         "NoJual|Tanggal|Pembeli",
         {"00000|01/03/2005|Adi"}},
        {"sale number range of two",
         "select* from juallat where NoJual Between'00000'and'00001'",
         "NoJual|Tanggal|Pembeli",
         {"00000|01/03/2005|Adi", "00001|01/03/2005|Bayu"}},
        {"sale headers of the report layout",
         "select* from juallat",
         "NoJual|Tanggal|Pembeli",
         {"00000|01/03/2005|Adi", "00001|01/03/2005|Bayu", "00002|02/03/2005|Citra"}},
        {"students by name",
         "select* from siswa order by Nama",
         "NPM|Nama|Alamat|Nilai",
         {"0002|Agus|Kota|65", "0004|Budi|Kota|90", "0003|Citra|Bantul|70",
          "0001|Dewi|Sleman|80.5"}},
    };
    for (const SelectCase& c : cases) {
        SCOPED_TRACE(c.name);
        run(c.statement);
        query.Open();
        EXPECT_EQ(querytest::fieldNamesOf(query), c.fields);
        EXPECT_EQ(querytest::rowsOf(query), c.rows);
        // RecordCount must agree with the rows walked from First to Eof.
        EXPECT_EQ(query.RecordCount(), c.rows.size());
    }
}

// One write with the rows it must report, the table file it changes, and a count read straight
// from that file with its expected result.
struct WriteCase {
    const char* name;
    const char* statement;
    int rowsAffected;
    const char* file;
    const char* check;  // an integer that the change must leave
    qint64 expected;
};

TEST_F(Statements, WritesChangeExactlyTheirRows) {
    const WriteCase cases[] = {
        {"user delete", "delete from pemakai where pemakai= 'budi'", 1, "Pemakai.db",
         "SELECT count(*) FROM Pemakai WHERE Pemakai='admin'", 1},
        {"new item: numbers quoted like texts",
         "Insert into barang(kodebrg,namabrg,stok,harga,hargarata) "
         "values('A0003','Sabun','10','2500','2000')",
         1, "Barang.db",
         "SELECT count(*) FROM Barang WHERE KodeBrg='A0003' AND NamaBrg='Sabun' AND "
         "Stok=10.0 AND typeof(Stok)='real' AND Harga=2500 AND HargaRata=2000",
         1},
        {"cancel of a new sale", "Delete from SubJual where NoFaktur='2026120001'", 3, "SubJual.db",
         "SELECT count(*) FROM SubJual WHERE NoFaktur='2026120002'", 1},
        {"cancel of a new purchase", "Delete from SubBeli where NoBeli='2026120001'", 2,
         "SubBeli.DB", "SELECT count(*) FROM SubBeli WHERE NoBeli='2026120002'", 1},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Row count of the file before the write, read past the query layer.
        const qint64 before = files.count(c.file);
        run(c.statement);
        // Prepare then ExecSQL, the order the programs use. A write opens no result, so Active
        // stays false afterwards.
        query.Prepare();
        query.ExecSQL();
        EXPECT_EQ(query.RowsAffected(), c.rowsAffected);
        EXPECT_FALSE(query.Active());
        EXPECT_EQ(files.value(c.file, c.check), c.expected);
        // An insert adds one row, and a delete removes exactly as many as it reports. For example,
        // SubJual goes from 4 rows to 1 when the sale cancel removes 3.
        const qint64 added = QString(c.statement).startsWith("Insert") ? 1 : -c.rowsAffected;
        EXPECT_EQ(files.count(c.file), before + added);
    }
}

// Barang's key is KodeBrg and A0001 is already stored, so the same insert that adds A0003 must
// raise EKeyViolation. Any other exception escapes the catch and fails the test.
TEST_F(Statements, TheNewItemStatementAsWrittenIsRefusedForAnExistingCode) {
    run("Insert into barang(kodebrg,namabrg,stok,harga,hargarata) "
        "values('A0001','Sabun','10','2500','2000')");
    query.Prepare();
    try {
        query.ExecSQL();
        FAIL() << "a second A0001 was stored";
    } catch (const EKeyViolation& e) {
        // The message names the query, then the table file in brackets.
        EXPECT_EQ(e.Message(),
                  "Query1 (Barang.db): Key violation (a row with this key is stored already).");
    }
    // Still the four fixture items: the refused row left nothing behind.
    EXPECT_EQ(files.count("Barang.db"), 4);
}

}  // namespace
