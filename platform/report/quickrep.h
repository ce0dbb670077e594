// TQuickRep: a report layout and the control that shows it on its window. The
// report owns its bands (Qt parent ownership), which own their printables; it
// reads, but never owns, opens or closes, the data sets it names. On its window
// it shows the layout, never data: a white page of the paper's size at 96
// pixels per inch with the band outlines, labels, field names and expression
// texts. Preview and Print build the pages from the data sets as they are.
#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

#include "db/dataset.h"
#include "page_model.h"
#include "qrtypes.h"

namespace report {

class TQRCustomBand;

class TQuickRep : public QWidget {
  public:
    explicit TQuickRep(QWidget* parent = nullptr, const QString& name = QString());
    ~TQuickRep() override;

    // The data set whose rows drive the detail band; none is allowed.
    db::TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(db::TDataSet* dataSet);
    // The paper and margins; the control takes the paper's size.
    const TQRPage& Page() const { return page_; }
    void SetPage(const TQRPage& page);
    // The font of printables that have none of their own.
    const TQRFont& Font() const { return font_; }
    void SetFont(const TQRFont& font);
    // Lines around the printable area of every page; none by default.
    const TQRFrame& Frame() const { return frame_; }
    void SetFrame(const TQRFrame& frame);
    // When no row is there to print: the empty pass when True, no page at all
    // when False.
    bool PrintIfEmpty() const { return printIfEmpty_; }
    void SetPrintIfEmpty(bool on) { printIfEmpty_ = on; }
    // TQROption flags; kept for the layout, they change nothing printed.
    int Options = FirstPageHeader | LastPageFooter;
    TQRPrinterSettings PrinterSettings;

    // In creation order.
    const std::vector<TQRCustomBand*>& Bands() const { return bands_; }

    // Builds the pages by walking the data sets (see page_builder.h).
    PageSet buildPages();
    // The layout as the control shows it: one page.
    PageSet layoutPages() const;

    // Builds the pages and shows them in the preview window through the
    // dialog service; returns when the window is closed. A build that lasts
    // shows a progress window (that of the PreviewPreparation in progress,
    // when there is one, which ends before the preview shows); Cancel there
    // stops it and shows nothing. Build errors are raised before anything is
    // shown.
    void Preview();
    // Builds the pages and prints them on the system's default printer with
    // the printer settings, showing the progress window "Printing progress"
    // (Cancel stops the building or the printing). Does nothing, and builds
    // nothing, when no printer is installed.
    void Print();

    // Called by bands as they are made and destroyed.
    void addBand(TQRCustomBand* band);
    void removeBand(TQRCustomBand* band);
    // Repaints the layout.
    void layoutChanged() { update(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPointer<db::TDataSet> dataSet_;
    TQRPage page_;
    TQRFont font_;
    TQRFrame frame_;
    bool printIfEmpty_ = true;
    std::vector<TQRCustomBand*> bands_;
};

}  // namespace report
