// What a user of Kedaiva waits for, through the program's real windows: keys
// and clicks go to the focused widget, each action is timed until its
// window has painted. Every sample starts Kedaiva afresh (the program's own
// start-up, not timed), so an action that is the first after the tables
// opened is measured as such. Ours runs on the large store, the baseline on
// the demo store, in the same run: the ratio is what the size of the store
// costs. Each case is repeated and counts by its median; where an action is
// a series of keys, the time is the mean key and max_ms the slowest. The
// counter peak_MB is this process's peak resident memory (VmHWM) after the
// case. The platform is the offscreen one unless QT_QPA_PLATFORM says
// otherwise.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>

#include "bench_support.h"
#include "daftarbrg.h"
#include "datamodule2.h"
#include "db/database.h"
#include "db/format_settings.h"
#include "large_store.h"
#include "startup.h"
#include "ui/application.h"
#include "ui/dialog_service.h"
#include "ui/testing/window_test_support.h"
#include "unit2.h"
#include "unit3.h"
#include "unit4.h"
#include "unit5.h"
#include "unit7.h"

namespace {

using namespace kedaiva;

constexpr int kRepetitions = 9;

// What the cases look for in a store.
struct Store {
    QString directory;
    QString searchCode;  // an item code typed into a search, key by key
    QString itemToEdit;
    QString saleNumber;  // typed into the sale inquiry
    QString customer;
    int customerSales = 0;
    QString lineItem;  // the item of a typed sale line
};

const Store& largeStore() {
    static const Store store{
        bench::largeStoreDirectory(), bench::largeItemCode(523456),
        bench::largeItemCode(612345), bench::largeSaleNumber(123456),
        QStringLiteral("C0000123"),   bench::kLargeSales / bench::kLargeCustomers,
        bench::largeItemCode(734567)};
    return store;
}

const Store& demoStore() {
    static const Store store{
        bench::demoStoreDirectory(),
        QStringLiteral("B0002"),
        QStringLiteral("A0002"),
        QDate::currentDate().toString(QStringLiteral("yyyyMM")) + QStringLiteral("0001"),
        QStringLiteral("C0000001"),
        1,
        QStringLiteral("A0003")};
    return store;
}

// Message and error boxes answer at once (an error is recorded, so that the
// case fails); nothing is shown modally, no progress window shows.
class QuietDialogs : public ui::DialogService {
  public:
    QuietDialogs() { previous_ = ui::setDialogService(this); }
    ~QuietDialogs() override { ui::setDialogService(previous_); }
    int messageBox(const QString& text, ui::TMsgDlgType, ui::TMsgDlgButtons,
                   const QString&) override {
        errors << text;
        return ui::mrYes;
    }
    void errorBox(const QString& text) override { errors << text; }
    int showModal(ui::TForm&) override { return ui::mrCancel; }
    void preview(ui::PreviewDocument&) override {}
    std::unique_ptr<ui::ProgressWindow> progress(const QString&, bool) override {
        struct Silent : ui::ProgressWindow {
            void setStage(const QString&, int) override {}
            bool step(int) override { return true; }
        };
        return std::make_unique<Silent>();
    }
    QStringList errors;

  private:
    ui::DialogService* previous_;
};

QApplication& application() {
    static int argc = 1;
    static char name[] = "kedaiva_actions_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* instance = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *instance;
}

// Kedaiva started on a store: its application, windows and data module.
class Kedaiva {
  public:
    explicit Kedaiva(const Store& store) {
        application();
        db::setFormatSettings(db::FormatSettings::english());
        qputenv("STORE_DATABASE_DIR", store.directory.toLocal8Bit());
        app_ = std::make_unique<ui::TApplication>();
        if (!kedaiva::createForms(*app_))
            throw std::runtime_error("Kedaiva did not start");
    }
    ~Kedaiva() {
        app_.reset();
        uitest::settle();
    }
    Kedaiva(const Kedaiva&) = delete;
    Kedaiva& operator=(const Kedaiva&) = delete;

    // Shows the window as the active one and lets it paint.
    static void show(ui::TForm* form) {
        form->Show();
        uitest::activate(form);
        form->repaint();
        uitest::settle();
    }
    QuietDialogs dialogs;

