// TDataModule3: Pasokra's data module. It owns the four tables of the common
// database directory (purchase headers beli5.db, purchase lines dbeli5.db,
// suppliers suplier5.db, items brgbeli5.db), their persistent fields and
// their four data sources (Qt parents and the tables). The lines follow the
// current header; the headers look the supplier up and the lines the item.
// The application owns the module; every window reaches it through
// DataModule3. All tables start closed: the child windows open them.
#pragma once

#include "db/datasource.h"
#include "db/field.h"
#include "db/table.h"
#include "ui/data_module.h"

namespace pasokra {

class TDataModule3 : public ui::TDataModule {
  public:
    explicit TDataModule3(QObject* owner);

    // Suppliers. The code is 5 wide here and 4 in the purchase headers.
    db::TTable* Tablesuplier;
    db::TStringField* TablesuplierKdSpl;
    db::TStringField* TablesuplierNamaSpl;
    db::TStringField* TablesuplierAlamat;

    // Items.
    db::TTable* Tablebarang;
    db::TStringField* TablebarangKdbrg;
    db::TStringField* TablebarangNamaBrg;
    db::TFloatField* TablebarangHarga;

    // Purchase headers, with the supplier's name and address looked up.
    db::TTable* Tablebeli;
    db::TStringField* TablebeliNobeli;
    db::TDateField* TablebeliTanggal;
    db::TStringField* TablebeliKdSpl;
    db::TStringField* TablebeliNama;
    db::TStringField* TablebeliAlamat;

    // Purchase lines of the current header, with the item's name and price
    // looked up.
    db::TTable* Tabledbeli;
    db::TStringField* TabledbeliNoBeli;
    db::TStringField* TabledbeliKdBrg;
    db::TFloatField* TabledbeliJml;
    db::TStringField* TabledbeliNamabrg;
    db::TFloatField* TabledbeliHarga;

    db::TDataSource* Databeli;
    db::TDataSource* Datadbeli;
    db::TDataSource* DataSuplier;
    db::TDataSource* Databarang;

  private:
    db::TTable* makeTable(const QString& name, const QString& fileName);
    void createSuppliers();
    void createItems();
    void createHeaders();
    void createLines();
};

// The data module made at start-up.
extern TDataModule3* DataModule3;

}  // namespace pasokra
