#include "browse/common/grid_window.h"

#include <algorithm>

namespace browse {

namespace {
// Room left beside and below the farthest control.
constexpr int kMargin = 16;
}  // namespace

GridWindow::GridWindow(QWidget* owner, const GridWindowDesign& design, db::TDataSource* source,
                       db::TTable* table)
    : ui::TForm(owner, design.name), table_(table) {
    Q_UNUSED(source);
    SetCaption(design.name);
    SetPosition(ui::poDefault);

    BitBtn1 = new ui::TBitBtn(this, "BitBtn1");
    BitBtn1->SetBounds(design.closeButton.x(), design.closeButton.y(), design.closeButton.width(),
                       design.closeButton.height());
    BitBtn1->SetKind(ui::bkClose);

    OnActivate = [this] { FormActivate(); };
    OnClose = [this](ui::TCloseAction& action) { FormClose(action); };

    // The window opens large enough for its controls; the frame bounds it to
    // the room it has.
    QRect reach = design.grid.united(design.navigator).united(design.closeButton);
    resize(reach.right() + kMargin, reach.bottom() + kMargin);
    SetFormStyle(ui::fsMDIChild);
}

void GridWindow::FormActivate() {
    if (table_)
        table_->Open();
}

void GridWindow::FormClose(ui::TCloseAction& Action) {
    Action = ui::caFree;
}

}  // namespace browse
