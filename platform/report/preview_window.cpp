/*
 * Shows a page set one page at a time in a PageView inside a scroll area, with commands to zoom,
 * move between pages, print, save a PDF or page file, and open a page file. Each command is a
 * QAction placed in a toolbar and also in the window itself, so its key works even when its button
 * is folded away. current_ is the 1-based page shown, or 0 when the set has no pages. showCurrent
 * brings the view, the page label and the page buttons in line with current_, and setZoom does the
 * same for the zoom. Opening a file replaces the shared set only when loading succeeds. File names
 * are asked through the replaceable askFileName.
 */
#include "preview_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QToolBar>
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

// Zoom In and Zoom Out move to the next step above or below the zoom. A zoom set by Fit Width may
// lie between steps: at 0.9, Zoom In gives 1.0 and Zoom Out gives 0.75.
constexpr double kZoomSteps[] = {0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};
// Lower than the first step, so Fit Width and Whole Page can go below 25% in a small window. Zoom
// Out is disabled there.
constexpr double kMinZoom = 0.1;
// Equal to the last step, so Zoom In is disabled once that step is reached.
constexpr double kMaxZoom = 4.0;
// Fit Width and Whole Page leave this gap on each side of the page.
constexpr int kPageGap = 12;  // pixels around the page
// The window's size when the screen has room for it, and what the frame
// around the window may take.
constexpr QSize kPreferredSize(1000, 760);
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 36;

// The filter's pattern matches the "rpages" suffix that savePages adds.
const QString kPageFilter = QStringLiteral("Report pages (*.rpages)");
const QString kPdfFilter = QStringLiteral("PDF files (*.pdf)");

QString defaultAsk(QWidget* parent, const QString& caption, const QString& filter,
                   const QString& proposed, bool save) {
    // In save mode the proposed name is preselected, and a name typed without a suffix gets the
    // proposed name's suffix. In open mode only an existing file can be chosen. The result is
    // empty when the user cancels.
    QFileDialog dialog(parent, caption, proposed, filter);
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QFileInfo(proposed).suffix());
        dialog.selectFile(proposed);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

// The folder that a preview window last saved into or opened from, kept for
// the program's run.
QString& lastFolder() {
    // Kept in a function-local static, which every preview window shares. It stays empty until the
    // first save or open.
    static QString folder;
    return folder;
}

QString startFolder() {
    // A remembered folder that no longer exists is skipped. The fallbacks are Documents, then the
    // home folder.
    if (!lastFolder().isEmpty() && QFileInfo(lastFolder()).isDir())
        return lastFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

// The path with the suffix added when its file name has none.
QString withSuffix(const QString& path, const QString& suffix) {
    if (!QFileInfo(path).suffix().isEmpty())
        return path;
    // Examples with suffix "pdf": "out" and "out." both become "out.pdf", while "out.txt" keeps
    // its own suffix.
    return path.endsWith(QLatin1Char('.')) ? path + suffix : path + QLatin1Char('.') + suffix;
}

}  // namespace

PreviewWindow::PreviewWindow(PageSet pages, QWidget* parent)
    : PreviewWindow(std::make_shared<const PageSet>(std::move(pages)), parent) {}

