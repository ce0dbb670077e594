// The preview window, driven through the real buttons of its toolbar and its
// keys: page moves, zoom, printing (on a PDF printer) with its progress
// window, a print to a file through the real print dialog cancelled in the
// real progress window, saving as PDF, and saving and loading page files. The window fits a
// 1024 by 768 screen (the offscreen platform is given one) and a toolbar too
// wide for its window folds its last buttons behind the overflow button.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "report/page_text.h"
#include "report/page_view.h"
#include "report/preview_window.h"
#include "report/printing.h"
#include "report/testing/preview_commands.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/window_test_support.h"

using namespace report;

namespace {

// Three pages, each holding a single 12-point line at (20, 20): "Halaman Pertama", "Halaman Kedua"
// and "Halaman Ketiga".
PageSet threePages() {
    PageSet set;
    for (const char* word : {"Pertama", "Kedua", "Ketiga"}) {
        set.addPage();
        set.addText(TextItem{QPointF(20, 20), PageFont{"Arial", 12}, Qt::black,
                             QString("Halaman ") + word});
    }
    return set;
}

// Unlike the helper in the writer test, this one neither checks the exit code nor uses -layout. If
// the tool fails, the returned text is empty and the contains checks that follow fail.
QString pdfText(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Commands are found by object name among all children of the window; the result is null if there
// is none.
QAction* commandOf(QWidget& window, const char* name) {
    return window.findChild<QAction*>(name);
}

// Returns the toolbar button that reporttest::previewButton finds for a command name, calling
// uitest::settle before handing it back. The result may be null; click and the screen test check
// for that.
QToolButton* buttonOf(QWidget& window, const char* name) {
    QToolButton* button = reporttest::previewButton(window, name);
    uitest::settle();
    return button;
}

class PreviewWindowTest : public ::testing::Test {
  protected:
    // The window is shown and activated so that key presses reach its focus widget. askFileName is
    // replaced, so no real file dialog opens: each call records whether it saves (true) or opens
    // (false) and the start path it proposes, then returns answer. An empty answer acts as a
    // cancelled dialog.
    PreviewWindowTest() : window(threePages()) {
        window.show();
        uitest::activate(&window);
        window.askFileName = [this](const QString&, const QString&, const QString& start,
                                    bool save) {
            asked.push_back(save);
            proposed.push_back(start);
            return answer;
        };
    }

    // An ASSERT inside this void helper only leaves the helper; the test goes on without the
    // click.
    void click(const char* name) {
        QToolButton* button = buttonOf(window, name);
        ASSERT_TRUE(button) << name;
        ASSERT_TRUE(button->isEnabled()) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Keys go to whatever widget has focus, so the window must still be active when this runs.
    void key(QKeySequence keys) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        QTest::keySequence(focus, keys);
    }
    // Reads the enabled state of the command itself, not of its button, so it works for folded
    // buttons too.
    bool enabled(const char* name) { return commandOf(window, name)->isEnabled(); }
    QString pageLabel() { return window.findChild<QLabel*>("PageLabel")->text(); }
    PageView* view() { return window.findChild<PageView*>("PageView"); }

    PreviewWindow window;
    QTemporaryDir dir;
    QString answer;
    std::vector<bool> asked;
    QStringList proposed;
    uitest::ScriptedDialogs dialogs;
};

TEST_F(PreviewWindowTest, MovesBetweenPages) {
    EXPECT_EQ(window.windowTitle(), "Print Preview");
    EXPECT_EQ(pageLabel(), "Page 1 of 3");
    EXPECT_FALSE(enabled("FirstAction"));
    EXPECT_FALSE(enabled("PreviousAction"));
    click("NextAction");
    EXPECT_EQ(pageLabel(), "Page 2 of 3");
    EXPECT_EQ(window.currentPage(), 2);
    click("LastAction");
    EXPECT_EQ(pageLabel(), "Page 3 of 3");
    EXPECT_FALSE(enabled("NextAction"));
    EXPECT_FALSE(enabled("LastAction"));
    click("PreviousAction");
    EXPECT_EQ(window.currentPage(), 2);
    click("FirstAction");
    EXPECT_EQ(pageLabel(), "Page 1 of 3");
}

TEST_F(PreviewWindowTest, KeysReachEveryCommand) {
    key(Qt::Key_PageDown);
    EXPECT_EQ(pageLabel(), "Page 2 of 3");
    key(Qt::Key_End);
    EXPECT_EQ(window.currentPage(), 3);
    key(Qt::Key_PageUp);
    EXPECT_EQ(window.currentPage(), 2);
    key(Qt::Key_Home);
    EXPECT_EQ(window.currentPage(), 1);
    key(QKeySequence::ZoomIn);
    // Zoom moves in steps of 0.25: 1.0 to 1.25, then two steps out give 0.75.
    EXPECT_DOUBLE_EQ(window.zoom(), 1.25);
    key(QKeySequence::ZoomOut);
    key(QKeySequence::ZoomOut);
    EXPECT_DOUBLE_EQ(window.zoom(), 0.75);
    key(Qt::Key_W);
    auto* area = window.findChild<QScrollArea*>("PageArea");
    // Fitting the width leaves 24 pixels of the viewport free, give or take one pixel of rounding.
    EXPECT_NEAR(view()->width(), area->viewport()->width() - 24, 1);
    key(Qt::Key_F);
    EXPECT_LE(view()->height(), area->viewport()->height() - 24 + 1);

    answer = dir.filePath("keys.pdf");
    // Ctrl+D saves as PDF, Save writes the page file, and Open reads that same file back, so asked
    // records true, true, false.
    key(Qt::CTRL | Qt::Key_D);
    answer = dir.filePath("keys.rpages");
    key(QKeySequence::Save);
    key(QKeySequence::Open);
    EXPECT_EQ(asked, (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("keys.pdf")));
    EXPECT_TRUE(dialogs.errors().isEmpty());

    QString out = dir.filePath("printed.pdf");
    // Printing goes into a PDF file, so no printer device is needed.
    window.printer().setOutputFormat(QPrinter::PdfFormat);
    window.printer().setOutputFileName(out);
    key(QKeySequence::Print);
    EXPECT_TRUE(QFileInfo::exists(out));
    // The progress window of printing had the focus for a while.
    uitest::activate(&window);

    key(Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(PreviewWindowTest, OpensWithinTheScreenWithEveryButtonInReach) {
    const QRect screen = window.screen()->availableGeometry();

    ASSERT_EQ(screen.size(), QSize(1024, 768));
    EXPECT_TRUE(screen.contains(window.frameGeometry())) << window.frameGeometry().width();
    for (QAction* command : window.findChildren<QAction*>()) {
        if (command->objectName().endsWith("Action")) {
            SCOPED_TRACE(command->objectName().toStdString());
            // toLatin1 returns a temporary QByteArray whose const char* stays valid until the end
            // of this statement, which is as long as buttonOf needs it.
            QToolButton* button = buttonOf(window, command->objectName().toLatin1());
            ASSERT_TRUE(button);
            // Every command's button must lie entirely on the 1024 by 768 screen.
            EXPECT_TRUE(screen.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())));
        }
    }
}

TEST_F(PreviewWindowTest, NarrowWindowFoldsTheLastButtonsBehindTheOverflowButtonButNotClose) {
    // At 560 pixels the toolbar cannot hold every button, so Open is folded away. Save and Open
    // can still be clicked, as the recorded asked values show.
    window.resize(560, 500);
    uitest::settle();
    auto* bar = window.findChild<QToolBar*>("PreviewToolBar");
    auto* open = qobject_cast<QToolButton*>(bar->widgetForAction(commandOf(window, "OpenAction")));
    ASSERT_TRUE(open);
    EXPECT_FALSE(open->isVisible());
    answer = dir.filePath("laporan.rpages");
    click("SaveAction");
    click("OpenAction");
    EXPECT_EQ(asked, (std::vector<bool>{true, false}));

    window.resize(560, 500);
    uitest::settle();
    auto* closeBar = window.findChild<QToolBar*>("PreviewCloseBar");
    // Close lives in a toolbar of its own, PreviewCloseBar, so it stays visible and inside the
    // window at this width.
    QWidget* close = closeBar->widgetForAction(commandOf(window, "CloseAction"));
    ASSERT_TRUE(close);
    EXPECT_TRUE(close->isVisible());
    EXPECT_TRUE(window.rect().contains(QRect(close->mapTo(&window, QPoint(0, 0)), close->size())));
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(PreviewWindowTest, ZoomsInStepsAndToTheWindow) {
    const int width100 = view()->width();
    // 794 fits a 210 mm wide page at the 96 dpi given in main: 210 / 25.4 * 96 ≈ 793.7. At 125%
    // that becomes 992.
    EXPECT_EQ(width100, 794);
    click("ZoomInAction");
    EXPECT_DOUBLE_EQ(window.zoom(), 1.25);
    EXPECT_EQ(view()->width(), 992);
    EXPECT_EQ(window.findChild<QLabel*>("ZoomLabel")->text(), "125%");
    click("ZoomOutAction");
    click("ZoomOutAction");
    EXPECT_DOUBLE_EQ(window.zoom(), 0.75);

    auto* area = window.findChild<QScrollArea*>("PageArea");
    click("FitWidthAction");
    EXPECT_NEAR(view()->width(), area->viewport()->width() - 24, 1);
    click("WholePageAction");
    // The whole page fits both ways with one pixel of rounding. The height check of more than 100
    // makes sure the view was not collapsed to nothing.
    EXPECT_LE(view()->height(), area->viewport()->height() - 24 + 1);
    EXPECT_LE(view()->width(), area->viewport()->width() - 24 + 1);
    EXPECT_GT(view()->height(), 100);
}

TEST_F(PreviewWindowTest, SavedPagesOpenInAnotherPreview) {
    answer = dir.filePath("laporan.rpages");
    click("SaveAction");
    ASSERT_TRUE(QFileInfo::exists(answer));

    // This window keeps its own askFileName, which records nothing, so asked below holds only the
    // Save of the fixture's window.
    PreviewWindow other{PageSet{}};
    other.askFileName = [&](const QString&, const QString&, const QString&, bool) {
        return answer;
    };
    EXPECT_EQ(other.findChild<QLabel*>("PageLabel")->text(), "Page 0 of 0");
    other.show();
    QTest::mouseClick(buttonOf(other, "OpenAction"), Qt::LeftButton);
    // Both page sets are compared through their text form.
    EXPECT_EQ(pageSetToText(other.pages()), pageSetToText(threePages()));
    EXPECT_EQ(other.findChild<QLabel*>("PageLabel")->text(), "Page 1 of 3");
    EXPECT_EQ(asked, std::vector<bool>{true});
}

TEST_F(PreviewWindowTest, OpeningABadFileShowsTheErrorAndKeepsThePages) {
    answer = dir.filePath("missing.rpages");
    click("OpenAction");
    // The error goes through the dialog service, and the three pages already loaded stay in place.
    EXPECT_EQ(dialogs.errors(), QStringList{QString("Cannot open file '%1'").arg(answer)});
    EXPECT_EQ(pageLabel(), "Page 1 of 3");
    EXPECT_EQ(window.pages().pageCount(), 3);
}

TEST_F(PreviewWindowTest, CancelledFileDialogDoesNothing) {
    // An empty answer is treated as cancel by all three commands: no error, and nothing is written
    // into the folder.
    answer.clear();
    click("SavePdfAction");
    click("SaveAction");
    click("OpenAction");
    EXPECT_EQ(asked.size(), 3u);
    EXPECT_TRUE(dialogs.errors().isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(PreviewWindowTest, SavesAsPdf) {
    answer = dir.filePath("laporan.pdf");
    click("SavePdfAction");
    QString text = pdfText(answer);
    EXPECT_TRUE(text.contains("Halaman Pertama"));
    EXPECT_TRUE(text.contains("Halaman Ketiga"));
}

TEST_F(PreviewWindowTest, ANameWithoutSuffixGetsTheSuffixAndTheFolderIsKept) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The first save should start in Documents if that folder exists, and in the home folder
    // otherwise.
    const QString start = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    answer = dir.filePath("cetarin");
    click("SavePdfAction");
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("cetarin.pdf")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("cetarin")));
    EXPECT_TRUE(pdfText(dir.filePath("cetarin.pdf")).contains("Halaman Pertama"));

    // The next save starts in the folder just used; a suffix typed is kept.
    answer = dir.filePath("halaman.v2");
    click("SaveAction");
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("halaman.v2")));
    const QString program = QCoreApplication::applicationName();
    // The first proposal is the program name plus ".pdf" in the start folder. The second is the
    // program name plus ".rpages" in the folder just saved into.
    EXPECT_EQ(proposed, (QStringList{QDir(start).filePath(program + ".pdf"),
                                     dir.filePath(program + ".rpages")}));
}

