// Page layout arithmetic shared by the page builder and the layout view: where
// a band's colour, frame and texts go on a page when the band starts at a given
// height, and how a text wraps at the band's right edge.
#pragma once

#include <QStringList>
#include <functional>

#include "fonts.h"
#include "page_model.h"
#include "qrtypes.h"

namespace report {

class TQRCustomBand;
class TQRPrintable;

// The text lines a printable prints (empty lines keep their place).
using PrintableText = std::function<QStringList(const TQRPrintable&)>;

// Splits the text at blanks into lines no wider than width millimetres; a word
// wider than that stands alone on its line. Blanks inside a line are kept.
QStringList wrapText(const QString& text, const PageFont& font, double width,
                     const TextMetrics& metrics);

// Adds the band's background (unless white), its printables in their order
// and its frame to the last page, the band's top edge at top millimetres on
// the paper. Each printable's texts are opaque on the band's colour, and a
// memo fills its whole box first.
void placeBand(PageSet& pages, const TQRPage& paper, const TQRCustomBand& band, double top,
               const PrintableText& textOf, const TextMetrics& metrics);

// The page font of a report font.
inline PageFont pageFont(const TQRFont& font) {
    return PageFont{font.Name, font.Size};
}

}  // namespace report
