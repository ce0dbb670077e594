// What a user of Kedaiva waits for, through the program's real windows on a
// real X server. The bench starts a private Xvfb (XSession) and runs Kedaiva
// in its own process on Qt's xcb platform, its windows on that server. The
// benchmark runs on a thread of its own and plays the user from outside the
// program: keys and clicks are the X server's own input (XTEST), each key to
// whatever has the keyboard, each click at the place of the button, menu
// entry or list row on the screen, so that every action travels through the
// server and Qt's handling of its input as a user's does.
//
// The clock runs from sending the input to the server until the last change
// that the action makes on the screen. For a key that is its press; for a click
// the release, which does the action (the button is pressed a moment before,
// untimed, as a user's finger comes down first). The screen is watched through
// the DAMAGE extension on the root window, on the bench's own connection: the
// server reports every drawing into any window once it has done it, so a report
// means the program has repainted, flushed its backing store and the image is
// on the screen. The action is over when all of these hold: the program has
// seen the input (its windows got every key press and button release sent), the
// action's result is there in the program (the grid shows the found item, say;
// checked on the program's thread between two of its events), the program's
// thread has answered a call posted after the last change (no handler is still
// running and no queued work was ahead of it), and the screen has then stayed
// still for 200 ms (the quiet time itself is not counted). The time is that of
// the last change; an action that changed nothing on the screen counts until
// its result was there. Tooltips are switched off and the text cursor does not
// blink, and changes inside the main window's status bar (its clock ticks every
// second) are left out, so that no change comes by itself.
//
// Every sample starts Kedaiva's windows afresh (not timed), so an action that
// is the first after the tables opened is measured as such. Ours runs on the
// large store (KEDAIVA_BENCH_ITEMS items, 1,000,000 when unset), the baseline
// on the demo store; the repetitions of all cases run in a random interleaved
// order (Google Benchmark's random interleaving, on unless the command line
// says otherwise), so that drift of the machine hits both stores alike. Each
// case counts by its median; where an action is a series of keys, the time is
// the mean key and max_ms the slowest. peak_MB is the peak resident memory
// (VmHWM) of the process during a sample, counted from what stayed resident
// after the previous sample's windows were gone; the largest of the case's
// samples. Kedaiva claims its store directory, so two runs of the bench (or
// of kedaiva_bench) on the same store size at once make the later fail.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStyleHints>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>
#include <type_traits>

#include "bench_support.h"
#include "daftarbrg.h"
#include "datamodule2.h"
#include "db/database.h"
#include "db/format_settings.h"
#include "large_store.h"
#include "qrlistform.h"
#include "qrlistform1.h"
#include "startup.h"
#include "ui/application.h"
#include "ui/dialog_service.h"
#include "ui/real_dialogs.h"
#include "ui/testing/window_test_support.h"
#include "unit1.h"
#include "unit2.h"
#include "unit3.h"
#include "unit4.h"
#include "unit5.h"
#include "unit6.h"
#include "unit7.h"
#include "unit8.h"
#include "x_session.h"
#include "x_user.h"

namespace {

using namespace kedaiva;
using Clock = std::chrono::steady_clock;

// The key presses and button releases that have reached the program's
// windows.
std::atomic<long> inputSeen{0};

constexpr int kRepetitions = 9;
// How long the screen stays still after an action before it counts as over.
constexpr std::chrono::milliseconds kQuiet(200);
// An action that has not ended by then fails its case.
constexpr std::chrono::seconds kLongest(120);

// ---------------------------------------------------------------- the stores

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

// The code of the item at that share of the large store's items whose codes
// begin with a digit or a letter of A-Z or a-z (the first 620,000): codes a
// user types on the server's keyboard, which has no keys of other letters.
QString itemAt(double share) {
    constexpr int kTypedCodes = 62 * 10000;
    return bench::largeItemCode(int(share * std::min(bench::benchStoreItems(), kTypedCodes)));
}

const Store& largeStore() {
    static const Store store{bench::largeStoreDirectory(bench::benchStoreItems()),
                             itemAt(0.523456),
                             itemAt(0.612345),
                             bench::largeSaleNumber(123456),
                             QStringLiteral("C0000123"),
                             bench::kLargeSales / bench::kLargeCustomers,
                             itemAt(0.734567)};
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

// ---------------------------------------------------------------- the program's thread

// Runs f on the program's (the GUI) thread and waits for it; gives back its
// value, or throws again what it threw. Works inside a modal window's loop
// too, which handles posted calls as the main loop does.
template <typename F>
auto onMain(F f) -> decltype(f()) {
    using R = decltype(f());
    std::exception_ptr error;
    if constexpr (std::is_void_v<R>) {
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                try {
                    f();
                } catch (...) {
                    error = std::current_exception();
                }
            },
            Qt::BlockingQueuedConnection);
        if (error)
            std::rethrow_exception(error);
    } else {
        std::optional<R> result;
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                try {
                    result = f();
                } catch (...) {
                    error = std::current_exception();
                }
            },
            Qt::BlockingQueuedConnection);
        if (error)
            std::rethrow_exception(error);
        return std::move(*result);
    }
}

