// What destroying tables, data sources and their owner leaves behind: nothing
// the user did not post is written, and no handler runs on the way out.
#include <gtest/gtest.h>

#include <memory>

#include "db/datasource.h"
#include "db/table.h"
#include "test_support.h"

using namespace db;

namespace {

// A sale header with a line being typed under it, as the sale entry leaves
// them when the program ends in the middle of a sale.
class PendingLine : public ::testing::Test {
  protected:
    void SetUp() override {
        base.create("Jual.DB", dbtest::textColumn("NoFaktur", 10) + ", PRIMARY KEY (\"NoFaktur\")");
        base.exec("Jual.DB", "INSERT INTO Jual VALUES ('2026120001')");
        base.create("SubJual.db",
                    dbtest::textColumn("NoFaktur", 10) + ", " + dbtest::textColumn("KodeBrg", 5),
                    "CREATE INDEX \"NoFaktur\" ON \"SubJual\" (\"NoFaktur\");");
        jual = std::make_unique<TTable>(nullptr, "Tablejual");
        sub = std::make_unique<TTable>(nullptr, "Tablesubjual");
        datajual = std::make_unique<TDataSource>(nullptr, "Datajual", jual.get());
        datasub = std::make_unique<TDataSource>(nullptr, "DataSubjual", sub.get());
        for (TTable* t : {jual.get(), sub.get()})
            t->SetDatabaseName(base.dir());
        jual->SetTableName("Jual.DB");
        sub->SetTableName("SubJual.db");
        sub->SetIndexFieldNames("NoFaktur");
        sub->SetMasterFields("NoFaktur");
        sub->SetMasterSource(datajual.get());
        jual->Open();
        sub->Open();
        for (TTable* t : {jual.get(), sub.get()}) {
            t->BeforePost = [this](TDataSet*) { ++handlerRuns; };
            t->AfterPost = [this](TDataSet*) { ++handlerRuns; };
        }
        datasub->OnStateChange = [this] { ++handlerRuns; };
        jual->Insert();
        jual->FieldByName("NoFaktur")->SetAsString("2026120002");
        sub->Insert();
        sub->FieldByName("KodeBrg")->SetAsString("A0001");
        handlerRuns = 0;
    }

    dbtest::TempDatabase base;
    std::unique_ptr<TTable> jual, sub;
    std::unique_ptr<TDataSource> datajual, datasub;
    int handlerRuns = 0;
};

// The line table lives on when its master goes: the line is dropped, not
// posted; only the line table's own followers hear that its state changed.
TEST_F(PendingLine, DestroyingTheHeaderTableDropsTheLineUnwritten) {
    jual.reset();
    EXPECT_EQ(sub->State(), dsBrowse);
    EXPECT_EQ(handlerRuns, 1);
    EXPECT_EQ(base.count("SubJual.db"), 0);
    EXPECT_EQ(base.count("Jual.DB"), 1);
}

TEST_F(PendingLine, DestroyingTheHeadersDataSourceDropsTheLineUnwritten) {
    datajual.reset();
    EXPECT_EQ(sub->State(), dsBrowse);
    EXPECT_EQ(handlerRuns, 1);
    EXPECT_EQ(base.count("SubJual.db"), 0);
}

TEST_F(PendingLine, DestroyingTheTablesWritesNothingAndRunsNoHandler) {
    datasub.reset();
    sub.reset();
    jual.reset();
    EXPECT_EQ(handlerRuns, 0);
    EXPECT_EQ(base.count("SubJual.db"), 0);
    EXPECT_EQ(base.count("Jual.DB"), 1);
}

// An owner that, like a data module, holds tables whose handlers reach into
// the owner's own members.
class OwnerBase : public QObject {
  public:
    ~OwnerBase() override { abandonDataSets(this); }
};

class Module : public OwnerBase {
  public:
    Module(const QString& dir, bool* gone) : gone_(gone) {
        jual = new TTable(this, "Tablejual");
        sub = new TTable(this, "Tablesubjual");
        new TStringField(sub, "NoFaktur", 10);
        new TStringField(sub, "KodeBrg", 5);
        makeCalcField<TStringField>(sub, "Nama", 10);
        datajual = new TDataSource(this, "Datajual", jual);
        for (TTable* t : {jual, sub})
            t->SetDatabaseName(dir);
        jual->SetTableName("Jual.DB");
        sub->SetTableName("SubJual.db");
        sub->SetIndexFieldNames("NoFaktur");
        sub->SetMasterFields("NoFaktur");
        sub->SetMasterSource(datajual);
        auto touch = [this](TDataSet*) { EXPECT_FALSE(*gone_) << "a handler ran on a dead owner"; };
        sub->OnCalcFields = touch;
        sub->BeforePost = touch;
        sub->AfterPost = touch;
        jual->AfterScroll = touch;
        jual->Open();
        sub->Open();
    }
    ~Module() override { *gone_ = true; }

    TTable* jual;
    TTable* sub;
    TDataSource* datajual;

  private:
    bool* gone_;
};

TEST(OwnerTeardownTest, NoHandlerRunsOnTheHalfDestroyedOwnerAndNothingIsWritten) {
    dbtest::TempDatabase base;
    base.create("Jual.DB", dbtest::textColumn("NoFaktur", 10) + ", PRIMARY KEY (\"NoFaktur\")");
    base.exec("Jual.DB", "INSERT INTO Jual VALUES ('2026120001')");
    base.create("SubJual.db",
                dbtest::textColumn("NoFaktur", 10) + ", " + dbtest::textColumn("KodeBrg", 5),
                "CREATE INDEX \"NoFaktur\" ON \"SubJual\" (\"NoFaktur\");");
    bool gone = false;
    auto module = std::make_unique<Module>(base.dir(), &gone);
    module->jual->Insert();
    module->jual->FieldByName("NoFaktur")->SetAsString("2026120002");
    module->sub->Append();
    module->sub->FieldByName("KodeBrg")->SetAsString("A0001");
    module.reset();
    EXPECT_TRUE(gone);
    EXPECT_EQ(base.count("Jual.DB"), 1);
    EXPECT_EQ(base.count("SubJual.db"), 0);
}

}  // namespace
