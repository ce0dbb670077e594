// The start-up: the login window is the main window and the first shown, the
// other windows wait hidden, the data module opens the item table; a store
// directory whose item table cannot be opened ends the start-up with the
// database error before the login window shows.
#include <gtest/gtest.h>

#include <QFile>

#include "datamodule2.h"
#include "login.h"
#include "store_fixture.h"
#include "unit1.h"
#include "unit2.h"
#include "unit3.h"

namespace {

using namespace kedaiva;
using kedaivatest::StoreFixture;

class StartupTest : public StoreFixture {
  protected:
    // Replaces Barang.db by the content (removes it when the content is
    // empty), starts the program and checks that it ends before the login
    // window shows.
    void expectStartUpEnds(const QByteArray& content);
};

TEST_F(StartupTest, TheLoginIsTheMainWindowAndEverythingElseWaitsHidden) {
    ASSERT_TRUE(start());
    EXPECT_EQ(app->MainForm(), Frmlogin);
    for (ui::TForm* form :
         {(ui::TForm*)Frmlogin, (ui::TForm*)Form1, (ui::TForm*)Form2, (ui::TForm*)Form3})
        EXPECT_FALSE(form->Visible()) << form->Name().toStdString();
    ASSERT_NE(DataModule2, nullptr);
    EXPECT_TRUE(DataModule2->Tablebrg->Active());
    EXPECT_TRUE(script.errors().isEmpty());
}

void StartupTest::expectStartUpEnds(const QByteArray& content) {
    QFile::remove(dir.filePath("Barang.db"));
    if (!content.isEmpty()) {
        QFile file(dir.filePath("Barang.db"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    EXPECT_FALSE(start());
    ASSERT_EQ(script.errors().size(), 1);
    const QString error = script.errors().first();
    EXPECT_TRUE(error.startsWith("Tablebrg: ")) << error.toStdString();
    EXPECT_TRUE(error.contains("Barang.db")) << error.toStdString();
    EXPECT_EQ(DataModule2, nullptr);
    EXPECT_TRUE(app->Terminated());
    app->Run();
    EXPECT_FALSE(Frmlogin->Visible());
}

TEST_F(StartupTest, AMissingItemTableEndsTheStartUpWithTheDatabaseError) {
    expectStartUpEnds({});
}

TEST_F(StartupTest, ADamagedItemTableEndsTheStartUpWithTheDatabaseError) {
    expectStartUpEnds(QByteArray("this is not a table file at all\n").repeated(200));
}

}  // namespace
