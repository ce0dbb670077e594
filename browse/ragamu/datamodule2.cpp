/*
 * Builds Ragamu's three tables with their fields and data sources, and fills the computed columns
 * of every sale row. The constructor makes the customers and items before the sales, because the
 * sale rows' lookup fields take Tablelgn and Tablebrg as their sources. Through OnCalcFields,
 * Tablejual calls TablejualCalcFields, which hands the quantity, looked-up price and three
 * computed fields to calculateCharges.
 */
#include "browse/ragamu/datamodule2.h"

#include "browse/common/charges.h"
#include "browse/common/common_table.h"

namespace ragamu {

// Stays null until startup's createForms stores the module made by the application.
TDataModule2* DataModule2 = nullptr;

namespace {
// From this quantity on a sale row gets the discount.
constexpr float kDiscountThreshold = 20.0f;
}  // namespace

using browse::commonTable;

TDataModule2::TDataModule2(QObject* owner) : ui::TDataModule(owner, "DataModule2") {
    createCustomers();
    createItems();
    // createSales must come last: its lookups read Tablelgn and Tablebrg, and those pointers are
    // only set by the two calls above.
    createSales();
}

void TDataModule2::createCustomers() {
    Tablelgn = commonTable(this, "Tablelgn", "lgn.db");
    TablelgnKdLgn = new db::TStringField(Tablelgn, "KdLgn", 4);
    TablelgnNamaLgn = new db::TStringField(Tablelgn, "NamaLgn", 20);
    TablelgnAlamat = new db::TStringField(Tablelgn, "Alamat", 20);
    Datalgn = new db::TDataSource(this, "Datalgn", Tablelgn);
}

void TDataModule2::createItems() {
    Tablebrg = commonTable(this, "Tablebrg", "barang.db");
    TablebrgKdBrg = new db::TStringField(Tablebrg, "KdBrg", 5);
    TablebrgNamabrg = new db::TStringField(Tablebrg, "Namabrg", 25);
    TablebrgHarga = new db::TFloatField(Tablebrg, "Harga");
    Databrg = new db::TDataSource(this, "Databrg", Tablebrg);
}

void TDataModule2::createSales() {
    Tablejual = commonTable(this, "Tablejual", "jual1.db");
    TablejualNoJual = new db::TStringField(Tablejual, "NoJual", 5);
    TablejualTanggal = new db::TDateField(Tablejual, "Tanggal");
    TablejualKdspl = new db::TStringField(Tablejual, "Kdspl", 4);
    TablejualKdbrg = new db::TStringField(Tablejual, "Kdbrg", 5);
    TablejualJumlah = new db::TFloatField(Tablejual, "Jumlah");
    // The customer's name is found by matching the sale's Kdspl against KdLgn in Tablelgn. An
    // unknown code gives an empty name.
    TablejualNamapelanggan = db::makeLookupField<db::TStringField>(
        Tablejual, "Namapelanggan", "Kdspl", Tablelgn, "KdLgn", "NamaLgn", 20);
    TablejualNamabrg = db::makeLookupField<db::TStringField>(Tablejual, "Namabrg", "Kdbrg",
                                                             Tablebrg, "KdBrg", "Namabrg", 25);
    // The price is not stored with the sale, so Biaya follows the item's current Harga.
    TablejualHarga = db::makeLookupField<db::TFloatField>(Tablejual, "Harga", "Kdbrg", Tablebrg,
                                                          "KdBrg", "Harga");
    TablejualBiaya = db::makeCalcField<db::TFloatField>(Tablejual, "Biaya");
    TablejualDiskon = db::makeCalcField<db::TFloatField>(Tablejual, "Diskon");
    TablejualBayar = db::makeCalcField<db::TFloatField>(Tablejual, "Bayar");
    // The table runs this for each row it shows and again when an edited row changes, so the three
    // computed fields are never stored.
    Tablejual->OnCalcFields = [this](db::TDataSet* dataSet) { TablejualCalcFields(dataSet); };
    Datajual = new db::TDataSource(this, "Datajual", Tablejual);
}

void TDataModule2::TablejualCalcFields(db::TDataSet*) {
    browse::calculateCharges(
        {TablejualJumlah, TablejualHarga, TablejualBiaya, TablejualDiskon, TablejualBayar},
        kDiscountThreshold);
}

}  // namespace ragamu
