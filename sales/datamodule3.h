// TDataModule3: Niagora's one container of data. It owns (as Qt children) the
// four tables of the common database directory, items, customers, sale
// headers and sale lines, with their persistent fields, and one data source
// per table. Every window binds to these components through the single
// instance DataModule3, which the start-up makes right after the main window.
// All tables start closed: the windows open them when they become active, and
// nothing closes them again.
#pragma once

#include "db/datasource.h"
#include "db/field.h"
#include "db/table.h"
#include "ui/data_module.h"

namespace niagora {

class TDataModule3 : public ui::TDataModule {
  public:
    explicit TDataModule3(QObject* owner);

    // Items (barang6.DB), in the table's own order.
    db::TTable* Tablebarang;
    db::TStringField* TablebarangKodebrg;
    db::TStringField* TablebarangNamabrg;
    db::TFloatField* TablebarangHarga;

    // Customers (pelanggan6.db), also opened by the sale headers' lookups.
    db::TTable* Tablepelanggan;
    db::TStringField* TablepelangganKodelgn;
    db::TStringField* TablepelangganNama;
    db::TStringField* TablepelangganAlamat;

    // Sale headers (jual6.db): the customer's name and address are looked up
    // by the customer code. Master of the sale lines.
    db::TTable* Tablejual;
    db::TStringField* TablejualNofaktur;
    db::TDateField* TablejualTanggal;
    db::TStringField* TablejualLunas;
    db::TStringField* TablejualKodeLgn;
    db::TStringField* TablejualnamaPelanggan;
    db::TStringField* TablejualAlamat;

    // Sale lines (djual6.db) of the current sale header: the item's name and
    // price are looked up by the item code, and "Bayar" is calculated.
    db::TTable* Tabledjual;
    db::TStringField* TabledjualNofaktur;
    db::TStringField* TabledjualKodebrg;
    db::TFloatField* TabledjualJumlah;
    db::TStringField* TabledjualNamabrg;
    db::TFloatField* TabledjualHarga;
    db::TFloatField* TabledjualBayar;

    db::TDataSource* Databarang;
    db::TDataSource* Datapelanggan;
    db::TDataSource* Datajual;
    db::TDataSource* Datadjual;

    // The calculation event of the sale lines: "Bayar" is the quantity times
    // the item's price, worked out at extended precision. An empty quantity or
    // an unknown item counts as 0.
    void TabledjualCalcFields(db::TDataSet* DataSet);

  private:
    db::TTable* makeTable(const QString& name, const QString& fileName);
    void createItemsAndCustomers();
    void createSales();
    void createDataSources();
};

// The data module made at start-up.
extern TDataModule3* DataModule3;

}  // namespace niagora
