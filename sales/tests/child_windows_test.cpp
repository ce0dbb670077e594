// The entry and inquiry child windows: their labels, the fields and data
// sources their controls show, the navigators' buttons, the "keluar" buttons
// that close their window and those that do nothing, codes cut to their
// width, and a closed window's pending record left in insert state.
#include <QPointer>
#include <functional>

#include "niagora_fixture.h"
#include "sales/frmdatabrg.h"
#include "sales/frmdatajual.h"
#include "sales/frmdatalgn.h"
#include "sales/frmmstpelanggan.h"
#include "sales/frmtransjual.h"

namespace niagoratest {
namespace {

using namespace niagora;

// "Caption" of a label, "DataSource.Field" of a data-aware edit.
QString shows(const ui::TLabel* label) {
    return label->Caption();
}
QString shows(const ui::TDBEdit* edit) {
    // Relies on the data source's object name, so Databarang.Kodebrg means the edit reads Kodebrg
    // through the source named Databarang.
    return edit->DataSource()->objectName() + "." + edit->DataField();
}

TEST_F(NiagoraTest, MasterWindowsLabelAndBindTheirThreeEdits) {
    createShop();
    // The item master window made at start-up is already a child after start, so only the customer
    // master is opened here.
    start();
    auto* customers = open<TFrmMstPelanggan>(FrmUtama->Pelanggan1);

    EXPECT_EQ(
        (QStringList{shows(FrmMstbrg->Label1), shows(FrmMstbrg->Label2), shows(FrmMstbrg->Label3)}),
        (QStringList{"Kodebrg", "Namabrg", "Harga"}));
    EXPECT_EQ((QStringList{shows(FrmMstbrg->DBEdit1), shows(FrmMstbrg->DBEdit2),
                           shows(FrmMstbrg->DBEdit3)}),
              (QStringList{"Databarang.Kodebrg", "Databarang.Namabrg", "Databarang.Harga"}));
    // The edits show the first record of the shop's data; for items that is B001, Sabun, 2500.
    EXPECT_EQ((QStringList{FrmMstbrg->DBEdit1->Text(), FrmMstbrg->DBEdit2->Text(),
                           FrmMstbrg->DBEdit3->Text()}),
              (QStringList{"B001", "Sabun", "2500"}));

    EXPECT_EQ(
        (QStringList{shows(customers->Label1), shows(customers->Label2), shows(customers->Label3)}),
        (QStringList{"Kodelgn", "Nama", "Alamat"}));
    EXPECT_EQ((QStringList{shows(customers->DBEdit1), shows(customers->DBEdit2),
                           shows(customers->DBEdit3)}),
              (QStringList{"Datapelanggan.Kodelgn", "Datapelanggan.Nama", "Datapelanggan.Alamat"}));
    EXPECT_EQ((QStringList{customers->DBEdit1->Text(), customers->DBEdit2->Text(),
                           customers->DBEdit3->Text()}),
              (QStringList{"C01", "Ani", "Jl. Melati 5"}));
}

TEST_F(NiagoraTest, InquiryGridsShowTheirColumnsInOrder) {
    createShop();
    start();
    auto* items = open<TFrmdataBrg>(FrmUtama->Barang2);
    auto* customers = open<TFrmDataLgn>(FrmUtama->Pelanggan2);

    EXPECT_EQ(columnTitles(items->DBGrid1), (QStringList{"Kodebrg", "Namabrg", "Harga"}));
    // Row 1 is B002, the item after the B001 that the master edits show first, and its Harga
    // prints as 12.5 without rounding.
    EXPECT_EQ(rowTexts(items->DBGrid1, 1), (QStringList{"B002", "Pasta", "12.5"}));
    EXPECT_EQ(columnTitles(customers->DBGrid1), (QStringList{"Kodelgn", "Nama", "Alamat"}));
    EXPECT_EQ(rowTexts(customers->DBGrid1, 1), (QStringList{"C02", "Budi", "Jl. Mawar 7"}));
    // The inquiry grids are not read-only, even though their navigators show only the moving and
    // cancel buttons.
    EXPECT_FALSE(items->DBGrid1->ReadOnly());
    EXPECT_FALSE(customers->DBGrid1->ReadOnly());
}

struct ChildWindow {
    const char* name;
    // A pointer to a member of TFrmUtama, read against the live FrmUtama in SetUp because the menu
    // items exist only once start has run.
    ui::TMenuItem* TFrmUtama::*entry;
    // The window's "keluar" button and navigator.
    std::function<ui::TButton*(ui::TForm*)> keluar;
    std::function<ui::TDBNavigator*(ui::TForm*)> navigator;
    QString navigatorSource;
    bool allTenButtons;  // else first, prior, next, last and cancel
    bool keluarCloses;
};

template <class T>
ChildWindow child(const char* name, ui::TMenuItem* TFrmUtama::*entry, QString source, bool allTen,
                  bool closes) {
    // Each lambda casts the bare form back to its own window type to reach Button1 and
    // DBNavigator1, which every window class declares for itself.
    return {name,
            entry,
            [](ui::TForm* w) { return dynamic_cast<T*>(w)->Button1; },
            [](ui::TForm* w) { return dynamic_cast<T*>(w)->DBNavigator1; },
            std::move(source),
            allTen,
            closes};
}

class ChildWindows : public NiagoraTest, public ::testing::WithParamInterface<ChildWindow> {
  protected:
    void SetUp() override {
        createShop();
        start();
        chooseMenuItem(FrmUtama->*GetParam().entry);
        // The window just made is the last child; the other child is the item master window from
        // start-up.
        window = children().back();
    }
    // QPointer turns null when the window is deleted, which is how the tests see that a close
    // freed it.
    QPointer<ui::TForm> window;
};

TEST_P(ChildWindows, NavigatorShowsItsButtonsOnItsDataSource) {
    const ChildWindow& c = GetParam();
    ui::TDBNavigator* navigator = c.navigator(window);
    EXPECT_EQ(navigator->DataSource()->objectName(), c.navigatorSource);
    const std::vector<ui::TNavigateBtn> five{ui::nbFirst, ui::nbPrior, ui::nbNext, ui::nbLast,
                                             ui::nbCancel};
    // Runs over every button from nbFirst to nbRefresh, ten in all. A button counts as wanted when
    // the window shows all ten or when it is one of the five.
    for (int b = ui::nbFirst; b <= ui::nbRefresh; ++b) {
        const bool wanted = c.allTenButtons || std::find(five.begin(), five.end(), b) != five.end();
        EXPECT_EQ(navigator->button(ui::TNavigateBtn(b))->isVisible(), wanted) << "button " << b;
    }
}

TEST_P(ChildWindows, KeluarClosesOnlyTheWindowsWhoseButtonDoesSo) {
    const ChildWindow& c = GetParam();
    ui::TButton* keluar = c.keluar(window);
    EXPECT_EQ(keluar->Caption(), "keluar");

    click(keluar);

    EXPECT_EQ(window.isNull(), c.keluarCloses);
    // Two children means the item master from start-up plus the window under test; one means the
    // button closed and freed the window.
    EXPECT_EQ(children().size(), c.keluarCloses ? 1u : 2u);
    EXPECT_TRUE(script.messages().empty());
    EXPECT_TRUE(script.errors().isEmpty());
    // Windows whose keluar does nothing must still free themselves through the close box.
    if (window) {
        clickCloseBox(window);
        EXPECT_TRUE(window.isNull()) << "the close box did not free the window";
    }
}

// All ten navigator buttons show on the two master windows and the sale entry window; keluar
// closes only the item master and the sale inquiry.
INSTANTIATE_TEST_SUITE_P(
    Windows, ChildWindows,
    ::testing::Values(
        child<TFrmMstbrg>("MasterBarang", &TFrmUtama::Barang1, "Databarang", true, true),
        child<TFrmMstPelanggan>("MasterPelanggan", &TFrmUtama::Pelanggan1, "Datapelanggan", true,
                                false),
        child<TFrmTransJual>("TransaksiPenjualan", &TFrmUtama::Penjualan1, "Datajual", true, false),
        child<TFrmdataBrg>("InquiryBarang", &TFrmUtama::Barang2, "Databarang", false, false),
        child<TFrmDataLgn>("InquiryPelanggan", &TFrmUtama::Pelanggan2, "Datapelanggan", false,
                           false),
        child<TFrmDataJual>("InquiryPenjualan", &TFrmUtama::Penjualan2, "Datajual", false, true)),
    [](const ::testing::TestParamInfo<ChildWindow>& info) { return info.param.name; });

struct CodeEdit {
    const char* name;
    ui::TMenuItem* TFrmUtama::*entry;
    std::function<ui::TDBEdit*(ui::TForm*)> edit;
    QString typed;
    QString kept;
};

class CodeEdits : public NiagoraTest, public ::testing::WithParamInterface<CodeEdit> {};

TEST_P(CodeEdits, TakeNoMoreThanTheFieldsWidth) {
    const CodeEdit& c = GetParam();
    createShop();
    start();
    chooseMenuItem(FrmUtama->*c.entry);
    ui::TDBEdit* edit = c.edit(children().back());

    // The text is cut at the field's width while it is typed, and posting stores the cut text:
    // seven characters of BRG00012345 give BRG0001.
    typeInto(edit, c.typed);
    EXPECT_EQ(edit->Text(), c.kept);
    edit->Field()->DataSet()->Post();
    EXPECT_EQ(edit->Field()->AsString(), c.kept);
}

// The widths 7, 3, 5 and 3 match the Kodebrg, Kodelgn, Nofaktur and KodeLgn fields that the data
// module test lists.
INSTANTIATE_TEST_SUITE_P(
    Codes, CodeEdits,
    ::testing::Values(
        CodeEdit{"ItemCode", &TFrmUtama::Barang1,
                 [](ui::TForm* w) { return dynamic_cast<TFrmMstbrg*>(w)->DBEdit1; }, "BRG00012345",
                 "BRG0001"},
        CodeEdit{"CustomerCode", &TFrmUtama::Pelanggan1,
                 [](ui::TForm* w) { return dynamic_cast<TFrmMstPelanggan*>(w)->DBEdit1; }, "C0099",
                 "C00"},
        CodeEdit{"InvoiceNumber", &TFrmUtama::Penjualan1,
                 [](ui::TForm* w) { return dynamic_cast<TFrmTransJual*>(w)->DBEdit1; }, "F009912",
                 "F0099"},
        CodeEdit{"SaleCustomerCode", &TFrmUtama::Penjualan1,
                 [](ui::TForm* w) { return dynamic_cast<TFrmTransJual*>(w)->DBEdit3; }, "C0299",
                 "C02"}),
    [](const ::testing::TestParamInfo<CodeEdit>& info) { return info.param.name; });

// Closing a window frees it without posting or cancelling, so the shared customer table keeps the
// half-typed record in insert state.
TEST_F(NiagoraTest, ClosingAWindowLeavesATypedNewRecordInInsertState) {
    createShop();
    start();
    auto* first = open<TFrmMstPelanggan>(FrmUtama->Pelanggan1);
    QTest::mouseClick(first->DBNavigator1->button(ui::nbInsert), Qt::LeftButton);
    typeInto(first->DBEdit1, "C03");
    typeInto(first->DBEdit2, "Citra");
    QTest::mouseClick(first->DBEdit3, Qt::LeftButton);

    clickCloseBox(first);

    EXPECT_EQ(DataModule3->Tablepelanggan->State(), db::dsInsert);
    // A second customer master window sees the same pending record because both read the data
    // module's table, and Post is still available to store it.
    auto* second = open<TFrmMstPelanggan>(FrmUtama->Pelanggan1);
    EXPECT_EQ(second->DBEdit1->Text(), "C03");
    EXPECT_EQ(second->DBEdit2->Text(), "Citra");
    EXPECT_TRUE(second->DBNavigator1->button(ui::nbPost)->isEnabled());
}

}  // namespace
}  // namespace niagoratest
