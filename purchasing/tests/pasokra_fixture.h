// The fixture of Pasokra's tests: a temporary common database directory
// (named by COMMON_DATABASE_DIR, as the program reads it), fixed format
// settings, the scripted dialog service and the program's start-up as main
// runs it, with the main window shown and active. Helpers choose menu
// entries as the user does and fill the four table files with a few rows.
#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <memory>

#include "db/format_settings.h"
#include "dbtool/test_directory.h"
#include "purchasing/datamodule3.h"
#include "purchasing/menuutama.h"
#include "purchasing/startup.h"
#include "purchasing/unit1.h"
#include "purchasing/unit2.h"
#include "ui/application.h"
#include "ui/db_grid.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/window_test_support.h"

namespace pasokratest {

using pasokra::DataModule3;
using pasokra::Form1;
using pasokra::Form2;
using pasokra::menuUtama;

// Suppliers: codes of 4 characters and one of 5 ("S0020").
inline const QList<QVariantList> kSuppliers{
    {"S001", "PT Sumber Pangan", "Jl. Asia Afrika 8"},
    {"S003", "UD Tani Mulya", "Jl. Cibaduyut 21"},
    {"S0020", "CV Segar Abadi", "Jl. Kopo 88"},
    {"S0030", "CV Lima Huruf", "Jl. Riau 5"},
};
inline const QList<QVariantList> kItems{
    {"B0001", "Beras Pandan 5 kg", 65000.0},
    {"B0002", "Gula Pasir 1 kg", 15000.0},
    {"B0003", "Kecap Manis", 7500.5},
};
// Purchase 00003 has no lines.
inline const QList<QVariantList> kHeaders{
    {"00001", QDate(2024, 3, 1), "S001"},
    {"00002", QDate(2024, 3, 5), "S003"},
    {"00003", QDate(2024, 3, 9), "S001"},
};
// The second line of 00002 names an item that does not exist.
inline const QList<QVariantList> kLines{
    {"00001", "B0001", 10.0},
    {"00001", "B0002", 25.0},
    {"00002", "B0003", 12.0},
    {"00002", "X9999", 3.0},
};

class PasokraTest : public ::testing::Test {
  protected:
    void SetUp() override {
        qputenv("COMMON_DATABASE_DIR", dir.path().toUtf8());
        db::setFormatSettings(db::FormatSettings::english());
        app = std::make_unique<ui::TApplication>();
        app->Initialize();
        pasokra::createForms(*app);
    }
    void TearDown() override {
        app.reset();
        menuUtama = nullptr;
        DataModule3 = nullptr;
        Form1 = nullptr;
        Form2 = nullptr;
        qunsetenv("COMMON_DATABASE_DIR");
    }

    // Creates the four table files with the rows above.
    void createTables() {
        for (const auto& [file, rows] :
             {std::pair{"suplier5.db", kSuppliers}, std::pair{"brgbeli5.db", kItems},
              std::pair{"beli5.db", kHeaders}, std::pair{"dbeli5.db", kLines}}) {
            dir.create(dbtool::DirectoryKind::Common, file);
            dir.insert(file, rows);
        }
    }

    // Shows the main window as Run does and makes it the active window.
    void showMainWindow() {
        menuUtama->Show();
        ASSERT_TRUE(uitest::activate(menuUtama));
    }

    // Chooses the menu entry as a click on it does and returns the child
    // window that is active afterwards.
    template <class Window>
    Window* choose(ui::TMenuItem* entry) {
        entry->action()->trigger();
        uitest::settle();
        return dynamic_cast<Window*>(menuUtama->ActiveMDIChild());
    }

    // Clicks the window's close box; an MDI child's lies on the frame that
    // holds it.
    static void closeBox(ui::TForm* window) {
        QWidget* frame = window->mdiFrame() ? window->parentWidget() : window;
        frame->close();
        uitest::settle();
    }

    // Clicks the button where a user clicks it.
    static void click(ui::TButton* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        uitest::settle();
    }

    // The text a grid shows in a cell.
    static QString cell(ui::TDBGrid* grid, int row, int column) {
        return grid->model()->index(row, column).data().toString();
    }
    // Goes to the cell and types the text as a user does: the first key
    // opens the cell editor, the rest goes into it.
    static void typeIntoCell(ui::TDBGrid* grid, int row, int column, const QString& text) {
        grid->SetFocus();
        grid->setCurrentIndex(grid->model()->index(row, column));
        QTest::keyClicks(grid, text.left(1));
        if (QLineEdit* editor = cellEditor(grid))
            QTest::keyClicks(editor, text.mid(1));
    }
    // The grid's open cell editor, or nullptr.
    static QLineEdit* cellEditor(ui::TDBGrid* grid) {
        for (QLineEdit* editor : grid->viewport()->findChildren<QLineEdit*>())
            if (editor->isVisible())
                return editor;
        return nullptr;
    }

    dbtool::TestDirectory dir;
    uitest::ScriptedDialogs script;
    std::unique_ptr<ui::TApplication> app;
};

}  // namespace pasokratest
