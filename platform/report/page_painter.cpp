#include "page_painter.h"

#include <QPaintDevice>
#include <optional>
#include <vector>

#include "fonts.h"

namespace report {

namespace {

// The font of a style and the distance from the top of a line's box to the
// baseline, in layout pixels.
struct StyleFont {
    QFont font;
    double ascent;
};

QRectF layoutRect(const QRectF& mm) {
    return QRectF(mm.topLeft() / kMmPerLayoutPixel, mm.size() / kMmPerLayoutPixel);
}

}  // namespace

void paintPage(QPainter& painter, const PageSet& pages, int page, double pxPerMm) {
    std::vector<std::optional<StyleFont>> fonts(size_t(pages.styleCount()));
    auto fontFor = [&](const TextDraw& t) -> const StyleFont& {
        std::optional<StyleFont>& f = fonts[size_t(t.styleId)];
        if (!f) {
            f = StyleFont{drawingFont(t.style.font),
                          measureOf(t.style.font).ascent() / kMmPerLayoutPixel};
        }
        return *f;
    };

    painter.save();
    // Everything is drawn in layout pixels (96 per inch), scaled to the
    // device, so that texts take the same room on every device.
    painter.scale(pxPerMm * kMmPerLayoutPixel, pxPerMm * kMmPerLayoutPixel);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    int currentStyle = -1;
    pages.visit(
        page, [&](const RectItem& r) { painter.fillRect(layoutRect(r.rect), r.fill); },
        [&](const LineItem& l) {
            QPen pen(l.color, l.width);
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            painter.drawLine(l.from / kMmPerLayoutPixel, l.to / kMmPerLayoutPixel);
            currentStyle = -1;
        },
        [&](const TextDraw& t) {
            if (t.fillBox) {
                painter.fillRect(layoutRect(QRectF(t.pos, QSizeF(t.boxWidth, t.boxHeight))),
                                 t.style.background);
            }
            const StyleFont& f = fontFor(t);
            if (t.styleId != currentStyle) {
                painter.setFont(f.font);
                painter.setPen(t.style.color);
                currentStyle = t.styleId;
            }
            painter.drawText(
                QPointF(t.pos.x() / kMmPerLayoutPixel, t.pos.y() / kMmPerLayoutPixel + f.ascent),
                QString::fromRawData(t.text.data(), t.text.size()));
        });
    painter.restore();
}

}  // namespace report
