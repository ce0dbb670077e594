// The data module: the four tables with their files, persistent fields,
// lookups and the master-detail link; opening a purchase table opens the
// table its lookups read.
#include "pasokra_fixture.h"

namespace pasokratest {
namespace {

// The fields of a table as lines "<name> <kind> <type> <width> [<key> ->
// <table>.<key> shows <result>]".
QString describeFields(const db::TDataSet* table) {
    // kKinds is indexed by FieldKind() and kTypes by DataType(), so their entries follow those
    // values in order from 0. For example, a lookup field (kind 1) of type 3 prints "lookup
    // number".
    static const char* kKinds[] = {"stored", "lookup", "calculated"};
    static const char* kTypes[] = {"?", "text", "integer", "number", "date", "flag"};
    QString text;
    for (const db::TField* f : table->Fields()) {
        text += f->FieldName() + ' ' + kKinds[f->FieldKind()] + ' ' + kTypes[f->DataType()];
        // A width is added only when Size() is positive. Date and number fields report no size, so
        // they print without one, as in "Tanggal stored date".
        if (f->Size() > 0)
            text += ' ' + QString::number(f->Size());
        // Only lookup fields get the link text. For the Nama field this gives "KdSpl ->
        // Tablesuplier.KdSpl shows NamaSpl".
        if (f->Lookup())
            text += ' ' + f->KeyFields + " -> " + f->LookupDataSet->Name() + '.' +
                    f->LookupKeyFields + " shows " + f->LookupResultField;
        text += '\n';
    }
    return text;
}

TEST_F(PasokraTest, TablesHoldTheirFilesAndPersistentFields) {
    // Each case pairs a table with its file name and the exact text describeFields must produce,
    // so field order, kinds, types, widths and lookup links are all checked by one comparison.
    struct TableCase {
        db::TTable* table;
        QString file;
        QString fields;
    };
    const TableCase cases[] = {
        {DataModule3->Tablebeli, "beli5.db",
         "Nobeli stored text 5\n"
         "Tanggal stored date\n"
         "KdSpl stored text 4\n"
         "Nama lookup text 25 KdSpl -> Tablesuplier.KdSpl shows NamaSpl\n"
         "Alamat lookup text 20 KdSpl -> Tablesuplier.KdSpl shows Alamat\n"},
        {DataModule3->Tabledbeli, "dbeli5.db",
         "NoBeli stored text 5\n"
         "KdBrg stored text 5\n"
         "Jml stored number\n"
         "Namabrg lookup text 20 KdBrg -> Tablebarang.Kdbrg shows NamaBrg\n"
         "Harga lookup number KdBrg -> Tablebarang.Kdbrg shows Harga\n"},
        {DataModule3->Tablesuplier, "suplier5.db",
         "KdSpl stored text 5\nNamaSpl stored text 25\nAlamat stored text 20\n"},
        {DataModule3->Tablebarang, "brgbeli5.db",
         "Kdbrg stored text 5\nNamaBrg stored text 20\nHarga stored number\n"},
    };
    for (const TableCase& c : cases) {
        // Names the table in every failure raised inside this loop, since the four tables share
        // the same checks.
        SCOPED_TRACE(c.table->Name().toStdString());
        EXPECT_EQ(c.table->TableName(), c.file);
        EXPECT_EQ(describeFields(c.table).toStdString(), c.fields.toStdString());
        EXPECT_TRUE(c.table->IndexName().isEmpty());
        EXPECT_FALSE(c.table->Filtered());
    }
    // Tabledbeli is the detail of the Databeli source. The master's Nobeli matches the detail's
    // own NoBeli, which is also its index. Tablebeli stands alone.
    EXPECT_EQ(DataModule3->Tabledbeli->MasterSource(), DataModule3->Databeli);
    EXPECT_EQ(DataModule3->Tabledbeli->MasterFields(), "Nobeli");
    EXPECT_EQ(DataModule3->Tabledbeli->IndexFieldNames(), "NoBeli");
    EXPECT_EQ(DataModule3->Tablebeli->MasterSource(), nullptr);
}

TEST_F(PasokraTest, OpeningAPurchaseTableOpensTheTableItsLookupsRead) {
    // The tables are filled before opening, so the lookups have supplier and item rows to show.
    createTables();
    // Opening Tablebeli opens only the table its lookups read. Tablebarang stays closed until
    // Tabledbeli, whose lookups read it, is opened.
    DataModule3->Tablebeli->Open();
    EXPECT_TRUE(DataModule3->Tablesuplier->Active());
    EXPECT_FALSE(DataModule3->Tablebarang->Active());
    EXPECT_EQ(DataModule3->TablebeliNama->AsString(), "PT Sumber Pangan");

    DataModule3->Tabledbeli->Open();
    EXPECT_TRUE(DataModule3->Tablebarang->Active());
    EXPECT_EQ(DataModule3->TabledbeliNamabrg->AsString(), "Beras Pandan 5 kg");
    EXPECT_EQ(DataModule3->TabledbeliHarga->AsFloat(), 65000.0);
}

}  // namespace
}  // namespace pasokratest
