// Printables: what a band prints, each at Left and Top millimetres from the
// band's top left corner, in its own font or the report's. A printable is
// owned by its band. All print left-justified (or aligned across the band on
// request), grow with their text, wrap words at the band's right edge (a memo
// at its own width, when it has one) and are opaque: their box is filled with
// the band's colour behind their text.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <optional>

#include "db/dataset.h"
#include "qrtypes.h"

namespace report {

class TQRCustomBand;
class TQuickRep;

class TQRPrintable : public QObject {
  public:
    ~TQRPrintable() override;

    TQRCustomBand* Band() const { return band_; }
    TQuickRep* Report() const;
    double Left() const { return left_; }
    void SetLeft(double mm);
    double Top() const { return top_; }
    void SetTop(double mm);

    // The printable's own font, or the report's when it has none.
    TQRFont Font() const;
    void SetFont(const TQRFont& font);
    bool ParentFont() const { return !font_.has_value(); }

    // With AlignToBand the text is placed across the whole band (centred or
    // against its right edge); otherwise it starts at Left.
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    bool AlignToBand() const { return alignToBand_; }
    void SetAlignToBand(bool on);

    // The lines the report's layout view shows for this printable.
    virtual QStringList designLines() const = 0;

  protected:
    TQRPrintable(TQRCustomBand* band, const QString& name, double left, double top);
    void changed();

  private:
    TQRCustomBand* band_;
    double left_;
    double top_;
    std::optional<TQRFont> font_;
    TAlignment alignment_ = taLeftJustify;
    bool alignToBand_ = false;
};

// A fixed caption; code may change it before a preview.
class TQRLabel : public TQRPrintable {
  public:
    TQRLabel(TQRCustomBand* band, const QString& name, const QString& caption, double left,
             double top);
    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    QStringList designLines() const override { return {caption_}; }

  private:
    QString caption_;
};

// The display text of a field in the current row of its data set.
class TQRDBText : public TQRPrintable {
  public:
    TQRDBText(TQRCustomBand* band, const QString& name, db::TDataSet* dataSet,
              const QString& dataField, double left, double top);
    db::TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(db::TDataSet* dataSet);
    const QString& DataField() const { return dataField_; }
    void SetDataField(const QString& field);
    QStringList designLines() const override { return {dataField_}; }

  private:
    QPointer<db::TDataSet> dataSet_;
    QString dataField_;
};

// The value of an expression, worked out when its band prints. A SUM in it
// adds up once for each time the Master band prints a row (the report's detail
// rows when no master is set); ResetAfterPrint sets the sums back to 0 after
// each printing.
class TQRExpr : public TQRPrintable {
  public:
    TQRExpr(TQRCustomBand* band, const QString& name, const QString& expression, double left,
            double top);
    const QString& Expression() const { return expression_; }
    void SetExpression(const QString& expression);
    TQRCustomBand* Master() const { return master_; }
    void SetMaster(TQRCustomBand* master) { master_ = master; }
    bool ResetAfterPrint() const { return resetAfterPrint_; }
    void SetResetAfterPrint(bool on) { resetAfterPrint_ = on; }
    QStringList designLines() const override { return {expression_}; }

  private:
    QString expression_;
    QPointer<TQRCustomBand> master_;
    bool resetAfterPrint_ = false;
};

// A system value: qrsDate prints the day the pages are built, in the short
// date format.
class TQRSysData : public TQRPrintable {
  public:
    TQRSysData(TQRCustomBand* band, const QString& name, TQRSysDataType data, double left,
               double top);
    TQRSysDataType Data() const { return data_; }
    void SetData(TQRSysDataType data);
    QStringList designLines() const override;

  private:
    TQRSysDataType data_;
};

// Fixed lines of text, one under the other. With a Width (millimetres) the
// memo's box is that wide and its lines wrap at its right edge; without one
// (0) they wrap at the band's edge and the box is as wide as the widest line.
class TQRMemo : public TQRPrintable {
  public:
    TQRMemo(TQRCustomBand* band, const QString& name, const QStringList& lines, double left,
            double top);
    const QStringList& Lines() const { return lines_; }
    void SetLines(const QStringList& lines);
    double Width() const { return width_; }
    void SetWidth(double mm);
    QStringList designLines() const override { return lines_; }

  private:
    QStringList lines_;
    double width_ = 0;
};

}  // namespace report