// Message and error boxes answer at once (an error is recorded, so that the
// case fails); no progress window shows. Forms shown modally are shown for
// real, their loop running until they close.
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
    int showModal(ui::TForm& form) override {
        ++modalDepth;
        const int result = real_.showModal(form);
        --modalDepth;
        return result;
    }
    void preview(ui::PreviewDocument&) override {}
    std::unique_ptr<ui::ProgressWindow> progress(const QString&, bool) override {
        struct Silent : ui::ProgressWindow {
            void setStage(const QString&, int) override {}
            bool step(int) override { return true; }
        };
        return std::make_unique<Silent>();
    }
    QStringList errors;
    std::atomic<int> modalDepth{0};

  private:
    ui::DialogService* previous_;
    ui::RealDialogService real_;
};

// Kedaiva started on a store: its application, windows and data module.
// Made and destroyed on the program's thread.
class Kedaiva {
  public:
    explicit Kedaiva(const Store& store) {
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

    QuietDialogs dialogs;

  private:
    std::unique_ptr<ui::TApplication> app_;
};

// ---------------------------------------------------------------- the user

// The X keysyms of the keys the cases press.
enum Keysym : std::uint32_t {
    kTab = 0xff09,
    kReturn = 0xff0d,
    kEscape = 0xff1b,
    kEnd = 0xff57,
    kDown = 0xff54,
    kF4 = 0xffc1,
    kDelete = 0xffff,
};

// The user at the bench's X server. Everything a sample does to the program
// goes through it: untimed input waits until the screen is still again, timed
// input gives its time; what it needs to know of the windows (where a button
// is, whether a list is open) it asks on the program's thread.
class User {
  public:
    explicit User(const QString& display) : x_(display) {}

    // Shows the window as the active one and waits until the screen is still.
    void show(ui::TForm* form) {
        onMain([form] {
            form->Show();
            uitest::activate(form);
        });
        settle();
    }
    // Shows the main window, whose status-bar clock is left out of the
    // changes watched.
    void showMainWindow() {
        show(Form1);
        x_.ignore(onMain([] { return screenRect(Form1->StatusBar1); }));
    }
    void focus(QWidget* widget) {
        onMain([widget] { widget->setFocus(); });
        settle();
    }

    // Waits until the screen is still after what was done before.
    void settle() {
        frameAfter(Clock::now(), [] { return true; });
    }

    // Untimed keys.
    void key(std::uint32_t keysym, unsigned modifiers = bench::XUser::NoModifier) {
        sent_ += x_.key(keysym, modifiers);
        settle();
    }
    void type(const QString& text) {
        for (QChar c : text)
            sent_ += x_.key(c.unicode());
        settle();
    }
    // Selects the whole text of the line edit and deletes it with a key.
    void clear(QLineEdit* edit) {
        onMain([edit] {
            edit->setFocus();
            edit->selectAll();
        });
        key(kDelete);
    }
    // Points at the widget (at a point of it, its centre when none is given)
    // and clicks, untimed.
    void click(QWidget* widget, QPoint at = QPoint(-1, -1)) {
        pointAt(widget, at);
        clickHere();
    }
    // Presses the button where the pointer is and lets go of it, untimed.
    void clickHere() {
        x_.press();
        settle();
        x_.release();
        ++sent_;
        settle();
    }
    // Opens the combo box's list with a click and clicks the entry.
    void choose(QComboBox* box, const QString& entry) {
        openList(box);
        moveTo(entryPoint(box, entry));
        clickHere();
    }
    // Opens the combo box's list with a click on its arrow (a click into the
    // text of a combo box that can be typed into only puts the cursor there).
    void openList(QComboBox* box) {
        const QPoint arrow =
            onMain([box] { return QPoint(box->width() - box->height() / 2, box->height() / 2); });
        click(box, arrow);
        check(onMain([box] { return box->view()->isVisible(); }), "the list did not open");
    }
    // Opens the menu of the main window's menu bar entry with a click, then
    // points at the entries of the path down to the last one's menu.
    void openMenu(const std::vector<ui::TMenuItem*>& path) {
        QMenuBar* bar = Form1->MainMenu1->menuBar();
        x_.moveTo(onMain([bar, top = path.front()] {
            return bar->mapToGlobal(bar->actionGeometry(top->action()).center());
        }));
        settle();
        clickHere();
        for (size_t i = 1; i < path.size(); ++i) {
            x_.moveTo(menuEntryPoint(path[i - 1], path[i]));
            settle();
        }
    }
    QPoint menuEntryPoint(ui::TMenuItem* menu, ui::TMenuItem* entry) {
        return onMain([menu, entry] {
            QMenu* popup = menu->menu();
            check(popup && popup->isVisible(), "the menu did not open");
            return popup->mapToGlobal(popup->actionGeometry(entry->action()).center());
        });
    }
    QPoint entryPoint(QComboBox* box, const QString& entry) {
        return onMain([box, entry] {
            QAbstractItemView* list = box->view();
            const int row = box->findText(entry);
            check(row >= 0, "no such entry in the list");
            const QRect rect = list->visualRect(box->model()->index(row, box->modelColumn()));
            return list->viewport()->mapToGlobal(rect.center());
        });
    }
    void pointAt(QWidget* widget, QPoint at = QPoint(-1, -1)) {
        x_.moveTo(onMain([widget, at] {
            return widget->mapToGlobal(at.x() < 0 ? widget->rect().center() : at);
        }));
        settle();
    }

