/*
 * Builds Kulakra's suppliers, items and purchases tables, each with its fields and a data source,
 * on the common database directory. The purchase table's lookup fields read from the supplier and
 * item tables, so the constructor creates those two first. Its calculation event passes the
 * quantity, price and computed fields to browse::calculateCharges together with the discount
 * threshold.
 */
#include "browse/kulakra/datamodule2.h"

#include "browse/common/charges.h"
#include "browse/common/common_table.h"

namespace kulakra {

// Starts null, and nothing in this file assigns it.
TDataModule2* DataModule2 = nullptr;

namespace {
// From this quantity on a purchase row gets the discount.
constexpr float kDiscountThreshold = 10.0f;
}  // namespace

using browse::commonTable;

TDataModule2::TDataModule2(QObject* owner) : ui::TDataModule(owner, "DataModule2") {
    // Suppliers and items must be created before purchases, whose lookups read from those tables.
    createSuppliers();
    createItems();
    createPurchases();
}

void TDataModule2::createSuppliers() {
    Tablesupplier = commonTable(this, "Tablesupplier", "suplier.db");
    TablesupplierKdSpl = new db::TStringField(Tablesupplier, "KdSpl", 4);
    TablesupplierNamaSpl = new db::TStringField(Tablesupplier, "NamaSpl", 20);
    TablesupplierAlamat = new db::TStringField(Tablesupplier, "Alamat", 20);
    Datasuplier = new db::TDataSource(this, "Datasuplier", Tablesupplier);
}

void TDataModule2::createItems() {
    Tablebarang = commonTable(this, "Tablebarang", "brgbeli.db");
    TablebarangKdBrg = new db::TStringField(Tablebarang, "KdBrg", 5);
    TablebarangNamaBrg = new db::TStringField(Tablebarang, "NamaBrg", 20);
    TablebarangHarga = new db::TFloatField(Tablebarang, "Harga");
    Databarang = new db::TDataSource(this, "Databarang", Tablebarang);
}

void TDataModule2::createPurchases() {
    Tablepembelian = commonTable(this, "Tablepembelian", "beli.db");
    TablepembelianNoBeli = new db::TStringField(Tablepembelian, "NoBeli", 5);
    TablepembelianTanggal = new db::TDateField(Tablepembelian, "Tanggal");
    TablepembelianKdSpl = new db::TStringField(Tablepembelian, "KdSpl", 4);
    TablepembelianKdBrg = new db::TStringField(Tablepembelian, "KdBrg", 5);
    TablepembelianJml = new db::TFloatField(Tablepembelian, "Jml");
    // Matches the row's KdSpl against Tablesupplier's KdSpl and shows that supplier's NamaSpl, 20
    // characters wide.
    TablepembelianNamasuplier = db::makeLookupField<db::TStringField>(
        Tablepembelian, "Namasuplier", "KdSpl", Tablesupplier, "KdSpl", "NamaSpl", 20);
    TablepembelianNamaBrg = db::makeLookupField<db::TStringField>(
        Tablepembelian, "NamaBrg", "KdBrg", Tablebarang, "KdBrg", "NamaBrg", 20);
    TablepembelianBiaya = db::makeCalcField<db::TFloatField>(Tablepembelian, "Biaya");
    TablepembelianDiskon = db::makeCalcField<db::TFloatField>(Tablepembelian, "Diskon");
    TablepembelianBayar = db::makeCalcField<db::TFloatField>(Tablepembelian, "Bayar");
    // The price is read from the item row found by KdBrg, so a row's Harga follows the item table.
    TablepembelianHarga = db::makeLookupField<db::TFloatField>(Tablepembelian, "Harga", "KdBrg",
                                                               Tablebarang, "KdBrg", "Harga");
    // Runs whenever the table computes its calculated fields, and delegates to
    // TablepembelianCalcFields.
    Tablepembelian->OnCalcFields = [this](db::TDataSet* dataSet) {
        TablepembelianCalcFields(dataSet);
    };
    Datapembelian = new db::TDataSource(this, "Datapembelian", Tablepembelian);
}

void TDataModule2::TablepembelianCalcFields(db::TDataSet*) {
    // The list is positional, in the order quantity, price, cost, discount, amount due. For
    // example, with Jml 12 and Harga 1000, Biaya is 12000, and the discount applies because 12
    // reaches the threshold.
    browse::calculateCharges({TablepembelianJml, TablepembelianHarga, TablepembelianBiaya,
                              TablepembelianDiskon, TablepembelianBayar},
                             kDiscountThreshold);
}

}  // namespace kulakra