TEST_F(PreviewWindowTest, TheFileDialogProposesANameAndAddsTheSuffix) {
    // This window keeps its real askFileName, so a real file dialog opens and the zero-delay timer
    // drives it.
    PreviewWindow real(threePages());
    real.show();
    uitest::activate(&real);
    QToolButton* save = buttonOf(real, "SavePdfAction");
    ASSERT_TRUE(save);
    QString shownName;
    QTimer::singleShot(0, [&] {
        QFileDialog* dialog = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible())
                dialog = d;
        }
        if (!dialog) {
            ADD_FAILURE() << "no file dialog";
            return;
        }
        // The dialog is searched for a line edit named "fileNameEdit"; if there is none, it is
        // rejected so the click below can return.
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (!name) {
            dialog->reject();
            ADD_FAILURE() << "no file name";
            return;
        }
        shownName = name->text();
        uitest::activate(dialog);
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), dir.filePath("cetarin"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        if (dialog->isVisible()) {
            dialog->reject();
            ADD_FAILURE() << "Enter did not close the file dialog";
        }
    });
    QTest::mouseClick(save, Qt::LeftButton);
    // The file dialog shows only the proposed file name, not the folder that askFileName received
    // in the other tests.
    EXPECT_EQ(shownName, QCoreApplication::applicationName() + ".pdf");
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("cetarin.pdf")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("cetarin")));
}

