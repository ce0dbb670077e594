// The one routine that draws a built page, used for the preview window, the
// report's layout view, the printer and PDF files alike.
#pragma once

#include <QPainter>

#include "page_model.h"

namespace report {

// Draws the items of page (0-based) of the set with the painter, whose origin
// is the paper's top left corner, at pxPerMm device pixels per millimetre.
// Everything is drawn in layout pixels (fonts.h) scaled to the device, so a
// text takes the room that the text measurement gives it at any scale on any
// device. A text whose box must be filled gets its background first. Draws
// no paper background.
void paintPage(QPainter& painter, const PageSet& pages, int page, double pxPerMm);

}  // namespace report
