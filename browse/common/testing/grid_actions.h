// What the browse programs' tests do in and read from a data grid as a user:
// the titles and texts shown, moving to a cell, typing into it, picking an
// entry of a lookup column's list.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QStringList>

#include "ui/db_grid.h"

namespace browsetest {

QStringList columnTitles(const ui::TDBGrid* grid);
// The texts of one shown row, column by column.
QStringList rowTexts(const ui::TDBGrid* grid, int row);
int shownRows(const ui::TDBGrid* grid);

// Makes the cell current as a click on it would.
void clickCell(ui::TDBGrid* grid, int row, int column);
// Clicks the cell and types the text; the first key opens the cell editor.
void typeIntoCell(ui::TDBGrid* grid, int row, int column, const QString& text);
// The open text editor of a cell, or nullptr.
QLineEdit* cellEditor(const ui::TDBGrid* grid);
// Opens the list of a lookup cell with a click on the cell and returns the
// cell's list box, or nullptr when the cell opened no list.
QComboBox* openLookupList(ui::TDBGrid* grid, int row, int column);
// In the open list, moves to the entry with that text with the arrow keys
// and chooses it with Enter, as a user does.
void pickFromList(QComboBox* list, const QString& text);

}  // namespace browsetest