  private:
    std::unique_ptr<ui::TApplication> app_;
};

QWidget* focus() {
    return QApplication::focusWidget();
}

// The time of the action until the active window has painted, in seconds.
double timed(const std::function<void()>& action) {
    QElapsedTimer clock;
    clock.start();
    action();
    if (QWidget* window = QApplication::activeWindow())
        window->repaint();
    uitest::settle();
    return double(clock.nsecsElapsed()) / 1e9;
}

double peakMegabytes() {
    return double(bench::peakBytes()) / (1024.0 * 1024.0);
}

// Runs a statement on a table file of the store through a connection of its
// own, as another program would.
void otherProgram(const Store& store, const QString& file, const QString& sql) {
    sqlite3* db = nullptr;
    const QByteArray path = QDir(store.directory).filePath(file).toUtf8();
    sqlite3_open(path.constData(), &db);
    sqlite3_busy_timeout(db, 5000);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    const std::string text = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw std::runtime_error(text);
}

// Opens the combo box's list and takes the item, as a user does.
void choose(QComboBox* box, const QString& item) {
    box->setFocus();
    box->showPopup();
    uitest::settle();
    QAbstractItemView* list = box->view();
    const int row = box->findText(item);
    if (list->currentIndex().row() < 0)
        QTest::keyClick(list, Qt::Key_Down);
    while (list->currentIndex().row() != row)
        QTest::keyClick(list, row > list->currentIndex().row() ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Return);
    uitest::settle();
}

void clearEdit(QLineEdit* edit) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    uitest::settle();
}

// One sample of a case: runs the untimed set-up and the timed action(s) on
// a freshly started Kedaiva, and returns the seconds of each timed step.
using Sample = std::function<std::vector<double>(Kedaiva&, const Store&)>;

enum class Measure { First, Rest, All };

