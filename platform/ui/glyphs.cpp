// Button and menu pictures.
#include "glyphs.h"

#include <QApplication>
#include <QPointer>
#include <map>

namespace ui {

namespace {

// The standard icons made by the application's style, by picture. The style
// reads every size of a picture from its image files each time it makes an
// icon, so the buttons and entries with the same picture share one icon. The
// icons go with the style that made them.
std::map<int, QIcon>& iconsOfStyle(QStyle* style) {
    static std::map<int, QIcon> icons;
    static QPointer<QStyle> owner;
    if (owner != style) {
        icons.clear();
        owner = style;
        QObject::connect(style, &QObject::destroyed, [] { icons.clear(); });
    }
    return icons;
}

}  // namespace

QIcon stockIcon(QStyle::StandardPixmap picture) {
    QStyle* style = QApplication::style();
    std::map<int, QIcon>& icons = iconsOfStyle(style);
    auto found = icons.find(int(picture));
    if (found == icons.end())
        found = icons.emplace(int(picture), style->standardIcon(picture)).first;
    return found->second;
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
