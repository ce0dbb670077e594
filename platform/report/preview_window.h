// The preview window "Print Preview": shows built pages one at a time with
// zoom, page moves, printer setup, printing, saving as PDF, and saving and
// loading page files. It owns a copy of the pages it shows and the printer
// that its Print button prints on. A file that cannot be written or read is
// reported in the application's error box (the window layer's dialog service).
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "page_model.h"

class QLabel;
class QPrinter;
class QPushButton;
class QScrollArea;

namespace report {

class PageView;

class PreviewWindow : public QWidget {
  public:
    explicit PreviewWindow(PageSet pages, QWidget* parent = nullptr);
    ~PreviewWindow() override;

    const PageSet& pages() const { return pages_; }
    // The page shown, counting from 1; 0 when there is none.
    int currentPage() const { return current_; }
    // 1 is 96 pixels per inch.
    double zoom() const;
    // The printer that Print uses; Printer Setup changes it.
    QPrinter& printer() { return *printer_; }

    // Asks the user for a file name to save into (save true) or to open;
    // returns "" when the user gives none. Replaceable, e.g. by tests.
    std::function<QString(const QString& caption, const QString& filter, bool save)> askFileName;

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
    QPushButton* addButton(const QString& text, const QString& name,
                           const std::function<void()>& action);
    void setZoom(double zoom);
    void showCurrent();
    bool printerReady() const;

    PageSet pages_;
    int current_ = 0;
    std::unique_ptr<QPrinter> printer_;
    bool printerSetUp_ = false;
    QScrollArea* scroll_;
    PageView* view_;
    QLabel* pageLabel_;
    QLabel* zoomLabel_;
    QPushButton* first_;
    QPushButton* previous_;
    QPushButton* next_;
    QPushButton* last_;
    QPushButton* zoomIn_;
    QPushButton* zoomOut_;
};

}  // namespace report
