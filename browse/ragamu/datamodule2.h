// TDataModule2: Ragamu's data module. It owns the three tables of the common
// database directory (customers lgn.db, items barang.db, sale rows jual1.db),
// their data sources and persistent fields (Qt parents and the tables), and
// computes the cost, discount and amount due of every sale row. The
// application owns the module; the windows reach it through DataModule2.
#pragma once

#include "db/datasource.h"
#include "db/field.h"
#include "db/table.h"
#include "ui/data_module.h"

namespace ragamu {

class TDataModule2 : public ui::TDataModule {
  public:
    explicit TDataModule2(QObject* owner);

    // Customers.
    db::TTable* Tablelgn;
    db::TStringField* TablelgnKdLgn;
    db::TStringField* TablelgnNamaLgn;
    db::TStringField* TablelgnAlamat;
    db::TDataSource* Datalgn;

    // Items.
    db::TTable* Tablebrg;
    db::TStringField* TablebrgKdBrg;
    db::TStringField* TablebrgNamabrg;
    db::TFloatField* TablebrgHarga;
    db::TDataSource* Databrg;

    // Sale rows: one sold item each. Kdspl holds the customer's code. The
    // names and the price are looked up, the last three computed; none of
    // them is stored.
    db::TTable* Tablejual;
    db::TStringField* TablejualNoJual;
    db::TDateField* TablejualTanggal;
    db::TStringField* TablejualKdspl;
    db::TStringField* TablejualKdbrg;
    db::TFloatField* TablejualJumlah;
    db::TStringField* TablejualNamapelanggan;
    db::TStringField* TablejualNamabrg;
    db::TFloatField* TablejualHarga;
    db::TFloatField* TablejualBiaya;
    db::TFloatField* TablejualDiskon;
    db::TFloatField* TablejualBayar;
    db::TDataSource* Datajual;

    // The calculation event of Tablejual: "Biaya" is "Harga" × "Jumlah";
    // from a "Jumlah" of 20 on, "Diskon" is 15 % of "Biaya"; "Bayar" is
    // "Biaya" − "Diskon".
    void TablejualCalcFields(db::TDataSet* DataSet);

  private:
    void createCustomers();
    void createItems();
    void createSales();
};

// The data module made at start-up.
extern TDataModule2* DataModule2;

}  // namespace ragamu
