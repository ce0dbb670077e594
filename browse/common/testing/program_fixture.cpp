/*
 * Prepares and drives a browse program under test. The constructor points COMMON_DATABASE_DIR at
 * the temporary directory and fixes English format settings, so both are in place before start()
 * creates the application. start() then runs the given start-up, requires a main form, and shows
 * and activates it. The destructor tears these down in reverse order. The free helpers act through
 * real mouse and key events via QTest, and each calls uitest::settle() afterwards so that the
 * resulting events have run before the test checks anything. describeMenu and describeFields turn
 * a menu or a data set into lines of text that tests can compare.
 */
#include "browse/common/testing/program_fixture.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "db/format_settings.h"
#include "ui/testing/window_test_support.h"

namespace browsetest {

ProgramFixture::ProgramFixture() {
    qputenv("COMMON_DATABASE_DIR", dir.path().toUtf8());
    db::setFormatSettings(db::FormatSettings::english());
}

ProgramFixture::~ProgramFixture() {
    // The application is destroyed first, and its pending events are settled, while the temporary
    // directory is still named in the environment.
    app.reset();
    uitest::settle();
    qunsetenv("COMMON_DATABASE_DIR");
}

void ProgramFixture::start(const std::function<void(ui::TApplication&)>& createForms) {
    app = std::make_unique<ui::TApplication>();
    app->Initialize();
    createForms(*app);
    // ASSERT_NE returns from start on failure, so Show is never reached when the start-up made no
    // main form.
    ASSERT_NE(mainWindow(), nullptr);
    mainWindow()->Show();
    ASSERT_TRUE(uitest::activate(mainWindow()));
}

namespace {

// The top-level entry of the menu that the entry lies in.
ui::TMenuItem* topLevelEntry(ui::TMenuItem* item) {
    // Climbs while the parent is still a menu entry. For an entry under "File", the loop stops at
    // "File", whose parent is the main menu.
    while (auto* parent = dynamic_cast<ui::TMenuItem*>(item->parent()))
        item = parent;
    return item;
}

}  // namespace

void chooseMenuItem(ui::TMenuItem* item) {
    ui::TMenuItem* top = topLevelEntry(item);
    ui::TForm* form = item->form();
    ASSERT_NE(form, nullptr) << "the entry lies in no menu of a form";
    QMenuBar* bar = form->Menu()->menuBar();
    // The geometry is empty when the top entry's action has no place on the bar.
    QRect place = bar->actionGeometry(top->action());
    ASSERT_FALSE(place.isEmpty()) << top->Name().toStdString() << " is not on the menu bar";
    QTest::mouseClick(bar, Qt::LeftButton, {}, place.center());
    uitest::settle();
    if (top == item)
        return;
    // The entry is clicked in its direct parent's drop-down, which the bar click opened when that
    // parent is the top-level entry.
    auto* dropDown = dynamic_cast<ui::TMenuItem*>(item->parent());
    QMenu* menu = dropDown->menu();
    ASSERT_TRUE(menu->isVisible())
        << "the drop-down of " << top->Name().toStdString() << " did not open";
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item->action()).center());
    uitest::settle();
}

void pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* focus = QApplication::focusWidget();
    // The focused widget is used only when it lies inside window. Otherwise the key goes to window
    // itself.
    QWidget* target = focus && window->isAncestorOf(focus) ? focus : window;
    QTest::keyClick(target, key, modifiers);
    uitest::settle();
}

void clickCloseBox(QWidget* window) {
    QWidget* frame = window;
    // An MDI child sits inside a QMdiSubWindow, so the close is sent to that frame to match the
    // frame's close box.
    if (auto* form = dynamic_cast<ui::TForm*>(window); form && form->mdiFrame())
        frame = form->parentWidget();
    frame->close();
    uitest::settle();
}

std::vector<ui::TForm*> childWindows(const ui::TForm* frame) {
    std::vector<ui::TForm*> children;
    // Sub-windows whose widget is not a TForm are skipped.
    for (QMdiSubWindow* sub : frame->mdiArea()->subWindowList(QMdiArea::CreationOrder))
        if (auto* child = dynamic_cast<ui::TForm*>(sub->widget()))
            children.push_back(child);
    return children;
}

QStringList describeMenu(const ui::TMainMenu* menu) {
    QStringList out;
    // The lambda is held in a std::function so that it can call itself. Each level adds two blanks
    // to the indent, giving for example "  Open (Open1) [Ctrl+O]" under a top-level entry.
    std::function<void(const ui::TMenuItem*, const QString&)> walk = [&](const ui::TMenuItem* item,
                                                                         const QString& indent) {
        QString line = indent + item->Caption() + " (" + item->Name() + ")";
        if (!item->ShortCut().isEmpty())
            line += " [" + item->ShortCut().toString() + "]";
        if (!item->Hint().isEmpty())
            line += " hint";
        out << line;
        for (int i = 0; i < item->Count(); ++i)
            walk(item->Items(i), indent + "  ");
    };
    for (int i = 0; i < menu->Count(); ++i)
        walk(menu->Items(i), "");
    return out;
}

QStringList describeFields(const db::TDataSet* dataSet) {
    QStringList out;
    for (const db::TField* f : dataSet->Fields()) {
        // Any kind other than data or lookup is reported as "c".
        const char* kind = f->FieldKind() == db::fkData     ? "d"
                           : f->FieldKind() == db::fkLookup ? "l"
                                                            : "c";
        // Only strings carry a width, so a 4-character string field KdSpl is described as "KdSpl d
        // text 4".
        QString type = f->DataType() == db::ftString  ? QString("text %1").arg(f->Size())
                       : f->DataType() == db::ftFloat ? QString("number")
                       : f->DataType() == db::ftDate  ? QString("date")
                                                      : QString("other");
        out << f->FieldName() + " " + kind + " " + type;
    }
    return out;
}

}  // namespace browsetest