    // Timed actions: the seconds from sending the input to the last change
    // of the screen it made (see the top of the file); done tells, on the
    // program's thread, that the action's result is there.
    using Done = std::function<bool()>;
    double timedKey(std::uint32_t keysym, unsigned modifiers, const Done& done) {
        x_.forgetChanges();
        const Clock::time_point start = Clock::now();
        sent_ += x_.key(keysym, modifiers);
        return frameAfter(start, done);
    }
    double timedType(QChar c, const Done& done) { return timedKey(c.unicode(), 0, done); }
    // Clicks where the pointer is (see pointAt and the others): the button
    // is pressed (untimed, as a user presses it a moment before letting go),
    // then the time runs from its release, which does the action.
    double timedClick(const Done& done) {
        x_.press();
        settle();
        x_.forgetChanges();
        const Clock::time_point start = Clock::now();
        x_.release();
        ++sent_;
        return frameAfter(start, done);
    }
    void moveTo(QPoint screen) {
        x_.moveTo(screen);
        settle();
    }
    // A call of the program itself, made on its thread, timed the same way.
    double timedCall(const std::function<void()>& call, const Done& done) {
        x_.forgetChanges();
        const Clock::time_point start = Clock::now();
        auto error = std::make_shared<std::exception_ptr>();
        QMetaObject::invokeMethod(
            qApp,
            [call, error] {
                try {
                    call();
                } catch (...) {
                    *error = std::current_exception();
                }
            },
            Qt::QueuedConnection);
        const double t = frameAfter(start, done);
        if (*error)
            std::rethrow_exception(*error);
        return t;
    }

    void forgetIgnored() { x_.clearIgnored(); }
    // Counts the input sent so far as arrived (after a sample that failed).
    void resync() { sent_ = inputSeen.load(); }

    static QRect screenRect(QWidget* widget) {
        return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    }
    static void check(bool condition, const char* what) {
        if (!condition)
            throw std::runtime_error(what);
    }

  private:
    // A question put to the program's thread: posted, answered when the
    // thread gets to it.
    struct Probe {
        std::atomic<int> answer{0};  // 0 not yet, 1 no, 2 yes, 3 threw
        std::exception_ptr error;
        Clock::time_point askedAt;
        Clock::time_point answeredAt;
    };
    std::shared_ptr<Probe> ask(const Done& done) {
        auto probe = std::make_shared<Probe>();
        probe->askedAt = Clock::now();
        QMetaObject::invokeMethod(
            qApp,
            [probe, done] {
                int answer = 1;
                try {
                    answer = done() ? 2 : 1;
                } catch (...) {
                    probe->error = std::current_exception();
                    answer = 3;
                }
                probe->answeredAt = Clock::now();
                probe->answer.store(answer);
            },
            Qt::QueuedConnection);
        return probe;
    }

