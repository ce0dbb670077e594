// Pasokra's tables, fields, lookups, master-detail link and data sources.
#include "datamodule3.h"

#include "db/database_dirs.h"

namespace pasokra {

// Stays null until createForms makes the module. The child window constructors read it, so none of
// them may be built before that.
TDataModule3* DataModule3 = nullptr;

TDataModule3::TDataModule3(QObject* owner) : ui::TDataModule(owner, "DataModule3") {
    // The looked-up tables first: the lookup fields of the purchase tables
    // name them.
    createSuppliers();
    createItems();
    // createHeaders must come before createLines, because the lines table takes Databeli, which is
    // made there, as its master source.
    createHeaders();
    createLines();
}

// Every table lives in the same common database directory and has the module as Qt parent. Only
// its file differs, for example "brgbeli5.db" for Tablebarang.
db::TTable* TDataModule3::makeTable(const QString& name, const QString& fileName) {
    auto* table = new db::TTable(this, name);
    table->SetDatabaseName(db::commonDatabaseDir());
    table->SetTableName(fileName);
    return table;
}

void TDataModule3::createSuppliers() {
    Tablesuplier = makeTable("Tablesuplier", "suplier5.db");
    TablesuplierKdSpl = new db::TStringField(Tablesuplier, "KdSpl", 5);
    TablesuplierNamaSpl = new db::TStringField(Tablesuplier, "NamaSpl", 25);
    TablesuplierAlamat = new db::TStringField(Tablesuplier, "Alamat", 20);
    DataSuplier = new db::TDataSource(this, "DataSuplier", Tablesuplier);
}

void TDataModule3::createItems() {
    Tablebarang = makeTable("Tablebarang", "brgbeli5.db");
    TablebarangKdbrg = new db::TStringField(Tablebarang, "Kdbrg", 5);
    TablebarangNamaBrg = new db::TStringField(Tablebarang, "NamaBrg", 20);
    TablebarangHarga = new db::TFloatField(Tablebarang, "Harga");
    Databarang = new db::TDataSource(this, "Databarang", Tablebarang);
}

void TDataModule3::createHeaders() {
    Tablebeli = makeTable("Tablebeli", "beli5.db");
    TablebeliNobeli = new db::TStringField(Tablebeli, "Nobeli", 5);
    TablebeliTanggal = new db::TDateField(Tablebeli, "Tanggal");
    TablebeliKdSpl = new db::TStringField(Tablebeli, "KdSpl", 4);
    // Nama holds no value of its own. For the header's KdSpl it finds the Tablesuplier row with
    // the same KdSpl and shows that row's NamaSpl, 25 wide. Alamat below does the same for the
    // address.
    TablebeliNama = db::makeLookupField<db::TStringField>(Tablebeli, "Nama", "KdSpl", Tablesuplier,
                                                          "KdSpl", "NamaSpl", 25);
    TablebeliAlamat = db::makeLookupField<db::TStringField>(Tablebeli, "Alamat", "KdSpl",
                                                            Tablesuplier, "KdSpl", "Alamat", 20);
    Databeli = new db::TDataSource(this, "Databeli", Tablebeli);
}

void TDataModule3::createLines() {
    Tabledbeli = makeTable("Tabledbeli", "dbeli5.db");
    // The lines follow the current record of Databeli. The header's Nobeli selects lines through
    // the index field NoBeli, so only that purchase's lines are visible.
    Tabledbeli->SetMasterSource(Databeli);
    Tabledbeli->SetMasterFields("Nobeli");
    Tabledbeli->SetIndexFieldNames("NoBeli");
    TabledbeliNoBeli = new db::TStringField(Tabledbeli, "NoBeli", 5);
    TabledbeliKdBrg = new db::TStringField(Tabledbeli, "KdBrg", 5);
    TabledbeliJml = new db::TFloatField(Tabledbeli, "Jml");
    // Namabrg and Harga are looked up through KdBrg in Tablebarang's Kdbrg. A line therefore shows
    // the item's current name and price, not values stored in dbeli5.db.
    TabledbeliNamabrg = db::makeLookupField<db::TStringField>(Tabledbeli, "Namabrg", "KdBrg",
                                                              Tablebarang, "Kdbrg", "NamaBrg", 20);
    TabledbeliHarga = db::makeLookupField<db::TFloatField>(Tabledbeli, "Harga", "KdBrg",
                                                           Tablebarang, "Kdbrg", "Harga");
    Datadbeli = new db::TDataSource(this, "Datadbeli", Tabledbeli);
}

}  // namespace pasokra
