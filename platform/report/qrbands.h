// Bands of a report layout. A band is a strip across the page's printable
// width with a height in millimetres, a colour and a frame; it holds printables
// (owned by it through Qt's parent ownership) and is owned by its report.
// TQRBand is a plain band of a given kind; TQRGroup prints before the rows at
// which its expression changes value; TQRSubDetail prints the rows of its own
// data set after each detail row, between its header and footer bands.
#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <vector>

#include "db/dataset.h"
#include "qrtypes.h"
#include "quickrep.h"

namespace report {

class TQRPrintable;

class TQRCustomBand : public QObject {
  public:
    ~TQRCustomBand() override;

    TQuickRep* Report() const { return report_; }
    TQRBandType BandType() const { return bandType_; }
    double Height() const { return height_; }
    void SetHeight(double mm);
    // White unless set.
    QColor Color() const { return color_; }
    void SetColor(const QColor& color);
    const TQRFrame& Frame() const { return frame_; }
    void SetFrame(const TQRFrame& frame);

    // In creation order.
    const std::vector<TQRPrintable*>& Printables() const { return printables_; }

    // Called by printables as they are made and destroyed.
    void addPrintable(TQRPrintable* printable);
    void removePrintable(TQRPrintable* printable);
    // Repaints the report's layout view.
    void changed();

  protected:
    TQRCustomBand(TQuickRep* report, const QString& name, TQRBandType type, double height);
    void setBandType(TQRBandType type);

  private:
    TQuickRep* report_;
    TQRBandType bandType_;
    double height_;
    QColor color_ = Qt::white;
    TQRFrame frame_;
    std::vector<TQRPrintable*> printables_;
};

class TQRBand : public TQRCustomBand {
  public:
    TQRBand(TQuickRep* report, const QString& name, TQRBandType type, double height = 10.6);
    void SetBandType(TQRBandType type) { setBandType(type); }
};

class TQRGroup : public TQRCustomBand {
  public:
    // A group of the report on the expression; Master is the report.
    TQRGroup(TQuickRep* report, const QString& name, const QString& expression = QString(),
             double height = 10.6);

    const QString& Expression() const { return expression_; }
    void SetExpression(const QString& expression);
    TQuickRep* Master() const { return master_; }
    void SetMaster(TQuickRep* master) { master_ = master; }
    // Prints after the last row of each group (a band of kind rbGroupFooter).
    TQRCustomBand* FooterBand() const { return footerBand_; }
    void SetFooterBand(TQRCustomBand* band) { footerBand_ = band; }
    // Prints the group band again at the top of a page on which the group
    // goes on (under the column header).
    bool ReprintOnNewPage() const { return reprintOnNewPage_; }
    void SetReprintOnNewPage(bool on) { reprintOnNewPage_ = on; }

  private:
    QString expression_;
    QPointer<TQuickRep> master_;
    QPointer<TQRCustomBand> footerBand_;
    bool reprintOnNewPage_ = false;
};

class TQRSubDetail : public TQRCustomBand {
  public:
    // A sub-detail of the report over the data set (none is allowed: the band
    // then prints once per detail row).
    TQRSubDetail(TQuickRep* report, const QString& name, db::TDataSet* dataSet = nullptr,
                 double height = 10.6);

    TQuickRep* Master() const { return master_; }
    void SetMaster(TQuickRep* master) { master_ = master; }
    db::TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(db::TDataSet* dataSet);
    TQRCustomBand* HeaderBand() const { return headerBand_; }
    void SetHeaderBand(TQRCustomBand* band) { headerBand_ = band; }
    TQRCustomBand* FooterBand() const { return footerBand_; }
    void SetFooterBand(TQRCustomBand* band) { footerBand_ = band; }
    // Prints before the detail band instead of after it.
    bool PrintBefore() const { return printBefore_; }
    void SetPrintBefore(bool on) { printBefore_ = on; }
    // With no rows to print, prints the header, one empty line and the footer;
    // without it, prints nothing.
    bool PrintIfEmpty() const { return printIfEmpty_; }
    void SetPrintIfEmpty(bool on) { printIfEmpty_ = on; }

  private:
    QPointer<TQuickRep> master_;
    QPointer<db::TDataSet> dataSet_;
    QPointer<TQRCustomBand> headerBand_;
    QPointer<TQRCustomBand> footerBand_;
    bool printBefore_ = false;
    bool printIfEmpty_ = true;
};

}  // namespace report
