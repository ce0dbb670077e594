// The start-up: the login window is the main window and the first shown, the
// other windows wait hidden and bound to the data module, which opens the
// item table; a store directory whose item table cannot be opened ends the
// start-up with the database error before the login window shows.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include "daftarbrg.h"
#include "datamodule2.h"
#include "login.h"
#include "qrlistform.h"
#include "qrlistform1.h"
#include "quickreport1.h"
#include "store_fixture.h"
#include "unit1.h"
#include "unit2.h"
#include "unit3.h"
#include "unit4.h"
#include "unit5.h"
#include "unit6.h"
#include "unit7.h"
#include "unit8.h"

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
    const std::vector<ui::TForm*> forms = {Frmlogin, Form8, Form7,      Daftarbrg,
                                           Form1,    Form6, Form5,      Form4,
                                           Form3,    Form2, QRListForm, QRListForm1};
    for (ui::TForm* form : forms) {
        ASSERT_NE(form, nullptr);
        EXPECT_FALSE(form->Visible()) << form->Name().toStdString();
    }
    ASSERT_NE(QuickReport1, nullptr);
    EXPECT_FALSE(QuickReport1->isVisible());
    ASSERT_NE(DataModule2, nullptr);
    EXPECT_TRUE(DataModule2->Tablebrg->Active());
    EXPECT_FALSE(DataModule2->Tablejual->Active()) << "only the item table opens at start-up";
    EXPECT_TRUE(script.errors().isEmpty());
}

// The windows made before the data module are bound to it once it exists;
// the report windows made after it are bound as they are made.
TEST_F(StartupTest, EveryWindowIsBoundToTheDataModule) {
    ASSERT_TRUE(start());
    struct Case {
        const char* name;
        const db::TDataSource* bound;
        const db::TDataSource* expected;
    } cases[] = {
        {"sale inquiry lines", Form7->DBGrid1->DataSource(), DataModule2->DataSubjual},
        {"sale inquiry header", Form7->DBEdit1->DataSource(), DataModule2->Datajual},
        {"item inquiry", Daftarbrg->DBGrid1->DataSource(), DataModule2->Databarang},
        {"purchase lines", Form6->DBGrid1->DataSource(), DataModule2->DataSubbeli},
        {"purchase header", Form6->DBLookupComboBox3->DataSource(), DataModule2->Databeli},
        {"sale entry", Form5->DBGrid1->DataSource(), DataModule2->DataSubjual},
        {"item edit", Form4->DBEdit5->DataSource(), DataModule2->Databarang},
        {"item list", Form2->DBGrid1->DataSource(), DataModule2->Databarang},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.bound, c.expected) << c.name;
    EXPECT_EQ(QRListForm->QuickRep1->DataSet(), DataModule2->Tablebrg);
    EXPECT_EQ(QRListForm1->QuickRep1->DataSet(), DataModule2->Query1);
    EXPECT_EQ(QRListForm1->QRSubDetail1->DataSet(), DataModule2->Tablesubjual);
    EXPECT_EQ(QuickReport1->QRDBText4->DataSet(), DataModule2->Tablejual);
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
    EXPECT_EQ(QuickReport1, nullptr) << "no report is made without the data module";
    EXPECT_EQ(QRListForm1, nullptr);
    EXPECT_TRUE(app->Terminated());
    app->Run();
    EXPECT_FALSE(Frmlogin->Visible());
}

// True once the process holds its lock on the file (the kernel's list of
// file locks names the holder and the file's inode).
bool holdsLock(qint64 pid, const QString& path) {
    struct stat info {};
    if (stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    QFile locks("/proc/locks");
    if (!locks.open(QIODevice::ReadOnly))
        return false;
    const QString holder = QStringLiteral(" %1 ").arg(pid);
    const QString inode = QStringLiteral(":%1 ").arg(qulonglong(info.st_ino));
    for (const QByteArray& line : locks.readAll().split('\n'))
        if (QString::fromLatin1(line).contains(holder) && QString::fromLatin1(line).contains(inode))
            return true;
    return false;
}

// A second Kedaiva on the directory of a running one (a real process) is
// refused before the login window with a message naming the directory; the
// table files can still be read meanwhile, and once the first program is
// gone, killed or not, the directory is free again.
TEST_F(StartupTest, ASecondKedaivaOnTheStoreDirectoryIsRefusedNamingIt) {
    QProcess first;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("STORE_DATABASE_DIR", dir.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    first.setProcessEnvironment(environment);
    first.start(KEDAIVA_EXECUTABLE, {});
    ASSERT_TRUE(first.waitForStarted());
    QDeadlineTimer deadline(20000);
    while (!holdsLock(first.processId(), dir.filePath("Kedaiva.lock")) && !deadline.hasExpired())
        QThread::msleep(20);
    ASSERT_TRUE(holdsLock(first.processId(), dir.filePath("Kedaiva.lock")));

    EXPECT_FALSE(start());
    EXPECT_EQ(script.errors(), QStringList{dir.path() + " is in use by another Kedaiva; close it "
                                                        "first (one Kedaiva at a time works on a "
                                                        "directory)."});
    EXPECT_EQ(DataModule2, nullptr);
    EXPECT_TRUE(app->Terminated());
    EXPECT_EQ(fileValue("Pemakai.db", "SELECT count(*) FROM Pemakai").toInt(), 0);

    first.kill();
    first.waitForFinished();
    app = std::make_unique<ui::TApplication>();
    EXPECT_TRUE(start());
    EXPECT_NE(DataModule2, nullptr);
}

TEST_F(StartupTest, AMissingItemTableEndsTheStartUpWithTheDatabaseError) {
    expectStartUpEnds({});
}

TEST_F(StartupTest, ADamagedItemTableEndsTheStartUpWithTheDatabaseError) {
    expectStartUpEnds(QByteArray("this is not a table file at all\n").repeated(200));
}

}  // namespace