    // The clock of an action that began at start: see the top of the file.
    // The result counts as there only once the program has seen every key
    // press and button release sent so far.
    double frameAfter(Clock::time_point start, const Done& action) {
        const Done done = [action, arrived = sent_] {
            return inputSeen.load() >= arrived && action();
        };
        std::optional<Clock::time_point> lastChange;
        std::optional<Clock::time_point> doneAt;
        bool answeredAfterChange = false;
        Clock::time_point stillSince = start;
        std::shared_ptr<Probe> probe = ask(done);
        for (;;) {
            if (std::optional<Clock::time_point> change =
                    x_.nextChange(std::chrono::milliseconds(2))) {
                lastChange = change;
                stillSince = *change;
                answeredAfterChange = false;
                continue;
            }
            const int answer = probe->answer.load();
            if (answer == 3)
                std::rethrow_exception(probe->error);
            if (answer != 0) {
                if (answer == 2 && !doneAt)
                    doneAt = probe->answeredAt;
                if (!lastChange || probe->askedAt > *lastChange)
                    answeredAfterChange = true;
                const bool over =
                    doneAt && answeredAfterChange && Clock::now() - stillSince >= kQuiet;
                if (over)
                    break;
                // Once the result is there, only the stillness is asked for.
                probe = doneAt ? ask([] { return true; }) : ask(done);
            }
            if (Clock::now() - start > kLongest)
                throw std::runtime_error(doneAt ? "the screen did not come to rest"
                                                : "the input did not reach the program, or the "
                                                  "action's result did not come");
        }
        const Clock::time_point end = lastChange && *lastChange > start ? *lastChange : *doneAt;
        return std::chrono::duration<double>(end - start).count();
    }

