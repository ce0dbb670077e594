// The built pages of a report: a paper size and, per page, the texts, lines
// and filled rectangles to draw, positioned in millimetres from the paper's
// top left corner, in drawing order (later items lie on top of earlier ones).
// The page builder makes them; the renderers (screen, printer, PDF) draw them
// and the page file keeps them.
//
// Texts are opaque: a text's box, as wide as the text and one line high, is
// filled with the text's background before the text is drawn. So a text, or
// a filled rectangle, covers what was drawn before it inside its box. The
// page set takes the covered characters out of the earlier texts (those with
// more than half of their width under the box; a glyph less covered stays and
// is partly painted over), so that what a PDF reader extracts is what the
// page shows.
//
// Held compactly for reports of many pages: an item is a small record, the
// characters of all texts lie in one store, fonts and colours are kept once
// per page set, and a text added once can be shared by any number of items.
// Copying a page set copies all of it; share one through a pointer instead.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <deque>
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
    // What the text's box is filled with.
    QColor background = Qt::white;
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

// A filled rectangle (a coloured band, the box of a memo).
struct RectItem {
    QRectF rect;
    QColor fill;
    bool operator==(const RectItem&) const = default;
};

using PageItem = std::variant<RectItem, LineItem, TextItem>;

// How a text looks: its font, its ink and its background.
struct TextStyle {
    PageFont font;
    QColor color = Qt::black;
    QColor background = Qt::white;
    bool operator==(const TextStyle&) const = default;
};

// A text as a renderer draws it, without copies: the characters stay in the
// page set. fillBox tells whether the box must be filled before the text
// (something drawn before it reaches into the box; over bare paper filling
// changes nothing and is left out).
struct TextDraw {
    QPointF pos;
    const TextStyle& style;
    int styleId;
    QStringView text;
    double boxWidth;
    double boxHeight;
    bool fillBox;
};

class FontMeasure;

class PageSet {
  public:
    QSizeF paper{210, 297};  // millimetres

    int pageCount() const { return int(pageStarts_.size()); }
    bool empty() const { return pageStarts_.empty(); }

    // Starts a new page; what is added goes onto the last page.
    void addPage();

    // The style's number in this page set (the same style, the same number).
    int textStyle(const TextStyle& style);
    const TextStyle& style(int id) const { return styles_[size_t(id)]; }
    int styleCount() const { return int(styles_.size()); }

    // Keeps a text in the page set once, for texts that many items print
    // (captions, memo lines); the handle stays valid as long as the set.
    struct SharedText {
        std::uint32_t at = 0;
        std::uint16_t length = 0;
    };
    SharedText shareText(QStringView text);

    // Adds a text to the last page in the given style. Its box is as wide as
    // the text as the text measurement gives it, unless boxWidth is given.
    // A text longer than 65535 characters is cut there (far wider than any
    // paper).
    void addText(QPointF pos, int styleId, QStringView text);
    void addText(QPointF pos, int styleId, SharedText text);
    void addText(const TextItem& item);
    void addRect(const RectItem& item);
    void addLine(const LineItem& item);

    // The items of a page (0-based), decoded into plain values.
    std::vector<PageItem> items(int page) const;

    // Calls onRect(const RectItem&), onLine(const LineItem&) and
    // onText(const TextDraw&) for the page's items in drawing order.
    template <typename OnRect, typename OnLine, typename OnText>
    void visit(int page, OnRect&& onRect, OnLine&& onLine, OnText&& onText) const;

  private:
    enum Kind : std::uint16_t { kText = 0, kRect = 1, kLine = 2 };
    static constexpr std::uint16_t kKindMask = 3;
    static constexpr std::uint16_t kFillBox = 4;
    static constexpr int kStyleShift = 3;

    // One item: 24 bytes.
    struct Record {
        float x, y;            // text, rect: top left; line: start
        float a, b;            // text: box width and height; rect: size; line: end
        std::uint32_t ref;     // text: its first character in the store; rect, line: paint
        std::uint16_t length;  // text: its characters
        std::uint16_t tag;     // kind, fill flag and text style
        Kind kind() const { return Kind(tag & kKindMask); }
    };
    struct Paint {
        QColor color;
        double width;
        bool operator==(const Paint&) const = default;
    };

    // Where an item of the last page shows ink (a text's glyphs, a line's
    // stroke), for deciding what a later box covers.
    struct Ink {
        float left, top, right, bottom;
    };

    int paint(const QColor& color, double width);
    SharedText storeText(QStringView text);
    QStringView textOf(const Record& r) const;
    void addRecord(Record record);
    // Takes what the box covers out of the earlier texts of the last page.
    void cover(const QRectF& box);
    Ink inkOf(const Record& r) const;

    std::vector<TextStyle> styles_;
    std::vector<const FontMeasure*> measures_;  // of each style's font
    std::vector<Paint> paints_;
    // The characters of the texts, in chunks that never grow past their first
    // capacity (so that adding never moves what is there).
    std::vector<std::vector<char16_t>> chunks_;
    std::deque<Record> records_;
    std::vector<std::size_t> pageStarts_;
    std::vector<Ink> ink_;  // of the last page's records, in their order
};

template <typename OnRect, typename OnLine, typename OnText>
void PageSet::visit(int page, OnRect&& onRect, OnLine&& onLine, OnText&& onText) const {
    const std::size_t begin = pageStarts_[size_t(page)];
    const std::size_t end =
        size_t(page) + 1 < pageStarts_.size() ? pageStarts_[size_t(page) + 1] : records_.size();
    for (std::size_t i = begin; i < end; ++i) {
        const Record& r = records_[i];
        switch (r.kind()) {
            case kRect:
                onRect(RectItem{QRectF(r.x, r.y, r.a, r.b), paints_[r.ref].color});
                break;
            case kLine:
                onLine(LineItem{QPointF(r.x, r.y), QPointF(r.a, r.b), paints_[r.ref].color,
                                paints_[r.ref].width});
                break;
            case kText: {
                const int styleId = r.tag >> kStyleShift;
                onText(TextDraw{QPointF(r.x, r.y), styles_[size_t(styleId)], styleId, textOf(r),
                                r.a, r.b, (r.tag & kFillBox) != 0});
                break;
            }
        }
    }
}

}  // namespace report
