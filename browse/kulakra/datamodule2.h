// TDataModule2: Kulakra's data module. It owns the three tables of the common
// database directory (suppliers suplier.db, items brgbeli.db, purchase rows
// beli.db), their data sources and persistent fields (Qt parents and the
// tables), and computes the cost, discount and amount due of every purchase
// row. The application owns the module; the windows reach it through
// DataModule2.
#pragma once

#include "db/datasource.h"
#include "db/field.h"
#include "db/table.h"
#include "ui/data_module.h"

namespace kulakra {

class TDataModule2 : public ui::TDataModule {
  public:
    explicit TDataModule2(QObject* owner);

    // Suppliers (the table is spelled with two p, the rest with one).
    db::TTable* Tablesupplier;
    db::TStringField* TablesupplierKdSpl;
    db::TStringField* TablesupplierNamaSpl;
    db::TStringField* TablesupplierAlamat;
    db::TDataSource* Datasuplier;

    // Items.
    db::TTable* Tablebarang;
    db::TStringField* TablebarangKdBrg;
    db::TStringField* TablebarangNamaBrg;
    db::TFloatField* TablebarangHarga;
    db::TDataSource* Databarang;

    // Purchase rows: one purchased item each. The names and the price are
    // looked up, "Biaya", "Diskon" and "Bayar" computed; none of them is
    // stored. The price lookup comes last, after the computed fields.
    db::TTable* Tablepembelian;
    db::TStringField* TablepembelianNoBeli;
    db::TDateField* TablepembelianTanggal;
    db::TStringField* TablepembelianKdSpl;
    db::TStringField* TablepembelianKdBrg;
    db::TFloatField* TablepembelianJml;
    db::TStringField* TablepembelianNamasuplier;
    db::TStringField* TablepembelianNamaBrg;
    db::TFloatField* TablepembelianBiaya;
    db::TFloatField* TablepembelianDiskon;
    db::TFloatField* TablepembelianBayar;
    db::TFloatField* TablepembelianHarga;
    db::TDataSource* Datapembelian;

    // The calculation event of Tablepembelian: "Biaya" is "Harga" × "Jml";
    // from a "Jml" of 10 on, "Diskon" is 15 % of "Biaya"; "Bayar" is
    // "Biaya" − "Diskon".
    void TablepembelianCalcFields(db::TDataSet* DataSet);

  private:
    void createSuppliers();
    void createItems();
    void createPurchases();
};

// The data module made at start-up.
extern TDataModule2* DataModule2;

}  // namespace kulakra
