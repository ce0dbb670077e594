// The query as a data set and as a component: the order of a one-table
// select, one statement per text, errors that leave it closed, the read-only
// result, typed fields, a query as the master of a table, and a result that
// holds no lock on the files once it is open.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

#include "db/database.h"
#include "db/datasource.h"
#include "db/errors.h"
#include "db/query.h"
#include "db/table.h"
#include "query_tables.h"

using namespace db;

namespace {

// Fixture of one query on the temporary tables of querytest::Tables. The tests below expect
// Barang.db to hold four rows and Pemakai.db two, and check those counts to prove that a failed
// statement changed nothing.
class QueryDataSet : public ::testing::Test {
  protected:
    void SetUp() override { query.SetDatabaseName(files.dir()); }
    // Closes first so a test can swap the text of an open query; the old text is cleared, not
    // appended to.
    void set(const QString& statement) {
        query.Close();
        query.SQL.Clear();
        query.SQL.Add(statement);
    }
    // Only the last row is read, so the result's order is checked by which row ends it.
    QString lastCodeOf(const QString& statement) {
        set(statement);
        query.Open();
        query.Last();
        return query.FieldByName("Kodebrg")->AsString();
    }
    // Returns the message of a database error, or an empty string when the action raises none.
    // Exceptions of any other type pass through.
    template <class Action>
    QString errorOf(Action action) {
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

TEST_F(QueryDataSet, AOneTableSelectWithoutOrderComesInKeyOrder) {
    files.addItem("A12", "Sikat gigi", 1, 100);
    files.addItem("A0005", "Odol", 1, 100);
    // Key order compares text: "A12" comes after "A0001" and "A0005", so it ends the 'A%' rows,
    // with or without an alias.
    EXPECT_EQ(lastCodeOf("Select * from barang where kodebrg like 'A%'"), "A12");
    EXPECT_EQ(lastCodeOf("Select * from barang b where b.kodebrg like 'A%'"), "A12");
    EXPECT_EQ(lastCodeOf("select kodebrg from barang where stok < '100' limit 3"), "A0005");
    // An order of the statement's own wins.
    EXPECT_EQ(lastCodeOf("select * from barang order by NamaBrg"), "A12");
    // A descending order of the statement's own puts the smallest key, A0001, last.
    EXPECT_EQ(lastCodeOf("select kodebrg from barang order by kodebrg desc"), "A0001");

    // A table without a key: the order rows were added.
    files.exec("SubBeli.DB",
               "DELETE FROM SubBeli; INSERT INTO SubBeli VALUES ('1','Z',1,1),('1','A',1,1),"
               "('1','M',1,1)");
    set("select KodeBrg from subbeli");
    query.Open();
    // Without a key, the rows keep the order they were inserted in, not the sorted Z, A, M.
    EXPECT_EQ(querytest::rowsOf(query), QStringList({"Z", "A", "M"}));
}

// Lower, upper and mixed case, a quoted name, a name with its .DB extension, and a join of two
// tables each find their files. Each of these statements must match exactly one row.
TEST_F(QueryDataSet, TableNamesFindTheirFilesWhateverTheCase) {
    for (const char* statement : {
             "select * from barang where barang.kodebrg = 'A0002'",
             "select * from BARANG where Barang.KodeBrg = 'A0002'",
             "select * from \"Barang\" where kodebrg = 'A0002'",
             "select * from barang.DB where kodebrg = 'A0002'",
             "select * from jual j, SUBJUAL where j.NoFaktur = subjual.NoFaktur and "
             "j.Lunas = 'False' and subjual.KodeBrg = 'B0001'",
         }) {
        SCOPED_TRACE(statement);
        set(statement);
        query.Open();
        EXPECT_EQ(query.RecordCount(), 1);
    }
}

// A text holding two statements is refused as a whole. The unchanged row counts show that neither
// statement ran, the delete after a select included.
TEST_F(QueryDataSet, OnlyOneStatementPerTextAndNothingOfASecondIsRun) {
    const struct {
        const char* text;
        bool select;
    } cases[] = {
        {"select * from barang; delete from pemakai", true},
        {"delete from pemakai where pemakai='budi'; delete from barang", false},
        {"delete from pemakai where pemakai='budi';\ndelete from barang", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        set(c.text);
        // A select is run through Open and the other statements through ExecSQL, so both paths are
        // checked.
        const QString message = errorOf([&] { c.select ? query.Open() : query.ExecSQL(); });
        // The message repeats the text with its surrounding whitespace trimmed, as
        // QString::trimmed gives.
        EXPECT_EQ(message, QStringLiteral("Query1: Only one statement can be run at a time; "
                                          "nothing was run: ") +
                               QString(c.text).trimmed());
        EXPECT_FALSE(query.Active());
        EXPECT_EQ(files.count("Pemakai.db"), 2);
        EXPECT_EQ(files.count("Barang.db"), 4);
    }
    set("select * from barang;");  // a closing ';' alone is no second statement
    query.Open();
    EXPECT_EQ(query.RecordCount(), 4);
}

// Each message starts with the component's name, and the query stays closed after every failure.
TEST_F(QueryDataSet, EveryErrorNamesTheQueryAndLeavesItClosed) {
    // Prepare fails as Open or ExecSQL would, unless the fault shows only
    // when the statement runs (a select given to ExecSQL, a duplicate key).
    const struct {
        const char* text;
        bool select;
        QString message;
        bool prepareFails;
    } cases[] = {
        {"select * from barangx where kodebrg='A'", true,
         "Query1: Table 'barangx' not found (no file barangx.db in " + files.dir() + ")", true},
        {"delete from subjualx", false,
         "Query1: Table 'subjualx' not found (no file subjualx.db in " + files.dir() + ")", true},
        {"select * from barang where kodebrgx='A'", true,
         "Query1: no such column: kodebrgx in: select * from barang where kodebrgx='A'", true},
        {"select * from barang where kodebrg='A", true,
         "Query1: Unterminated string in: select * from barang where kodebrg='A", true},
        {"", true, "Query1: No SQL statement given", true},
        {"drop table barang", false,
         "Query1: Only SELECT, INSERT, UPDATE and DELETE statements can be run: drop table barang",
         true},
        {"select * from barang -- where stok > 1", true,
         "Query1: Comments are not allowed in a statement: select * from barang -- where stok > 1",
         true},
        {"delete from pemakai where pemakai=?", false,
         "Query1: Parameters are not supported in a statement: delete from pemakai where "
         "pemakai=?",
         true},
        {"delete from pemakai", true, "Query1: The statement returns no rows; run it with ExecSQL",
         false},
        {"select * from pemakai", false, "Query1: A select returns rows; open it with Open", false},
        {"insert into pemakai values ('zz','x'),('budi','x')", false,
         "Query1 (Pemakai.db): Key violation (a row with this key is stored already).", false},
        {"select * from main.barang", true,
         "Query1: A table name cannot be qualified: select * from main.barang", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        set(c.text);
        // Prepare gives the same message as the run when prepareFails is set; otherwise it
        // succeeds and the fault shows only when the statement runs.
        EXPECT_EQ(errorOf([&] { query.Prepare(); }), c.prepareFails ? c.message : QString());
        EXPECT_EQ(errorOf([&] { c.select ? query.Open() : query.ExecSQL(); }), c.message);
        EXPECT_FALSE(query.Active());
        EXPECT_EQ(files.count("Pemakai.db"), 2);
        // The insert whose second row duplicates 'budi' leaves the count at 2, so its first row
        // 'zz' is not kept either.
        EXPECT_EQ(files.count("Barang.db"), 4);
    }
}

TEST_F(QueryDataSet, TheResultIsReadOnly) {
    set("Select * from barang where kodebrg like 'A%'");
    query.Open();
    const std::pair<const char*, std::function<void()>> attempts[] = {
        {"Edit", [&] { query.Edit(); }},
        {"Insert", [&] { query.Insert(); }},
        {"Append", [&] { query.Append(); }},
        {"Delete", [&] { query.Delete(); }},
        {"field write", [&] { query.FieldByName("NamaBrg")->SetAsString("x"); }},
    };
    // Every kind of change is refused with the same message, and the state stays dsBrowse.
    for (const auto& [name, attempt] : attempts) {
        SCOPED_TRACE(name);
        EXPECT_EQ(errorOf(attempt), "Query1: Cannot modify a read-only dataset");
        EXPECT_EQ(query.State(), dsBrowse);
    }
    EXPECT_FALSE(query.CanModify());
    set("Select * from barang where kodebrg like 'X%'");
    query.Open();
    // An empty result still refuses Delete as read-only, and the Sabun row stays stored.
    EXPECT_EQ(errorOf([&] { query.Delete(); }), "Query1: Cannot modify a read-only dataset");
    EXPECT_EQ(files.value("Barang.db", "SELECT count(*) FROM Barang WHERE NamaBrg='Sabun'"), 1);
}

// Column types come from the declared columns, and an expression's type comes from its values. The
// second KodeCust, from Customer, is named KodeCust_1 and keeps Customer's size 8. N gets size 5,
// the length of 'xBudi'.
TEST_F(QueryDataSet, FieldsAreTypedByTheirColumnsOrTheirValues) {
    set("select Jual.*, Customer.*, Bayar * 2 as Dua, count(*) as Banyak, 'x' || NamaCust as N "
        "from Jual, Customer where Jual.KodeCust = Customer.KodeCust group by NoFaktur "
        "order by NoFaktur");
    query.Open();
    const struct {
        const char* name;
        TFieldType type;
        int size;
    } expected[] = {
        {"NoFaktur", ftString, 10}, {"TglJual", ftDate, 0}, {"KodeCust", ftString, 30},
        {"Lunas", ftBoolean, 0},    {"Bayar", ftFloat, 0},  {"KodeCust_1", ftString, 8},
        {"MaxKredit", ftFloat, 0},  {"Dua", ftFloat, 0},    {"Banyak", ftInteger, 0},
        {"N", ftString, 5},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        TField* f = query.FieldByName(e.name);
        EXPECT_EQ(f->DataType(), e.type);
        EXPECT_EQ(f->Size(), e.size);
    }
    query.First();
    // Field names are found whatever their case.
    EXPECT_EQ(query.FieldByName("nofaktur")->AsString(), "2012050001");
    EXPECT_EQ(query.FieldByName("tgljual")->AsDateTime().date(), QDate(2012, 5, 2));
    EXPECT_EQ(query.FieldByName("LUNAS")->DisplayText(), "True");
    EXPECT_EQ(query.FieldByName("Dua")->AsFloat(), 400.0);
    EXPECT_EQ(query.FieldByName("N")->AsString(), "xBudi");
    query.Last();
    // The last row's customer has no MaxKredit: the field is null and shows as empty text.
    EXPECT_TRUE(query.FieldByName("MaxKredit")->IsNull());
    EXPECT_EQ(query.FieldByName("MaxKredit")->DisplayText(), "");
}

// Declared fields match their columns by name whatever the case, so pembeli and NOJUAL take the
// columns Pembeli and NoJual. Label is then calculated from them for every row.
TEST_F(QueryDataSet, DeclaredFieldsTakeTheirColumnsByName) {
    new TStringField(&query, "pembeli", 10);
    new TStringField(&query, "NOJUAL", 5);
    makeCalcField<TStringField>(&query, "Label", 20);
    query.OnCalcFields = [](TDataSet* data) {
        data->FieldByName("Label")->SetAsString(data->FieldByName("NoJual")->AsString() + ":" +
                                                data->FieldByName("Pembeli")->AsString());
    };
    set("select* from juallat");
    query.Open();
    EXPECT_EQ(querytest::rowsOf(query), QStringList({"Adi|00000|00000:Adi", "Bayu|00001|00001:Bayu",
                                                     "Citra|00002|00002:Citra"}));
    new TDateField(&query, "Tglnya");
    query.Close();
    // A declared field with no column of that name makes Open fail. The query stays closed and
    // keeps its four declared fields.
    EXPECT_EQ(errorOf([&] { query.Open(); }), "Query1: Field 'Tglnya' not found");
    EXPECT_FALSE(query.Active());
    EXPECT_EQ(query.FieldCount(), 4);
}

TEST_F(QueryDataSet, PrepareCloseAndOpenChangeNothingThatIsNotAskedFor) {
    TDataSource source(nullptr, "DataSource1", &query);
    int stateChanges = 0;
    source.OnStateChange = [&] { ++stateChanges; };

    set("delete from pemakai");
    // Prepare does not run a delete: Pemakai.db still holds two rows, and closing the query that
    // never opened gives no state event.
    query.Prepare();
    EXPECT_EQ(files.count("Pemakai.db"), 2);
    query.Close();
    EXPECT_EQ(stateChanges, 0);

    set("select* from siswa order by Nama");
    query.Open();
    EXPECT_EQ(stateChanges, 1);
    files.exec("Siswa.db", "DELETE FROM Siswa WHERE Nama='Agus'");
    // Open on an open query runs nothing, so the deleted row still shows until Refresh runs the
    // statement again.
    query.Open();  // open already: the rows stay those of the first run
    EXPECT_EQ(query.RecordCount(), 4);
    query.Refresh();
    EXPECT_EQ(query.RecordCount(), 3);
    query.Close();
    // A second Close gives no further event, so there are two in all: open and close.
    query.Close();
    EXPECT_EQ(stateChanges, 2);
    EXPECT_EQ(source.State(), dsInactive);
}

TEST_F(QueryDataSet, AStatementRunAgainReadsItsNewValuesAndTheTablesAsTheyAreNow) {
    // The same text with other values, selects and writes in turn.
    for (const char* code : {"A0001", "B0001", "Z9999", "A0002"}) {
        SCOPED_TRACE(code);
        set(QStringLiteral("select kodebrg from barang where kodebrg='%1'").arg(code));
        query.Open();
        // Z9999 matches no item and gives an empty result.
        EXPECT_EQ(querytest::rowsOf(query),
                  QString(code) == "Z9999" ? QStringList() : QStringList({code}));
    }
    for (const char* user : {"budi", "nobody", "admin"}) {
        SCOPED_TRACE(user);
        const qint64 before = files.count("Pemakai.db");
        set(QStringLiteral("delete from pemakai where pemakai= '%1'").arg(user));
        query.ExecSQL();
        // RowsAffected equals the number of rows the delete removed: 0 for a name with no row.
        EXPECT_EQ(files.count("Pemakai.db"), before - query.RowsAffected());
        EXPECT_EQ(query.RowsAffected(), QString(user) == "nobody" ? 0 : 1);
    }

    // Another program changes the table between two runs of one text: the
    // second has the table's columns as they are now.
    set("select * from kota where nama >= 'B'");
    // The text is set before the table exists; Open resolves the table only when it runs.
    files.create("Kota.db", "\"Nama\" VARCHAR(10), PRIMARY KEY (\"Nama\")");
    files.exec("Kota.db", "INSERT INTO Kota VALUES ('Bandung'),('Solo'),('Ambon')");
    query.Open();
    EXPECT_EQ(querytest::rowsOf(query), QStringList({"Bandung", "Solo"}));
    query.Close();
    files.exec("Kota.db",
               "ALTER TABLE Kota ADD COLUMN \"Pulau\" VARCHAR(10); UPDATE Kota SET Pulau = 'Jawa'");
    query.Open();
    EXPECT_EQ(querytest::fieldNamesOf(query), "Nama|Pulau");
    EXPECT_EQ(querytest::rowsOf(query), QStringList({"Bandung|Jawa", "Solo|Jawa"}));
}

// A query can lead a table as its master: the table's range follows the current row of the query's
// result.
TEST_F(QueryDataSet, AQueryIsTheMasterOfATable) {
    TTable lines(nullptr, "Tablesubjual");
    lines.SetDatabaseName(files.dir());
    lines.SetTableName("SubJual.db");
    TDataSource source(nullptr, "DataSource1", &query);
    lines.SetMasterSource(&source);
    lines.SetMasterFields("NoFaktur");
    lines.SetIndexFieldNames("NoFaktur");

    set("Select * from Jual where NoFaktur like'202612%'");
    query.Open();
    lines.Open();
    auto codes = [&] {
        QStringList out;
        for (lines.First(); !lines.Eof(); lines.Next())
            out << lines.FieldByName("KodeBrg")->AsString();
        return out;
    };
    EXPECT_EQ(codes(), QStringList({"A0002", "A0001", "A0002"}));
    query.Next();
    EXPECT_EQ(codes(), QStringList({"B0001"}));

    set("Select Jual.Nofaktur, Customer.NamaCust From Jual, Customer where "
        "Jual.Kodecust=Customer.KodeCust and Jual.NoFaktur='2026120001'");
    query.Open();
    // This result names the column Nofaktur, unlike the master field NoFaktur, and still gives the
    // first header's lines.
    EXPECT_EQ(codes(), QStringList({"A0002", "A0001", "A0002"}));
    query.Close();
    // With the master closed there is no range, and all four lines show.
    EXPECT_EQ(lines.RecordCount(), 4);  // no master: every line
}

TEST_F(QueryDataSet, AnOpenResultHoldsNoLockOnTheFiles) {
    set("Select * from barang where kodebrg like 'A%'");
    query.Open();
    query.Next();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(files.path("Barang.db").toUtf8().constData(), &other), SQLITE_OK);
    // Another connection takes an exclusive lock and writes while the result is open. This
    // succeeds only if the query holds no lock after Open.
    const int rc = sqlite3_exec(other,
                                "BEGIN EXCLUSIVE; UPDATE Barang SET Stok = 99 WHERE "
                                "KodeBrg='A0001'; COMMIT",
                                nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(rc, SQLITE_OK);
    EXPECT_EQ(query.FieldByName("KodeBrg")->AsString(), "A0002");
}

TEST_F(QueryDataSet, WritesInsideATransactionAreUndoneByItsRollback) {
    set("delete from pemakai where pemakai='budi'");
    // This delete runs before the transaction starts, so the rollback keeps it: Pemakai.db ends
    // with one row.
    query.ExecSQL();
    set("select * from barang");
    query.Open();
    std::shared_ptr<Database> database = Database::open(files.dir());
    database->StartTransaction();
    set("Insert into barang(kodebrg,namabrg,stok,harga,hargarata) "
        "values('A0003','Sabun','10','2500','2000')");
    query.ExecSQL();
    set("Insert into barang(kodebrg,namabrg,stok,harga,hargarata) "
        "values('A0004','Sabun','x','2500','2000')");
    // The second insert fails, yet the transaction stays open and the first insert is still in it.
    EXPECT_FALSE(errorOf([&] { query.ExecSQL(); }).isEmpty());
    EXPECT_TRUE(database->InTransaction());
    set("select * from barang");
    query.Open();
    EXPECT_EQ(query.RecordCount(), 5);
    database->Rollback();
    // The rollback also changes what the open query shows, without a call on the query.
    EXPECT_EQ(query.RecordCount(), 4);  // the open result is read again
    EXPECT_EQ(files.count("Barang.db"), 4);
    EXPECT_EQ(files.count("Pemakai.db"), 1);
}

}  // namespace
