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

void PageView::showPage(const Page& page, QSizeF paper) {
    page_ = page;
    paper_ = paper;
    hasPage_ = true;
    resizeToPaper();
    update();
}

void PageView::clear() {
    page_ = Page();
    hasPage_ = false;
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
    setFixedSize(int(std::lround(px.width())), int(std::lround(px.height())));
}

void PageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (hasPage_)
        paintPage(painter, page_, kScreenPxPerMm * zoom_);
}

}  // namespace report
