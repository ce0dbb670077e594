/*
 * Keeps a band's settings and its list of printables, and tells the report when any of them
 * change. A band is made as a QObject child of its report and registers itself with it; its
 * destructor deletes its printables and then unregisters. Every setter except SetDataSet stores
 * its value and calls changed(), which asks the report to redo its layout. TQRGroup and
 * TQRSubDetail set their band kind themselves and take the report as their master.
 */
#include "qrbands.h"

#include <algorithm>

#include "qrprintables.h"
#include "quickrep.h"

namespace report {

TQRCustomBand::TQRCustomBand(TQuickRep* report, const QString& name, TQRBandType type,
                             double height)
    : QObject(report), report_(report), bandType_(type), height_(height) {
    setObjectName(name);
    report_->addBand(this);
}

// Deleting back() each time empties the vector, because each printable's destructor erases itself
// through removePrintable; iterating the vector directly would be invalidated by those erasures.
TQRCustomBand::~TQRCustomBand() {
    // Printables unregister themselves; delete them while this band is whole.
    while (!printables_.empty())
        delete printables_.back();
    report_->removeBand(this);
}

void TQRCustomBand::SetHeight(double mm) {
    height_ = mm;
    changed();
}

void TQRCustomBand::SetColor(const QColor& color) {
    color_ = color;
    changed();
}

void TQRCustomBand::SetFrame(const TQRFrame& frame) {
    frame_ = frame;
    changed();
}

void TQRCustomBand::setBandType(TQRBandType type) {
    bandType_ = type;
    changed();
}

void TQRCustomBand::addPrintable(TQRPrintable* printable) {
    printables_.push_back(printable);
    changed();
}

void TQRCustomBand::removePrintable(TQRPrintable* printable) {
    // Erases every copy of the pointer; a pointer not in the list changes nothing, but the report
    // is still told.
    std::erase(printables_, printable);
    changed();
}

void TQRCustomBand::changed() {
    report_->layoutChanged();
}

TQRBand::TQRBand(TQuickRep* report, const QString& name, TQRBandType type, double height)
    : TQRCustomBand(report, name, type, height) {}

// A group is always made as an rbGroupHeader band.
TQRGroup::TQRGroup(TQuickRep* report, const QString& name, const QString& expression, double height)
    : TQRCustomBand(report, name, rbGroupHeader, height),
      expression_(expression),
      master_(report) {}

void TQRGroup::SetExpression(const QString& expression) {
    expression_ = expression;
    changed();
}

// A sub-detail is always made as an rbSubDetail band; a null data set is kept as given.
TQRSubDetail::TQRSubDetail(TQuickRep* report, const QString& name, db::TDataSet* dataSet,
                           double height)
    : TQRCustomBand(report, name, rbSubDetail, height), master_(report), dataSet_(dataSet) {}

void TQRSubDetail::SetDataSet(db::TDataSet* dataSet) {
    dataSet_ = dataSet;
}

}  // namespace report
