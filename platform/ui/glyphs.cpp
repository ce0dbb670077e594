// Button and menu pictures.
#include "glyphs.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <functional>
#include <map>

namespace ui {

namespace {

// An icon made the first time it is drawn or measured: the style reads every
// size of a standard picture from its image files (and searches the icon
// theme) when it makes the icon, and the buttons and menu entries of windows
// not shown yet never need theirs.
class DeferredIconEngine : public QIconEngine {
  public:
    explicit DeferredIconEngine(std::function<QIcon()> make) : make_(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    // Only pictures that exist are deferred; asking would make the icon.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("ui.deferred"); }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

  private:
    QIcon& icon() {
        if (make_) {
            icon_ = make_();
            make_ = nullptr;
        }
        return icon_;
    }

    std::function<QIcon()> make_;
    QIcon icon_;
};

// The standard icons of the application's style, by picture: the buttons and
// entries with the same picture share one icon, read once. The icons go with
// the style that made them.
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
    std::map<int, QIcon>& icons = iconsOfStyle(QApplication::style());
    auto found = icons.find(int(picture));
    if (found == icons.end())
        found = icons
                    .emplace(int(picture), QIcon(new DeferredIconEngine([picture] {
                                 return QApplication::style()->standardIcon(picture);
                             })))
                    .first;
    return found->second;
}

QPixmap sizedPixmap(const QIcon& picture, int size) {
    QPixmap pixmap = picture.pixmap(size, size);
    if (pixmap.size() != QSize(size, size) && !pixmap.isNull())
        pixmap = pixmap.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return pixmap;
}

QIcon sizedIcon(const QIcon& picture, int size) {
    if (picture.isNull())
        return QIcon();
    return QIcon(
        new DeferredIconEngine([picture, size] { return QIcon(sizedPixmap(picture, size)); }));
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
