// Fonts of the report engine: the one text measurement that lays pages out,
// and the Qt font that draws a page font on every device.
//
// The layouts were drawn on a screen of 96 pixels per inch, where a font's
// size is a whole number of pixels (10 pt is 13 pixels, not 13.33). Texts are
// therefore measured and drawn at that pixel size, with the glyphs' own
// unhinted widths, no kerning and no ligatures, and a renderer scales the
// drawing to its device: so a text takes the same room on the screen at any
// zoom, on paper and in a PDF file, and the room the layouts were made for.
// Layouts name Windows font families; each is drawn with the metric-
// compatible Liberation family (Arial -> Liberation Sans). Needs a
// QGuiApplication.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QStringView>
#include <vector>

#include "page_model.h"

namespace report {

// Millimetres per pixel of the 96-per-inch units that texts are laid out in.
constexpr double kMmPerLayoutPixel = 25.4 / 96;

// The Qt family that draws a layout's family name: the face the window
// layer shows that name in.
QString drawingFamily(const QString& family);

// The whole pixel size of a page font at 96 pixels per inch.
int layoutPixelSize(const PageFont& font);

// The Qt font that draws the page font in layout pixels: its pixel size,
// hinting, kerning and shaping off. A painter scales it to the device.
QFont drawingFont(const PageFont& font);

// The measurement of one page font, in millimetres, independent of any
// screen or printer. Made once per font for the program's run.
class FontMeasure {
  public:
    explicit FontMeasure(const PageFont& font);
    FontMeasure(const FontMeasure&) = delete;
    FontMeasure& operator=(const FontMeasure&) = delete;

    // The width of the text as every renderer draws it: the sum of its
    // characters' widths.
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
    double advance(char16_t c) const;

    QFontMetricsF metrics_;
    double ascent_;
    double inkHeight_;
    double lineHeight_;
    double maxCharWidth_;
    // Widths of characters in layout pixels, filled as they are met
    // (negative: not measured yet).
    mutable std::vector<float> advances_;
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
