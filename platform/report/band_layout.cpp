#include "band_layout.h"

#include <algorithm>

#include "qrbands.h"
#include "qrprintables.h"

namespace report {

namespace {

constexpr double kMmPerPixel96 = 25.4 / 96;

void addFrame(PageSet& pages, const TQRFrame& frame, const QRectF& r) {
    const double w = frame.Width * kMmPerPixel96;
    // Lines lie inside the rectangle, against its edges.
    auto line = [&](QPointF a, QPointF b) {
        pages.addLine(LineItem{a, b, frame.Color, frame.Width});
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

}  // namespace

QStringList wrapText(const QString& text, const PageFont& font, double width,
                     const TextMetrics& metrics) {
    // Most texts are short: no need to measure them.
    if (text.size() * metrics.maxCharWidth(font) <= width || metrics.width(font, text) <= width) {
        return {text};
    }
    QStringList lines;
    int start = 0;
    while (start < text.size()) {
        int lastFit = -1;  // end of the longest part that fits, at a blank
        int i = start;
        while (i <= text.size()) {
            if (i == text.size() || text[i] == QLatin1Char(' ')) {
                if (i > start && metrics.width(font, text.mid(start, i - start)) <= width) {
                    lastFit = i;
                } else if (i > start) {
                    break;
                }
            }
            ++i;
        }
        int end = lastFit;
        if (end < 0) {  // the first word alone is too wide
            end = start;
            while (end < text.size() && text[end] != QLatin1Char(' '))
                ++end;
        }
        lines << text.mid(start, end - start);
        start = end;
        while (start < text.size() && text[start] == QLatin1Char(' '))
            ++start;
    }
    return lines;
}

void placeBand(PageSet& pages, const TQRPage& paper, const TQRCustomBand& band, double top,
               const PrintableText& textOf, const TextMetrics& metrics) {
    const QRectF r(paper.LeftMargin, top, paper.BandWidth(), band.Height());
    if (band.Color() != QColor(Qt::white))
        pages.addRect(RectItem{r, band.Color()});

    for (const TQRPrintable* p : band.Printables()) {
        const QStringList texts = textOf(*p);
        if (texts.isEmpty())
            continue;
        const TQRFont font = p->Font();
        const PageFont pf = pageFont(font);
        const int style = pages.textStyle(TextStyle{pf, font.Color, band.Color()});
        const double lineHeight = metrics.lineHeight(pf);
        const double left = p->AlignToBand() ? r.left() : r.left() + p->Left();
        const auto* memo = dynamic_cast<const TQRMemo*>(p);
        const double width = memo && memo->Width() > 0 ? memo->Width() : r.right() - left;
        const double y = top + p->Top();

        // The lines as they print: an empty line keeps its place.
        std::vector<QString> lines;
        for (const QString& text : texts) {
            if (text.isEmpty()) {
                lines.emplace_back();
                continue;
            }
            for (const QString& line : wrapText(text, pf, width, metrics))
                lines.push_back(line);
        }
        if (memo) {
            double boxWidth = memo->Width();
            if (boxWidth <= 0) {
                for (const QString& line : lines)
                    boxWidth = std::max(boxWidth, metrics.width(pf, line));
            }
            pages.addRect(RectItem{QRectF(left, y, boxWidth, lineHeight * double(lines.size())),
                                   band.Color()});
        }
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const QString& line = lines[i];
            if (line.isEmpty())
                continue;
            double x = left;
            if (p->AlignToBand() && p->Alignment() != taLeftJustify) {
                double free = width - metrics.width(pf, line);
                x += p->Alignment() == taCenter ? free / 2 : free;
            }
            pages.addText(QPointF(x, y + lineHeight * double(i)), style, line);
        }
    }
    addFrame(pages, band.Frame(), r);
}

}  // namespace report