    bench::XUser x_;
    long sent_ = 0;  // key presses and button releases sent
};

User* theUser = nullptr;

User& user() {
    return *theUser;
}

// ---------------------------------------------------------------- samples

double peakMegabytes() {
    return double(bench::peakBytes()) / (1024.0 * 1024.0);
}

// Runs a statement on a table file of the store through a connection of its
// own, as another program would; gives the number of rows it changed.
int otherProgram(const Store& store, const QString& file, const QString& sql) {
    sqlite3* db = nullptr;
    const QByteArray path = QDir(store.directory).filePath(file).toUtf8();
    sqlite3_open(path.constData(), &db);
    sqlite3_busy_timeout(db, 5000);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    const int changed = sqlite3_changes(db);
    const std::string text = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw std::runtime_error(text);
    return changed;
}

void check(bool condition, const char* what) {
    User::check(condition, what);
}

// One sample of a case: the untimed set-up and the timed action(s) on a
// freshly started Kedaiva; gives the seconds of each timed step. It runs on
// the benchmark's thread and reaches the program through onMain and the user.
using Sample = std::function<std::vector<double>(const Store&)>;

enum class Measure { First, Rest, All };

// Closes what a sample left open (a popup, modal windows) and waits until
// every modal loop has returned.
void closeModals(Kedaiva& kedaiva) {
    for (int i = 0; i < 50; ++i) {
        const bool open = onMain([&kedaiva] {
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            if (auto* form = dynamic_cast<ui::TForm*>(QApplication::activeModalWidget()))
                form->Close();
            return kedaiva.dialogs.modalDepth.load() > 0;
        });
        if (!open)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    throw std::runtime_error("a modal window did not close");
}

// A fresh Kedaiva for each sample, gone when the sample ends.
class Started {
  public:
    explicit Started(const Store& store) {
        user().resync();
        onMain([this, &store] {
            malloc_trim(0);
            bench::resetPeak();
            kedaiva_ = std::make_unique<Kedaiva>(store);
        });
    }
    ~Started() {
        try {
            closeModals(*kedaiva_);
        } catch (const std::exception&) {
        }
        user().forgetIgnored();
        onMain([this] { kedaiva_.reset(); });
    }
    Started(const Started&) = delete;
    Started& operator=(const Started&) = delete;
    QStringList errors() {
        return onMain([this] { return kedaiva_->dialogs.errors; });
    }

  private:
    std::unique_ptr<Kedaiva> kedaiva_;
};

void runCase(benchmark::State& state, const Store& store, const Sample& sample, Measure measure) {
    double slowest = 0;
    double peak = 0;
    for (auto _ : state) {
        std::vector<double> times;
        QStringList errors;
        try {
            Started kedaiva(store);
            times = sample(store);
            errors = kedaiva.errors();
            peak = std::max(peak, onMain([] { return peakMegabytes(); }));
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
    state.counters["peak_MB"] = peak;
}

// The item list through "Master" > "Barang" of the main window: from the
// click on the entry until the list (a modal window) has painted.
std::vector<double> openItemList(const Store&) {
    user().showMainWindow();
    user().openMenu({Form1->Master1, Form1->Barang1});
    const double t = user().timedClick(
        [] { return Form2->isVisible() && Form2->DBGrid1->model()->rowCount() > 0; });
    return {t};
}

// The item list window: the first Ctrl+End in its grid.
std::vector<double> itemListCtrlEnd(const Store&) {
    user().show(Form2);
    user().focus(Form2->DBGrid1);
    const double t = user().timedKey(kEnd, bench::XUser::Control, [] {
        db::TTable* items = DataModule2->Tablebrg;
        return items->RecNo() == items->RecordCount();
    });
    return {t};
}

// "Inquiry" > "Master" > "Barang" by its shortcut, Ctrl+X, in the main
// window: until the new item inquiry window has painted.
std::vector<double> ctrlXItemInquiry(const Store&) {
    user().showMainWindow();
    const double t = user().timedKey('x', bench::XUser::Control, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* inquiry = dynamic_cast<TDaftarbrg*>(w))
                if (inquiry != Daftarbrg && inquiry->isVisible() && inquiry->isActiveWindow())
                    return true;
        return false;
    });
    return {t};
}

// The item inquiry in code order: a code typed key by key, each key a
// nearest search.
std::vector<double> itemSearchKeys(const Store& store) {
    user().show(Daftarbrg);
    user().choose(Daftarbrg->ComboBox1, QStringLiteral("Kode Barang"));
    user().clear(Daftarbrg->Edit1);
    std::vector<double> times;
    for (int i = 0; i < store.searchCode.size(); ++i) {
        const QString typed = store.searchCode.left(i + 1);
        times.push_back(user().timedType(store.searchCode[i],
                                         [typed] { return Daftarbrg->Edit1->Text() == typed; }));
    }
    check(onMain([] { return DataModule2->TablebrgKodeBrg->AsString(); }) == store.searchCode,
          "the search did not find the item");
    return times;
}

// The item inquiry switched to name order: the click on "Nama Barang" in the
// open list of its combo box.
std::vector<double> itemInquiryByName(const Store&) {
    user().show(Daftarbrg);
    user().openList(Daftarbrg->ComboBox1);
    user().moveTo(user().entryPoint(Daftarbrg->ComboBox1, QStringLiteral("Nama Barang")));
    const double t = user().timedClick([] {
        return DataModule2->Tablebrg->IndexName() == QStringLiteral("NamaIdx") &&
               !Daftarbrg->ComboBox1->view()->isVisible();
    });
    return {t};
}

// The item inquiry's minimum stock: "Stok Minimal" chosen, 490 typed, then
// the click on "Proses" until the grid shows the items of that stock.
std::vector<double> itemInquiryMinimumStock(const Store&) {
    user().show(Daftarbrg);
    user().choose(Daftarbrg->ComboBox1, QStringLiteral("Stok Minimal"));
    user().clear(Daftarbrg->Edit1);
    user().type(QStringLiteral("490"));
    // The query of an earlier sample is closed first (untimed), so that the
    // result counted is this click's: "Proses" opens it again.
    onMain([] { DataModule2->Query1->Close(); });
    user().pointAt(Daftarbrg->BitBtn2);
    const double t = user().timedClick([] {
        return Daftarbrg->DBGrid1->DataSource() == DataModule2->DataSource1 &&
               DataModule2->Query1->Active();
    });
    // The demo store has no item of that stock: its grid shows none.
    check(onMain([] {
              db::TQuery* query = DataModule2->Query1;
              return query->Eof() || query->FieldByName("Stok")->AsFloat() >= 490;
          }),
          "Proses did not select by the stock");
    return {t};
}

// The sale inquiry by invoice number: the number typed key by key.
std::vector<double> saleNumberKeys(const Store& store) {
    user().show(Form7);
    user().choose(Form7->ComboBox1, QStringLiteral("Nomor Faktur"));
    user().clear(Form7->Edit1);
    std::vector<double> times;
    for (int i = 0; i < store.saleNumber.size(); ++i) {
        const QString typed = store.saleNumber.left(i + 1);
        times.push_back(user().timedType(store.saleNumber[i],
                                         [typed] { return Form7->Edit1->Text() == typed; }));
    }
    check(onMain([] { return Form7->DBEdit1->Text(); }) == store.saleNumber,
          "the sale was not found");
    return times;
}

// The sale inquiry by customer: the eighth key sets the filter.
std::vector<double> saleCustomerKeys(const Store& store) {
    user().show(Form7);
    user().choose(Form7->ComboBox1, QStringLiteral("Kode Pembeli"));
    user().clear(Form7->Edit1);
    user().type(store.customer.left(7));
    const int sales = store.customerSales;
    const double t = user().timedType(
        store.customer.back(), [sales] { return DataModule2->Tablejual->RecordCount() == sales; });
    return {t};
}

// The new-item window over the item list: "Simpan" stores the item and
// refreshes the item table.
std::vector<double> saveNewItem(const Store& store) {
    const QString code = QStringLiteral("~0001");
    user().show(Form2);
    user().show(Form3);
    onMain([code] {
        Form3->Edit1->SetText(code);
        Form3->Edit2->SetText(QStringLiteral("Barang baru"));
        Form3->Edit3->SetText(QStringLiteral("5"));
        Form3->Edit4->SetText(QStringLiteral("1000"));
        Form3->Edit5->SetText(QStringLiteral("800"));
    });
    user().pointAt(Form3->BitBtn1);
    double t = 0;
    try {
        t = user().timedClick([] { return Form3->Edit1->Text().isEmpty(); });
        check(onMain([code] { return DataModule2->Tablebrg->FindKey({code}); }),
              "the new item is not in the table");
    } catch (...) {
        otherProgram(store, "Barang.db", "DELETE FROM Barang WHERE KodeBrg='" + code + "'");
        throw;
    }
    otherProgram(store, "Barang.db", "DELETE FROM Barang WHERE KodeBrg='" + code + "'");
    return {t};
}

// The item edit window: a changed name stored with "Save".
std::vector<double> postEditedItem(const Store& store) {
    const QString name = onMain([&store] {
        check(DataModule2->Tablebrg->FindKey({store.itemToEdit}), "no item to edit");
        return DataModule2->TablebrgNamaBrg->AsString();
    });
    user().show(Form4);
    onMain([] {
        Form4->DBEdit2->setFocus();
        Form4->DBEdit2->selectAll();
    });
    user().type(QStringLiteral("Nama diubah"));
    user().pointAt(Form4->SpeedButton1);
    const double t =
        user().timedClick([] { return DataModule2->Tablebrg->State() == db::dsBrowse; });
    onMain([&store, &name] {
        db::TTable* items = DataModule2->Tablebrg;
        check(DataModule2->TablebrgNamaBrg->AsString() == QStringLiteral("Nama diubah") &&
                  DataModule2->TablebrgKodeBrg->AsString() == store.itemToEdit,
              "the item was not stored");
        // The name is given back through the same table, as the user's next
        // edit would: a write by another program here would make the next
        // repetition's post read the table's view again, which a user editing
        // item after item in one Kedaiva does not meet.
        items->Edit();
        DataModule2->TablebrgNamaBrg->SetAsString(name);
        items->Post();
    });
    return {t};
}

QLineEdit* cellEditor(ui::TDBGrid* grid) {
    for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            return e;
    return nullptr;
}

QComboBox* lookupEditor(ui::TDBGrid* grid) {
    for (QComboBox* e : grid->viewport()->findChildren<QComboBox*>())
        if (e->isVisible())
            return e;
    return nullptr;
}

// A new sale with the item code of its first line typed ("Tambah" clicked,
// the customer typed, the code typed into the grid's first cell); then the
// Tab out of the code column, timed until the item-name column's lookup
// editor is open on the screen. Gives the sale's number and the Tab's time;
// the grid is then in the item-name column.
std::pair<QString, double> startSaleLine(const Store& store) {
    user().show(Form5);
    user().click(Form5->SpeedButton1);
    const QString number = onMain([] { return DataModule2->TablejualNoFaktur->AsString(); });
    user().focus(Form5->DBEdit3);
    user().type(store.customer);
    user().key(kTab);
    ui::TDBGrid* grid = Form5->DBGrid1;
    onMain([grid] {
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, 0));
    });
    user().type(store.lineItem.left(1));
    check(onMain([grid] { return cellEditor(grid) != nullptr; }), "typing opened no cell editor");
    user().type(store.lineItem.mid(1));
    const double t = user().timedKey(kTab, 0, [grid] { return lookupEditor(grid) != nullptr; });
    return {number, t};
}

