#include "fonts.h"

#include "ui/graphics.h"

#include <QHash>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <memory>

namespace report {

namespace {

constexpr double kMmPerPoint = 25.4 / 72;
constexpr double kLineSpacing = 1.31;

// Metrics are taken at 96 dots per inch, the layouts' own resolution.
const QImage& layoutDevice() {
    static const QImage image = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        img.setDotsPerMeterX(3780);
        img.setDotsPerMeterY(3780);
        return img;
    }();
    return image;
}

// Characters of scripts whose glyphs are shaped together (Hebrew to
// Mongolian), and halves of characters beyond the basic plane: a text with
// any of them is measured whole.
bool measuredWhole(char16_t c) {
    return (c >= 0x0590 && c < 0x1900) || QChar::isSurrogate(c);
}

}  // namespace

QString drawingFamily(const QString& family) {
    return ui::fontFamilyFor(family);
}

int layoutPixelSize(const PageFont& font) {
    return std::max(1, int(std::lround(font.size * 96 / 72)));
}

QFont drawingFont(const PageFont& font) {
    QFont f(drawingFamily(font.family));
    f.setPixelSize(layoutPixelSize(font));
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

FontMeasure::FontMeasure(const PageFont& font) : metrics_(drawingFont(font), &layoutDevice()) {
    ascent_ = metrics_.ascent() * kMmPerLayoutPixel;
    inkHeight_ = (metrics_.ascent() + metrics_.descent()) * kMmPerLayoutPixel;
    // The lines of a printable are spaced 1.31 times the font size: the
    // layouts place texts beside memo lines at that spacing (the letter's
    // score stands on line 12 of its memo, 50.8 mm below the memo's top at
    // 10 pt). The font's own line spacing is a little tighter.
    lineHeight_ =
        std::max(font.size * kLineSpacing * kMmPerPoint, metrics_.height() * kMmPerLayoutPixel);
    maxCharWidth_ = metrics_.maxWidth() * kMmPerLayoutPixel;
}

double FontMeasure::advance(char16_t c) const {
    if (advances_.empty())
        advances_.assign(0x10000, -1.0f);
    float& a = advances_[c];
    if (a < 0)
        a = float(metrics_.horizontalAdvance(QChar(c)));
    return a;
}

double FontMeasure::width(QStringView text) const {
    double pixels = 0;
    for (QChar c : text) {
        if (measuredWhole(c.unicode()))
            return metrics_.horizontalAdvance(text.toString()) * kMmPerLayoutPixel;
        pixels += advance(c.unicode());
    }
    return pixels * kMmPerLayoutPixel;
}

const FontMeasure& measureOf(const PageFont& font) {
    static QHash<QString, std::shared_ptr<FontMeasure>> cache;
    const QString key = font.family + QLatin1Char('/') + QString::number(font.size);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, std::make_shared<FontMeasure>(font));
    return **it;
}

}  // namespace report