void runCase(benchmark::State& state, const Store& store, const Sample& sample, Measure measure) {
    double slowest = 0;
    for (auto _ : state) {
        std::vector<double> times;
        QStringList errors;
        try {
            Kedaiva kedaiva(store);
            times = sample(kedaiva, store);
            errors = kedaiva.dialogs.errors;
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
        if (!errors.isEmpty()) {
            state.SkipWithError(errors.join(QStringLiteral("; ")).toStdString().c_str());
            break;
        }
        if (measure == Measure::First)
            times.resize(1);
        else if (measure == Measure::Rest)
            times.erase(times.begin());
        double sum = 0;
        for (double t : times) {
            sum += t;
            slowest = std::max(slowest, t);
        }
        state.SetIterationTime(sum / double(times.size()));
    }
    state.counters["max_ms"] = slowest * 1000.0;
    state.counters["peak_MB"] = peakMegabytes();
}

void check(bool condition, const char* what) {
    if (!condition)
        throw std::runtime_error(what);
}

// ---------------------------------------------------------------- samples

// The item list window: the first Ctrl+End in its grid.
std::vector<double> itemListCtrlEnd(Kedaiva&, const Store&) {
    Kedaiva::show(Form2);
    Form2->DBGrid1->setFocus();
    uitest::settle();
    const double t = timed([] { QTest::keyClick(focus(), Qt::Key_End, Qt::ControlModifier); });
    db::TTable* items = DataModule2->Tablebrg;
    check(items->RecNo() == items->RecordCount(), "Ctrl+End did not reach the last item");
    return {t};
}

// The item inquiry in code order: a code typed key by key, each key a
// nearest search.
std::vector<double> itemSearchKeys(Kedaiva&, const Store& store) {
    Kedaiva::show(Daftarbrg);
    choose(Daftarbrg->ComboBox1, QStringLiteral("Kode Barang"));
    std::vector<double> times;
    QLineEdit* edit = Daftarbrg->Edit1;
    clearEdit(edit);
    for (QChar c : store.searchCode)
        times.push_back(timed([&] { QTest::keyClicks(focus(), QString(c)); }));
    check(DataModule2->TablebrgKodeBrg->AsString() == store.searchCode,
          "the search did not find the item");
    return times;
}

// The sale inquiry by invoice number: the number typed key by key.
std::vector<double> saleNumberKeys(Kedaiva&, const Store& store) {
    Kedaiva::show(Form7);
    choose(Form7->ComboBox1, QStringLiteral("Nomor Faktur"));
    clearEdit(Form7->Edit1);
    std::vector<double> times;
    for (QChar c : store.saleNumber)
        times.push_back(timed([&] { QTest::keyClicks(focus(), QString(c)); }));
    check(Form7->DBEdit1->Text() == store.saleNumber, "the sale was not found");
    return times;
}

// The sale inquiry by customer: the eighth key sets the filter.
std::vector<double> saleCustomerKeys(Kedaiva&, const Store& store) {
    Kedaiva::show(Form7);
    choose(Form7->ComboBox1, QStringLiteral("Kode Pembeli"));
    clearEdit(Form7->Edit1);
    QTest::keyClicks(focus(), store.customer.left(7));
    uitest::settle();
    const double t = timed([&] { QTest::keyClicks(focus(), store.customer.right(1)); });
    check(DataModule2->Tablejual->RecordCount() == store.customerSales,
          "the filter kept the wrong sales");
    return {t};
}

// The new-item window over the item list: "Simpan" stores the item and
// refreshes the item table.
std::vector<double> saveNewItem(Kedaiva&, const Store& store) {
    Kedaiva::show(Form2);
    Kedaiva::show(Form3);
    const QString code = QStringLiteral("~0001");
    Form3->Edit1->SetText(code);
    Form3->Edit2->SetText(QStringLiteral("Barang baru"));
    Form3->Edit3->SetText(QStringLiteral("5"));
    Form3->Edit4->SetText(QStringLiteral("1000"));
    Form3->Edit5->SetText(QStringLiteral("800"));
    uitest::settle();
    double t = 0;
    try {
        t = timed([] { QTest::mouseClick(Form3->BitBtn1, Qt::LeftButton); });
        check(DataModule2->Tablebrg->FindKey({code}), "the new item is not in the table");
    } catch (...) {
        otherProgram(store, "Barang.db", "DELETE FROM Barang WHERE KodeBrg='" + code + "'");
        throw;
    }
    otherProgram(store, "Barang.db", "DELETE FROM Barang WHERE KodeBrg='" + code + "'");
    return {t};
}

// The item edit window: a changed name stored with "Save".
std::vector<double> postEditedItem(Kedaiva&, const Store& store) {
    db::TTable* items = DataModule2->Tablebrg;
    check(items->FindKey({store.itemToEdit}), "no item to edit");
    const QString name = DataModule2->TablebrgNamaBrg->AsString();
    Kedaiva::show(Form4);
    Form4->DBEdit2->setFocus();
    Form4->DBEdit2->selectAll();
    QTest::keyClicks(focus(), QStringLiteral("Nama diubah"));
    uitest::settle();
    const double t = timed([] { QTest::mouseClick(Form4->SpeedButton1, Qt::LeftButton); });
    check(items->State() == db::dsBrowse &&
              DataModule2->TablebrgNamaBrg->AsString() == QStringLiteral("Nama diubah") &&
              DataModule2->TablebrgKodeBrg->AsString() == store.itemToEdit,
          "the item was not stored");
    // The name is given back through the same table, as the user's next
    // edit would: a write by another program here would make the next
    // repetition's post read the table's view again, which a user editing
    // item after item in one Kedaiva does not meet.
    items->Edit();
    DataModule2->TablebrgNamaBrg->SetAsString(name);
    items->Post();
    return {t};
}

QLineEdit* cellEditor(ui::TDBGrid* grid) {
    for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            return e;
    return nullptr;
}

// The sale entry: a new sale, a line typed into the grid. Timed are the Tab
// out of the item-name column (the price fill searches the item) and the
// Down that stores the line and begins the next.
// A new sale with the item code of its first line typed; the grid is in the
// item-name column of the line. Gives the sale's number.
QString startSaleLine(const Store& store) {
    Kedaiva::show(Form5);
    QTest::mouseClick(Form5->SpeedButton1, Qt::LeftButton);
    uitest::settle();
    const QString number = DataModule2->TablejualNoFaktur->AsString();
    Form5->DBEdit3->setFocus();
    QTest::keyClicks(focus(), store.customer);
    QTest::keyClick(focus(), Qt::Key_Tab);
    ui::TDBGrid* grid = Form5->DBGrid1;
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 0));
    QTest::keyClicks(focus(), store.lineItem.left(1));
    QLineEdit* editor = cellEditor(grid);
    check(editor != nullptr, "typing opened no cell editor");
    QTest::keyClicks(editor, store.lineItem.mid(1));
    QTest::keyClick(editor, Qt::Key_Tab);
    uitest::settle();
    return number;
}

// Cancel drops the sale, and its lines go as another program would remove
// them (not timed).
void dropSale(const Store& store, const QString& number) {
    QTest::mouseClick(Form5->SpeedButton3, Qt::LeftButton);
    uitest::settle();
    otherProgram(store, "SubJual.db", "DELETE FROM SubJual WHERE NoFaktur='" + number + "'");
}

