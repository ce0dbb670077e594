// TForm5: Kedaiva's sale entry window, which records a sale as a header in
// Tablejual with its lines in Tablesubjual, stores it with the stock changes
// of its lines in one transaction, and shows the payment status. It owns its
// controls (Qt parents) and its mode data source DataSource1; the tables are
// the data module's, bound by bindData once the data module exists.
#pragma once

#include <memory>

#include "db/datasource.h"
#include "db/field.h"
#include "document_entry.h"
#include "ui/db_check_box.h"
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

class TForm5 : public ui::TForm {
  public:
    explicit TForm5(QWidget* owner);
    ~TForm5() override;

    ui::TPanel* Panel1;
    ui::TLabel* Label1;
    ui::TLabel* Label2;
    ui::TLabel* Label3;
    ui::TLabel* Label4;
    ui::TLabel* Label9;
    ui::TDBEdit* DBEdit1;
    ui::TDBEdit* DBEdit2;
    ui::TDBEdit* DBEdit3;
    ui::TDBLookupComboBox* DBLookupComboBox1;
    ui::TDBEdit* DBEdit4;
    ui::TDBEdit* DBEdit5;
    ui::TDBCheckBox* DBCheckBox1;

    ui::TPanel* Panel2;
    ui::TDBGrid* DBGrid1;

    ui::TPanel* Panel3;
    ui::TDBNavigator* DBNavigator1;
    ui::TSpeedButton* SpeedButton1;
    ui::TSpeedButton* SpeedButton2;
    ui::TSpeedButton* SpeedButton3;
    ui::TSpeedButton* SpeedButton4;
    ui::TSpeedButton* SpeedButton5;
    ui::TLabel* Label5;
    ui::TDBEdit* DBEdit6;
    ui::TLabel* Label6;
    ui::TDBEdit* DBEdit7;
    ui::TLabel* Label7;
    ui::TDBEdit* DBEdit8;
    ui::TLabel* Label8;
    ui::TEdit* Edit1;

    // The mode data source: the header, or the lines while the grid has the
    // focus; no data set before the first activation.
    db::TDataSource* DataSource1;

    // Binds the data-aware controls to DataModule2's Datajual and DataSubjual.
    void bindData();

    // Opens the header and line tables; the first activation also sets the
    // buttons, the paid box and the grid from the header's state, and points
    // the mode data source at the header (unless the grid has the focus).
    void FormActivate();
    // The mode label, and the controls by the header's state.
    void DataSource1StateChange();
    // The mode data source follows the lines while the grid has the focus.
    void DBGrid1Enter();
    void DBGrid1Exit();
    // The price fill: leaving the item-name column of a line being changed
    // copies the item's sale price and cost into the line.
    void DBGrid1ColExit();
    // "Tambah": a new sale under the month's next number.
    void SpeedButton1Click();
    // "Save": the header and the stock changes of all its lines, stored
    // together or not at all.
    void SpeedButton2Click();
    // "Cancel": drops the new sale and its stored lines; the controls then
    // follow the sale shown, whichever table the mode source follows.
    void SpeedButton3Click();
    // "Close": hides the window.
    void SpeedButton5Click();
    // The paid box shows the current header's Lunas.
    void DBEdit1Change();
    // The payment status of the current header.
    void DBEdit8Change();

  private:
    // Enables Save, Cancel and the paid box and makes the grid editable while
    // a sale is being inserted; the opposite set otherwise.
    void arrangeControls(bool inserting);
    // Stores the sale being entered with its stock changes and its cost
    // total in one transaction.
    void saveNewSale();
    // Runs the select of the sale's lines on Query1 and returns their cost
    // total.
    long double openLines(const QString& number);
    // Lowers the stock of the item of every line that Query1 holds.
    void lowerStock();

    bool arranged_ = false;
    // Lets only "Save" store the new sale, and keeps the lines typed for it
    // out of a stored sale.
    std::unique_ptr<NewDocumentGuard> guard_;
};

extern TForm5* Form5;

}  // namespace kedaiva