// Cancel drops the sale, and its lines go as another program would remove
// them (not timed).
void dropSale(const Store& store, const QString& number) {
    user().click(Form5->SpeedButton3);
    otherProgram(store, "SubJual.db", "DELETE FROM SubJual WHERE NoFaktur='" + number + "'");
}

// The price fill (the Tab out of the item-name column) and the Down that
// stores the line and begins the next; the caller's sale has its code typed.
std::vector<double> fillAndStoreLine(const Store&) {
    ui::TDBGrid* grid = Form5->DBGrid1;
    std::vector<double> times;
    times.push_back(
        user().timedKey(kTab, 0, [] { return DataModule2->TablesubjualHargaJual->AsFloat() > 0; }));
    user().type(QStringLiteral("3"));
    check(onMain([grid] { return cellEditor(grid) != nullptr; }), "typing opened no cell editor");
    user().key(kReturn);
    times.push_back(
        user().timedKey(kDown, 0, [] { return DataModule2->Tablesubjual->RecordCount() == 1; }));
    return times;
}

std::vector<double> saleLineCodeTab(const Store& store) {
    const auto [number, t] = startSaleLine(store);
    dropSale(store, number);
    return {t};
}

std::vector<double> saleLine(const Store& store) {
    const QString number = startSaleLine(store).first;
    const std::vector<double> times = fillAndStoreLine(store);
    dropSale(store, number);
    return times;
}

