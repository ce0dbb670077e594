/*
 * Shows one page at the zoom. It sizes itself to the paper at 96 / 25.4 ≈ 3.78 pixels per
 * millimetre times the zoom, fills white paper, and draws the page through paintPage. clear()
 * keeps the paper size, so the widget keeps its size and shows blank paper.
 */
#include "page_view.h"

#include <QPainter>
#include <cmath>

#include "page_painter.h"

namespace report {

namespace {

constexpr double kScreenPxPerMm = 96 / 25.4;

}  // namespace

PageView::PageView(QWidget* parent) : QWidget(parent) {
    resizeToPaper();
}

void PageView::showPage(std::shared_ptr<const PageSet> pages, int page) {
    paper_ = pages->paper;
    // paper_ is read before the move, while pages still holds the set.
    pages_ = std::move(pages);
    page_ = page;
    resizeToPaper();
    update();
}

void PageView::clear() {
    pages_.reset();
    update();
}

void PageView::setZoom(double zoom) {
    zoom_ = zoom;
    resizeToPaper();
    update();
}

QSizeF PageView::paperPixels() const {
    return paper_ * kScreenPxPerMm;
}

void PageView::resizeToPaper() {
    QSizeF px = paperPixels() * zoom_;
    // Example: A4 paper, 210 × 297 mm, at zoom 1 gives 794 × 1123 pixels.
    setFixedSize(int(std::lround(px.width())), int(std::lround(px.height())));
}

void PageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (pages_)
        paintPage(painter, *pages_, page_, kScreenPxPerMm * zoom_);
}

}  // namespace report
