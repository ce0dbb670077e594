// Button and menu pictures.
#include "glyphs.h"

#include <QApplication>

namespace ui {

QIcon stockIcon(QStyle::StandardPixmap picture) {
    return QApplication::style()->standardIcon(picture);
}

QIcon themeIcon(const QString& name, QStyle::StandardPixmap fallback) {
    return QIcon::fromTheme(name, stockIcon(fallback));
}

QIcon glyphIcon(const QPixmap& strip, int numGlyphs) {
    if (numGlyphs <= 1 || strip.isNull())
        return QIcon(strip);
    int width = strip.width() / numGlyphs;
    QIcon icon;
    icon.addPixmap(strip.copy(0, 0, width, strip.height()), QIcon::Normal);
    icon.addPixmap(strip.copy(width, 0, width, strip.height()), QIcon::Disabled);
    return icon;
}

}  // namespace ui
