#include "fonts.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <memory>

namespace report {

namespace {

constexpr double kMmPerPoint = 25.4 / 72;
constexpr double kLineSpacing = 1.31;

// Metrics are taken at 72 dots per inch, where one pixel is one point.
const QImage& pointDevice() {
    static const QImage image = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        img.setDotsPerMeterX(2835);
        img.setDotsPerMeterY(2835);
        return img;
    }();
    return image;
}

}  // namespace

QString drawingFamily(const QString& family) {
    static const QHash<QString, QString> map = {
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("ms sans serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("helvetica"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
    };
    return map.value(family.toLower(), family);
}

QFont qtFont(const PageFont& font, double pointSize) {
    QFont f(drawingFamily(font.family));
    f.setPointSizeF(pointSize);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

FontMeasure::FontMeasure(const PageFont& font) : metrics_(qtFont(font, font.size), &pointDevice()) {
    const QFontMetricsF& m = metrics_;
    ascent_ = m.ascent() * kMmPerPoint;
    inkHeight_ = (m.ascent() + m.descent()) * kMmPerPoint;
    // The lines of a printable are spaced 1.31 times the font size: the
    // layouts place texts beside memo lines at that spacing (the letter's
    // score stands on line 12 of its memo, 50.8 mm below the memo's top at
    // 10 pt). The font's own line spacing is a little tighter.
    lineHeight_ = std::max(font.size * kLineSpacing, m.height()) * kMmPerPoint;
    maxCharWidth_ = m.maxWidth() * kMmPerPoint;
}

double FontMeasure::width(QStringView text) const {
    return metrics_.horizontalAdvance(text.toString()) * kMmPerPoint;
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
