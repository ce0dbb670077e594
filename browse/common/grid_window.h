// GridWindow: the MDI child window of both browse programs. Each of the
// programs' TForm3, TForm4 and TForm5 is one: a grid with a navigator and a
// close button on one data source of the program's data module, which differ
// only in the design data below. The window opens its table whenever it
// becomes the active window and frees itself when it is closed. It owns its
// controls (Qt parents); the MDI frame owns the window; the data module owns
// the table and the data source.
#pragma once

#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

#include "db/datasource.h"
#include "db/table.h"
#include "ui/button.h"
#include "ui/db_grid.h"
#include "ui/db_navigator.h"
#include "ui/form.h"

namespace browse {

// What tells one grid window from another.
struct GridWindowDesign {
    // Component name and caption ("Form3").
    QString name;
    // Bounds inside the window (left, top, width, height).
    QRect grid;
    QRect navigator;
    QRect closeButton;
    // The fields the grid shows, in order.
    QStringList columns;
};

class GridWindow : public ui::TForm {
  public:
    // Creates the window in the MDI frame owner; it shows itself and becomes
    // the active child. source feeds grid and navigator; table is opened on
    // activation.
    GridWindow(QWidget* owner, const GridWindowDesign& design, db::TDataSource* source,
               db::TTable* table);

    ui::TDBGrid* DBGrid1;
    ui::TDBNavigator* DBNavigator1;
    ui::TBitBtn* BitBtn1;

    // Opens the window's table; an open table stays as it is. A table that
    // cannot be opened raises its database error, which the error box shows;
    // the window stays open and the next activation tries again.
    void FormActivate();
    // Frees the window when it is closed. The table stays open, in whatever
    // state it is (a row being inserted stays being inserted).
    void FormClose(ui::TCloseAction& Action);

  private:
    QPointer<db::TTable> table_;
};

}  // namespace browse