PreviewWindow::PreviewWindow(std::shared_ptr<const PageSet> pages, QWidget* parent)
    : QMainWindow(parent),
      pages_(std::move(pages)),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    setWindowTitle(QStringLiteral("Print Preview"));
    // The default asks with a QFileDialog parented to this window. Since askFileName is a member,
    // another function can take its place.
    askFileName = [this](const QString& caption, const QString& filter, const QString& proposed,
                         bool save) { return defaultAsk(this, caption, filter, proposed, save); };

    // The commands, and Close at the end in a bar of its own, which keeps it
    // in sight when the commands' bar folds.
    toolBar_ = addBar(QStringLiteral("PreviewToolBar"));
    closeBar_ = addBar(QStringLiteral("PreviewCloseBar"));
    setContextMenuPolicy(Qt::NoContextMenu);
    // The overflow button unfolds the toolbar at once, without animation.
    setAnimated(false);

    // zoomIn_ and zoomOut_ are kept so that setZoom can enable and disable them.
    zoomIn_ = addCommand(QStringLiteral("Zoom In"), QStringLiteral("ZoomInAction"),
                         {QKeySequence::ZoomIn, Qt::Key_Plus}, [this] { zoomIn(); });
    zoomOut_ = addCommand(QStringLiteral("Zoom Out"), QStringLiteral("ZoomOutAction"),
                          {QKeySequence::ZoomOut, Qt::Key_Minus}, [this] { zoomOut(); });
    addCommand(QStringLiteral("Fit Width"), QStringLiteral("FitWidthAction"), {Qt::Key_W},
               [this] { fitWidth(); });
    addCommand(QStringLiteral("Whole Page"), QStringLiteral("WholePageAction"), {Qt::Key_F},
               [this] { wholePage(); });
    zoomLabel_ = new QLabel(this);
    zoomLabel_->setObjectName(QStringLiteral("ZoomLabel"));
    zoomLabel_->setContentsMargins(2, 0, 2, 0);
    toolBar_->addWidget(zoomLabel_);
    toolBar_->addSeparator();

    // first_, previous_, next_ and last_ are kept so that showCurrent can enable and disable them.
    // goToPage clamps its page, so pressing a key at either end leaves the page where it is.
    first_ = addCommand(QStringLiteral("First"), QStringLiteral("FirstAction"),
                        {Qt::Key_Home, Qt::CTRL | Qt::Key_Home}, [this] { goToPage(1); });
    previous_ = addCommand(QStringLiteral("Previous"), QStringLiteral("PreviousAction"),
                           {Qt::Key_PageUp}, [this] { goToPage(current_ - 1); });
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("PageLabel"));
    pageLabel_->setContentsMargins(2, 0, 2, 0);
    toolBar_->addWidget(pageLabel_);
    next_ = addCommand(QStringLiteral("Next"), QStringLiteral("NextAction"), {Qt::Key_PageDown},
                       [this] { goToPage(current_ + 1); });
    last_ = addCommand(QStringLiteral("Last"), QStringLiteral("LastAction"),
                       {Qt::Key_End, Qt::CTRL | Qt::Key_End},
                       [this] { goToPage(pages_->pageCount()); });
    toolBar_->addSeparator();

    addCommand(QStringLiteral("Printer Setup"), QStringLiteral("PrinterSetupAction"),
               {Qt::CTRL | Qt::SHIFT | Qt::Key_P}, [this] { printerSetup(); });
    addCommand(QStringLiteral("Print"), QStringLiteral("PrintAction"), {QKeySequence::Print},
               [this] { print(); });
    addCommand(QStringLiteral("Save PDF"), QStringLiteral("SavePdfAction"), {Qt::CTRL | Qt::Key_D},
               [this] { savePdf(); });
    addCommand(QStringLiteral("Save"), QStringLiteral("SaveAction"), {QKeySequence::Save},
               [this] { savePages(); });
    addCommand(QStringLiteral("Open"), QStringLiteral("OpenAction"), {QKeySequence::Open},
               [this] { loadPages(); });
    // Passing closeBar_ puts Close in its own bar instead of the command bar.
    addCommand(
        QStringLiteral("Close"), QStringLiteral("CloseAction"),
        {Qt::Key_Escape, QKeySequence::Close}, [this] { close(); }, closeBar_);

    // The view is created without a parent; setWidget gives it to the scroll area.
    view_ = new PageView;
    view_->setObjectName(QStringLiteral("PageView"));
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("PageArea"));
    scroll_->setBackgroundRole(QPalette::Dark);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setWidget(view_);
    setCentralWidget(scroll_);
    scroll_->setFocus();
    // Set the same way after loading a file: 0 means there is no page to show.
    current_ = pages_->empty() ? 0 : 1;
    // Called only after the zoom label and zoom actions exist, because setZoom updates them.
    setZoom(1.0);
    showCurrent();
    // Sized once the labels hold their texts.
    fitToScreen();
}

PreviewWindow::~PreviewWindow() = default;

QToolBar* PreviewWindow::addBar(const QString& name) {
    auto* bar = new QToolBar(this);
    bar->setObjectName(name);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Hides the bar's show/hide action, so no menu offers to hide the bar.
    bar->toggleViewAction()->setVisible(false);
    addToolBar(Qt::TopToolBarArea, bar);
    return bar;
}

QAction* PreviewWindow::addCommand(const QString& text, const QString& name,
                                   const QList<QKeySequence>& shortcuts,
                                   const std::function<void()>& action, QToolBar* bar) {
    auto* command = new QAction(text, this);
    command->setObjectName(name);
    command->setShortcuts(shortcuts);
    // The keys work wherever the focus is inside this window.
    command->setShortcutContext(Qt::WindowShortcut);
    // Example: "Fit Width (W)". Only the first shortcut is shown.
    command->setToolTip(QStringLiteral("%1 (%2)").arg(
        text, command->shortcut().toString(QKeySequence::NativeText)));
    // With this as the context, the connection ends when the window is destroyed.
    connect(command, &QAction::triggered, this, action);
    (bar ? bar : toolBar_)->addAction(command);
    // The window holds the action too, so that its keys work while its
    // button is folded away.
    addAction(command);
    return command;
}

