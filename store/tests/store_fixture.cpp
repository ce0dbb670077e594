// The fixture of Kedaiva's window tests.
#include "store_fixture.h"

#include <QAbstractItemView>
#include <QTest>

#include "db/format_settings.h"
#include "dbtool/tests/file_query.h"
#include "startup.h"
#include "ui/form.h"
#include "ui/testing/window_test_support.h"

namespace kedaivatest {

// Sets English format settings, creates every table file of a store directory and points
// STORE_DATABASE_DIR at it, all before the application exists. Each test then calls start(), so
// the program's own start-up finds this directory instead of a real one.
StoreFixture::StoreFixture() {
    db::setFormatSettings(db::FormatSettings::english());
    dir.createAll(dbtool::DirectoryKind::Store);
    qputenv("STORE_DATABASE_DIR", dir.path().toLocal8Bit());
    app = std::make_unique<ui::TApplication>();
}

// Resets the application, and with it every window, while the directory still exists. It then
// settles, so work the windows queued while closing runs before the remaining members are
// destroyed.
StoreFixture::~StoreFixture() {
    app.reset();
    uitest::settle();
}

void StoreFixture::addRows(const QString& fileName, const QList<QVariantList>& rows) {
    dir.insert(fileName, rows);
}

// A false result means the start-up ended early, for example on an item table that cannot be
// opened or on a directory held by another running program.
bool StoreFixture::start() {
    return kedaiva::createForms(*app);
}

QList<QVariantList> StoreFixture::fileRows(const QString& fileName, const QString& sql) const {
    return dbtool::testing::queryRows(dir.filePath(fileName), sql);
}

// Takes the first column of the first row. It gives an invalid QVariant when the statement returns
// no rows or an empty row, so a count query compares directly with a number.
QVariant StoreFixture::fileValue(const QString& fileName, const QString& sql) const {
    const QList<QVariantList> rows = fileRows(fileName, sql);
    return rows.isEmpty() || rows.first().isEmpty() ? QVariant() : rows.first().first();
}

QString StoreFixture::fileExec(const QString& fileName, const QString& sql) const {
    return dbtool::testing::execute(dir.filePath(fileName), sql);
}

// A TForm goes through its own Show so the form's showing logic runs; any other widget is shown
// plainly. The expectation names the window that could not be made active.
void showAndActivate(QWidget* window) {
    if (auto* form = dynamic_cast<ui::TForm*>(window))
        form->Show();
    else
        window->show();
    EXPECT_TRUE(uitest::activate(window)) << window->objectName().toStdString();
}

void click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    uitest::settle();
}

void typeOver(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    // The whole text is selected first, so typing replaces it. Typing an empty string would type
    // nothing and leave the old text, so Delete clears the selection instead.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
    uitest::settle();
}

void choose(QComboBox* box, const QString& item) {
    const int row = box->findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(row, 0) << "the list holds no " << item.toStdString();
    box->setFocus();
    box->showPopup();
    uitest::settle();
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(list->isVisible()) << box->objectName().toStdString() << " opened no list";
    // A list with no current row first gets Down, so the loop below starts from a real row.
    if (list->currentIndex().row() < 0)
        QTest::keyClick(list, Qt::Key_Down);
    // Steps one row at a time towards the target. The assertion ends the helper when a key press
    // leaves the row unchanged, which would otherwise loop forever.
    while (list->currentIndex().row() != row) {
        const int before = list->currentIndex().row();
        QTest::keyClick(list, row > before ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_NE(list->currentIndex().row(), before) << "the list did not move";
    }
    QTest::keyClick(list, Qt::Key_Return);
    uitest::settle();
}

}  // namespace kedaivatest
