// A fixture for the data-aware control tests: the store's item, customer,
// sale header and sale line tables in a temporary directory, with the lookup
// and calculated fields the store program declares, their data sources, and
// a form shown and active to put the controls on.
#pragma once

#include <gtest/gtest.h>

#include "db/datasource.h"
#include "db/format_settings.h"
#include "db/table.h"
#include "dbtool/test_directory.h"
#include "ui/application.h"
#include "ui/db_grid.h"
#include "ui/form.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/window_test_support.h"

namespace uitest {

class StoreTables : public ::testing::Test {
  protected:
    void SetUp() override {
        db::setFormatSettings(db::FormatSettings::english());
        using dbtool::DirectoryKind;
        for (const char* file : {"Barang.db", "Customer.db", "Jual.DB", "SubJual.db"})
            dir.create(DirectoryKind::Store, file);
        dir.insert("Barang.db", {{"A0001", "Sabun", 10, 2500, 2000},
                                 {"A0002", "Pasta", 5, 3000, 2400},
                                 {"B0001", "Beras", 50, 9000, 8000}});
        dir.insert("Customer.db", {{"C0000001", "Budi", "Jl. Mawar", "111", 0},
                                   {"C0000002", "Ani", "Jl. Melati", "222", 0}});
        dir.insert("Jual.DB", {{"2026120001", QDate(2026, 12, 1), "C0000001", false, 0, 0, 0, 0},
                               {"2026120002", QDate(2026, 12, 2), "C0000002", true, 0, 0, 0, 0}});
        dir.insert("SubJual.db", {{"2026120001", "A0001", 2, 2500, 2000},
                                  {"2026120001", "A0002", 1, 3000, 2400}});

        for (db::TTable* t : {&Tablebrg, &Tablecust, &Tablejual, &Tablesubjual})
            t->SetDatabaseName(dir.path());
        Tablebrg.SetTableName("Barang.db");
        Tablecust.SetTableName("Customer.db");
        Tablejual.SetTableName("Jual.DB");
        Tablesubjual.SetTableName("SubJual.db");

        new db::TStringField(&Tablebrg, "KodeBrg", 5);
        new db::TStringField(&Tablebrg, "NamaBrg", 20);
        new db::TFloatField(&Tablebrg, "Stok");
        new db::TFloatField(&Tablebrg, "Harga");
        new db::TFloatField(&Tablebrg, "HargaRata");

        new db::TStringField(&Tablejual, "NoFaktur", 10);
        new db::TDateField(&Tablejual, "TglJual");
        new db::TStringField(&Tablejual, "KodeCust", 30);
        new db::TBooleanField(&Tablejual, "Lunas");
        new db::TFloatField(&Tablejual, "Terima");
        db::makeLookupField<db::TStringField>(&Tablejual, "namacust", "KodeCust", &Tablecust,
                                              "KodeCust", "NamaCust", 20);
        db::makeLookupField<db::TStringField>(&Tablejual, "alamat", "KodeCust", &Tablecust,
                                              "KodeCust", "AlamatCust", 30);

        new db::TStringField(&Tablesubjual, "NoFaktur", 10);
        new db::TStringField(&Tablesubjual, "KodeBrg", 5);
        new db::TFloatField(&Tablesubjual, "Jumlah");
        new db::TFloatField(&Tablesubjual, "HargaJual");
        db::makeLookupField<db::TStringField>(&Tablesubjual, "Namabrg", "KodeBrg", &Tablebrg,
                                              "KodeBrg", "NamaBrg", 20);
        db::makeCalcField<db::TFloatField>(&Tablesubjual, "Bayar");
        Tablesubjual.OnCalcFields = [this](db::TDataSet*) {
            Tablesubjual.FieldByName("Bayar")->SetAsFloat(
                Tablesubjual.FieldByName("Jumlah")->AsFloat() *
                Tablesubjual.FieldByName("HargaJual")->AsFloat());
        };
        Tablesubjual.SetMasterSource(&Datajual);
        Tablesubjual.SetMasterFields("NoFaktur");
        Tablesubjual.SetIndexFieldNames("NoFaktur");

        Tablebrg.Open();
        Tablecust.Open();
        Tablejual.Open();
        Tablesubjual.Open();

        form = app.CreateForm<ui::TForm>();
        form->SetBounds(0, 0, 700, 480);
    }

    // The controls go before the data sources they follow (members are
    // destroyed after this), so that no control's handler runs on the way out.
    ~StoreTables() override { delete form; }

    // Shows the form and makes it the active window.
    void showForm() {
        form->Show();
        ASSERT_TRUE(activate(form));
    }

    // A grid named DBGrid1 on the sale lines, with the columns of a sale entry:
    // the item code, its lookup name, the quantity, the price and the
    // calculated amount.
    ui::TDBGrid* addSaleLinesGrid(int height) {
        auto* grid = new ui::TDBGrid(form, "DBGrid1");
        grid->SetBounds(8, 8, 600, height);
        grid->SetDataSource(&DataSubjual);
        grid->Columns()->AddFields({"KodeBrg", "Namabrg", "Jumlah", "HargaJual", "Bayar"});
        return grid;
    }

    ScriptedDialogs script;
    ui::TApplication app;
    dbtool::TestDirectory dir;
    db::TTable Tablebrg{nullptr, "Tablebrg"}, Tablecust{nullptr, "Tablecust"},
        Tablejual{nullptr, "Tablejual"}, Tablesubjual{nullptr, "Tablesubjual"};
    db::TDataSource Databarang{nullptr, "Databarang", &Tablebrg};
    db::TDataSource Datajual{nullptr, "Datajual", &Tablejual};
    db::TDataSource DataSubjual{nullptr, "DataSubjual", &Tablesubjual};
    ui::TForm* form = nullptr;
};

}  // namespace uitest
