// Alignment of controls inside their parent: controls aligned to the top,
// bottom, left or right take the full width or height of what is left of the
// parent, in that order; a control aligned to the client fills the rest.
#pragma once

#include <QRect>
#include <QWidget>

namespace ui {

// Places the aligned child controls of the container inside the area.
void alignChildren(QWidget* container, const QRect& area);
// Re-aligns the children of the container after a change (the client area of
// a form also recomputes how far it scrolls).
void requestRealign(QWidget* container);

}  // namespace ui
