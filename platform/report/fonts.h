// Fonts of the report engine: the Qt font that draws a page font, and text
// measurement in millimetres for laying out pages. Layouts name Windows font
// families; each is drawn with the metric-compatible Liberation family
// (Arial -> Liberation Sans), so that widths match what the layouts expect.
// Needs a QGuiApplication.
#pragma once

#include <QFont>
#include <QString>

#include "page_model.h"

namespace report {

// The Qt family that draws a layout's family name.
QString drawingFamily(const QString& family);

// A Qt font for the page font at the given point size (hinting off, so that
// widths scale with the size).
QFont qtFont(const PageFont& font, double pointSize);

// Measures texts in millimetres, independent of any screen or printer.
class TextMetrics {
  public:
    double width(const PageFont& font, const QString& text) const;
    // Distance from one line of text to the next.
    double lineHeight(const PageFont& font) const;
    // An upper bound of the width of any one character.
    double maxCharWidth(const PageFont& font) const;
};

}  // namespace report
