// The fixture of Kedaiva's window tests.
#include "store_fixture.h"

#include "db/format_settings.h"
#include "dbtool/tests/file_query.h"
#include "startup.h"
#include "ui/form.h"
#include "ui/testing/window_test_support.h"

namespace kedaivatest {

StoreFixture::StoreFixture() {
    db::setFormatSettings(db::FormatSettings::english());
    dir.createAll(dbtool::DirectoryKind::Store);
    qputenv("STORE_DATABASE_DIR", dir.path().toLocal8Bit());
    app = std::make_unique<ui::TApplication>();
}

StoreFixture::~StoreFixture() {
    app.reset();
    uitest::settle();
}

void StoreFixture::addRows(const QString& fileName, const QList<QVariantList>& rows) {
    dir.insert(fileName, rows);
}

bool StoreFixture::start() {
    return kedaiva::createForms(*app);
}

QList<QVariantList> StoreFixture::fileRows(const QString& fileName, const QString& sql) const {
    return dbtool::testing::queryRows(dir.filePath(fileName), sql);
}

QVariant StoreFixture::fileValue(const QString& fileName, const QString& sql) const {
    const QList<QVariantList> rows = fileRows(fileName, sql);
    return rows.isEmpty() || rows.first().isEmpty() ? QVariant() : rows.first().first();
}

QString StoreFixture::fileExec(const QString& fileName, const QString& sql) const {
    return dbtool::testing::execute(dir.filePath(fileName), sql);
}

void showAndActivate(QWidget* window) {
    if (auto* form = dynamic_cast<ui::TForm*>(window))
        form->Show();
    else
        window->show();
    EXPECT_TRUE(uitest::activate(window)) << window->objectName().toStdString();
}

}  // namespace kedaivatest