// A sale of one line stored with "Save": the header and the line's stock
// change in one transaction. The sale goes again, as another program would
// remove it, and the stock is given back (not timed).
std::vector<double> saveSale(const Store& store) {
    const QString number = startSaleLine(store).first;
    fillAndStoreLine(store);
    user().pointAt(Form5->SpeedButton2);
    // Its lines and header go again; the stock comes back only when the
    // sale was stored.
    const auto undo = [&store, &number] {
        otherProgram(store, "SubJual.db", "DELETE FROM SubJual WHERE NoFaktur='" + number + "'");
        if (otherProgram(store, "Jual.DB", "DELETE FROM Jual WHERE NoFaktur='" + number + "'") > 0)
            otherProgram(store, "Barang.db",
                         "UPDATE Barang SET Stok=Stok+3 WHERE KodeBrg='" + store.lineItem + "'");
    };
    double t = 0;
    try {
        t = user().timedClick([] { return DataModule2->Tablejual->State() == db::dsBrowse; });
    } catch (...) {
        undo();
        throw;
    }
    undo();
    return {t};
}

// A letter typed in the open item-name list of a sale line that no item's
// name begins with: the list looks through every item for it.
std::vector<double> saleLineListLetter(const Store& store) {
    const QString number = startSaleLine(store).first;
    user().key(kF4);
    check(onMain([] { return QApplication::activePopupWidget() != nullptr; }),
          "the item-name list did not open");
    const double t = user().timedType(QLatin1Char('q'),
                                      [] { return QApplication::activePopupWidget() != nullptr; });
    user().key(kEscape);
    check(onMain([] { return QApplication::activePopupWidget() == nullptr; }),
          "the item-name list did not close");
    dropSale(store, number);
    return {t};
}

// The item list while another program adds an item: Refresh shows it.
std::vector<double> refreshAfterOtherProgram(const Store& store) {
    user().show(Form2);
    db::TTable* items = DataModule2->Tablebrg;
    const int before = onMain([items] { return items->RecordCount(); });
    otherProgram(store, "Barang.db",
                 "INSERT INTO Barang VALUES ('~0002','Barang lain',1.0,100.0,80.0)");
    double t = 0;
    try {
        t = user().timedCall([items] { items->Refresh(); },
                             [items, before] { return items->RecordCount() == before + 1; });
    } catch (...) {
        otherProgram(store, "Barang.db", "DELETE FROM Barang WHERE KodeBrg='~0002'");
        throw;
    }
    otherProgram(store, "Barang.db", "DELETE FROM Barang WHERE KodeBrg='~0002'");
    return {t};
}

