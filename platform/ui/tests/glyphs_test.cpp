// Two-state pictures: a strip holds the up picture and the disabled one.
#include <gtest/gtest.h>

#include <QPainter>

#include "ui/glyphs.h"
#include "ui/speed_button.h"

namespace {

using namespace ui;

TEST(GlyphsTest, StripOfTwoGivesTheUpAndTheDisabledPicture) {
    QPixmap strip(32, 16);
    QPainter painter(&strip);
    painter.fillRect(0, 0, 16, 16, Qt::red);
    painter.fillRect(16, 0, 16, 16, Qt::gray);
    painter.end();

    TSpeedButton button(nullptr, "SpeedButton1");
    button.SetGlyph(strip, 2);
    QIcon icon = button.Glyph();
    EXPECT_EQ(icon.pixmap(16, 16, QIcon::Normal).toImage().pixelColor(8, 8), QColor(Qt::red));
    EXPECT_EQ(icon.pixmap(16, 16, QIcon::Disabled).toImage().pixelColor(8, 8), QColor(Qt::gray));
}

}  // namespace
