// The fixture of Kedaiva's window tests: a temporary store directory with every
// table file (STORE_DATABASE_DIR points at it), English format settings, the
// scripted dialog service and an application on which the program's own
// start-up creates the windows and the data module. The fixture owns them and
// frees the application (and with it every window) first.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QString>
#include <QVariantList>
#include <memory>

#include "dbtool/test_directory.h"
#include "ui/application.h"
#include "ui/testing/qt_printers.h"
#include "ui/testing/scripted_dialogs.h"

namespace kedaivatest {

class StoreFixture : public ::testing::Test {
  protected:
    StoreFixture();
    ~StoreFixture() override;

    // Adds rows to a table file of the directory (a value per column).
    void addRows(const QString& fileName, const QList<QVariantList>& rows);
    // Runs the program's start-up; returns what createForms returned.
    bool start();

    // Reads the table file with its own SQLite connection, independent of the
    // program's: the rows of a statement, or its one value.
    QList<QVariantList> fileRows(const QString& fileName, const QString& sql) const;
    QVariant fileValue(const QString& fileName, const QString& sql) const;
    // Runs a statement on the file through its own connection; returns
    // SQLite's error message, empty on success.
    QString fileExec(const QString& fileName, const QString& sql) const;

    dbtool::TestDirectory dir;
    uitest::ScriptedDialogs script;
    std::unique_ptr<ui::TApplication> app;
};

// Shows the window and makes it the active one (its activation runs).
void showAndActivate(QWidget* window);
// Clicks the button with the mouse and lets the queued work run.
void click(QAbstractButton* button);
// Puts the focus into the edit and types the text over its whole text (the
// focus stays in the edit).
void typeOver(QLineEdit* edit, const QString& text);
// Opens the combo box's list and takes the item with the arrow keys and
// Enter, as a user does.
void choose(QComboBox* box, const QString& item);

}  // namespace kedaivatest
