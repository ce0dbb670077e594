// Colours and fonts.
#include "graphics.h"

#include <QFontDatabase>
#include <QPalette>
#include <QStyle>

namespace ui {

void setBackgroundColor(QWidget* widget, const TColor& color) {
    QPalette palette = widget->palette();
    if (color.isValid()) {
        palette.setColor(QPalette::Window, color);
        palette.setColor(QPalette::Base, color);
        widget->setAutoFillBackground(true);
    } else {
        QPalette standard = widget->style()->standardPalette();
        palette.setColor(QPalette::Window, standard.color(QPalette::Window));
        palette.setColor(QPalette::Base, standard.color(QPalette::Base));
        widget->setAutoFillBackground(false);
    }
    widget->setPalette(palette);
}

QString fontFamilyFor(const QString& name) {
    if (name.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    return name;
}

QString TFont::Name() const {
    return name_.isEmpty() ? widget_->font().family() : name_;
}

void TFont::SetName(const QString& name) {
    name_ = name;
    QFont font = widget_->font();
    font.setFamily(fontFamilyFor(name));
    widget_->setFont(font);
}

int TFont::Size() const {
    return widget_->font().pointSize();
}

void TFont::SetSize(int points) {
    QFont font = widget_->font();
    font.setPointSize(points);
    widget_->setFont(font);
}

void TFont::SetColor(const TColor& color) {
    color_ = color;
    QPalette palette = widget_->palette();
    QColor text =
        color.isValid() ? color : widget_->style()->standardPalette().color(QPalette::WindowText);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    widget_->setPalette(palette);
}

}  // namespace ui
