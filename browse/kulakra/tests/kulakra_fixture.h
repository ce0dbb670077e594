// The fixture of Kulakra's tests: the common fixture of the browse programs
// with Kulakra's start-up and its three table files, filled with a few
// suppliers, items and purchase rows.
#pragma once

#include "browse/common/testing/program_fixture.h"
#include "browse/kulakra/datamodule2.h"
#include "browse/kulakra/startup.h"
#include "browse/kulakra/unit1.h"

namespace kulakratest {

using kulakra::DataModule2;
using kulakra::Form1;

class KulakraTest : public browsetest::ProgramFixture {
  protected:
    ~KulakraTest() override {
        app.reset();
        Form1 = nullptr;
        DataModule2 = nullptr;
    }

    void startKulakra() { start(kulakra::createForms); }

    // Creates suplier.db, brgbeli.db and beli.db with two suppliers and the
    // items "K01" (price 40), "K02" (price 1) and "K03" (no price), and the
    // purchase rows given (NoBeli, Tanggal, KdSpl, KdBrg, Jml).
    void createTables(const QList<QVariantList>& purchases = {}) {
        for (const char* file : {"suplier.db", "brgbeli.db", "beli.db"})
            dir.create(dbtool::DirectoryKind::Common, file);
        dir.insert("suplier.db",
                   {{"S01", "CV Maju", "Jl. Kenari 3"}, {"S02", "UD Jaya", "Jl. Merpati 4"}});
        dir.insert("brgbeli.db",
                   {{"K01", "Gula", 40.0}, {"K02", "Garam", 1.0}, {"K03", "Teh", QVariant()}});
        if (!purchases.isEmpty())
            dir.insert("beli.db", purchases);
    }
};

}  // namespace kulakratest
