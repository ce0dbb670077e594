// Fonts of the report engine: the Qt font that draws a page font, and text
// measurement in millimetres for laying out pages. Layouts name Windows font
// families; each is drawn with the metric-compatible Liberation family
// (Arial -> Liberation Sans), so that widths match what the layouts expect.
// Needs a QGuiApplication.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QStringView>

#include "page_model.h"

namespace report {

// The Qt family that draws a layout's family name.
QString drawingFamily(const QString& family);

// A Qt font for the page font at the given point size (hinting off, so that
// widths scale with the size).
QFont qtFont(const PageFont& font, double pointSize);

// The measurement of one page font, in millimetres, independent of any
// screen or printer. Made once per font for the program's run.
class FontMeasure {
  public:
    explicit FontMeasure(const PageFont& font);
    FontMeasure(const FontMeasure&) = delete;
    FontMeasure& operator=(const FontMeasure&) = delete;

    double width(QStringView text) const;
    // From the top of a line's box to the baseline.
    double ascent() const { return ascent_; }
    // The height of the glyphs' ink: ascent and descent.
    double inkHeight() const { return inkHeight_; }
    // Distance from one line of text to the next: the height of a line's box.
    double lineHeight() const { return lineHeight_; }
    // An upper bound of the width of any one character.
    double maxCharWidth() const { return maxCharWidth_; }

  private:
    QFontMetricsF metrics_;
    double ascent_;
    double inkHeight_;
    double lineHeight_;
    double maxCharWidth_;
};

// The measurement of a page font (kept for the program's run).
const FontMeasure& measureOf(const PageFont& font);

// Measures texts in millimetres, independent of any screen or printer.
class TextMetrics {
  public:
    double width(const PageFont& font, QStringView text) const {
        return measureOf(font).width(text);
    }
    double width(const PageFont& font, const QString& text) const {
        return measureOf(font).width(text);
    }
    double lineHeight(const PageFont& font) const { return measureOf(font).lineHeight(); }
    double maxCharWidth(const PageFont& font) const { return measureOf(font).maxCharWidth(); }
};

}  // namespace report
