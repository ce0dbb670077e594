#include "preview_window.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "page_text.h"
#include "page_view.h"
#include "pdf_writer.h"
#include "printing.h"
#include "report_error.h"
#include "ui/dialog_service.h"

namespace report {

namespace {

constexpr double kZoomSteps[] = {0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};
constexpr double kMinZoom = 0.1;
constexpr double kMaxZoom = 4.0;
constexpr int kPageGap = 12;  // pixels around the page

const QString kPageFilter = QStringLiteral("Report pages (*.rpages)");
const QString kPdfFilter = QStringLiteral("PDF files (*.pdf)");

QString defaultAsk(QWidget* parent, const QString& caption, const QString& filter, bool save) {
    return save ? QFileDialog::getSaveFileName(parent, caption, QString(), filter)
                : QFileDialog::getOpenFileName(parent, caption, QString(), filter);
}

}  // namespace

PreviewWindow::PreviewWindow(PageSet pages, QWidget* parent)
    : QWidget(parent),
      pages_(std::move(pages)),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    setWindowTitle(QStringLiteral("Print Preview"));
    askFileName = [this](const QString& caption, const QString& filter, bool save) {
        return defaultAsk(this, caption, filter, save);
    };

    auto* bar = new QHBoxLayout;
    zoomIn_ =
        addButton(QStringLiteral("Zoom In"), QStringLiteral("ZoomInButton"), [this] { zoomIn(); });
    zoomOut_ = addButton(QStringLiteral("Zoom Out"), QStringLiteral("ZoomOutButton"),
                         [this] { zoomOut(); });
    auto* fit = addButton(QStringLiteral("Fit Width"), QStringLiteral("FitWidthButton"),
                          [this] { fitWidth(); });
    auto* whole = addButton(QStringLiteral("Whole Page"), QStringLiteral("WholePageButton"),
                            [this] { wholePage(); });
    zoomLabel_ = new QLabel(this);
    zoomLabel_->setObjectName(QStringLiteral("ZoomLabel"));
    first_ =
        addButton(QStringLiteral("First"), QStringLiteral("FirstButton"), [this] { goToPage(1); });
    previous_ = addButton(QStringLiteral("Previous"), QStringLiteral("PreviousButton"),
                          [this] { goToPage(current_ - 1); });
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("PageLabel"));
    next_ = addButton(QStringLiteral("Next"), QStringLiteral("NextButton"),
                      [this] { goToPage(current_ + 1); });
    last_ = addButton(QStringLiteral("Last"), QStringLiteral("LastButton"),
                      [this] { goToPage(int(pages_.pages.size())); });
    auto* setup = addButton(QStringLiteral("Printer Setup"), QStringLiteral("PrinterSetupButton"),
                            [this] { printerSetup(); });
    auto* printButton =
        addButton(QStringLiteral("Print"), QStringLiteral("PrintButton"), [this] { print(); });
    auto* pdf = addButton(QStringLiteral("Save PDF"), QStringLiteral("SavePdfButton"),
                          [this] { savePdf(); });
    auto* save =
        addButton(QStringLiteral("Save"), QStringLiteral("SaveButton"), [this] { savePages(); });
    auto* open =
        addButton(QStringLiteral("Open"), QStringLiteral("OpenButton"), [this] { loadPages(); });
    auto* closeButton =
        addButton(QStringLiteral("Close"), QStringLiteral("CloseButton"), [this] { close(); });
    first_->setShortcut(Qt::Key_Home);
    previous_->setShortcut(Qt::Key_PageUp);
    next_->setShortcut(Qt::Key_PageDown);
    last_->setShortcut(Qt::Key_End);
    closeButton->setShortcut(Qt::Key_Escape);

    for (QWidget* w : std::initializer_list<QWidget*>{zoomIn_, zoomOut_, fit, whole, zoomLabel_}) {
        bar->addWidget(w);
    }
    bar->addSpacing(12);
    for (QWidget* w :
         std::initializer_list<QWidget*>{first_, previous_, pageLabel_, next_, last_}) {
        bar->addWidget(w);
    }
    bar->addSpacing(12);
    for (QWidget* w :
         std::initializer_list<QWidget*>{setup, printButton, pdf, save, open, closeButton}) {
        bar->addWidget(w);
    }
    bar->addStretch();

    view_ = new PageView;
    view_->setObjectName(QStringLiteral("PageView"));
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("PageArea"));
    scroll_->setBackgroundRole(QPalette::Dark);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setWidget(view_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(scroll_, 1);
    resize(1000, 760);

    current_ = pages_.pages.empty() ? 0 : 1;
    setZoom(1.0);
    showCurrent();
}