// "Save PDF" and "Save" (the page file) under their progress windows.
struct SaveCommand {
    // Object name of the command that is clicked.
    const char* action;
    // Caption expected on that command's progress window.
    const char* caption;
    // File name, inside the test folder, given as the answer.
    const char* file;
};
const SaveCommand kSaveCommands[] = {
    {"SavePdfAction", "Save as PDF", "laporan.pdf"},
    {"SaveAction", "Save report pages", "laporan.rpages"},
};

TEST_F(PreviewWindowTest, SavingReportsEveryPage) {
    for (const SaveCommand& command : kSaveCommands) {
        SCOPED_TRACE(command.action);
        answer = dir.filePath(command.file);
        click(command.action);
        ASSERT_FALSE(dialogs.progressWindows().empty());
        const uitest::RecordedProgress& progress = dialogs.progressWindows().back();
        EXPECT_EQ(progress.caption, command.caption);
        EXPECT_FALSE(progress.atOnce);
        // For three pages the single stage reads "Saving page %1 of %2 / 3", with three steps.
        EXPECT_EQ(progress.stages, QStringList{"Saving page %1 of %2 / 3"});
        EXPECT_EQ(progress.steps, 3);
        EXPECT_FALSE(progress.cancelled);
        EXPECT_TRUE(QFileInfo::exists(answer));
    }
    // Exactly one progress window per command.
    EXPECT_EQ(dialogs.progressWindows().size(), std::size(kSaveCommands));
}

