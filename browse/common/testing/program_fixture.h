// The fixture of the browse programs' tests: a temporary common database
// directory (named by COMMON_DATABASE_DIR before the data module reads it),
// fixed format settings, the scripted dialog service and the application
// running the program's start-up with its main window shown and active, as
// the program begins. Also what a user does: choose a menu entry, press a
// key, close a window by its close box.
#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

#include "db/dataset.h"
#include "dbtool/test_directory.h"
#include "ui/application.h"
#include "ui/form.h"
#include "ui/menu.h"
#include "ui/testing/scripted_dialogs.h"

namespace browsetest {

class ProgramFixture : public ::testing::Test {
  protected:
    ProgramFixture();
    ~ProgramFixture() override;

    // Runs the start-up with a new application, then shows the main window
    // and makes it the active window, as Run does.
    void start(const std::function<void(ui::TApplication&)>& createForms);
    ui::TForm* mainWindow() const { return app->MainForm(); }

    dbtool::TestDirectory dir;
    uitest::ScriptedDialogs script;
    std::unique_ptr<ui::TApplication> app;
};

// Chooses the entry as a user does: clicks its top-level entry in the menu
// bar and, for an entry of a drop-down, then the entry in the drop-down.
void chooseMenuItem(ui::TMenuItem* item);

// Presses the key with the modifiers in the widget that has the focus (the
// window when none has).
void pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Closes the window as its close box does, and lets the events run.
void clickCloseBox(QWidget* window);

// The MDI children of the frame, in the order they were opened.
std::vector<ui::TForm*> childWindows(const ui::TForm* frame);

// The menu as "Caption (Name)", with " [shortcut]" and " hint" where the
// entry has them; entries of a drop-down indented by two blanks.
QStringList describeMenu(const ui::TMainMenu* menu);

// The fields of the data set as "Name kind type": kind d (data), l (lookup)
// or c (calculated); type "text <width>", "number", "date" or "other".
QStringList describeFields(const db::TDataSet* dataSet);

}  // namespace browsetest
