// The base of the report programs' test fixtures: a temporary common database
// directory (named by COMMON_DATABASE_DIR, as the programs read it), fixed
// format settings and a fixed clock (2 May 2012, 9:00), the scripted dialog
// service, and the program's start-up: the application with the program's
// windows created as its start-up creates them. Header only.
#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "db/format_settings.h"
#include "db/query.h"
#include "db/sysutils.h"
#include "dbtool/test_directory.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/form.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/window_test_support.h"

namespace reportstest {

// Creates a table file of the catalogue in the directory and adds the rows,
// if any.
inline void createTable(dbtool::TestDirectory& dir, const QString& fileName,
                        const QList<QVariantList>& rows = {}) {
    dir.create(dbtool::DirectoryKind::Common, fileName);
    if (!rows.isEmpty())
        dir.insert(fileName, rows);
}

class ReportProgramTest : public ::testing::Test {
  protected:
    // createForms is the program's start-up; forgetForms clears its window
    // globals once the application has freed the windows.
    ReportProgramTest(std::function<void(ui::TApplication&)> createForms,
                      std::function<void()> forgetForms)
        : createForms_(std::move(createForms)), forgetForms_(std::move(forgetForms)) {}

    void SetUp() override {
        qputenv("COMMON_DATABASE_DIR", dir.path().toUtf8());
        db::setFormatSettings(db::FormatSettings::english());
        db::setClock([] { return QDateTime(QDate(2012, 5, 2), QTime(9, 0)); });
        app = std::make_unique<ui::TApplication>();
        app->Initialize();
        createForms_(*app);
    }
    void TearDown() override {
        app.reset();
        forgetForms_();
        db::setClock({});
        qunsetenv("COMMON_DATABASE_DIR");
    }

    void createTable(const QString& fileName, const QList<QVariantList>& rows = {}) {
        reportstest::createTable(dir, fileName, rows);
    }

    // Shows the window as the start-up (or a test) does and makes it the
    // active window.
    static void showWindow(ui::TForm* form) {
        form->Show();
        ASSERT_TRUE(uitest::activate(form));
    }

    static void press(ui::TButton* button) {
        ASSERT_FALSE(button->visibleRegion().isEmpty()) << "the button is out of sight";
        QTest::mouseClick(button, Qt::LeftButton);
        uitest::settle();
    }

    // What a Preview may change of the window's tables and queries: each
    // one's name, whether it is open and, for a query, its statement.
    static QStringList dataSetStates(ui::TForm* window) {
        QStringList states;
        for (QObject* child : window->findChildren<QObject*>()) {
            auto* dataSet = dynamic_cast<db::TDataSet*>(child);
            if (!dataSet)
                continue;
            auto* query = dynamic_cast<db::TQuery*>(dataSet);
            states << dataSet->Name() + (dataSet->Active() ? " open" : " closed") +
                          (query ? " \"" + query->SQL.Text().trimmed() + "\"" : QString());
        }
        return states;
    }

    // Presses Preview (through pressButton) and Cancel in the progress window
    // the first time it is asked, which is while the first table opens or
    // the query runs when that reads some thousand rows: nothing is shown, no
    // error either, and the window's tables and queries are as they were.
    void cancelWhileReading(ui::TForm* window, const std::function<void()>& pressButton) {
        const QStringList before = dataSetStates(window);
        const size_t progressBefore = script.progressWindows().size();
        const qsizetype previewsBefore = script.previews().size();
        script.cancelProgressAt(0);
        pressButton();
        ASSERT_EQ(script.progressWindows().size(), progressBefore + 1);
        const uitest::RecordedProgress& progress = script.progressWindows().back();
        EXPECT_EQ(progress.caption, "Preparing the report");
        EXPECT_TRUE(progress.cancelled);
        EXPECT_EQ(progress.stages, QStringList{"Reading the data / 0"})
            << "Cancel came only after the data was read";
        EXPECT_EQ(script.previews().size(), previewsBefore);
        EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('\n').toStdString();
        EXPECT_EQ(dataSetStates(window), before);
    }

    // Runs the program as main does, does what the user does once the main
    // window is up, and returns whether Run ended by itself (else the test
    // ends it after the action).
    bool runAndDo(const std::function<void()>& action) {
        bool endedByItself = true;
        QTimer::singleShot(0, [&] {
            action();
            uitest::settle();
            if (!app->Terminated()) {
                endedByItself = false;
                app->Terminate();
            }
        });
        app->Run();
        return endedByItself;
    }

    dbtool::TestDirectory dir;
    uitest::ScriptedDialogs script;
    std::unique_ptr<ui::TApplication> app;

  private:
    std::function<void(ui::TApplication&)> createForms_;
    std::function<void()> forgetForms_;
};

}  // namespace reportstest
