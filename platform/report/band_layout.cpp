/*
 * Lays report bands out as items added to pages_: place adds a band's fill, then the lines of each
 * printable, then the band's frame. The text of each printable comes from the textOf callback into
 * the member list texts_, which is cleared for each printable. The text is wrapped to the
 * printable's width and drawn one lineHeight per line down from the printable's top. The text
 * style and font measure of each printable are built once and cached in looks_.
 */
#include "band_layout.h"

#include <algorithm>

#include "qrbands.h"
#include "qrprintables.h"

namespace report {

QStringList wrapText(const QString& text, const FontMeasure& measure, double width) {
    // Most texts are short: no need to measure them.
    if (double(text.size()) * measure.maxCharWidth() <= width || measure.width(text) <= width)
        return {text};
    QStringList lines;
    qsizetype start = 0;
    // Greedy wrap. Each line runs from start to the last blank, or to the text's end, at which the
    // part still fits; the scan stops at the first blank where it no longer fits. With "aa bb cc"
    // and room for only "aa bb", the lines are "aa bb" and "cc".
    while (start < text.size()) {
        qsizetype lastFit = -1;  // end of the longest part that fits, at a blank
        qsizetype i = start;
        while (i <= text.size()) {
            if (i == text.size() || text[i] == QLatin1Char(' ')) {
                if (i > start && measure.width(QStringView(text).mid(start, i - start)) <= width) {
                    lastFit = i;
                } else if (i > start) {
                    break;
                }
            }
            ++i;
        }
        qsizetype end = lastFit;
        if (end < 0) {  // the first word alone is too wide
            // The word is kept whole even though it is wider than width, so each turn moves start
            // forward.
            end = start;
            while (end < text.size() && text[end] != QLatin1Char(' '))
                ++end;
        }
        lines << text.mid(start, end - start);
        // Blanks at a break are skipped so the next line does not begin with them.
        start = end;
        while (start < text.size() && text[start] == QLatin1Char(' '))
            ++start;
    }
    return lines;
}

QStringList wrapText(const QString& text, const PageFont& font, double width, const TextMetrics&) {
    // The TextMetrics argument is not used; the measure comes from the font alone.
    return wrapText(text, measureOf(font), width);
}

const BandPlacer::Look& BandPlacer::lookOf(const TQRPrintable& printable,
                                           const QColor& background) {
    // The cache is keyed by the printable alone, so the look built at its first call, with that
    // call's background, is returned later whatever background is passed.
    auto it = looks_.find(&printable);
    if (it == looks_.end()) {
        const TQRFont font = printable.Font();
        const PageFont pf = pageFont(font);
        const Look look{pages_.textStyle(TextStyle{pf, font.Color, background}), &measureOf(pf)};
        it = looks_.emplace(&printable, look).first;
    }
    return it->second;
}

void BandPlacer::addFrame(const TQRFrame& frame, const QRectF& r) {
    // The frame width is converted to mm. Each line's centre is set half a width in from its edge,
    // so the stroke stays inside r.
    const double w = frame.Width * kMmPerLayoutPixel;
    // Lines lie inside the rectangle, against its edges.
    auto line = [&](QPointF a, QPointF b) {
        pages_.addLine(LineItem{a, b, frame.Color, frame.Width});
    };
    if (frame.DrawTop)
        line({r.left(), r.top() + w / 2}, {r.right(), r.top() + w / 2});
    if (frame.DrawBottom)
        line({r.left(), r.bottom() - w / 2}, {r.right(), r.bottom() - w / 2});
    if (frame.DrawLeft)
        line({r.left() + w / 2, r.top()}, {r.left() + w / 2, r.bottom()});
    if (frame.DrawRight)
        line({r.right() - w / 2, r.top()}, {r.right() - w / 2, r.bottom()});
}

void BandPlacer::place(const TQRCustomBand& band, double top, const PrintableText& textOf) {
    // The band spans the paper's band width from the left margin, starting at top, as tall as the
    // band.
    const QRectF r(paper_.LeftMargin, top, paper_.BandWidth(), band.Height());
    const QColor color = band.Color();
    if (color != QColor(Qt::white))
        pages_.addRect(RectItem{r, color});

    for (const TQRPrintable* p : band.Printables()) {
        texts_.clear();
        textOf(*p, texts_);
        if (texts_.isEmpty())
            continue;
        const Look& look = lookOf(*p, color);
        const FontMeasure& measure = *look.measure;
        const double lineHeight = measure.lineHeight();
        // With AlignToBand the text starts at the band's left edge and Left() is not used.
        const double left = p->AlignToBand() ? r.left() : r.left() + p->Left();
        const auto* memo = dynamic_cast<const TQRMemo*>(p);
        // A memo with a positive Width keeps that width; otherwise the text may run to the band's
        // right edge.
        const double width = memo && memo->Width() > 0 ? memo->Width() : r.right() - left;
        const double y = top + p->Top();

        // The lines as they print: an empty line keeps its place.
        lines_.clear();
        for (const QString& text : std::as_const(texts_)) {
            if (text.isEmpty()) {
                lines_.append(QString());
            } else if (double(text.size()) * measure.maxCharWidth() <= width) {
                lines_.append(text);
            } else {
                lines_.append(wrapText(text, measure, width));
            }
        }
        if (memo) {
            double boxWidth = memo->Width();
            // A memo without its own width gets a box as wide as its widest line.
            if (boxWidth <= 0) {
                for (const QString& line : std::as_const(lines_))
                    boxWidth = std::max(boxWidth, measure.width(line));
            }
            pages_.addRect(
                RectItem{QRectF(left, y, boxWidth, lineHeight * double(lines_.size())), color});
        }
        for (qsizetype i = 0; i < lines_.size(); ++i) {
            const QString& line = lines_[i];
            // Empty lines draw nothing, but i still counts them, so the lines after them keep
            // their place.
            if (line.isEmpty())
                continue;
            double x = left;
            if (p->AlignToBand() && p->Alignment() != taLeftJustify) {
                const double free = width - measure.width(line);
                x += p->Alignment() == taCenter ? free / 2 : free;
            }
            pages_.addText(QPointF(x, y + lineHeight * double(i)), look.style, line);
        }
    }
    // The frame is added after the band's fill and texts.
    addFrame(band.Frame(), r);
}

}  // namespace report