std::vector<double> saleLine(Kedaiva&, const Store& store) {
    const QString number = startSaleLine(store);
    ui::TDBGrid* grid = Form5->DBGrid1;
    std::vector<double> times;
    times.push_back(timed([] { QTest::keyClick(focus(), Qt::Key_Tab); }));
    check(DataModule2->TablesubjualHargaJual->AsFloat() > 0, "the price was not filled");
    QTest::keyClicks(focus(), QStringLiteral("3"));
    QLineEdit* editor = cellEditor(grid);
    check(editor != nullptr, "typing opened no cell editor");
    QTest::keyClick(editor, Qt::Key_Return);
    uitest::settle();
    times.push_back(timed([] { QTest::keyClick(focus(), Qt::Key_Down); }));
    check(DataModule2->Tablesubjual->RecordCount() == 1, "the line was not stored");
    dropSale(store, number);
    return times;
}

// A letter typed in the open item-name list of a sale line that no item's
// name begins with: the list looks through every item for it.
std::vector<double> saleLineListLetter(Kedaiva&, const Store& store) {
    const QString number = startSaleLine(store);
    uitest::typeKey(Qt::Key_F4);
    check(QApplication::activePopupWidget() != nullptr, "the item-name list did not open");
    const double t = timed([] { uitest::typeText(QStringLiteral("q")); });
    uitest::typeKey(Qt::Key_Escape);
    check(QApplication::activePopupWidget() == nullptr, "the item-name list did not close");
    dropSale(store, number);
    return {t};
}

// The item list while another program adds an item: Refresh shows it.
std::vector<double> refreshAfterOtherProgram(Kedaiva&, const Store& store) {
    Kedaiva::show(Form2);
    db::TTable* items = DataModule2->Tablebrg;
    const int before = items->RecordCount();
    otherProgram(store, "Barang.db",
                 "INSERT INTO Barang VALUES ('~0002','Barang lain',1.0,100.0,80.0)");
    double t = 0;
    try {
        t = timed([items] { items->Refresh(); });
        check(items->RecordCount() == before + 1, "Refresh did not show the new item");
    } catch (...) {
        otherProgram(store, "Barang.db", "DELETE FROM Barang WHERE KodeBrg='~0002'");
        throw;
    }
    otherProgram(store, "Barang.db", "DELETE FROM Barang WHERE KodeBrg='~0002'");
    return {t};
}

// ---------------------------------------------------------------- the same file work in SQLite

// The item file of the large store opened by a plain SQLite connection with
// the settings a table file gets (rollback journal, full sync, the same page
// cache), its count taken once as a shown table takes it.
class PlainItems {
  public:
    explicit PlainItems(const Store& store) {
        const QByteArray path = QDir(store.directory).filePath("Barang.db").toUtf8();
        sqlite3_open(path.constData(), &db_);
        sqlite3_busy_timeout(db_, 5000);
        run("PRAGMA journal_mode = DELETE");
        run("PRAGMA synchronous = FULL");
        run("PRAGMA cache_size = " + QString::number(-db::Database::kFileCacheKiB));
        showRows();
    }
    ~PlainItems() { sqlite3_close(db_); }
    PlainItems(const PlainItems&) = delete;
    PlainItems& operator=(const PlainItems&) = delete;

    void run(const QString& sql) {
        char* message = nullptr;
        const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &message);
        const std::string text = message ? message : "";
        sqlite3_free(message);
        if (rc != SQLITE_OK)
            throw std::runtime_error(text);
    }
    // What a table shows of the file: its count and its first rows in code
    // order.
    int showRows() {
        int count = 0;
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db_, "SELECT count(*) FROM Barang", -1, &stmt, nullptr);
        if (sqlite3_step(stmt) == SQLITE_ROW)
            count = sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
        sqlite3_prepare_v2(db_, "SELECT rowid FROM Barang ORDER BY KodeBrg, rowid LIMIT 513", -1,
                           &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            benchmark::DoNotOptimize(sqlite3_column_int64(stmt, 0));
        sqlite3_finalize(stmt);
        return count;
    }

  private:
    sqlite3* db_ = nullptr;
};

// The baseline of "Simpan": the same row inserted into the large store's item
// file (its commit flushed to the disk), then its count and first rows read.
std::vector<double> plainSaveNewItem(const Store& store) {
    PlainItems items(store);
    const int before = items.showRows();
    double t = 0;
    try {
        t = timed([&] {
            items.run(
                "INSERT INTO Barang (KodeBrg, NamaBrg, Stok, Harga, HargaRata) "
                "VALUES ('~0001', 'Barang baru', 5.0, 1000.0, 800.0)");
            check(items.showRows() == before + 1, "the new item is not counted");
        });
    } catch (...) {
        otherProgram(store, "Barang.db", "DELETE FROM Barang WHERE KodeBrg='~0001'");
        throw;
    }
    otherProgram(store, "Barang.db", "DELETE FROM Barang WHERE KodeBrg='~0001'");
    return {t};
}