TEST_F(PreviewWindowTest, CancelWhileSavingLeavesTheFileAsItWas) {
    for (const SaveCommand& command : kSaveCommands) {
        answer = dir.filePath(command.file);
        // Each command runs twice: once onto a new name and once over a file holding "old".
        for (bool existing : {false, true}) {
            SCOPED_TRACE(std::string(command.action) +
                         (existing ? ", over an existing file" : ", a new file"));
            if (existing) {
                QFile old(answer);
                ASSERT_TRUE(old.open(QIODevice::WriteOnly));
                old.write("old");
            }
            // The scripted progress window presses Cancel at step 2 of 3.
            dialogs.cancelProgressAt(2);
            click(command.action);
            EXPECT_TRUE(dialogs.progressWindows().back().cancelled);
            EXPECT_TRUE(dialogs.errors().isEmpty());
            if (existing) {
                QFile old(answer);
                ASSERT_TRUE(old.open(QIODevice::ReadOnly));
                EXPECT_EQ(QString::fromLatin1(old.readAll().left(16)), "old");
            } else {
                EXPECT_FALSE(QFileInfo::exists(answer));
            }
            // Nothing half-written is left beside it either.
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                      existing ? QStringList{command.file} : QStringList());
            // Cleared so that the next case, if it is a new file, starts without one.
            QFile::remove(answer);
        }
    }
}

