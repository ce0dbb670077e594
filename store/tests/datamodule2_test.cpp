// The store data module: the fields the windows bind to by name, the tables
// it opens, lookups, line calculations, the master-detail links and the
// after-post total of a stored sale.
#include <gtest/gtest.h>

#include <QDate>

#include "datamodule2.h"
#include "store_fixture.h"

namespace {

using kedaiva::DataModule2;
using kedaivatest::StoreFixture;

// "Name kind type width" of every field, in the data set's order.
QStringList describe(const db::TDataSet* dataSet) {
    // The arrays are indexed straight by FieldKind() and DataType(), so their entries must stay in
    // the order of those enum values, with "?" taking type 0.
    static const char* kinds[] = {"data", "lookup", "calc"};
    static const char* types[] = {"?", "text", "int", "number", "date", "flag"};
    QStringList out;
    // Fields() is walked in declaration order, so the expected lists also check that order; the
    // width is Size(), which reads 0 for every non-text field in the cases.
    for (const db::TField* f : dataSet->Fields())
        out << QStringLiteral("%1 %2 %3 %4")
                   .arg(f->FieldName(), kinds[f->FieldKind()], types[f->DataType()])
                   .arg(f->Size());
    return out;
}

// Every test gets the same rows: a stored sale with a known customer, a sale whose customer code
// matches no customer, and sale and purchase lines on an item code, Z9999, that no item has.
class DataModuleTest : public StoreFixture {
  protected:
    void SetUp() override {
        addRows("Barang.db", {{"A0001", "Sabun", 10.0, 2500.0, 2000.0},
                              {"B0001", "Beras", 30.0, 72000.0, 65000.0}});
        addRows("Customer.db", {{"C0000001", "Budi", "Jl. Merdeka 12", "022-1", 5000000.0}});
        // Sale rows in the field order NoFaktur, TglJual, KodeCust, Lunas, Bayar, Terima, Diskon,
        // Beli; the second sale's "NOBODY" is there to leave the customer lookups empty.
        addRows("Jual.DB",
                {{"2026050001", QDate(2026, 5, 2), "C0000001", true, 100.0, 100.0, 0.0, 0.0},
                 {"2026050002", QDate(2026, 5, 3), "NOBODY", false, 0.0, 0.0, 0.0, 0.0}});
        // Two lines for the first sale, one of them on the unknown Z9999, and one for the second,
        // so moving the header changes the line count from 2 to 1.
        addRows("SubJual.db", {{"2026050001", "A0001", 2.0, 2600.0, 2000.0},
                               {"2026050001", "Z9999", 3.0, 10.0, 4.0},
                               {"2026050002", "B0001", 1.0, 72000.0, 65000.0}});
        addRows("Supplier.db", {{"S01", "PT Sumber", "Jl. Soekarno-Hatta", "022-2"}});
        addRows("Beli.db", {{"2026050001", QDate(2026, 5, 2), "S01", "T"}});
        // Purchase lines priced 1900 and 7 in HargaBeli; the purchase test shows these are not the
        // prices its amount uses.
        addRows("SubBeli.DB",
                {{"2026050001", "A0001", 4.0, 1900.0}, {"2026050001", "Z9999", 5.0, 7.0}});
        // ASSERT_TRUE in SetUp stops the test before its body when the module cannot start.
        ASSERT_TRUE(start());
    }
};

TEST_F(DataModuleTest, FieldsAreDeclaredInOrderWithTheirKindsTypesAndWidths) {
    struct Case {
        db::TDataSet* table;
        QStringList fields;
    } cases[] = {
        {DataModule2->Tablebrg,
         {"KodeBrg data text 5", "NamaBrg data text 20", "Stok data number 0",
          "Harga data number 0", "HargaRata data number 0"}},
        {DataModule2->tablecusrtomer,
         {"KodeCust data text 8", "NamaCust data text 20", "AlamatCust data text 30",
          "TeleponCust data text 15", "MaxKredit data number 0"}},
        {DataModule2->Tablesupplier,
         {"KodeSup data text 3", "NamaSup data text 20", "AlamatSup data text 30",
          "TeleponSup data text 15"}},
        {DataModule2->Tablejual,
         {"NoFaktur data text 10", "TglJual data date 0", "KodeCust data text 30",
          "Lunas data flag 0", "Bayar data number 0", "Terima data number 0",
          "Diskon data number 0", "Beli data number 0", "namacust lookup text 20",
          "alamat lookup text 30", "telepon lookup text 15", "maxkredit lookup number 0"}},
        {DataModule2->Tablesubjual,
         {"NoFaktur data text 10", "KodeBrg data text 5", "Jumlah data number 0",
          "HargaJual data number 0", "HargaPokok data number 0", "Namabrg lookup text 20",
          "Stok lookup number 0", "harga lookup number 0", "hargarata lookup number 0",
          "Bayar calc number 0", "Modal calc number 0", "Beli calc number 0",
          "biaya calc number 0"}},
        {DataModule2->Tablebeli,
         {"NoBeli data text 10", "TglBeli data date 0", "KodeSup data text 3", "Jenis data text 1",
          "namasup lookup text 20", "alamat lookup text 30", "telepon lookup text 15"}},
        {DataModule2->Tablesubbeli,
         {"NoBeli data text 10", "KodeBrg data text 5", "Jumlah data number 0",
          "HargaBeli data number 0", "namabrg lookup text 20", "stok lookup number 0",
          "harga lookup number 0", "hargarata lookup number 0", "Bayar calc number 0"}},
        {DataModule2->Tableuser, {"Pemakai data text 15", "Kunci data text 10"}},
    };
    // The table's name goes with a failure so the failing one of the eight cases is known.
    for (const Case& c : cases)
        EXPECT_EQ(describe(c.table), c.fields) << c.table->Name().toStdString();
}

// The sale and purchase headers open the customer and supplier tables their lookups read, which
// are closed until then.
TEST_F(DataModuleTest, OnlyTheItemTableIsOpenAtCreationAndHeadersOpenTheirLookups) {
    EXPECT_TRUE(DataModule2->Tablebrg->Active());
    // The casts give the brace list the single element type TDataSet* that the range loop needs.
    for (db::TDataSet* t :
         {(db::TDataSet*)DataModule2->tablecusrtomer, (db::TDataSet*)DataModule2->Tablesupplier,
          (db::TDataSet*)DataModule2->Tablejual, (db::TDataSet*)DataModule2->Tablesubjual,
          (db::TDataSet*)DataModule2->Tablebeli, (db::TDataSet*)DataModule2->Tablesubbeli,
          (db::TDataSet*)DataModule2->Tableuser, (db::TDataSet*)DataModule2->Query1})
        EXPECT_FALSE(t->Active()) << t->Name().toStdString();
    DataModule2->Tablejual->Open();
    DataModule2->Tablebeli->Open();
    EXPECT_TRUE(DataModule2->tablecusrtomer->Active());
    EXPECT_TRUE(DataModule2->Tablesupplier->Active());
}

// The lookups follow KodeCust of the current header: the first sale finds Budi, the second's
// "NOBODY" finds no row and every lookup field reads null.
TEST_F(DataModuleTest, SaleHeaderLookupsShowTheCustomerOrNothing) {
    db::TTable* jual = DataModule2->Tablejual;
    jual->Open();
    EXPECT_EQ(DataModule2->Tablejualnamacust->AsString(), "Budi");
    EXPECT_EQ(DataModule2->Tablejualalamat->AsString(), "Jl. Merdeka 12");
    EXPECT_EQ(DataModule2->Tablejualtelepon->AsString(), "022-1");
    EXPECT_EQ(DataModule2->Tablejualmaxkredit->AsFloat(), 5000000.0);
    jual->Next();
    EXPECT_EQ(DataModule2->TablejualNoFaktur->AsString(), "2026050002");
    for (db::TField* f :
         {(db::TField*)DataModule2->Tablejualnamacust, (db::TField*)DataModule2->Tablejualalamat,
          (db::TField*)DataModule2->Tablejualtelepon, (db::TField*)DataModule2->Tablejualmaxkredit})
        EXPECT_TRUE(f->IsNull()) << f->FieldName().toStdString();
}

// The lines are linked to the header, so only the current sale's lines show; Bayar is Jumlah times
// the line's own HargaJual, 2 × 2600 = 5200, not the item price 2500, and Modal is Jumlah times
// HargaPokok, 2 × 2000 = 4000.
TEST_F(DataModuleTest, SaleLinesFollowTheirHeaderAndComputeAmountAndCost) {
    DataModule2->Tablejual->Open();
    db::TTable* lines = DataModule2->Tablesubjual;
    lines->Open();
    ASSERT_EQ(lines->RecordCount(), 2);
    EXPECT_EQ(DataModule2->TablesubjualNamabrg->AsString(), "Sabun");
    EXPECT_EQ(DataModule2->TablesubjualStok->AsFloat(), 10.0);
    EXPECT_EQ(DataModule2->Tablesubjualharga->AsFloat(), 2500.0);
    EXPECT_EQ(DataModule2->Tablesubjualhargarata->AsFloat(), 2000.0);
    EXPECT_EQ(DataModule2->TablesubjualBayar->AsFloat(), 5200.0);
    EXPECT_EQ(DataModule2->TablesubjualModal->AsFloat(), 4000.0);
    // Beli and biaya stay null on a browsed line.
    EXPECT_TRUE(DataModule2->TablesubjualBeli->IsNull());
    EXPECT_TRUE(DataModule2->Tablesubjualbiaya->IsNull());

    // An item code that no item has: empty lookups, amounts from the line's
    // own prices.
    lines->Next();
    // For Z9999 the name lookup reads as an empty string and the price lookup as null, while Bayar
    // 3 × 10 = 30 and Modal 3 × 4 = 12 still come from the line's own fields.
    EXPECT_EQ(DataModule2->TablesubjualNamabrg->AsString(), "");
    EXPECT_TRUE(DataModule2->Tablesubjualharga->IsNull());
    EXPECT_EQ(DataModule2->TablesubjualBayar->AsFloat(), 30.0);
    EXPECT_EQ(DataModule2->TablesubjualModal->AsFloat(), 12.0);

    // Moving the header to 2026050002 narrows the lines to its single B0001 line.
    DataModule2->Tablejual->Next();
    EXPECT_EQ(lines->RecordCount(), 1);
    EXPECT_EQ(DataModule2->TablesubjualKodeBrg->AsString(), "B0001");
}

// Bayar of a purchase line is Jumlah times the item's Harga, 4 × 2500 = 10000, not the line's
// HargaBeli of 1900; the hargarata lookup reads the same value as harga.
TEST_F(DataModuleTest, PurchaseLinesPriceAtTheItemsSalePrice) {
    DataModule2->Tablebeli->Open();
    db::TTable* lines = DataModule2->Tablesubbeli;
    lines->Open();
    EXPECT_EQ(DataModule2->Tablebelinamasup->AsString(), "PT Sumber");
    EXPECT_EQ(DataModule2->TablesubbeliBayar->AsFloat(), 10000.0);
    EXPECT_EQ(DataModule2->Tablesubbelihargarata->AsFloat(),
              DataModule2->Tablesubbeliharga->AsFloat());
    // With no item for Z9999 there is no price, and Bayar comes out 0, not null.
    lines->Next();
    EXPECT_EQ(DataModule2->Tablesubbelinamabrg->AsString(), "");
    EXPECT_EQ(DataModule2->TablesubbeliBayar->AsFloat(), 0.0);
}

// A line inserted while its header is still being inserted takes the header's typed NoFaktur
// before the header is posted.
TEST_F(DataModuleTest, ANewLineTakesTheNumberOfAHeaderBeingInserted) {
    db::TTable* jual = DataModule2->Tablejual;
    jual->Open();
    DataModule2->Tablesubjual->Open();
    jual->Insert();
    DataModule2->TablejualNoFaktur->SetAsString("2026050003");
    DataModule2->Tablesubjual->Insert();
    EXPECT_EQ(DataModule2->TablesubjualNoFaktur->AsString(), "2026050003");
}

// Posting a line of a stored sale sums Jumlah × HargaPokok over all of that sale's lines into the
// header's Beli and leaves the header in browse.
TEST_F(DataModuleTest, APostedLineOfAStoredSaleStoresItsCostTotalInTheHeader) {
    DataModule2->Tablejual->Open();
    db::TTable* lines = DataModule2->Tablesubjual;
    lines->Open();
    // The second line, Z9999, goes from 3 to 5 pieces.
    lines->Next();
    lines->Edit();
    DataModule2->TablesubjualJumlah->SetAsFloat(5.0);
    lines->Post();
    // 2 x 2000 + 5 x 4 for the lines of 2026050001.
    EXPECT_EQ(fileValue("Jual.DB", "SELECT Beli FROM Jual WHERE NoFaktur='2026050001'"), 4020.0);
    EXPECT_EQ(DataModule2->TablesubjualKodeBrg->AsString(), "Z9999") << "the posted line stays";
    EXPECT_EQ(DataModule2->Tablejual->State(), db::dsBrowse);
}

// While the header is being inserted, a posted line neither fills the header's Beli nor takes the
// header out of insert.
TEST_F(DataModuleTest, LinesPostedWhileTheHeaderIsInsertedLeaveItsCostAlone) {
    db::TTable* jual = DataModule2->Tablejual;
    jual->Open();
    DataModule2->Tablesubjual->Open();
    jual->Insert();
    DataModule2->TablejualNoFaktur->SetAsString("2026050003");
    DataModule2->Tablesubjual->Insert();
    DataModule2->TablesubjualKodeBrg->SetAsString("A0001");
    DataModule2->TablesubjualJumlah->SetAsFloat(1.0);
    DataModule2->TablesubjualHargaPokok->SetAsFloat(2000.0);
    DataModule2->Tablesubjual->Post();
    EXPECT_EQ(jual->State(), db::dsInsert);
    EXPECT_TRUE(DataModule2->TablejualBeli->IsNull());
}

}  // namespace