PreviewWindow::~PreviewWindow() = default;

QPushButton* PreviewWindow::addButton(const QString& text, const QString& name,
                                      const std::function<void()>& action) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, action);
    return button;
}

double PreviewWindow::zoom() const {
    return view_->zoom();
}

void PreviewWindow::setZoom(double zoom) {
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    view_->setZoom(zoom);
    zoomLabel_->setText(QStringLiteral("%1%").arg(std::lround(zoom * 100)));
    zoomIn_->setEnabled(zoom < kMaxZoom);
    zoomOut_->setEnabled(zoom > kZoomSteps[0]);
}

void PreviewWindow::zoomIn() {
    for (double step : kZoomSteps) {
        if (step > zoom() + 1e-9)
            return setZoom(step);
    }
}

void PreviewWindow::zoomOut() {
    for (auto it = std::rbegin(kZoomSteps); it != std::rend(kZoomSteps); ++it) {
        if (*it < zoom() - 1e-9)
            return setZoom(*it);
    }
}

void PreviewWindow::fitWidth() {
    const double room = scroll_->viewport()->width() - 2 * kPageGap;
    setZoom(room / view_->paperPixels().width());
}

void PreviewWindow::wholePage() {
    const QSize room = scroll_->viewport()->size() - QSize(2 * kPageGap, 2 * kPageGap);
    const QSizeF paper = view_->paperPixels();
    setZoom(std::min(room.width() / paper.width(), room.height() / paper.height()));
}

void PreviewWindow::goToPage(int page) {
    const int count = int(pages_.pages.size());
    if (count == 0)
        return;
    current_ = std::clamp(page, 1, count);
    showCurrent();
}

void PreviewWindow::showCurrent() {
    const int count = int(pages_.pages.size());
    if (current_ > 0) {
        view_->showPage(pages_.pages[current_ - 1], pages_.paper);
    } else {
        view_->clear();
    }
    scroll_->verticalScrollBar()->setValue(0);
    pageLabel_->setText(QStringLiteral("Page %1 of %2").arg(current_).arg(count));
    first_->setEnabled(current_ > 1);
    previous_->setEnabled(current_ > 1);
    next_->setEnabled(current_ < count);
    last_->setEnabled(current_ < count);
}

bool PreviewWindow::printerReady() const {
    if (printer_->outputFormat() == QPrinter::PdfFormat) {
        return !printer_->outputFileName().isEmpty();
    }
    return !printer_->printerName().isEmpty();
}

void PreviewWindow::printerSetup() {
    QPrintDialog dialog(printer_.get(), this);
    dialog.setMinMax(1, std::max<int>(1, int(pages_.pages.size())));
    if (dialog.exec() == QDialog::Accepted)
        printerSetUp_ = true;
}

void PreviewWindow::print() {
    if (!printerReady() && !printerSetUp_)
        printerSetup();
    if (!printerReady())
        return;
    printer_->setPageLayout(QPageLayout(QPageSize(pages_.paper, QPageSize::Millimeter),
                                        QPageLayout::Portrait, QMarginsF()));
    printer_->setFullPage(true);
    const bool range = printer_->printRange() == QPrinter::PageRange;
    printPages(pages_, *printer_, range ? printer_->fromPage() : 0, range ? printer_->toPage() : 0,
               this);
}

void PreviewWindow::savePdf() {
    QString path = askFileName(QStringLiteral("Save as PDF"), kPdfFilter, true);
    if (path.isEmpty())
        return;
    try {
        writePdf(pages_, path);
    } catch (const EReportError& e) {
        ui::dialogs().errorBox(e.Message());
    }
}

void PreviewWindow::savePages() {
    QString path = askFileName(QStringLiteral("Save report pages"), kPageFilter, true);
    if (path.isEmpty())
        return;
    try {
        savePageFile(pages_, path);
    } catch (const EReportError& e) {
        ui::dialogs().errorBox(e.Message());
    }
}

void PreviewWindow::loadPages() {
    QString path = askFileName(QStringLiteral("Open report pages"), kPageFilter, false);
    if (path.isEmpty())
        return;
    try {
        pages_ = loadPageFile(path);
    } catch (const EReportError& e) {
        ui::dialogs().errorBox(e.Message());
        return;
    }
    current_ = pages_.pages.empty() ? 0 : 1;
    setZoom(zoom());
    showCurrent();
}

}  // namespace report
