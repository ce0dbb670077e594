// Pictures for buttons and menu entries: the system icon theme where it has
// the picture, else Qt's standard icons; and glyph strips that hold a picture
// per button state side by side.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStyle>

namespace ui {

// One of the style's standard pictures, made once per picture and shared,
// when it is first drawn.
QIcon stockIcon(QStyle::StandardPixmap picture);
// The picture at size × size pixels (scaled when it has no such size).
QPixmap sizedPixmap(const QIcon& picture, int size);
// An icon of that pixmap, made when it is first drawn.
QIcon sizedIcon(const QIcon& picture, int size);
// The theme's picture of that name, or the standard picture.
QIcon themeIcon(const QString& name, QStyle::StandardPixmap fallback);
// An icon from a strip of numGlyphs equal pictures: the first for the normal
// state, the second (when there is one) for the disabled state.
QIcon glyphIcon(const QPixmap& strip, int numGlyphs);

}  // namespace ui
