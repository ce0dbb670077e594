// TDataModule2: the one container of Kedaiva's data. It owns (as Qt children)
// the eight tables of the store directory with their persistent fields, a data
// source per table, and the shared scratch query Query1 with its data source.
// Every window reaches them through the single instance DataModule2, which the
// start-up creates after all windows. Creating it claims the store directory
// for this program (no second Kedaiva can work on it meanwhile) and opens the
// item table.
#pragma once

#include <functional>
#include <memory>

#include "db/datasource.h"
#include "db/directory_lock.h"
#include "db/field.h"
#include "db/query.h"
#include "db/table.h"
#include "ui/data_module.h"

namespace kedaiva {

class TDataModule2 : public ui::TDataModule {
  public:
    // Claims the store directory and opens Tablebrg; when another Kedaiva
    // works on the directory, or the item table cannot be opened, the error
    // is raised (db::EDatabaseError) and the module is not made.
    explicit TDataModule2(QObject* owner);
    ~TDataModule2() override;

    // Items (Barang.db).
    db::TTable* Tablebrg;
    db::TStringField* TablebrgKodeBrg;
    db::TStringField* TablebrgNamaBrg;
    db::TFloatField* TablebrgStok;
    db::TFloatField* TablebrgHarga;
    db::TFloatField* TablebrgHargaRata;

    // Customers (Customer.db), reached through the sale headers' lookups.
    db::TTable* tablecusrtomer;
    db::TStringField* tablecusrtomerKodeCust;
    db::TStringField* tablecusrtomerNamaCust;
    db::TStringField* tablecusrtomerAlamatCust;
    db::TStringField* tablecusrtomerTeleponCust;
    db::TFloatField* tablecusrtomerMaxKredit;

    // Suppliers (Supplier.db), reached through the purchase headers' lookups.
    db::TTable* Tablesupplier;
    db::TStringField* TablesupplierKodeSup;
    db::TStringField* TablesupplierNamaSup;
    db::TStringField* TablesupplierAlamatSup;
    db::TStringField* TablesupplierTeleponSup;

    // Sale headers (Jual.DB).
    db::TTable* Tablejual;
    db::TStringField* TablejualNoFaktur;
    db::TDateField* TablejualTglJual;
    db::TStringField* TablejualKodeCust;
    db::TBooleanField* TablejualLunas;
    db::TFloatField* TablejualBayar;
    db::TFloatField* TablejualTerima;
    db::TFloatField* TablejualDiskon;
    db::TFloatField* TablejualBeli;
    db::TStringField* Tablejualnamacust;
    db::TStringField* Tablejualalamat;
    db::TStringField* Tablejualtelepon;
    db::TFloatField* Tablejualmaxkredit;

    // Sale lines (SubJual.db), the detail of Datajual.
    db::TTable* Tablesubjual;
    db::TStringField* TablesubjualNoFaktur;
    db::TStringField* TablesubjualKodeBrg;
    db::TFloatField* TablesubjualJumlah;
    db::TFloatField* TablesubjualHargaJual;
    db::TFloatField* TablesubjualHargaPokok;
    db::TStringField* TablesubjualNamabrg;
    db::TFloatField* TablesubjualStok;
    db::TFloatField* Tablesubjualharga;
    db::TFloatField* Tablesubjualhargarata;
    db::TFloatField* TablesubjualBayar;
    db::TFloatField* TablesubjualModal;
    db::TFloatField* TablesubjualBeli;
    db::TFloatField* Tablesubjualbiaya;

    // Purchase headers (Beli.db).
    db::TTable* Tablebeli;
    db::TStringField* TablebeliNoBeli;
    db::TDateField* TablebeliTglBeli;
    db::TStringField* TablebeliKodeSup;
    db::TStringField* TablebeliJenis;
    db::TStringField* Tablebelinamasup;
    db::TStringField* Tablebelialamat;
    db::TStringField* Tablebelitelepon;

    // Purchase lines (SubBeli.DB), the detail of Databeli.
    db::TTable* Tablesubbeli;
    db::TStringField* TablesubbeliNoBeli;
    db::TStringField* TablesubbeliKodeBrg;
    db::TFloatField* TablesubbeliJumlah;
    db::TFloatField* TablesubbeliHargaBeli;
    db::TStringField* Tablesubbelinamabrg;
    db::TFloatField* Tablesubbelistok;
    db::TFloatField* Tablesubbeliharga;
    db::TFloatField* Tablesubbelihargarata;
    db::TFloatField* TablesubbeliBayar;

    // Users (Pemakai.db); Kunci holds the password under the password shift.
    db::TTable* Tableuser;
    db::TStringField* TableuserPemakai;
    db::TStringField* TableuserKunci;

    db::TDataSource* Databarang;
    db::TDataSource* Datacustomer;
    db::TDataSource* DataSupplier;
    db::TDataSource* Datajual;
    db::TDataSource* DataSubjual;
    db::TDataSource* DataSubbeli;
    db::TDataSource* Databeli;
    db::TDataSource* DataSource1;
    db::TDataSource* Datauser;

    // The scratch query every window runs its statements on.
    db::TQuery* Query1;

    // A sale line's amount and cost: Bayar = Jumlah x HargaJual,
    // Modal = Jumlah x HargaPokok. Beli and biaya stay empty.
    void TablesubjualCalcFields(db::TDataSet* dataSet);
    // A purchase line's amount at the item's sale price: Bayar = Jumlah x harga.
    void TablesubbeliCalcFields(db::TDataSet* dataSet);
    // After a line of a stored sale (header browsing) is posted, stores the
    // cost total of the sale's lines into the header's Beli. While the header
    // is being inserted or edited it does nothing: the sale entry's Save
    // stores the total then.
    void TablesubjualAfterPost(db::TDataSet* dataSet);

  private:
    // Two programs entering documents in one directory would give one
    // number twice and mix their lines.
    std::unique_ptr<db::DirectoryLock> directoryLock_;
    void createItems(const QString& directory);
    void createPartners(const QString& directory);
    void createSales(const QString& directory);
    void createPurchases(const QString& directory);
    void createUsers(const QString& directory);
};

// The instance made by the start-up (nullptr before and after).
extern TDataModule2* DataModule2;

// Runs the work with the item table in item-code order, whatever index another
// window left on it (the item windows may order it by name), and puts that
// index back afterwards, keeping the record the work left current. When the
// work fails, a change of an item that it left pending is dropped and the
// error is passed on.
void inItemCodeOrder(db::TTable& items, const std::function<void()>& work);

}  // namespace kedaiva