void PreviewWindow::fitToScreen() {
    // The parent's screen, else the screen of the window in use, else the
    // primary one.
    QScreen* screen = nullptr;
    if (QWidget* w = parentWidget() ? parentWidget()->window() : QApplication::activeWindow())
        screen = w->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Room for the window frame, which is not known before the window shows.
    const QRect room = screen->availableGeometry().adjusted(0, 0, -kFrameWidth, -kFrameHeight);
    // Both bars are measured with the labels already filled in. The window is made at least this
    // wide so that none of the commands fold away.
    const int bars = toolBar_->sizeHint().width() + closeBar_->sizeHint().width();
    const QSize wanted(std::max(kPreferredSize.width(), bars + kFrameWidth),
                       kPreferredSize.height());
    // The window is never larger than the room. Example: with 1366 × 768 available, the room is
    // 1358 × 732, the size 1000 × 732 and the offset 179, 0.
    const QSize size = wanted.boundedTo(room.size());
    const QPoint topLeft = room.topLeft() + QPoint((room.width() - size.width()) / 2,
                                                   (room.height() - size.height()) / 2);
    setGeometry(QRect(topLeft, size));
}

double PreviewWindow::zoom() const {
    // The view holds the zoom; the window keeps no copy of it.
    return view_->zoom();
}

void PreviewWindow::setZoom(double zoom) {
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    view_->setZoom(zoom);
    // Example: 0.75 is shown as "75%".
    zoomLabel_->setText(QStringLiteral("%1%").arg(std::lround(zoom * 100)));
    zoomIn_->setEnabled(zoom < kMaxZoom);
    zoomOut_->setEnabled(zoom > kZoomSteps[0]);
}

void PreviewWindow::zoomIn() {
    for (double step : kZoomSteps) {
        // The tolerance keeps a zoom equal to a step, up to rounding, from counting as below it.
        // So at 1.0, Zoom In goes to 1.25 and not to 1.0 again.
        if (step > zoom() + 1e-9)
            return setZoom(step);
    }
}

void PreviewWindow::zoomOut() {
    // Searched from the largest step down, so the first match is the largest step below the zoom.
    for (auto it = std::rbegin(kZoomSteps); it != std::rend(kZoomSteps); ++it) {
        if (*it < zoom() - 1e-9)
            return setZoom(*it);
    }
}

void PreviewWindow::fitWidth() {
    const double room = scroll_->viewport()->width() - 2 * kPageGap;
    // Example: a viewport 818 pixels wide leaves 794, and A4 paper is about 793.7 pixels wide at
    // zoom 1. The zoom becomes about 1.0004, which shows as "100%".
    setZoom(room / view_->paperPixels().width());
}

void PreviewWindow::wholePage() {
    const QSize room = scroll_->viewport()->size() - QSize(2 * kPageGap, 2 * kPageGap);
    const QSizeF paper = view_->paperPixels();
    // The smaller of the two ratios is taken, so both the width and the height of the page fit.
    setZoom(std::min(room.width() / paper.width(), room.height() / paper.height()));
}

void PreviewWindow::goToPage(int page) {
    const int count = pages_->pageCount();
    // With no pages, current_ stays 0 and nothing changes.
    if (count == 0)
        return;
    // Example: with 5 pages, goToPage(0) shows page 1 and goToPage(6) shows page 5.
    current_ = std::clamp(page, 1, count);
    showCurrent();
}

void PreviewWindow::showCurrent() {
    const int count = pages_->pageCount();
    if (current_ > 0) {
        view_->showPage(pages_, current_ - 1);
    } else {
        view_->clear();
    }
    // Each page shown starts at its top.
    scroll_->verticalScrollBar()->setValue(0);
    // With no pages this reads "Page 0 of 0", and all four page commands are disabled.
    pageLabel_->setText(QStringLiteral("Page %1 of %2").arg(current_).arg(count));
    first_->setEnabled(current_ > 1);
    previous_->setEnabled(current_ > 1);
    next_->setEnabled(current_ < count);
    last_->setEnabled(current_ < count);
}

