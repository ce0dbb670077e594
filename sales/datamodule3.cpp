// Niagora's tables, fields, data sources and the calculation of a sale
// line's amount.
#include "datamodule3.h"

#include "db/database_dirs.h"

namespace niagora {

TDataModule3* DataModule3 = nullptr;

// The item and customer tables come first because the lookup fields in createSales point at them.
// The data sources come after every table because each takes one, and Datajual must exist before
// the master link below.
TDataModule3::TDataModule3(QObject* owner) : ui::TDataModule(owner, "DataModule3") {
    createItemsAndCustomers();
    createSales();
    createDataSources();

    // The lines follow the current sale header on the invoice number.
    Tabledjual->SetIndexFieldNames("Nofaktur");
    Tabledjual->SetMasterSource(Datajual);
    Tabledjual->SetMasterFields("Nofaktur");
    // The lambda captures this, so the handler fills Bayar through the module's field members.
    Tabledjual->OnCalcFields = [this](db::TDataSet* dataSet) { TabledjualCalcFields(dataSet); };
}

// Every table of the module lives in the common database directory; only its name and file differ.
db::TTable* TDataModule3::makeTable(const QString& name, const QString& fileName) {
    auto* table = new db::TTable(this, name);
    table->SetDatabaseName(db::commonDatabaseDir());
    table->SetTableName(fileName);
    return table;
}

void TDataModule3::createItemsAndCustomers() {
    Tablebarang = makeTable("Tablebarang", "barang6.DB");
    TablebarangKodebrg = new db::TStringField(Tablebarang, "Kodebrg", 7);
    TablebarangNamabrg = new db::TStringField(Tablebarang, "Namabrg", 15);
    TablebarangHarga = new db::TFloatField(Tablebarang, "Harga");

    Tablepelanggan = makeTable("Tablepelanggan", "pelanggan6.db");
    TablepelangganKodelgn = new db::TStringField(Tablepelanggan, "Kodelgn", 3);
    TablepelangganNama = new db::TStringField(Tablepelanggan, "Nama", 10);
    TablepelangganAlamat = new db::TStringField(Tablepelanggan, "Alamat", 20);
}

void TDataModule3::createSales() {
    Tablejual = makeTable("Tablejual", "jual6.db");
    TablejualNofaktur = new db::TStringField(Tablejual, "Nofaktur", 5);
    TablejualTanggal = new db::TDateField(Tablejual, "Tanggal");
    TablejualLunas = new db::TStringField(Tablejual, "Lunas", 1);
    TablejualKodeLgn = new db::TStringField(Tablejual, "KodeLgn", 3);
    // The customer's name and address are looked up by matching Tablejual's KodeLgn against
    // Tablepelanggan's Kodelgn; they are not stored in the sale.
    TablejualnamaPelanggan = db::makeLookupField<db::TStringField>(
        Tablejual, "namaPelanggan", "KodeLgn", Tablepelanggan, "Kodelgn", "Nama", 10);
    TablejualAlamat = db::makeLookupField<db::TStringField>(
        Tablejual, "Alamat", "KodeLgn", Tablepelanggan, "Kodelgn", "Alamat", 20);

    Tabledjual = makeTable("Tabledjual", "djual6.db");
    TabledjualNofaktur = new db::TStringField(Tabledjual, "Nofaktur", 5);
    TabledjualKodebrg = new db::TStringField(Tabledjual, "Kodebrg", 7);
    TabledjualJumlah = new db::TFloatField(Tabledjual, "Jumlah");
    TabledjualNamabrg = db::makeLookupField<db::TStringField>(
        Tabledjual, "Namabrg", "Kodebrg", Tablebarang, "Kodebrg", "Namabrg", 15);
    // The price comes from Tablebarang through Kodebrg, so a line always shows the item's current
    // price.
    TabledjualHarga = db::makeLookupField<db::TFloatField>(Tabledjual, "Harga", "Kodebrg",
                                                           Tablebarang, "Kodebrg", "Harga");
    // Bayar has no stored value; TabledjualCalcFields fills it for each record.
    TabledjualBayar = db::makeCalcField<db::TFloatField>(Tabledjual, "Bayar");
}

void TDataModule3::createDataSources() {
    Databarang = new db::TDataSource(this, "Databarang", Tablebarang);
    Datapelanggan = new db::TDataSource(this, "Datapelanggan", Tablepelanggan);
    Datajual = new db::TDataSource(this, "Datajual", Tablejual);
    Datadjual = new db::TDataSource(this, "Datadjual", Tabledjual);
}

void TDataModule3::TabledjualCalcFields(db::TDataSet*) {
    // The dataSet argument is ignored and the fields are read directly. The product is taken in
    // long double and narrowed to double, for example Jumlah 4 and Harga 12500 give Bayar 50000.
    const long double jumlah = TabledjualJumlah->AsFloat();
    const long double harga = TabledjualHarga->AsFloat();
    TabledjualBayar->SetAsFloat(static_cast<double>(jumlah * harga));
}

}  // namespace niagora
