/*
 * Shows the report's layout on its widget. The page sets the widget's fixed size in screen pixels,
 * and each setter or band registration schedules a repaint. Painting clears to white and draws
 * page 0 of the one-page layout at the same scale.
 */
#include "quickrep.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "page_painter.h"
#include "qrbands.h"

namespace report {

namespace {

// 96 pixels per inch over 25.4 mm per inch, about 3.78 px per mm; A4's 210 mm width gives 793.7,
// rounded to 794.
constexpr double kScreenPxPerMm = 96 / 25.4;

}  // namespace

TQuickRep::TQuickRep(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    setAutoFillBackground(false);
    SetPage(TQRPage());
}

TQuickRep::~TQuickRep() {
    // Bands unregister themselves; delete them while the report is whole.
    while (!bands_.empty())
        delete bands_.back();
}

void TQuickRep::SetDataSet(db::TDataSet* dataSet) {
    dataSet_ = dataSet;
}

void TQuickRep::SetPage(const TQRPage& page) {
    page_ = page;
    setFixedSize(int(std::lround(page_.Width() * kScreenPxPerMm)),
                 int(std::lround(page_.Length() * kScreenPxPerMm)));
    update();
}

void TQuickRep::SetFont(const TQRFont& font) {
    font_ = font;
    update();
}

void TQuickRep::SetFrame(const TQRFrame& frame) {
    frame_ = frame;
    update();
}

void TQuickRep::addBand(TQRCustomBand* band) {
    bands_.push_back(band);
    update();
}

void TQuickRep::removeBand(TQRCustomBand* band) {
    // Removes every entry equal to band; a band never added leaves the list unchanged.
    std::erase(bands_, band);
    update();
}

void TQuickRep::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    PageSet layout = layoutPages();
    paintPage(painter, layout, 0, kScreenPxPerMm);
}

}  // namespace report
