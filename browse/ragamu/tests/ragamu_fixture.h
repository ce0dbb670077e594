// The fixture of Ragamu's tests: the common fixture of the browse programs
// with Ragamu's start-up and its three table files, filled with a few
// customers, items and sale rows.
#pragma once

#include "browse/common/testing/program_fixture.h"
#include "browse/ragamu/datamodule2.h"
#include "browse/ragamu/menuutama.h"
#include "browse/ragamu/startup.h"

namespace ragamutest {

using ragamu::DataModule2;
using ragamu::MenuUtama;

class RagamuTest : public browsetest::ProgramFixture {
  protected:
    ~RagamuTest() override {
        app.reset();
        MenuUtama = nullptr;
        DataModule2 = nullptr;
    }

    void startRagamu() { start(ragamu::createForms); }

    // Creates lgn.db, barang.db and jual1.db with two customers and the
    // items "B01" (price 25), "B02" (price 1) and "B03" (no price), and the
    // sale rows given (NoJual, Tanggal, Kdspl, Kdbrg, Jumlah).
    void createTables(const QList<QVariantList>& sales = {}) {
        for (const char* file : {"lgn.db", "barang.db", "jual1.db"})
            dir.create(dbtool::DirectoryKind::Common, file);
        dir.insert("lgn.db", {{"C01", "Toko Ani", "Jl. Mawar 1"}, {"C02", "Budi", "Jl. Melati 2"}});
        dir.insert("barang.db",
                   {{"B01", "Sabun", 25.0}, {"B02", "Permen", 1.0}, {"B03", "Sisir", QVariant()}});
        if (!sales.isEmpty())
            dir.insert("jual1.db", sales);
    }
};

}  // namespace ragamutest