TEST_F(PreviewWindowTest, PrintsThePrintersPageRange) {
    QString out = dir.filePath("printed.pdf");
    window.printer().setOutputFormat(QPrinter::PdfFormat);
    window.printer().setOutputFileName(out);
    window.printer().setPrintRange(QPrinter::PageRange);
    // Pages 2 to 3 only, so page one must be missing from the output.
    window.printer().setFromTo(2, 3);
    click("PrintAction");
    ASSERT_EQ(dialogs.progressWindows().size(), 1u);
    EXPECT_EQ(dialogs.progressWindows()[0].caption, "Printing progress");
    // Printing opens its progress window at once, unlike saving, and the last value reported as
    // done is 2.
    EXPECT_TRUE(dialogs.progressWindows()[0].atOnce);
    EXPECT_EQ(dialogs.progressWindows()[0].lastDone, 2);
    QString text = pdfText(out);
    EXPECT_FALSE(text.contains("Halaman Pertama"));
    EXPECT_TRUE(text.contains("Halaman Kedua"));
    EXPECT_TRUE(text.contains("Halaman Ketiga"));
}

TEST_F(PreviewWindowTest, PrintingIntoAFolderThatCannotBeWrittenShowsTheError) {
    const QString out = dir.filePath("missing/printed.pdf");
    window.printer().setOutputFormat(QPrinter::PdfFormat);
    window.printer().setOutputFileName(out);
    click("PrintAction");
    EXPECT_EQ(dialogs.errors(), QStringList{QString("Cannot write file '%1'").arg(out)});
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    // The printer keeps the output name it had even after the failed write.
    EXPECT_EQ(window.printer().outputFileName(), out);
}

TEST(PrintPages, CancelInTheProgressWindowEndsPrinting) {
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("cancelled.pdf"));
    QString title;
    // Once printPages' progress window shows, the first push button found in it is clicked, which
    // ends printing; printPages then returns false.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* progress = qobject_cast<QProgressDialog*>(w); progress && w->isVisible()) {
                title = progress->windowTitle();
                auto* cancel = progress->findChild<QPushButton*>();
                if (cancel)
                    QTest::mouseClick(cancel, Qt::LeftButton);
            }
        }
    });
    EXPECT_FALSE(printPages(threePages(), printer, 0, 0));
    EXPECT_EQ(title, "Printing progress");
}

TEST(PrintPages, PrintsAllPagesWhenNotCancelled) {
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("all.pdf"));
    EXPECT_TRUE(printPages(threePages(), printer, 0, 9));
    QString text = pdfText(printer.outputFileName());
    EXPECT_TRUE(text.contains("Halaman Pertama"));
    EXPECT_TRUE(text.contains("Halaman Ketiga"));
}

// As many pages as given, each full of lines: printing a few hundred of them
// lasts long enough for the progress window to take a click.
PageSet linedPages(int count) {
    PageSet set;
    for (int page = 1; page <= count; ++page) {
        set.addPage();
        for (int line = 0; line < 60; ++line)
            set.addText(TextItem{QPointF(20, 15 + 4 * line), PageFont{"Arial", 10}, Qt::black,
                                 QStringLiteral("Halaman %1 baris %2").arg(page).arg(line)});
    }
    return set;
}

// Reads the "Pages:" line of pdfinfo; returns -1 when no such line appears, for example when the
// file is missing.
int pdfPageCount(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    p.waitForFinished(30000);
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// Returns the first visible top-level widget of type T, or null if there is none.
template <class T>
T* shownWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<T*>(w); found && found->isVisible())
            return found;
    }
    return nullptr;
}