// Every window of the program used in one start: the actions above one after
// the other, then the purchase entry, the users and both report windows
// shown. What counts is peak_MB; the time is the sum of the timed steps.
std::vector<double> everyWindow(const Store& store) {
    double sum = 0;
    const Sample steps[] = {openItemList,   itemSearchKeys, itemInquiryMinimumStock,
                            saleNumberKeys, saleLine,       saveNewItem};
    for (const Sample& step : steps) {
        for (double t : step(store))
            sum += t;
        // The item list was opened modally; it is closed before the next.
        onMain([] {
            if (Form2->isVisible())
                Form2->Close();
        });
        user().settle();
    }
    for (ui::TForm* form :
         {static_cast<ui::TForm*>(Form6), static_cast<ui::TForm*>(Form8),
          static_cast<ui::TForm*>(QRListForm), static_cast<ui::TForm*>(QRListForm1)})
        user().show(form);
    return {sum};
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

double secondsOf(const std::function<void()>& work) {
    QElapsedTimer clock;
    clock.start();
    work();
    return double(clock.nsecsElapsed()) / 1e9;
}

// The baseline of "Simpan": the same row inserted into the large store's item
// file (its commit flushed to the disk), then its count and first rows read.
double plainSaveNewItem(const Store& store) {
    PlainItems items(store);
    const int before = items.showRows();
    double t = 0;
    try {
        t = secondsOf([&] {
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
    return t;
}

// The baseline of Refresh after another program added an item: the count and
// first rows read again by a plain connection.
double plainRefreshAfterOtherProgram(const Store& store) {
    PlainItems items(store);
    const int before = items.showRows();
    otherProgram(store, "Barang.db",
                 "INSERT INTO Barang VALUES ('~0002','Barang lain',1.0,100.0,80.0)");
    double t = 0;
    try {
        t = secondsOf(
            [&] { check(items.showRows() == before + 1, "the new item is not counted"); });
    } catch (...) {
        otherProgram(store, "Barang.db", "DELETE FROM Barang WHERE KodeBrg='~0002'");
        throw;
    }
    otherProgram(store, "Barang.db", "DELETE FROM Barang WHERE KodeBrg='~0002'");
    return t;
}

void runPlainCase(benchmark::State& state, double (*sample)(const Store&)) {
    for (auto _ : state) {
        try {
            state.SetIterationTime(sample(largeStore()));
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

void registerCases() {
    const Case cases[] = {
        {"OpenItemList", openItemList, Measure::All},
        {"ItemListFirstCtrlEnd", itemListCtrlEnd, Measure::All},
        {"CtrlXItemInquiry", ctrlXItemInquiry, Measure::All},
        {"ItemSearchFirstKey", itemSearchKeys, Measure::First},
        {"ItemSearchNextKeys", itemSearchKeys, Measure::Rest},
        {"ItemInquiryByName", itemInquiryByName, Measure::All},
        {"ItemInquiryProses", itemInquiryMinimumStock, Measure::All},
        {"SaleNumberFirstKey", saleNumberKeys, Measure::First},
        {"SaleNumberNextKeys", saleNumberKeys, Measure::Rest},
        {"SaleCustomerEighthKey", saleCustomerKeys, Measure::All},
        {"SaveNewItem", saveNewItem, Measure::All},
        {"PostEditedItem", postEditedItem, Measure::All},
        {"RefreshAfterOtherProgram", refreshAfterOtherProgram, Measure::All},
        {"SaleLineCodeTab", saleLineCodeTab, Measure::All},
        {"SaleLineListLetter", saleLineListLetter, Measure::All},
        {"SaleLinePriceFill", saleLine, Measure::First},
        {"PostSaleLine", saleLine, Measure::Rest},
        {"SaveSale", saveSale, Measure::All},
        {"EveryWindow", everyWindow, Measure::All},
    };
    // The actions whose time is mostly SQLite's own work on the file,
    // against a plain SQLite connection doing that work on the same store.
    const std::tuple<const char*, Sample, double (*)(const Store&)> sameWork[] = {
        {"SaveNewItemSameWrite", saveNewItem, plainSaveNewItem},
        {"RefreshAfterOtherProgramSameRead", refreshAfterOtherProgram,
         plainRefreshAfterOtherProgram},
    };
    for (const auto& [family, sample, plain] : sameWork) {
        bench::timedOnceRepeated(
            benchmark::RegisterBenchmark((std::string("BM_") + family + "_Ours").c_str(),
                                         [sample](benchmark::State& state) {
                                             runCase(state, largeStore(), sample, Measure::All);
                                         }),
            kRepetitions);
        bench::timedOnceRepeated(
            benchmark::RegisterBenchmark(
                (std::string("BM_") + family + "_Baseline").c_str(),
                [plain](benchmark::State& state) { runPlainCase(state, plain); }),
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
}

// Counts the key presses and button releases that reach the program's
// windows (each once, as the window system hands it to the window; a key's
// release can be lost to a popup it closed, its press cannot), and eats
// tooltips: one shown in the middle of a long action would count as its last
// change.
class InputWatch : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched->isWindowType() &&
            (type == QEvent::KeyPress || type == QEvent::MouseButtonRelease))
            ++inputSeen;
        return type == QEvent::ToolTip || QObject::eventFilter(watched, event);
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Random interleaving of the repetitions unless the command line chooses.
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    bool chosen = false;
    for (char* a : args)
        chosen = chosen || std::string(a).rfind("--benchmark_enable_random_interleaving", 0) == 0;
    if (!chosen)
        args.insert(args.begin() + 1, interleave);
    int count = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());

    try {
        bench::XSession server;
        qputenv("DISPLAY", server.display().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
        int qtArgc = 1;
        char name[] = "kedaiva_actions_bench";
        char* qtArgv[] = {name, nullptr};
        QApplication app(qtArgc, qtArgv);
        QGuiApplication::styleHints()->setCursorFlashTime(0);
        InputWatch inputWatch;
        app.installEventFilter(&inputWatch);
        User player(server.display());
        theUser = &player;
        // The stores are made before any case runs.
        largeStore();
        demoStore();
        registerCases();

        std::exception_ptr failure;
        std::thread runner([&] {
            try {
                bench::runBenchmarks();
            } catch (...) {
                failure = std::current_exception();
            }
            QMetaObject::invokeMethod(&app, &QApplication::quit, Qt::QueuedConnection);
        });
        app.exec();
        runner.join();
        theUser = nullptr;
        if (failure)
            std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kedaiva_actions_bench: %s\n", e.what());
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
