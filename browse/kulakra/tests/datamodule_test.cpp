// Kulakra's data module: the fields of its tables (the price lookup declared
// last), the lookups of a purchase row, and the computed cost, discount and
// amount due, also while a row is edited.
#include <gtest/gtest.h>

#include <QDate>
#include <optional>

#include "db/table.h"
#include "kulakra_fixture.h"

namespace kulakratest {
namespace {

using browsetest::describeFields;

class KulakraDataModuleTest : public KulakraTest {};

// Each entry gives the field's name, a letter for its kind, and its data type with size. In the
// purchase table the five stored fields come first, then the two name lookups, the three computed
// fields and, last, the Harga price lookup.
TEST_F(KulakraDataModuleTest, TablesDeclareTheirFieldsInOrder) {
    createTables();
    startKulakra();
    EXPECT_EQ(describeFields(DataModule2->Tablesupplier),
              (QStringList{"KdSpl d text 4", "NamaSpl d text 20", "Alamat d text 20"}));
    EXPECT_EQ(describeFields(DataModule2->Tablebarang),
              (QStringList{"KdBrg d text 5", "NamaBrg d text 20", "Harga d number"}));
    EXPECT_EQ(
        describeFields(DataModule2->Tablepembelian),
        (QStringList{"NoBeli d text 5", "Tanggal d date", "KdSpl d text 4", "KdBrg d text 5",
                     "Jml d number", "Namasuplier l text 20", "NamaBrg l text 20", "Biaya c number",
                     "Diskon c number", "Bayar c number", "Harga l number"}));
    // Each data source must point at its own table, the one the grid windows bind to.
    EXPECT_EQ(DataModule2->Datasuplier->DataSet(), DataModule2->Tablesupplier);
    EXPECT_EQ(DataModule2->Databarang->DataSet(), DataModule2->Tablebarang);
    EXPECT_EQ(DataModule2->Datapembelian->DataSet(), DataModule2->Tablepembelian);
}

TEST_F(KulakraDataModuleTest, OpeningThePurchaseRowsOpensTheSuppliersAndItems) {
    createTables({{"P0001", QDate(2012, 5, 2), "S01", "K01", 2.0}});
    startKulakra();
    // Only the purchase table is opened here; the supplier and item tables become active with it,
    // and the first row's lookups resolve to the fixture's S01 and K01.
    DataModule2->Tablepembelian->Open();
    EXPECT_TRUE(DataModule2->Tablesupplier->Active());
    EXPECT_TRUE(DataModule2->Tablebarang->Active());
    EXPECT_EQ(DataModule2->TablepembelianNamasuplier->AsString(), "CV Maju");
    EXPECT_EQ(DataModule2->TablepembelianNamaBrg->AsString(), "Gula");
    EXPECT_EQ(DataModule2->TablepembelianHarga->AsFloat(), 40.0);
}

TEST_F(KulakraDataModuleTest, ComputesCostDiscountAndAmountDuePerRow) {
    struct Case {
        const char* name;
        const char* noBeli;
        const char* kdBrg;
        QVariant jml;
        std::optional<double> harga;  // empty when the item is unknown
        double biaya, diskon, bayar;
    };
    // The cases bracket a threshold of 10 pieces. At or above it the discount is 15 % of the cost
    // (10 × 40 = 400, 400 × 0.15 = 60, 340 due); below it nothing is taken. An empty quantity, an
    // unknown item or an item without a price gives zeros, and a negative quantity keeps its
    // negative cost with no discount.
    const Case cases[] = {
        {"at the threshold", "P0001", "K01", 10.0, 40.0, 400.0, 60.0, 340.0},
        {"one below the threshold", "P0002", "K01", 9.0, 40.0, 360.0, 0.0, 360.0},
        {"just below the threshold", "P0003", "K01", 9.99, 40.0, 40 * 9.99, 0.0, 40 * 9.99},
        {"from 10 to 19 discount", "P0004", "K01", 15.0, 40.0, 600.0, 90.0, 510.0},
        {"rate at extended precision", "P0005", "K02", 12.0, 1.0, 12.0, 1.8, 10.2},
        {"empty quantity", "P0006", "K01", QVariant(), 40.0, 0.0, 0.0, 0.0},
        {"unknown item", "P0007", "K99", 12.0, std::nullopt, 0.0, 0.0, 0.0},
        {"item without a price", "P0008", "K03", 12.0, std::nullopt, 0.0, 0.0, 0.0},
        {"negative quantity", "P0009", "K01", -3.0, 40.0, -120.0, 0.0, -120.0},
    };
    // Every case becomes one purchase row from S01 on the same day with its own NoBeli, so each
    // can be found on its own after a single start-up.
    QList<QVariantList> rows;
    for (const Case& c : cases)
        rows.append({c.noBeli, QDate(2012, 5, 2), "S01", c.kdBrg, c.jml});
    createTables(rows);
    startKulakra();
    db::TTable* beli = DataModule2->Tablepembelian;
    beli->Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // FindKey searches on NoBeli and then KdBrg and makes the found row current, so the lookup
        // and computed fields read below belong to that row.
        ASSERT_TRUE(beli->FindKey({c.noBeli, c.kdBrg}));
        if (c.harga) {
            EXPECT_EQ(DataModule2->TablepembelianHarga->AsFloat(), *c.harga);
        } else {
            // With no price the lookup is null and shows an empty text rather than zero, while the
            // computed fields still give 0.
            EXPECT_TRUE(DataModule2->TablepembelianHarga->IsNull());
            EXPECT_EQ(DataModule2->TablepembelianHarga->DisplayText(), "");
        }
        EXPECT_EQ(DataModule2->TablepembelianBiaya->AsFloat(), c.biaya);
        EXPECT_EQ(DataModule2->TablepembelianDiskon->AsFloat(), c.diskon);
        EXPECT_EQ(DataModule2->TablepembelianBayar->AsFloat(), c.bayar);
    }
    // P0005's discount must equal the literal 1.8 checked above yet differ from 12 multiplied by
    // the double 0.15, so the rate has to be applied at more than double precision.
    ASSERT_TRUE(beli->FindKey({"P0005", "K02"}));
    EXPECT_NE(DataModule2->TablepembelianDiskon->AsFloat(), 12 * 0.15)
        << "the discount was formed with the double 0.15";
}

TEST_F(KulakraDataModuleTest, EditedRowIsComputedAgainBeforeThePostAndStoresOnlyItsData) {
    createTables({{"P0001", QDate(2012, 5, 2), "S01", "K01", 9.0}});
    startKulakra();
    db::TTable* beli = DataModule2->Tablepembelian;
    beli->Open();
    // In edit mode the computed fields follow each change before any post: 12 × 40 = 480, 15 % of
    // that is 72, so 408 is due.
    beli->Edit();

    DataModule2->TablepembelianJml->SetAsFloat(12.0);
    EXPECT_EQ(DataModule2->TablepembelianBiaya->AsFloat(), 480.0);
    EXPECT_EQ(DataModule2->TablepembelianDiskon->AsFloat(), 72.0);
    EXPECT_EQ(DataModule2->TablepembelianBayar->AsFloat(), 408.0);

    // Changing the item code resolves both item lookups again to K02, and the row is recomputed
    // with price 1: cost 12, discount 1.8, 10.2 due.
    DataModule2->TablepembelianKdBrg->SetAsString("K02");
    EXPECT_EQ(DataModule2->TablepembelianNamaBrg->AsString(), "Garam");
    EXPECT_EQ(DataModule2->TablepembelianHarga->AsFloat(), 1.0);
    EXPECT_EQ(DataModule2->TablepembelianBiaya->AsFloat(), 12.0);
    EXPECT_EQ(DataModule2->TablepembelianDiskon->AsFloat(), 1.8);
    EXPECT_EQ(DataModule2->TablepembelianBayar->AsFloat(), 10.2);
    beli->Post();

    // A separate table opened on the same file reads back what the post stored. beli.db holds only
    // the five data columns, so lookups and computed values are not written, and the row carries
    // the new code and quantity.
    db::TTable stored(nullptr, "stored");
    stored.SetDatabaseName(dir.path());
    stored.SetTableName("beli.db");
    stored.Open();
    QStringList columns;
    for (const db::TField* f : stored.Fields())
        columns << f->FieldName();
    EXPECT_EQ(columns, (QStringList{"NoBeli", "Tanggal", "KdSpl", "KdBrg", "Jml"}));
    EXPECT_EQ(stored.FieldByName("KdBrg")->AsString(), "K02");
    EXPECT_EQ(stored.FieldByName("Jml")->AsFloat(), 12.0);
}

}  // namespace
}  // namespace kulakratest
