// The data module: its four tables with their files and persistent fields,
// closed when it is made; the sale lines' link to the headers; lookups that
// open the tables they read and show nothing for an unknown code; and the
// calculated "Bayar" of a sale line.
#include "niagora_fixture.h"

namespace niagoratest {
namespace {

using niagora::TDataModule3;

// The fields as "Name kind type": kind d (data), l (lookup, with the key and
// the looked-up table and field) or c (calculated); type "text <width>",
// "number" or "date".
QStringList describeFields(const db::TDataSet* dataSet) {
    QStringList out;
    for (const db::TField* f : dataSet->Fields()) {
        // Any field that is neither data nor calculated is written as a lookup, l.
        QString kind = f->FieldKind() == db::fkData ? "d" : f->Calculated() ? "c" : "l";
        if (f->Lookup())
            kind += "(" + f->KeyFields + "->" + f->LookupDataSet->Name() + "." +
                    f->LookupKeyFields + ":" + f->LookupResultField + ")";
        // Any other field type prints as other, so an unexpected type shows up as a mismatch
        // rather than being skipped.
        const QString type = f->DataType() == db::ftString  ? QString("text %1").arg(f->Size())
                             : f->DataType() == db::ftFloat ? QString("number")
                             : f->DataType() == db::ftDate  ? QString("date")
                                                            : QString("other");
        out << f->FieldName() + " " + kind + " " + type;
    }
    return out;
}

// Makes only the data module, with no main window or child windows, so nothing has opened a table
// yet.
class DataModuleTest : public NiagoraTest {
  protected:
    void SetUp() override {
        // SetUp writes no rows: tests that read data first call createShop, or createTables with
        // dir.insert.
        app = std::make_unique<ui::TApplication>();
        module = app->CreateForm<TDataModule3>();
    }
    TDataModule3* module = nullptr;
};

TEST_F(DataModuleTest, HoldsTheFourTablesClosedWithTheirFieldsInOrder) {
    struct Table {
        db::TTable* table;
        QString file;
        QStringList fields;
    };
    const Table tables[] = {
        {module->Tablebarang,
         "barang6.DB",
         {"Kodebrg d text 7", "Namabrg d text 15", "Harga d number"}},
        {module->Tablepelanggan,
         "pelanggan6.db",
         {"Kodelgn d text 3", "Nama d text 10", "Alamat d text 20"}},
        {module->Tablejual,
         "jual6.db",
         {"Nofaktur d text 5", "Tanggal d date", "Lunas d text 1", "KodeLgn d text 3",
          "namaPelanggan l(KodeLgn->Tablepelanggan.Kodelgn:Nama) text 10",
          "Alamat l(KodeLgn->Tablepelanggan.Kodelgn:Alamat) text 20"}},
        {module->Tabledjual,
         "djual6.db",
         {"Nofaktur d text 5", "Kodebrg d text 7", "Jumlah d number",
          "Namabrg l(Kodebrg->Tablebarang.Kodebrg:Namabrg) text 15",
          "Harga l(Kodebrg->Tablebarang.Kodebrg:Harga) number", "Bayar c number"}},
    };
    for (const Table& t : tables) {
        SCOPED_TRACE(t.table->Name().toStdString());
        EXPECT_FALSE(t.table->Active());
        // Every table reads its file from the fixture's directory, dir.
        EXPECT_EQ(t.table->DatabaseName(), dir.path());
        EXPECT_EQ(t.table->TableName(), t.file);
        EXPECT_EQ(describeFields(t.table), t.fields);
    }
    // The named field members are the same objects that FieldByName returns.
    EXPECT_EQ(module->TablejualnamaPelanggan, module->Tablejual->FieldByName("namaPelanggan"));
    EXPECT_EQ(module->TabledjualBayar, module->Tabledjual->FieldByName("Bayar"));
}

TEST_F(DataModuleTest, DataSourcesFollowTheirTablesAndTheLinesFollowTheHeaders) {
    EXPECT_EQ(module->Databarang->DataSet(), module->Tablebarang);
    EXPECT_EQ(module->Datapelanggan->DataSet(), module->Tablepelanggan);
    EXPECT_EQ(module->Datajual->DataSet(), module->Tablejual);
    EXPECT_EQ(module->Datadjual->DataSet(), module->Tabledjual);
    // Tabledjual is a detail of the headers: its rows are limited to the current header's
    // Nofaktur, on the index of the same name.
    EXPECT_EQ(module->Tabledjual->MasterSource(), module->Datajual);
    EXPECT_EQ(module->Tabledjual->MasterFields(), "Nofaktur");
    EXPECT_EQ(module->Tabledjual->IndexFieldNames(), "Nofaktur");
}

TEST_F(DataModuleTest, OpeningATableOpensTheTablesItsLookupsRead) {
    createShop();
    // Opening the headers opens the customer table that their two lookups read, but not the item
    // table, which only the lines' lookups use.
    module->Tablejual->Open();
    EXPECT_TRUE(module->Tablepelanggan->Active());
    EXPECT_FALSE(module->Tablebarang->Active());
    module->Tabledjual->Open();
    EXPECT_TRUE(module->Tablebarang->Active());

    EXPECT_EQ(module->TablejualnamaPelanggan->AsString(), "Ani");
    EXPECT_EQ(module->TablejualAlamat->AsString(), "Jl. Melati 5");
    // The shop's first sale, F0001, has two lines, B001 then B002; Next moves to the second.
    module->Tabledjual->Next();
    EXPECT_EQ(module->TabledjualNamabrg->AsString(), "Pasta");
    EXPECT_EQ(module->TabledjualHarga->AsFloat(), 12.5);
}

TEST_F(DataModuleTest, UnknownCodesShowEmptyLookups) {
    createTables();
    // X99 and NOPE match no customer or item, so the lookups find nothing.
    dir.insert("jual6.db", {{"F0009", QDate(2005, 3, 9), "T", "X99"}});
    dir.insert("djual6.db", {{"F0009", "NOPE", 3}});
    module->Tablejual->Open();
    module->Tabledjual->Open();

    EXPECT_EQ(module->TablejualnamaPelanggan->DisplayText(), "");
    EXPECT_EQ(module->TablejualAlamat->DisplayText(), "");
    EXPECT_EQ(module->TabledjualNamabrg->DisplayText(), "");
    EXPECT_EQ(module->TabledjualHarga->DisplayText(), "");
    // With Harga empty, Bayar comes out as 0 rather than failing.
    EXPECT_EQ(module->TabledjualBayar->AsFloat(), 0.0);
}

struct Amount {
    const char* name;
    QVariant jumlah;  // null: left empty
    QString item;
    double bayar;
};

class Bayar : public DataModuleTest, public ::testing::WithParamInterface<Amount> {};

TEST_P(Bayar, IsTheQuantityTimesTheItemsPrice) {
    const Amount& c = GetParam();
    createTables();
    dir.insert("barang6.DB", {{"B001", "Sabun", 2500},
                              {"B002", "Pasta", 12.5},
                              {"B004", "Gula", 0.1},
                              {"B005", "Beras", 1e15},
                              {"B006", "Teh", 1.499}});
    dir.insert("jual6.db", {{"F0001", QDate(2005, 3, 1), "Y", "C01"}});
    dir.insert("djual6.db", {{"F0001", c.item, c.jumlah}});
    module->Tablejual->Open();
    module->Tabledjual->Open();

    // Doubles are compared exactly, so each case names the precise value the calculation yields;
    // for example, 3 times 0.1 gives 0.30000000000000004, not 0.3.
    EXPECT_EQ(module->TabledjualBayar->AsFloat(), c.bayar);
}

// An empty quantity or an unknown item code gives a Bayar of 0, and a negative quantity gives a
// negative amount: -2 times 12.5 is -25.
INSTANTIATE_TEST_SUITE_P(
    Lines, Bayar,
    ::testing::Values(Amount{"Whole", 2, "B001", 5000}, Amount{"Fraction", 4, "B002", 50},
                      Amount{"Tenths", 3, "B004", 0.30000000000000004},
                      // Multiplied at double precision this would be
                      // 0.14990000000000001.
                      Amount{"ExtendedPrecision", 0.1, "B006", 0.14990000000000003},
                      Amount{"Large", 7, "B005", 7e15}, Amount{"Negative", -2, "B002", -25},
                      Amount{"EmptyQuantity", QVariant(), "B001", 0},
                      Amount{"UnknownItem", 3, "B999", 0}),
    [](const ::testing::TestParamInfo<Amount>& info) { return info.param.name; });

TEST_F(DataModuleTest, BayarFollowsAQuantityTypedWhileTheLineIsEdited) {
    createShop();
    module->Tablejual->Open();
    module->Tabledjual->Open();
    module->Tabledjual->Edit();
    module->TabledjualJumlah->SetAsFloat(5);
    // While the line is in edit state, Jumlah 5 on B001 priced at 2500 gives 12500 before any
    // post.
    EXPECT_EQ(module->TabledjualBayar->AsFloat(), 12500.0);
    module->TabledjualKodebrg->SetAsString("B002");
    // Changing the item code looks up the new price, 12.5, and Bayar follows: 5 times 12.5 is
    // 62.5.
    EXPECT_EQ(module->TabledjualBayar->AsFloat(), 62.5);
}

}  // namespace
}  // namespace niagoratest
