#include "page_painter.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <optional>
#include <vector>

#include "fonts.h"

namespace report {

namespace {

constexpr double kMmPerPixel96 = 25.4 / 96;

struct FontOnDevice {
    QFont font;
    double ascent;
};

}  // namespace

void paintPage(QPainter& painter, const PageSet& pages, int page, double pxPerMm) {
    // A point size that gives the wanted height in pixels on this device.
    const double pointScale = pxPerMm * 25.4 / painter.device()->logicalDpiY();
    std::vector<std::optional<FontOnDevice>> fonts(size_t(pages.styleCount()));
    auto fontFor = [&](const TextDraw& t) -> const FontOnDevice& {
        std::optional<FontOnDevice>& f = fonts[size_t(t.styleId)];
        if (!f) {
            QFont font = qtFont(t.style.font, t.style.font.size * pointScale);
            f = FontOnDevice{font, QFontMetricsF(font, painter.device()).ascent()};
        }
        return *f;
    };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    pages.visit(
        page,
        [&](const RectItem& r) {
            painter.fillRect(QRectF(r.rect.x() * pxPerMm, r.rect.y() * pxPerMm,
                                    r.rect.width() * pxPerMm, r.rect.height() * pxPerMm),
                             r.fill);
        },
        [&](const LineItem& l) {
            QPen pen(l.color, l.width * kMmPerPixel96 * pxPerMm);
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            painter.drawLine(l.from * pxPerMm, l.to * pxPerMm);
        },
        [&](const TextDraw& t) {
            if (t.fillBox) {
                painter.fillRect(QRectF(t.pos.x() * pxPerMm, t.pos.y() * pxPerMm,
                                        t.boxWidth * pxPerMm, t.boxHeight * pxPerMm),
                                 t.style.background);
            }
            const FontOnDevice& f = fontFor(t);
            painter.setFont(f.font);
            painter.setPen(t.style.color);
            painter.drawText(QPointF(t.pos.x() * pxPerMm, t.pos.y() * pxPerMm + f.ascent),
                             QString::fromRawData(t.text.data(), t.text.size()));
        });
    painter.restore();
}

}  // namespace report
