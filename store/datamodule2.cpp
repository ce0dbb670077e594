// The store data module: tables, persistent fields, lookups, master-detail
// links, data sources, the scratch query and the line calculations.
#include "datamodule2.h"

#include "db/database_dirs.h"

namespace kedaiva {

using db::makeCalcField;
using db::makeLookupField;
using db::TBooleanField;
using db::TDateField;
using db::TFloatField;
using db::TStringField;

// Set by the start-up; the destructor clears it only while it still points at the module being
// destroyed.
TDataModule2* DataModule2 = nullptr;

namespace {

// Each table is a Qt child of the data module and is freed with it; the directory names the
// database and the file name, with its extension, names the table.
db::TTable* makeTable(QObject* owner, const QString& name, const QString& directory,
                      const QString& fileName) {
    auto* table = new db::TTable(owner, name);
    table->SetDatabaseName(directory);
    table->SetTableName(fileName);
    return table;
}

}  // namespace

TDataModule2::TDataModule2(QObject* owner) : ui::TDataModule(owner, "DataModule2") {
    // The lock is taken before any table is made, so when the directory cannot be claimed the
    // constructor throws with nothing else created yet.
    const QString directory = db::storeDatabaseDir();
    directoryLock_ = std::make_unique<db::DirectoryLock>(directory, QStringLiteral("Kedaiva.lock"),
                                                         QStringLiteral("Kedaiva"));
    // The order matters: the sale and purchase lines look up Tablebrg, and the headers look up
    // tablecusrtomer and Tablesupplier, so the items and partners must exist before createSales
    // and createPurchases pass them to makeLookupField.
    createItems(directory);
    createPartners(directory);
    createSales(directory);
    createPurchases(directory);
    createUsers(directory);

    // The data sources come after all the tables they wrap, and Datajual and Databeli exist before
    // the master links below use them.
    Databarang = new db::TDataSource(this, "Databarang", Tablebrg);
    Datacustomer = new db::TDataSource(this, "Datacustomer", tablecusrtomer);
    DataSupplier = new db::TDataSource(this, "DataSupplier", Tablesupplier);
    Datajual = new db::TDataSource(this, "Datajual", Tablejual);
    DataSubjual = new db::TDataSource(this, "DataSubjual", Tablesubjual);
    DataSubbeli = new db::TDataSource(this, "DataSubbeli", Tablesubbeli);
    Databeli = new db::TDataSource(this, "Databeli", Tablebeli);
    Datauser = new db::TDataSource(this, "Datauser", Tableuser);

    // Both line tables follow their header's number.
    Tablesubjual->SetIndexFieldNames("NoFaktur");
    // The index on the number is set before the link, so the master fields are matched against it;
    // each line table then shows only the lines whose NoFaktur or NoBeli equals that of the
    // current header.
    Tablesubjual->SetMasterFields("NoFaktur");
    Tablesubjual->SetMasterSource(Datajual);
    Tablesubbeli->SetIndexFieldNames("NoBeli");
    Tablesubbeli->SetMasterFields("NoBeli");
    Tablesubbeli->SetMasterSource(Databeli);

    // Query1 works on the same store directory and gets no statement here; each use sets its own
    // SQL.
    Query1 = new db::TQuery(this, "Query1");
    Query1->SetDatabaseName(directory);
    DataSource1 = new db::TDataSource(this, "DataSource1", Query1);

    // The handlers capture the module, which owns the tables, so no table can call them after the
    // module is gone.
    Tablesubjual->OnCalcFields = [this](db::TDataSet* ds) { TablesubjualCalcFields(ds); };
    Tablesubjual->AfterPost = [this](db::TDataSet* ds) { TablesubjualAfterPost(ds); };
    Tablesubbeli->OnCalcFields = [this](db::TDataSet* ds) { TablesubbeliCalcFields(ds); };

    // Tablebrg is the only table this constructor opens; a failure to open it throws out of the
    // constructor.
    Tablebrg->Open();
}

TDataModule2::~TDataModule2() {
    if (DataModule2 == this)
        DataModule2 = nullptr;
}

void TDataModule2::createItems(const QString& directory) {
    Tablebrg = makeTable(this, "Tablebrg", directory, "Barang.db");
    // KodeBrg is five characters here and in both line tables, so the lookups compare codes of one
    // width.
    TablebrgKodeBrg = new TStringField(Tablebrg, "KodeBrg", 5);
    TablebrgNamaBrg = new TStringField(Tablebrg, "NamaBrg", 20);
    TablebrgStok = new TFloatField(Tablebrg, "Stok");
    TablebrgHarga = new TFloatField(Tablebrg, "Harga");
    TablebrgHargaRata = new TFloatField(Tablebrg, "HargaRata");
}

void TDataModule2::createPartners(const QString& directory) {
    tablecusrtomer = makeTable(this, "tablecusrtomer", directory, "Customer.db");
    tablecusrtomerKodeCust = new TStringField(tablecusrtomer, "KodeCust", 8);
    tablecusrtomerNamaCust = new TStringField(tablecusrtomer, "NamaCust", 20);
    tablecusrtomerAlamatCust = new TStringField(tablecusrtomer, "AlamatCust", 30);
    tablecusrtomerTeleponCust = new TStringField(tablecusrtomer, "TeleponCust", 15);
    tablecusrtomerMaxKredit = new TFloatField(tablecusrtomer, "MaxKredit");

    Tablesupplier = makeTable(this, "Tablesupplier", directory, "Supplier.db");
    TablesupplierKodeSup = new TStringField(Tablesupplier, "KodeSup", 3);
    TablesupplierNamaSup = new TStringField(Tablesupplier, "NamaSup", 20);
    TablesupplierAlamatSup = new TStringField(Tablesupplier, "AlamatSup", 30);
    TablesupplierTeleponSup = new TStringField(Tablesupplier, "TeleponSup", 15);
}

void TDataModule2::createSales(const QString& directory) {
    Tablejual = makeTable(this, "Tablejual", directory, "Jual.DB");
    TablejualNoFaktur = new TStringField(Tablejual, "NoFaktur", 10);
    TablejualTglJual = new TDateField(Tablejual, "TglJual");
    TablejualKodeCust = new TStringField(Tablejual, "KodeCust", 30);
    TablejualLunas = new TBooleanField(Tablejual, "Lunas");
    TablejualBayar = new TFloatField(Tablejual, "Bayar");
    TablejualTerima = new TFloatField(Tablejual, "Terima");
    TablejualDiskon = new TFloatField(Tablejual, "Diskon");
    TablejualBeli = new TFloatField(Tablejual, "Beli");
    // makeLookupField takes the field's table, its name, the key in that table, the looked-up
    // table, its key, the result field and, for text, its size; here a header's KodeCust finds the
    // customer whose NamaCust is shown.
    Tablejualnamacust = makeLookupField<TStringField>(Tablejual, "namacust", "KodeCust",
                                                      tablecusrtomer, "KodeCust", "NamaCust", 20);
    Tablejualalamat = makeLookupField<TStringField>(Tablejual, "alamat", "KodeCust", tablecusrtomer,
                                                    "KodeCust", "AlamatCust", 30);
    Tablejualtelepon = makeLookupField<TStringField>(Tablejual, "telepon", "KodeCust",
                                                     tablecusrtomer, "KodeCust", "TeleponCust", 15);
    Tablejualmaxkredit = makeLookupField<TFloatField>(Tablejual, "maxkredit", "KodeCust",
                                                      tablecusrtomer, "KodeCust", "MaxKredit");

    Tablesubjual = makeTable(this, "Tablesubjual", directory, "SubJual.db");
    TablesubjualNoFaktur = new TStringField(Tablesubjual, "NoFaktur", 10);
    TablesubjualKodeBrg = new TStringField(Tablesubjual, "KodeBrg", 5);
    TablesubjualJumlah = new TFloatField(Tablesubjual, "Jumlah");
    TablesubjualHargaJual = new TFloatField(Tablesubjual, "HargaJual");
    TablesubjualHargaPokok = new TFloatField(Tablesubjual, "HargaPokok");
    // A sale line's KodeBrg is looked up in Tablebrg to show the item's name, stock, price and
    // average price without storing them in the line.
    TablesubjualNamabrg = makeLookupField<TStringField>(Tablesubjual, "Namabrg", "KodeBrg",
                                                        Tablebrg, "KodeBrg", "NamaBrg", 20);
    TablesubjualStok =
        makeLookupField<TFloatField>(Tablesubjual, "Stok", "KodeBrg", Tablebrg, "KodeBrg", "Stok");
    Tablesubjualharga = makeLookupField<TFloatField>(Tablesubjual, "harga", "KodeBrg", Tablebrg,
                                                     "KodeBrg", "Harga");
    Tablesubjualhargarata = makeLookupField<TFloatField>(Tablesubjual, "hargarata", "KodeBrg",
                                                         Tablebrg, "KodeBrg", "HargaRata");
    // Calculated fields are not stored in the file; TablesubjualCalcFields fills them each time a
    // record is computed.
    TablesubjualBayar = makeCalcField<TFloatField>(Tablesubjual, "Bayar");
    TablesubjualModal = makeCalcField<TFloatField>(Tablesubjual, "Modal");
    TablesubjualBeli = makeCalcField<TFloatField>(Tablesubjual, "Beli");
    Tablesubjualbiaya = makeCalcField<TFloatField>(Tablesubjual, "biaya");
}

void TDataModule2::createPurchases(const QString& directory) {
    Tablebeli = makeTable(this, "Tablebeli", directory, "Beli.db");
    TablebeliNoBeli = new TStringField(Tablebeli, "NoBeli", 10);
    TablebeliTglBeli = new TDateField(Tablebeli, "TglBeli");
    TablebeliKodeSup = new TStringField(Tablebeli, "KodeSup", 3);
    TablebeliJenis = new TStringField(Tablebeli, "Jenis", 1);
    Tablebelinamasup = makeLookupField<TStringField>(Tablebeli, "namasup", "KodeSup", Tablesupplier,
                                                     "KodeSup", "NamaSup", 20);
    Tablebelialamat = makeLookupField<TStringField>(Tablebeli, "alamat", "KodeSup", Tablesupplier,
                                                    "KodeSup", "AlamatSup", 30);
    Tablebelitelepon = makeLookupField<TStringField>(Tablebeli, "telepon", "KodeSup", Tablesupplier,
                                                     "KodeSup", "TeleponSup", 15);

    Tablesubbeli = makeTable(this, "Tablesubbeli", directory, "SubBeli.DB");
    TablesubbeliNoBeli = new TStringField(Tablesubbeli, "NoBeli", 10);
    TablesubbeliKodeBrg = new TStringField(Tablesubbeli, "KodeBrg", 5);
    TablesubbeliJumlah = new TFloatField(Tablesubbeli, "Jumlah");
    TablesubbeliHargaBeli = new TFloatField(Tablesubbeli, "HargaBeli");
    Tablesubbelinamabrg = makeLookupField<TStringField>(Tablesubbeli, "namabrg", "KodeBrg",
                                                        Tablebrg, "KodeBrg", "NamaBrg", 20);
    Tablesubbelistok =
        makeLookupField<TFloatField>(Tablesubbeli, "stok", "KodeBrg", Tablebrg, "KodeBrg", "Stok");
    Tablesubbeliharga = makeLookupField<TFloatField>(Tablesubbeli, "harga", "KodeBrg", Tablebrg,
                                                     "KodeBrg", "Harga");
    // Looks up the sale price too, not the cost: the same value as harga.
    Tablesubbelihargarata = makeLookupField<TFloatField>(Tablesubbeli, "hargarata", "KodeBrg",
                                                         Tablebrg, "KodeBrg", "Harga");
    TablesubbeliBayar = makeCalcField<TFloatField>(Tablesubbeli, "Bayar");
}

void TDataModule2::createUsers(const QString& directory) {
    Tableuser = makeTable(this, "Tableuser", directory, "Pemakai.db");
    TableuserPemakai = new TStringField(Tableuser, "Pemakai", 15);
    TableuserKunci = new TStringField(Tableuser, "Kunci", 10);
}

void TDataModule2::TablesubjualCalcFields(db::TDataSet*) {
    // Jumlah is read once and both products are formed in long double before narrowing to double;
    // for Jumlah 3, HargaJual 2500 and HargaPokok 2000, Bayar is 7500 and Modal 6000.
    const long double jumlah = TablesubjualJumlah->AsFloat();
    TablesubjualBayar->SetAsFloat(double(jumlah * TablesubjualHargaJual->AsFloat()));
    TablesubjualModal->SetAsFloat(double(jumlah * TablesubjualHargaPokok->AsFloat()));
}

void TDataModule2::TablesubbeliCalcFields(db::TDataSet*) {
    // For Jumlah 4 and a looked-up harga of 1250, Bayar is 5000; the line's own HargaBeli takes no
    // part.
    const long double jumlah = TablesubbeliJumlah->AsFloat();
    TablesubbeliBayar->SetAsFloat(double(jumlah * Tablesubbeliharga->AsFloat()));
}

void TDataModule2::TablesubjualAfterPost(db::TDataSet*) {
    // Without a header record there is nothing to store the total in.
    if (Tablejual->State() != db::dsBrowse || Tablejual->IsEmpty())
        return;
    // The walk over the lines moves the cursor, so the posted line's position is kept and restored
    // afterwards.
    const int posted = Tablesubjual->RecNo();
    long double cost = 0.0L;
    // Through the master-detail link the walk covers only the current sale's lines, with Modal
    // computed for each: lines of Modal 3000 and 500 give a cost of 3500, and a sale with no lines
    // gives 0.
    for (Tablesubjual->First(); !Tablesubjual->Eof(); Tablesubjual->Next())
        cost += TablesubjualModal->AsFloat();
    Tablesubjual->SetRecNo(posted);
    // When Beli already holds the total the header is not edited and posted again; an empty Beli
    // is always written, even with a total of 0.
    if (!TablejualBeli->IsNull() && TablejualBeli->AsFloat() == double(cost))
        return;
    // The header is edited from browse state, so a NewDocumentGuard on it, which refuses only
    // inserts, lets this post through.
    Tablejual->Edit();
    TablejualBeli->SetAsFloat(double(cost));
    Tablejual->Post();
}

void inItemCodeOrder(db::TTable& items, const std::function<void()>& work) {
    // The index in force is saved to be put back; the empty name is the item-code order the work
    // runs in, and the table is re-indexed only when another index was set.
    const QString order = items.IndexName();
    if (!order.isEmpty())
        items.SetIndexName(QString());
    try {
        work();
    } catch (...) {
        // The pending change is cancelled before the index goes back, since the work may also fail
        // in browse state; the error is then rethrown unchanged.
        if (items.State() == db::dsEdit || items.State() == db::dsInsert)
            items.Cancel();
        if (!order.isEmpty())
            items.SetIndexName(order);
        throw;
    }
    // On success a change the work left pending stays pending.
    if (!order.isEmpty())
        items.SetIndexName(order);
}

}  // namespace kedaiva
