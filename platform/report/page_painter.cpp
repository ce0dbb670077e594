#include "page_painter.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>

#include "fonts.h"

namespace report {

namespace {

constexpr double kMmPerPixel96 = 25.4 / 96;

struct FontOnDevice {
    QFont font;
    double ascent;
};

}  // namespace

void paintPage(QPainter& painter, const Page& page, double pxPerMm) {
    // A point size that gives the wanted height in pixels on this device.
    const double pointScale = pxPerMm * 25.4 / painter.device()->logicalDpiY();
    QHash<QString, FontOnDevice> fonts;
    auto fontFor = [&](const PageFont& f) -> const FontOnDevice& {
        QString key = f.family + QLatin1Char('/') + QString::number(f.size);
        auto it = fonts.find(key);
        if (it == fonts.end()) {
            QFont font = qtFont(f, f.size * pointScale);
            it = fonts.insert(key, {font, QFontMetricsF(font, painter.device()).ascent()});
        }
        return *it;
    };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const PageItem& item : page.items) {
        if (const auto* r = std::get_if<RectItem>(&item)) {
            painter.fillRect(QRectF(r->rect.x() * pxPerMm, r->rect.y() * pxPerMm,
                                    r->rect.width() * pxPerMm, r->rect.height() * pxPerMm),
                             r->fill);
        } else if (const auto* l = std::get_if<LineItem>(&item)) {
            QPen pen(l->color, l->width * kMmPerPixel96 * pxPerMm);
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            painter.drawLine(l->from * pxPerMm, l->to * pxPerMm);
        } else {
            const auto& t = std::get<TextItem>(item);
            const FontOnDevice& f = fontFor(t.font);
            painter.setFont(f.font);
            painter.setPen(t.color);
            painter.drawText(QPointF(t.pos.x() * pxPerMm, t.pos.y() * pxPerMm + f.ascent), t.text);
        }
    }
    painter.restore();
}

}  // namespace report