bool PreviewWindow::printerReady() const {
    // PDF output needs a file name; any other output needs a printer name.
    if (printer_->outputFormat() == QPrinter::PdfFormat) {
        return !printer_->outputFileName().isEmpty();
    }
    return !printer_->printerName().isEmpty();
}

void PreviewWindow::printerSetup() {
    QPrintDialog dialog(printer_.get(), this);
    // The upper limit is at least 1, so an empty set still gives a valid range.
    dialog.setMinMax(1, std::max(1, pages_->pageCount()));
    if (dialog.exec() == QDialog::Accepted)
        printerSetUp_ = true;
}

void PreviewWindow::print() {
    // The setup dialog opens by itself only until the user accepts it once. After that, a printer
    // that is still not ready makes print() return without doing anything.
    if (!printerReady() && !printerSetUp_)
        printerSetup();
    if (!printerReady())
        return;
    // Each print sets the page size to the set's paper with no margins, and the full page is used.
    // This replaces the paper chosen in the dialog and puts the painter's origin at the paper's
    // corner.
    printer_->setPageLayout(QPageLayout(QPageSize(pages_->paper, QPageSize::Millimeter),
                                        QPageLayout::Portrait, QMarginsF()));
    printer_->setFullPage(true);
    // Without a page range, both limits are passed as 0.
    const bool range = printer_->printRange() == QPrinter::PageRange;
    try {
        printPages(*pages_, *printer_, range ? printer_->fromPage() : 0,
                   range ? printer_->toPage() : 0);
    } catch (const EReportError& e) {
        ui::dialogs().errorBox(e.Message());
    }
}

QString PreviewWindow::askSavePath(const QString& caption, const QString& filter,
                                   const QString& suffix) {
    // Example: for an application named "report", the proposed file is "report.pdf" in the start
    // folder.
    QString name = QCoreApplication::applicationName();
    if (name.isEmpty())
        name = QStringLiteral("report");
    const QString proposed = QDir(startFolder()).filePath(name + QLatin1Char('.') + suffix);
    QString path = askFileName(caption, filter, proposed, true);
    if (path.isEmpty())
        return path;
    // The folder is remembered as soon as it is chosen, before any writing is tried.
    lastFolder() = QFileInfo(path).absolutePath();
    return withSuffix(path, suffix);
}

void PreviewWindow::savePdf() {
    QString path = askSavePath(QStringLiteral("Save as PDF"), kPdfFilter, QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    std::unique_ptr<ui::ProgressWindow> progress =
        ui::dialogs().progress(QStringLiteral("Save as PDF"), false);
    progress->setStage(QStringLiteral("Saving page %1 of %2"), pages_->pageCount());
    try {
        // The progress window's step serves as keepGoing. When Cancel stops the writing, writePdf
        // returns false and no message is shown.
        writePdf(*pages_, path, QString(), [&](int done) { return progress->step(done); });
    } catch (const EReportError& e) {
        // The progress window closes before the error box shows.
        progress.reset();
        ui::dialogs().errorBox(e.Message());
    }
}

void PreviewWindow::savePages() {
    QString path =
        askSavePath(QStringLiteral("Save report pages"), kPageFilter, QStringLiteral("rpages"));
    if (path.isEmpty())
        return;
    std::unique_ptr<ui::ProgressWindow> progress =
        ui::dialogs().progress(QStringLiteral("Save report pages"), false);
    progress->setStage(QStringLiteral("Saving page %1 of %2"), pages_->pageCount());
    try {
        // Like the PDF save: Cancel ends the saving quietly, and an error closes the progress
        // window before the error box shows.
        savePageFile(*pages_, path, [&](int done) { return progress->step(done); });
    } catch (const EReportError& e) {
        progress.reset();
        ui::dialogs().errorBox(e.Message());
    }
}

void PreviewWindow::loadPages() {
    QString path =
        askFileName(QStringLiteral("Open report pages"), kPageFilter, startFolder(), false);
    if (path.isEmpty())
        return;
    lastFolder() = QFileInfo(path).absolutePath();
    try {
        // pages_ is replaced only when loading succeeds. After a failure the pages shown stay as
        // they were.
        pages_ = std::make_shared<const PageSet>(loadPageFile(path));
    } catch (const EReportError& e) {
        ui::dialogs().errorBox(e.Message());
        return;
    }
    current_ = pages_->empty() ? 0 : 1;
    // Brings the zoom label and zoom buttons back in line with the view's zoom.
    setZoom(zoom());
    showCurrent();
}

}  // namespace report
