// TForm6: Kedaiva's purchase entry window ("Transaksi Pembelian"), which
// records a purchase as a header in Tablebeli with its lines in Tablesubbeli
// and, on "&Save", stores the header with the stock raises of all its lines in
// one transaction. It owns its controls (Qt parents), its mode data source
// DataSource1 and its action list with the Ctrl+A action; the tables are the
// data module's, bound by bindData once the data module exists.
#pragma once

#include <utility>
#include <vector>

#include <memory>

#include "db/datasource.h"
#include "db/field.h"
#include "document_entry.h"
#include "ui/action_list.h"
#include "ui/combo_box.h"
#include "ui/db_combo_box.h"
#include "ui/db_edit.h"
#include "ui/db_grid.h"
#include "ui/db_lookup_combo_box.h"
#include "ui/db_navigator.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/speed_button.h"

namespace kedaiva {

class TForm6 : public ui::TForm {
  public:
    explicit TForm6(QWidget* owner);
    ~TForm6() override;

    ui::TPanel* Panel1;
    ui::TLabel* Label1;
    ui::TDBEdit* DBEdit1;
    ui::TLabel* Label2;
    ui::TDBEdit* DBEdit2;
    ui::TLabel* Label3;
    ui::TDBEdit* DBEdit3;
    ui::TDBLookupComboBox* DBLookupComboBox1;
    ui::TDBLookupComboBox* DBLookupComboBox2;
    ui::TDBLookupComboBox* DBLookupComboBox3;
    ui::TLabel* Label4;
    ui::TComboBox* ComboBox1;
    ui::TDBComboBox* DBComboBox1;
    ui::TLabel* Label5;

    ui::TPanel* Panel2;
    ui::TDBGrid* DBGrid1;

    ui::TPanel* Panel3;
    ui::TDBNavigator* DBNavigator1;
    ui::TSpeedButton* SpeedButton1;
    ui::TSpeedButton* SpeedButton2;
    ui::TSpeedButton* SpeedButton3;
    ui::TSpeedButton* SpeedButton4;
    ui::TLabel* Label6;
    ui::TEdit* Edit1;

    ui::TActionList* ActionList1;
    ui::TAction* Action1;

    // The mode data source: the header, or the lines while the grid has the
    // focus; no data set before the first activation.
    db::TDataSource* DataSource1;

    // Binds the data-aware controls to DataModule2's Databeli and DataSubbeli.
    void bindData();

    // Opens the header and line tables; the first activation also sets the
    // buttons and the grid from the header's state, and points the mode data
    // source at the header (unless the grid has the focus).
    void FormActivate();
    // The mode label, and the buttons and the grid by the header's state.
    void DataSource1StateChange();
    // The mode data source follows the lines while the grid has the focus.
    void DBGrid1Enter();
    void DBGrid1Exit();
    // "&Tambah": a new purchase under the month's next number.
    void SpeedButton1Click();
    // "&Save": a new purchase is stored with its kind and the stock raises of
    // all its lines, together or not at all. Any other header is left alone:
    // only a changed line is posted, and no stock is raised again.
    void SpeedButton2Click();
    // "C&ancel": drops the new purchase and its stored lines; the controls
    // then follow the purchase shown, whichever table the mode source follows.
    void SpeedButton3Click();
    // "&Close": hides the window.
    void SpeedButton4Click();
    // The kind box shows "T", "K" or "G" of the current header, else nothing.
    void DBEdit1Change();
    // Ctrl+A: "Anda klik apa".
    void Action1Execute();

  private:
    // Enables "&Save" and "C&ancel" and makes the grid editable while a
    // purchase is being inserted; the opposite set otherwise.
    void arrangeControls(bool inserting);
    // Stores the purchase being entered with its kind and its stock changes
    // in one transaction.
    void saveNewPurchase();
    void raiseStock(const QString& number);

    bool arranged_ = false;
    // Lets only "Save" store the new purchase, and keeps the lines typed for
    // it out of a stored purchase.
    std::unique_ptr<NewDocumentGuard> guard_;
};

extern TForm6* Form6;

}  // namespace kedaiva
