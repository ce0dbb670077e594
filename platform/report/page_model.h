// The built pages of a report: a paper size and, per page, the texts, lines
// and filled rectangles to draw, positioned in millimetres from the paper's
// top left corner. The page builder makes them; the renderers (screen, printer,
// PDF) draw them and the page file keeps them. Plain values, copied freely.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <variant>
#include <vector>

namespace report {

// A font by family name and size in points ("Arial", 10).
struct PageFont {
    QString family = QStringLiteral("Arial");
    double size = 10;
    bool operator==(const PageFont&) const = default;
};

// One line of text; pos is the top left corner of its box.
struct TextItem {
    QPointF pos;
    PageFont font;
    QColor color = Qt::black;
    QString text;
    bool operator==(const TextItem&) const = default;
};

// A straight line; width is in pixels at 96 per inch, as layouts give it.
struct LineItem {
    QPointF from;
    QPointF to;
    QColor color = Qt::black;
    double width = 1;
    bool operator==(const LineItem&) const = default;
};

// A filled rectangle (a coloured band).
struct RectItem {
    QRectF rect;
    QColor fill;
    bool operator==(const RectItem&) const = default;
};

using PageItem = std::variant<RectItem, LineItem, TextItem>;

struct Page {
    // In drawing order: later items lie on top of earlier ones.
    std::vector<PageItem> items;
};

struct PageSet {
    QSizeF paper{210, 297};  // millimetres
    std::vector<Page> pages;
};

}  // namespace report
