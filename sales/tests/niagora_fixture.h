// The fixture of Niagora's tests: a temporary common database directory
// (named by COMMON_DATABASE_DIR before the data module reads it), fixed
// format settings with the short date "dd/MM/yy", the scripted dialog service
// and the program's start-up with its main window shown and active. Also what
// a user does in Niagora's windows: choose a menu entry, click a button,
// type into an edit or a grid cell, pick from a list, close a window by its
// close box; and what tests read back: grid texts and preview pages.
#pragma once

#include <gtest/gtest.h>

#include <QList>
#include <QStringList>
#include <QTest>
#include <QVariantList>
#include <memory>
#include <vector>

#include "dbtool/test_directory.h"
#include "sales/datamodule3.h"
#include "sales/frmmstbrg.h"
#include "sales/frmutama.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/db_grid.h"
#include "ui/db_lookup_combo_box.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/menu.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/window_test_support.h"

namespace niagoratest {

using niagora::DataModule3;
using niagora::FrmMstbrg;
using niagora::FrmUtama;

class NiagoraTest : public ::testing::Test {
  protected:
    NiagoraTest();
    ~NiagoraTest() override;

    // Creates Niagora's four table files, empty.
    void createTables();
    // Creates the four table files with a small shop's rows: three items,
    // two customers, three sales dated the 1st, 2nd and 1st of March 2005 in
    // table order, and their lines (see the fixture's source).
    void createShop();
    // Runs the start-up with a new application, then shows the main window
    // and makes it the active window, as Run does.
    void start();

    // The MDI children of the main window, in the order they were opened.
    std::vector<ui::TForm*> children() const;
    // The newest child window, which must be of class T.
    template <class T>
    T* newest() const {
        std::vector<ui::TForm*> all = children();
        T* child = all.empty() ? nullptr : dynamic_cast<T*>(all.back());
        EXPECT_NE(child, nullptr) << "the newest child window is not of the expected class";
        return child;
    }
    // Chooses the menu entry and returns the child window it opened.
    template <class T>
    T* open(ui::TMenuItem* entry);

    dbtool::TestDirectory dir;
    uitest::ScriptedDialogs script;
    std::unique_ptr<ui::TApplication> app;
};

// Chooses the entry as a user does: clicks its top-level entry in the menu
// bar and, for an entry of a drop-down, then the entry in the drop-down.
void chooseMenuItem(ui::TMenuItem* item);
// Clicks the button with the mouse and lets the events run.
void click(ui::TButton* button);
// Closes the window as its close box does, and lets the events run.
void clickCloseBox(ui::TForm* window);
// Clicks into the edit, selects its text and types over it.
void typeInto(ui::TEdit* edit, const QString& text);
// Opens the box's list with the mouse and chooses the entry with that text.
void pickFromBox(ui::TDBLookupComboBox* box, const QString& text);

QStringList columnTitles(const ui::TDBGrid* grid);
// The texts of one shown row, column by column.
QStringList rowTexts(const ui::TDBGrid* grid, int row);
// The first column's texts of every shown row.
QStringList firstColumn(const ui::TDBGrid* grid);
// Clicks the cell and types the text; the first key opens the cell editor.
void typeIntoCell(ui::TDBGrid* grid, int row, int column, const QString& text);

// The printed texts of previewed pages (PreviewDocument::pagesAsText), in
// order and without positions: "page 1", then each text of the page, ...
QStringList printedTexts(const QString& pages);

template <class T>
T* NiagoraTest::open(ui::TMenuItem* entry) {
    chooseMenuItem(entry);
    return newest<T>();
}

}  // namespace niagoratest
