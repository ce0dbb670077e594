// Ragamu's data module: the fields of its tables, the lookups of a sale row,
// and the computed cost, discount and amount due, also while a row is edited.
#include <gtest/gtest.h>

#include <QDate>
#include <optional>

#include "db/table.h"
#include "ragamu_fixture.h"

namespace ragamutest {
namespace {

using browsetest::describeFields;

// Uses the shared Ragamu fixture unchanged. Each test creates its own tables before it starts the
// program.
class RagamuDataModuleTest : public RagamuTest {};

// The letter after each field name marks it as stored (d), looked up (l) or computed (c), as the
// Tablejual list shows. Text fields also give their size.
TEST_F(RagamuDataModuleTest, TablesDeclareTheirFieldsInOrder) {
    createTables();
    startRagamu();
    EXPECT_EQ(describeFields(DataModule2->Tablelgn),
              (QStringList{"KdLgn d text 4", "NamaLgn d text 20", "Alamat d text 20"}));
    EXPECT_EQ(describeFields(DataModule2->Tablebrg),
              (QStringList{"KdBrg d text 5", "Namabrg d text 25", "Harga d number"}));
    EXPECT_EQ(
        describeFields(DataModule2->Tablejual),
        (QStringList{"NoJual d text 5", "Tanggal d date", "Kdspl d text 4", "Kdbrg d text 5",
                     "Jumlah d number", "Namapelanggan l text 20", "Namabrg l text 25",
                     "Harga l number", "Biaya c number", "Diskon c number", "Bayar c number"}));
    EXPECT_EQ(DataModule2->Databrg->DataSet(), DataModule2->Tablebrg);
    EXPECT_EQ(DataModule2->Datalgn->DataSet(), DataModule2->Tablelgn);
    EXPECT_EQ(DataModule2->Datajual->DataSet(), DataModule2->Tablejual);
}

// Opening Tablejual by itself opens both lookup tables, so B01 at 25 and customer C01 resolve
// without any window.
TEST_F(RagamuDataModuleTest, OpeningTheSaleRowsOpensTheCustomersAndItems) {
    createTables({{"J0001", QDate(2012, 5, 2), "C01", "B01", 2.0}});
    startRagamu();
    DataModule2->Tablejual->Open();
    EXPECT_TRUE(DataModule2->Tablelgn->Active());
    EXPECT_TRUE(DataModule2->Tablebrg->Active());
    EXPECT_EQ(DataModule2->TablejualNamapelanggan->AsString(), "Toko Ani");
    EXPECT_EQ(DataModule2->TablejualNamabrg->AsString(), "Sabun");
    EXPECT_EQ(DataModule2->TablejualHarga->AsFloat(), 25.0);
}

TEST_F(RagamuDataModuleTest, ComputesCostDiscountAndAmountDuePerRow) {
    struct Case {
        const char* name;
        const char* noJual;
        const char* kdbrg;
        QVariant jumlah;
        std::optional<double> harga;  // empty when the item is unknown
        double biaya, diskon, bayar;
    };
    // All the discounted cases use 15 %. At quantity 20 and price 25, the cost 500 gives a
    // discount of 75 and 425 due. Quantities 19 and 19.99 get none. An empty quantity, an unknown
    // item or an item without a price gives 0 for all three. A negative quantity gives a negative
    // cost and no discount.
    const Case cases[] = {
        {"at the threshold", "J0001", "B01", 20.0, 25.0, 500.0, 75.0, 425.0},
        {"one below the threshold", "J0002", "B01", 19.0, 25.0, 475.0, 0.0, 475.0},
        {"just below the threshold", "J0003", "B01", 19.99, 25.0, 25 * 19.99, 0.0, 25 * 19.99},
        {"from 10 to 19 no discount", "J0004", "B01", 15.0, 25.0, 375.0, 0.0, 375.0},
        {"rate at extended precision", "J0005", "B02", 24.0, 1.0, 24.0, 3.6, 20.4},
        {"empty quantity", "J0006", "B01", QVariant(), 25.0, 0.0, 0.0, 0.0},
        {"unknown item", "J0007", "B99", 25.0, std::nullopt, 0.0, 0.0, 0.0},
        {"item without a price", "J0008", "B03", 25.0, std::nullopt, 0.0, 0.0, 0.0},
        {"negative quantity", "J0009", "B01", -4.0, 25.0, -100.0, 0.0, -100.0},
    };
    QList<QVariantList> rows;
    for (const Case& c : cases)
        rows.append({c.noJual, QDate(2012, 5, 2), "C01", c.kdbrg, c.jumlah});
    createTables(rows);
    startRagamu();
    db::TTable* jual = DataModule2->Tablejual;
    jual->Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The key has two parts, the sale number and the item code, so each case finds its own
        // row.
        ASSERT_TRUE(jual->FindKey({c.noJual, c.kdbrg}));
        if (c.harga) {
            EXPECT_EQ(DataModule2->TablejualHarga->AsFloat(), *c.harga);
        } else {
            EXPECT_TRUE(DataModule2->TablejualHarga->IsNull());
            EXPECT_EQ(DataModule2->TablejualHarga->DisplayText(), "");
        }
        EXPECT_EQ(DataModule2->TablejualBiaya->AsFloat(), c.biaya);
        EXPECT_EQ(DataModule2->TablejualDiskon->AsFloat(), c.diskon);
        EXPECT_EQ(DataModule2->TablejualBayar->AsFloat(), c.bayar);
    }
    // The discount must equal 3.6 yet differ from 24 times the double 0.15. This fixes the way the
    // rate enters the product.
    ASSERT_TRUE(jual->FindKey({"J0005", "B02"}));
    EXPECT_NE(DataModule2->TablejualDiskon->AsFloat(), 24 * 0.15)
        << "the discount was formed with the double 0.15";
}

// Codes with no match in the lookup tables leave both names empty rather than raising an error.
TEST_F(RagamuDataModuleTest, UnknownCodesShowEmptyNames) {
    createTables({{"J0001", QDate(2012, 5, 2), "C99", "B99", 30.0}});
    startRagamu();
    DataModule2->Tablejual->Open();
    EXPECT_EQ(DataModule2->TablejualNamapelanggan->AsString(), "");
    EXPECT_EQ(DataModule2->TablejualNamabrg->AsString(), "");
}

// The computed fields update while the row is still in edit. Quantity 24 at 25 gives 600, 90 and
// 510; switching to B02 at price 1 gives 24, 3.6 and 20.4.
TEST_F(RagamuDataModuleTest, EditedRowIsComputedAgainBeforeThePostAndStoresOnlyItsData) {
    createTables({{"J0001", QDate(2012, 5, 2), "C01", "B01", 19.0}});
    startRagamu();
    db::TTable* jual = DataModule2->Tablejual;
    jual->Open();
    jual->Edit();

    DataModule2->TablejualJumlah->SetAsFloat(24.0);
    EXPECT_EQ(DataModule2->TablejualBiaya->AsFloat(), 600.0);
    EXPECT_EQ(DataModule2->TablejualDiskon->AsFloat(), 90.0);
    EXPECT_EQ(DataModule2->TablejualBayar->AsFloat(), 510.0);

    DataModule2->TablejualKdbrg->SetAsString("B02");
    EXPECT_EQ(DataModule2->TablejualNamabrg->AsString(), "Permen");
    EXPECT_EQ(DataModule2->TablejualHarga->AsFloat(), 1.0);
    EXPECT_EQ(DataModule2->TablejualBiaya->AsFloat(), 24.0);
    EXPECT_EQ(DataModule2->TablejualDiskon->AsFloat(), 3.6);
    EXPECT_EQ(DataModule2->TablejualBayar->AsFloat(), 20.4);
    jual->Post();

    // A separate table opened on the same file shows what the Post wrote: only the five stored
    // columns, holding the new item and quantity.
    db::TTable stored(nullptr, "stored");
    stored.SetDatabaseName(dir.path());
    stored.SetTableName("jual1.db");
    stored.Open();
    QStringList columns;
    for (const db::TField* f : stored.Fields())
        columns << f->FieldName();
    EXPECT_EQ(columns, (QStringList{"NoJual", "Tanggal", "Kdspl", "Kdbrg", "Jumlah"}));
    EXPECT_EQ(stored.FieldByName("Kdbrg")->AsString(), "B02");
    EXPECT_EQ(stored.FieldByName("Jumlah")->AsFloat(), 24.0);
}

// The sale keeps only the item code, so after B01's price changes to 30, refreshing the sale gives
// 20 × 30 = 600, a discount of 90 and 510 due.
TEST_F(RagamuDataModuleTest, ComputedValuesFollowTheItemsCurrentPrice) {
    createTables({{"J0001", QDate(2012, 5, 2), "C01", "B01", 20.0}});
    startRagamu();
    DataModule2->Tablejual->Open();
    db::TTable* brg = DataModule2->Tablebrg;
    ASSERT_TRUE(brg->FindKey({"B01"}));
    brg->Edit();
    DataModule2->TablebrgHarga->SetAsFloat(30.0);
    brg->Post();
    DataModule2->Tablejual->Refresh();
    EXPECT_EQ(DataModule2->TablejualBiaya->AsFloat(), 600.0);
    EXPECT_EQ(DataModule2->TablejualDiskon->AsFloat(), 90.0);
    EXPECT_EQ(DataModule2->TablejualBayar->AsFloat(), 510.0);
}

}  // namespace
}  // namespace ragamutest
