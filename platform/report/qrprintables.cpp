/*
 * Keeps a printable's place, font and alignment, and reports changes up to its band and from there
 * to the report. A printable is made as a QObject child of its band, adds itself to the band's
 * list, and removes itself in its destructor. Each setter stores its value and calls changed(),
 * which calls the band's changed(), so the report redoes its layout. The font falls back to the
 * report's font while none is set. Each subclass keeps its own content and supplies the lines the
 * layout view shows for it.
 */
#include "qrprintables.h"

#include "qrbands.h"
#include "quickrep.h"

namespace report {

// The band must not be null, since it is used at once to register the printable.
TQRPrintable::TQRPrintable(TQRCustomBand* band, const QString& name, double left, double top)
    : QObject(band), band_(band), left_(left), top_(top) {
    setObjectName(name);
    band_->addPrintable(this);
}

// The band is still whole here, because a band's destructor deletes its printables before it
// unregisters from the report.
TQRPrintable::~TQRPrintable() {
    band_->removePrintable(this);
}

TQuickRep* TQRPrintable::Report() const {
    return band_->Report();
}

void TQRPrintable::SetLeft(double mm) {
    left_ = mm;
    changed();
}

void TQRPrintable::SetTop(double mm) {
    top_ = mm;
    changed();
}

TQRFont TQRPrintable::Font() const {
    // With no font of its own, the report's font is read on each call, so changing the report's
    // font also changes every printable that has none.
    return font_ ? *font_ : Report()->Font();
}

void TQRPrintable::SetFont(const TQRFont& font) {
    font_ = font;
    changed();
}

void TQRPrintable::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    changed();
}

void TQRPrintable::SetAlignToBand(bool on) {
    alignToBand_ = on;
    changed();
}

void TQRPrintable::changed() {
    band_->changed();
}

TQRLabel::TQRLabel(TQRCustomBand* band, const QString& name, const QString& caption, double left,
                   double top)
    : TQRPrintable(band, name, left, top), caption_(caption) {}

void TQRLabel::SetCaption(const QString& caption) {
    caption_ = caption;
    changed();
}

TQRDBText::TQRDBText(TQRCustomBand* band, const QString& name, db::TDataSet* dataSet,
                     const QString& dataField, double left, double top)
    : TQRPrintable(band, name, left, top), dataSet_(dataSet), dataField_(dataField) {}

// No changed() here, since the layout view shows only the field name.
void TQRDBText::SetDataSet(db::TDataSet* dataSet) {
    dataSet_ = dataSet;
}

void TQRDBText::SetDataField(const QString& field) {
    dataField_ = field;
    changed();
}

TQRExpr::TQRExpr(TQRCustomBand* band, const QString& name, const QString& expression, double left,
                 double top)
    : TQRPrintable(band, name, left, top), expression_(expression) {}

void TQRExpr::SetExpression(const QString& expression) {
    expression_ = expression;
    changed();
}

TQRSysData::TQRSysData(TQRCustomBand* band, const QString& name, TQRSysDataType data, double left,
                       double top)
    : TQRPrintable(band, name, left, top), data_(data) {}

void TQRSysData::SetData(TQRSysDataType data) {
    data_ = data;
    changed();
}

// The layout view shows "(Date)" for qrsDate, the only system value.
QStringList TQRSysData::designLines() const {
    return {QStringLiteral("(Date)")};
}

TQRMemo::TQRMemo(TQRCustomBand* band, const QString& name, const QStringList& lines, double left,
                 double top)
    : TQRPrintable(band, name, left, top), lines_(lines) {}

void TQRMemo::SetLines(const QStringList& lines) {
    lines_ = lines;
    changed();
}

void TQRMemo::SetWidth(double mm) {
    width_ = mm;
    changed();
}

}  // namespace report
