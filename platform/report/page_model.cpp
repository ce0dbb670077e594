/*
 * Keeps built pages compactly. Each item is a Record in records_, and pageStarts_ marks where each
 * page's records begin. Text characters live in chunked char16_t storage addressed by a 32-bit
 * ref: the top 12 bits pick the chunk and the low 20 the offset. Styles and paints are kept once,
 * found by linear search, and referred to by index. Every item passes through addRecord. It trims
 * text on the current page that a new box hides, flags a text whose box overlaps earlier ink, and
 * records the item's ink in ink_. addPage clears ink_, so covering only ever acts within one page.
 */
#include "page_model.h"

#include <algorithm>
#include <limits>

#include "fonts.h"
#include "report_error.h"

namespace report {

namespace {

// Converts line widths, given in pixels at 96 per inch, to millimetres.
constexpr double kMmPerPixel96 = 25.4 / 96;
// A box reaches over what lies at least this far inside it.
constexpr double kSlack = 1e-3;
// Chunks start at 1024 characters and double up to 2^20. At most 2^12 of them exist, so chunk and
// offset fit one 32-bit ref: chunk 3, offset 5 gives (3 << 20) | 5.
constexpr std::size_t kFirstChunk = 1024;
constexpr int kChunkBits = 20;  // a chunk holds at most 2^20 characters
constexpr std::size_t kLastChunk = std::size_t(1) << kChunkBits;
constexpr std::size_t kMaxChunks = std::size_t(1) << (32 - kChunkBits);

// Overlap must exceed kSlack on both axes, so boxes that only touch, such as text lines stacked
// edge to edge, do not count.
template <typename A, typename B>
bool intersects(const A& a, const B& b) {
    return a.left < b.right - kSlack && b.left < a.right - kSlack && a.top < b.bottom - kSlack &&
           b.top < a.bottom - kSlack;
}

// A rectangle as its four edges.
struct Edges {
    double left, top, right, bottom;
    explicit Edges(const QRectF& r)
        : left(r.left()), top(r.top()), right(r.right()), bottom(r.bottom()) {}
};

}  // namespace

// A page starts at the current record count. ink_ is cleared because only the last page's items
// can be covered.
void PageSet::addPage() {
    pageStarts_.push_back(records_.size());
    ink_.clear();
}

// The style id sits above kStyleShift bits in the 16-bit tag, so at most 2^13 = 8192 styles fit.
// The font measure is cached alongside each style.
int PageSet::textStyle(const TextStyle& style) {
    for (std::size_t i = 0; i < styles_.size(); ++i) {
        if (styles_[i] == style)
            return int(i);
    }
    if (styles_.size() >= (std::size_t(1) << (16 - kStyleShift))) {
        throw EReportError(QStringLiteral("The report uses too many text styles"));
    }
    styles_.push_back(style);
    measures_.push_back(&measureOf(style.font));
    return int(styles_.size() - 1);
}

int PageSet::paint(const QColor& color, double width) {
    const Paint p{color, width};
    for (std::size_t i = 0; i < paints_.size(); ++i) {
        if (paints_[i] == p)
            return int(i);
    }
    paints_.push_back(p);
    return int(paints_.size() - 1);
}

// A text never spans chunks. When the last chunk lacks room, a new one is reserved with at least
// the text's length, so later inserts never move stored characters. Lengths are capped at 65535 to
// fit Record::length.
PageSet::SharedText PageSet::storeText(QStringView text) {
    const std::size_t length =
        std::min<std::size_t>(std::size_t(text.size()), std::numeric_limits<std::uint16_t>::max());
    if (chunks_.empty() || chunks_.back().capacity() - chunks_.back().size() < length) {
        if (chunks_.size() >= kMaxChunks)
            throw EReportError(QStringLiteral("The report is too large"));
        const std::size_t capacity =
            chunks_.empty() ? kFirstChunk : std::min(chunks_.back().capacity() * 2, kLastChunk);
        chunks_.emplace_back().reserve(std::max(capacity, length));
    }
    std::vector<char16_t>& chunk = chunks_.back();
    const auto at = std::uint32_t(((chunks_.size() - 1) << kChunkBits) | chunk.size());
    chunk.insert(chunk.end(), text.utf16(), text.utf16() + length);
    return SharedText{at, std::uint16_t(length)};
}

PageSet::SharedText PageSet::shareText(QStringView text) {
    return storeText(text);
}

QStringView PageSet::textOf(const Record& r) const {
    const std::vector<char16_t>& chunk = chunks_[r.ref >> kChunkBits];
    return QStringView(chunk.data() + (r.ref & (kLastChunk - 1)), qsizetype(r.length));
}

void PageSet::addText(QPointF pos, int styleId, QStringView text) {
    addText(pos, styleId, storeText(text));
}

// The width is measured after the record is built, because textOf needs its ref and length, which
// may be the truncated ones.
void PageSet::addText(QPointF pos, int styleId, SharedText text) {
    const FontMeasure& measure = *measures_[std::size_t(styleId)];
    Record r{float(pos.x()),
             float(pos.y()),
             0,
             float(measure.lineHeight()),
             text.at,
             text.length,
             std::uint16_t(kText | (styleId << kStyleShift))};
    r.a = float(measure.width(textOf(r)));
    addRecord(r);
}

void PageSet::addText(const TextItem& item) {
    addText(item.pos, textStyle(TextStyle{item.font, item.color, item.background}), item.text);
}

void PageSet::addRect(const RectItem& item) {
    const QRectF& rc = item.rect;
    addRecord(Record{float(rc.x()), float(rc.y()), float(rc.width()), float(rc.height()),
                     std::uint32_t(paint(item.fill, 0)), 0, kRect});
}

void PageSet::addLine(const LineItem& item) {
    addRecord(Record{float(item.from.x()), float(item.from.y()), float(item.to.x()),
                     float(item.to.y()), std::uint32_t(paint(item.color, item.width)), 0, kLine});
}

// Lines never cover anything. Covering runs before the record is pushed, so a box trims only
// earlier items. kFillBox is set only when some earlier ink on the page reaches into the text's
// box.
void PageSet::addRecord(Record record) {
    if (pageStarts_.empty())
        addPage();
    if (record.kind() != kLine) {
        const QRectF box(record.x, record.y, record.a, record.b);
        cover(box);
        if (record.kind() == kText) {
            const Edges edges(box);
            for (const Ink& ink : ink_) {
                if (intersects(ink, edges)) {
                    record.tag |= kFillBox;
                    break;
                }
            }
        }
    }
    records_.push_back(record);
    ink_.push_back(inkOf(record));
}

// Text ink is one ink height tall and widened by a quarter of it on each side. Line ink is the
// line's bounding box grown by half the stroke width in millimetres.
PageSet::Ink PageSet::inkOf(const Record& r) const {
    switch (r.kind()) {
        case kText: {
            // Glyphs may reach a little past their cells (overhangs, the edge
            // pixels of smoothing).
            const auto height = float(measures_[r.tag >> kStyleShift]->inkHeight());
            return Ink{r.x - height / 4, r.y, r.x + r.a + height / 4, r.y + height};
        }
        case kRect:
            return Ink{r.x, r.y, r.x + r.a, r.y + r.b};
        case kLine: {
            const auto half = float(paints_[r.ref].width * kMmPerPixel96 / 2);
            return Ink{std::min(r.x, r.a) - half, std::min(r.y, r.b) - half,
                       std::max(r.x, r.a) + half, std::max(r.y, r.b) + half};
        }
    }
    return {};
}

// The character's right edge comes from the width of the whole prefix, so pairs measured together
// count. A cell from 10 to 14 under a box starting at 11.5 has 2.5 of its 4 covered and is hidden.
// Split parts reuse the stored characters through an offset ref. ++k skips the inserted part. --k
// after an erase wraps and the loop's ++k returns it to the same index.
void PageSet::cover(const QRectF& box) {
    const Edges edges(box);
    const std::size_t start = pageStarts_.back();
    for (std::size_t k = 0; k < ink_.size(); ++k) {
        // Only a box that covers the glyphs' whole height hides them.
        const Ink& ink = ink_[k];
        if (!intersects(ink, edges) || edges.top > ink.top + kSlack ||
            edges.bottom < ink.bottom - kSlack) {
            continue;
        }
        Record& r = records_[start + k];
        if (r.kind() != kText || r.length == 0)
            continue;
        // A character with more than half of its cell in the box is hidden
        // (what shows of it beside the box is a sliver); the hidden ones are
        // one run, as the box is one span across the line.
        const FontMeasure& measure = *measures_[r.tag >> kStyleShift];
        const QStringView text = textOf(r);
        qsizetype firstHidden = -1, endHidden = -1;
        double left = r.x;
        for (qsizetype c = 0; c < text.size(); ++c) {
            const double right = r.x + measure.width(text.left(c + 1));
            const double under = std::min(right, edges.right) - std::max(left, edges.left);
            if (under > (right - left) / 2) {
                if (firstHidden < 0)
                    firstHidden = c;
                endHidden = c + 1;
            }
            left = right;
        }
        if (firstHidden < 0)
            continue;
        // Copied because r is overwritten below.
        const Record whole = r;
        Record before = whole;
        before.length = std::uint16_t(firstHidden);
        before.a = float(measure.width(text.left(firstHidden)));
        Record after = whole;
        after.ref = whole.ref + std::uint32_t(endHidden);
        after.length = std::uint16_t(text.size() - endHidden);
        after.x = float(whole.x + measure.width(text.left(endHidden)));
        after.a = float(measure.width(text.mid(endHidden)));
        const auto at = std::ptrdiff_t(start + k);
        if (before.length > 0 && after.length > 0) {
            r = before;
            ink_[k] = inkOf(before);
            records_.insert(records_.begin() + at + 1, after);
            ink_.insert(ink_.begin() + std::ptrdiff_t(k) + 1, inkOf(after));
            ++k;
        } else if (before.length > 0) {
            r = before;
            ink_[k] = inkOf(before);
        } else if (after.length > 0) {
            r = after;
            ink_[k] = inkOf(after);
        } else {
            records_.erase(records_.begin() + at);
            ink_.erase(ink_.begin() + std::ptrdiff_t(k));
            --k;
        }
    }
}

// Unlike visit, each text is copied into its own QString.
std::vector<PageItem> PageSet::items(int page) const {
    std::vector<PageItem> out;
    visit(
        page, [&](const RectItem& rect) { out.emplace_back(rect); },
        [&](const LineItem& line) { out.emplace_back(line); },
        [&](const TextDraw& text) {
            out.emplace_back(TextItem{text.pos, text.style.font, text.style.color,
                                      text.text.toString(), text.style.background});
        });
    return out;
}

}  // namespace report
