// The one routine that draws a built page, used for the preview window, the
// report's layout view, the printer and PDF files alike.
#pragma once

#include <QPainter>

#include "page_model.h"

namespace report {

// Draws the page's items with the painter, whose origin is the paper's top
// left corner, at pxPerMm device pixels per millimetre. Fonts are sized so that
// texts keep their place at any scale on any device. Draws no paper background.
void paintPage(QPainter& painter, const Page& page, double pxPerMm);

}  // namespace report