// The baseline of Refresh after another program added an item: the count and
// first rows read again by a plain connection.
std::vector<double> plainRefreshAfterOtherProgram(const Store& store) {
    PlainItems items(store);
    const int before = items.showRows();
    otherProgram(store, "Barang.db",
                 "INSERT INTO Barang VALUES ('~0002','Barang lain',1.0,100.0,80.0)");
    double t = 0;
    try {
        t = timed([&] { check(items.showRows() == before + 1, "the new item is not counted"); });
    } catch (...) {
        otherProgram(store, "Barang.db", "DELETE FROM Barang WHERE KodeBrg='~0002'");
        throw;
    }
    otherProgram(store, "Barang.db", "DELETE FROM Barang WHERE KodeBrg='~0002'");
    return {t};
}

void runPlainCase(benchmark::State& state, std::vector<double> (*sample)(const Store&)) {
    application();
    for (auto _ : state) {
        try {
            state.SetIterationTime(sample(largeStore()).front());
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
    }
}

// ---------------------------------------------------------------- cases

struct Case {
    const char* family;
    Sample sample;
    Measure measure;
};

const bool registered = [] {
    const Case cases[] = {
        {"ItemListFirstCtrlEnd", itemListCtrlEnd, Measure::All},
        {"ItemSearchFirstKey", itemSearchKeys, Measure::First},
        {"ItemSearchNextKeys", itemSearchKeys, Measure::Rest},
        {"SaleNumberFirstKey", saleNumberKeys, Measure::First},
        {"SaleNumberNextKeys", saleNumberKeys, Measure::Rest},
        {"SaleCustomerEighthKey", saleCustomerKeys, Measure::All},
        {"SaveNewItem", saveNewItem, Measure::All},
        {"PostEditedItem", postEditedItem, Measure::All},
        {"RefreshAfterOtherProgram", refreshAfterOtherProgram, Measure::All},
        // Last: the sale entry window and its item-name list come on top of
        // the windows above, so peak_MB before these cases is that of the
        // other actions alone.
        {"SaleLineListLetter", saleLineListLetter, Measure::All},
        {"SaleLinePriceFill", saleLine, Measure::First},
        {"PostSaleLine", saleLine, Measure::Rest},
    };
    // The actions whose time is mostly SQLite's own work on the file,
    // against a plain SQLite connection doing that work on the same store.
    const std::pair<const char*, Sample> sameWork[] = {
        {"SaveNewItemSameWrite", saveNewItem},
        {"RefreshAfterOtherProgramSameRead", refreshAfterOtherProgram},
    };
    const std::pair<const char*, std::vector<double> (*)(const Store&)> plain[] = {
        {"SaveNewItemSameWrite", plainSaveNewItem},
        {"RefreshAfterOtherProgramSameRead", plainRefreshAfterOtherProgram},
    };
    for (size_t i = 0; i < std::size(sameWork); ++i) {
        Sample sample = sameWork[i].second;
        auto plainSample = plain[i].second;
        bench::timedOnceRepeated(
            benchmark::RegisterBenchmark((std::string("BM_") + sameWork[i].first + "_Ours").c_str(),
                                         [sample](benchmark::State& state) {
                                             runCase(state, largeStore(), sample, Measure::All);
                                         }),
            kRepetitions);
        bench::timedOnceRepeated(
            benchmark::RegisterBenchmark(
                (std::string("BM_") + plain[i].first + "_Baseline").c_str(),
                [plainSample](benchmark::State& state) { runPlainCase(state, plainSample); }),
            kRepetitions);
    }
    for (const Case& c : cases) {
        const std::pair<const char*, const Store& (*)()> sides[] = {{"_Ours", largeStore},
                                                                    {"_Baseline", demoStore}};
        for (const auto& [suffix, store] : sides) {
            Sample sample = c.sample;
            Measure measure = c.measure;
            auto storeOf = store;
            bench::timedOnceRepeated(
                benchmark::RegisterBenchmark((std::string("BM_") + c.family + suffix).c_str(),
                                             [sample, measure, storeOf](benchmark::State& state) {
                                                 runCase(state, storeOf(), sample, measure);
                                             }),
                kRepetitions);
        }
    }
    return true;
}();

}  // namespace
