#include "browse/common/grid_window.h"

namespace browse {

namespace {
// Room left beside and below the farthest control.
constexpr int kMargin = 16;
}  // namespace

GridWindow::GridWindow(QWidget* owner, const GridWindowDesign& design, db::TDataSource* source,
                       db::TTable* table)
    : ui::TForm(owner, design.name), table_(table) {
    SetCaption(design.name);
    SetPosition(ui::poDefault);

    // Grid, navigator and close button, in this tab order. The columns keep
    // their field names as titles and the fields' default widths.
    DBGrid1 = new ui::TDBGrid(this, "DBGrid1");
    DBGrid1->SetBounds(design.grid.x(), design.grid.y(), design.grid.width(), design.grid.height());
    for (const QString& field : design.columns)
        DBGrid1->Columns()->Add()->SetFieldName(field);
    DBGrid1->SetDataSource(source);

    DBNavigator1 = new ui::TDBNavigator(this, "DBNavigator1");
    DBNavigator1->SetBounds(design.navigator.x(), design.navigator.y(), design.navigator.width(),
                            design.navigator.height());
    DBNavigator1->SetDataSource(source);

    BitBtn1 = new ui::TBitBtn(this, "BitBtn1");
    BitBtn1->SetBounds(design.closeButton.x(), design.closeButton.y(), design.closeButton.width(),
                       design.closeButton.height());
    BitBtn1->SetKind(ui::bkClose);

    OnActivate = [this] { FormActivate(); };
    OnClose = [this](ui::TCloseAction& action) { FormClose(action); };

    // The window opens large enough for its controls; the frame chooses its
    // place and scrolls to what lies beyond its own edges.
    SetFormStyle(ui::fsMDIChild);
    QRect reach = design.grid.united(design.navigator).united(design.closeButton);
    SetClientWidth(reach.right() + kMargin);
    SetClientHeight(reach.bottom() + kMargin);
}

void GridWindow::FormActivate() {
    if (table_)
        table_->Open();
}

void GridWindow::FormClose(ui::TCloseAction& Action) {
    Action = ui::caFree;
}

}  // namespace browse
