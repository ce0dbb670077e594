// Two-state pictures: a strip holds the up picture and the disabled one.
#include <gtest/gtest.h>

#include <QApplication>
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

namespace {

// Standard pictures are read when first drawn; drawn, they are the style's,
// and a menu entry's picture has the entry's size.
TEST(GlyphsTest, StandardPicturesDrawAsTheStylesAtEverySize) {
    const QStyle::StandardPixmap picture = QStyle::SP_DialogOkButton;
    const QIcon styles = QApplication::style()->standardIcon(picture);
    const QIcon stock = ui::stockIcon(picture);
    EXPECT_FALSE(stock.isNull());
    for (int size : {16, 32}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(stock.pixmap(size, size).toImage(), styles.pixmap(size, size).toImage());
        EXPECT_EQ(stock.actualSize(QSize(size, size)), styles.actualSize(QSize(size, size)));
    }
    EXPECT_EQ(ui::sizedIcon(stock, 48).pixmap(48, 48).toImage(),
              ui::sizedPixmap(styles, 48).toImage());
    EXPECT_EQ(ui::sizedPixmap(styles, 48).size(), QSize(48, 48));
    EXPECT_TRUE(ui::sizedIcon(QIcon(), 48).isNull());
}

}  // namespace
