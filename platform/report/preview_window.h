// The preview window "Print Preview": shows built pages one at a time with
// zoom, page moves, printer setup, printing, saving as PDF, and saving and
// loading page files. Every command is an action of its toolbar with a
// keyboard shortcut; a toolbar too wide for the window folds its last buttons
// behind an overflow button, while Close, in a bar of its own, stays in sight. The window opens
// within the available area of its screen. It shares the pages it shows and owns the printer that
// Print prints on. A file that cannot be written or read is reported in the application's error box
// (the window layer's dialog service).
#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>

#include "page_model.h"

class QAction;
class QLabel;
class QPrinter;
class QScrollArea;
class QToolBar;

namespace report {

class PageView;

class PreviewWindow : public QMainWindow {
  public:
    explicit PreviewWindow(std::shared_ptr<const PageSet> pages, QWidget* parent = nullptr);
    explicit PreviewWindow(PageSet pages, QWidget* parent = nullptr);
    ~PreviewWindow() override;

    const PageSet& pages() const { return *pages_; }
    // The page shown, counting from 1; 0 when there is none.
    int currentPage() const { return current_; }
    // 1 is 96 pixels per inch.
    double zoom() const;
    // The printer that Print uses; Printer Setup changes it.
    QPrinter& printer() { return *printer_; }

    // Asks the user for a file name to save into (save true) or to open,
    // starting at proposed: for saving a folder and a file name, for opening
    // a folder. Returns "" when the user gives none. Replaceable, e.g. by
    // tests.
    std::function<QString(const QString& caption, const QString& filter, const QString& proposed,
                          bool save)>
        askFileName;

    void goToPage(int page);
    void zoomIn();
    void zoomOut();
    void fitWidth();
    void wholePage();
    void printerSetup();
    void print();
    void savePdf();
    void savePages();
    void loadPages();

  private:
    QToolBar* addBar(const QString& name);
    // Adds a command to the bar (the commands' bar when none is given).
    QAction* addCommand(const QString& text, const QString& name,
                        const QList<QKeySequence>& shortcuts, const std::function<void()>& action,
                        QToolBar* bar = nullptr);
    void fitToScreen();
    void setZoom(double zoom);
    void showCurrent();
    bool printerReady() const;
    // Asks for a file to save into, proposing the program's name with the
    // suffix in the folder last used (at first the documents folder); a name
    // without a suffix gets the suffix. Returns "" when the user gives none.
    QString askSavePath(const QString& caption, const QString& filter, const QString& suffix);

    std::shared_ptr<const PageSet> pages_;
    int current_ = 0;
    std::unique_ptr<QPrinter> printer_;
    bool printerSetUp_ = false;
    QToolBar* toolBar_;
    QToolBar* closeBar_;
    QScrollArea* scroll_;
    PageView* view_;
    QLabel* pageLabel_;
    QLabel* zoomLabel_;
    QAction* first_;
    QAction* previous_;
    QAction* next_;
    QAction* last_;
    QAction* zoomIn_;
    QAction* zoomOut_;
};

}  // namespace report