// Print, in the real print dialog "Print to File (PDF)" into a file, and
// Cancel in the real progress window once pages are printed: no part of the
// document stands under the name, a file there before stays as it was, and
// nothing is left beside it. A print that runs to its end puts the whole
// document there.
TEST(PrintToFileTest, CancelLeavesNoPartOfTheDocumentUnderTheName) {
    struct Case {
        const char* name;
        bool existing;
        bool cancel;
        int pages;
    };
    // 400 pages give enough time for a Cancel click during printing; 3 pages are printed to the
    // end.
    const Case cases[] = {
        {"cancelled, a new file", false, true, 400},
        {"cancelled, over a file", true, true, 400},
        {"printed to the end, over a file", true, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("print.pdf");
        if (c.existing) {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        PreviewWindow window(linedPages(c.pages));
        window.show();
        ASSERT_TRUE(uitest::activate(&window));

        // Set on the first sight of the print dialog, so the dialog is filled in only once.
        bool chosen = false;
        QStringList questions;
        int cancelledAt = 0;
        // The questions of the print dialog come in a loop of their own.
        QTimer answers;
        // Every 5 ms, any visible message box has its text recorded and gets Yes, or is rejected
        // if it has no Yes button. An overwrite question is expected only when the file already
        // existed.
        QObject::connect(&answers, &QTimer::timeout, [&] {
            if (auto* box = shownWindow<QMessageBox>()) {
                questions << box->text();
                box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes)->click()
                                              : box->reject();
            }
        });
        answers.start(5);
        QTimer user;
        // On the first tick that finds the print dialog, this selects "Print to File (PDF)", types
        // the path and presses &Print. Later ticks click Cancel in the progress window once, after
        // at least one page is done, and record the value reached.
        QObject::connect(&user, &QTimer::timeout, [&] {
            if (auto* dialog = shownWindow<QPrintDialog>(); dialog && !chosen) {
                chosen = true;
                auto* printers = dialog->findChild<QComboBox*>("printers");
                auto* name = dialog->findChild<QLineEdit*>("filename");
                if (!printers || !name) {
                    ADD_FAILURE() << "no printer list or file name in the print dialog";
                    dialog->reject();
                    return;
                }
                printers->setCurrentIndex(printers->findText("Print to File (PDF)"));
                uitest::activate(dialog);
                name->setFocus();
                name->selectAll();
                QTest::keyClicks(name, path);
                // The typed text is read back in case the field changed it while typing.
                if (name->text() != path) {
                    ADD_FAILURE() << "the file name reads " << name->text().toStdString();
                    dialog->reject();
                    return;
                }
                for (QPushButton* button : dialog->findChildren<QPushButton*>())
                    if (button->text() == "&Print")
                        QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
            auto* progress = shownWindow<QProgressDialog>();
            if (c.cancel && progress && progress->value() >= 1 && !cancelledAt) {
                cancelledAt = progress->value();
                QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
            }
        });
        user.start(5);
        QToolButton* print = reporttest::previewButton(window, "PrintAction");
        ASSERT_TRUE(print);
        // The click returns only after the print dialog and the printing have ended, while both
        // timers keep firing inside their event loops.
        QTest::mouseClick(print, Qt::LeftButton);
        user.stop();
        answers.stop();

        ASSERT_TRUE(chosen) << "the print dialog did not show";
        EXPECT_EQ(questions.size(), c.existing ? 1 : 0) << questions.join(" / ").toStdString();
        EXPECT_EQ(window.printer().outputFileName(), path);
        if (c.cancel) {
            ASSERT_GT(cancelledAt, 0) << "the print ended before Cancel could be pressed";
            // Cancel must come before the last page, or the case would test a finished print.
            EXPECT_LT(cancelledAt, c.pages);
            if (c.existing) {
                QFile old(path);
                ASSERT_TRUE(old.open(QIODevice::ReadOnly));
                EXPECT_EQ(QString::fromLatin1(old.readAll().left(16)), "old")
                    << "the file there before was changed";
            } else {
                EXPECT_FALSE(QFileInfo::exists(path))
                    << "a part of the document stands under the name, " << pdfPageCount(path)
                    << " pages";
            }
        } else {
            EXPECT_EQ(pdfPageCount(path), c.pages);
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  c.existing ? QStringList{"print.pdf"} : QStringList())
            << "something was left beside the file";
    }
}

}  // namespace

int main(int argc, char** argv) {
    // One screen of 1024 by 768 pixels, the smallest the window must fit.
    QTemporaryDir config;
    const QString path = config.filePath("screen.json");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1024, "height": 768,
                 "logicalDpi": 96}]})");
    file.close();
    // Must be set before the QApplication is created, because the platform plugin and its screens
    // are chosen at that point.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
