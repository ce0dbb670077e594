// Page layout arithmetic shared by the page builder and the layout view: where
// a band's colour, frame and texts go on a page when the band starts at a given
// height, and how a text wraps at the band's right edge.
#pragma once

#include <QStringList>
#include <functional>
#include <unordered_map>

#include "fonts.h"
#include "page_model.h"
#include "qrtypes.h"

namespace report {

class TQRCustomBand;
class TQRPrintable;

// Fills lines with the text lines a printable prints (empty lines keep their
// place); lines comes in empty.
using PrintableText = std::function<void(const TQRPrintable&, QStringList& lines)>;

// Splits the text at blanks into lines no wider than width millimetres; a word
// wider than that stands alone on its line. Blanks inside a line are kept.
QStringList wrapText(const QString& text, const FontMeasure& measure, double width);
QStringList wrapText(const QString& text, const PageFont& font, double width,
                     const TextMetrics& metrics);

// Places bands onto the last page of a page set. It keeps, for each printable
// it has placed, the style and the font measurement it prints with, so one
// placer serves one walk over layouts that do not change meanwhile.
class BandPlacer {
  public:
    BandPlacer(PageSet& pages, const TQRPage& paper) : pages_(pages), paper_(paper) {}

    // Adds the band's background (unless white), its printables in their
    // order and its frame, the band's top edge at top millimetres on the
    // paper. Each printable's texts are opaque on the band's colour, and a
    // memo fills its whole box first.
    void place(const TQRCustomBand& band, double top, const PrintableText& textOf);

  private:
    struct Look {
        int style;
        const FontMeasure* measure;
    };
    const Look& lookOf(const TQRPrintable& printable, const QColor& background);
    void addFrame(const TQRFrame& frame, const QRectF& r);

    PageSet& pages_;
    const TQRPage paper_;
    std::unordered_map<const TQRPrintable*, Look> looks_;
    QStringList texts_;
    QStringList lines_;
};

// The page font of a report font.
inline PageFont pageFont(const TQRFont& font) {
    return PageFont{font.Name, font.Size};
}

}  // namespace report
