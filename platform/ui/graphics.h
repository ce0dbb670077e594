// Colours and fonts of forms and controls. A colour is a QColor; an invalid
// QColor (clBtnFace, clWindow, clDefault) means the style's own colour. A
// TFont belongs to one widget and writes every change through to it; child
// widgets inherit it as Qt propagates fonts and palettes.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace ui {

using TColor = QColor;

inline const TColor clBlack{0, 0, 0};
inline const TColor clMaroon{128, 0, 0};
inline const TColor clGreen{0, 128, 0};
inline const TColor clOlive{128, 128, 0};
inline const TColor clNavy{0, 0, 128};
inline const TColor clPurple{128, 0, 128};
inline const TColor clTeal{0, 128, 128};
inline const TColor clGray{128, 128, 128};
inline const TColor clSilver{192, 192, 192};
inline const TColor clRed{255, 0, 0};
inline const TColor clLime{0, 255, 0};
inline const TColor clYellow{255, 255, 0};
inline const TColor clBlue{0, 0, 255};
inline const TColor clFuchsia{255, 0, 255};
inline const TColor clAqua{0, 255, 255};
inline const TColor clWhite{255, 255, 255};
// The style's colours for button faces, windows and text.
inline const TColor clDefault{};
inline const TColor clBtnFace{};
inline const TColor clWindow{};
inline const TColor clWindowText{};

// Sets the background of the widget (its window and base roles); an invalid
// colour gives the style's background back.
void setBackgroundColor(QWidget* widget, const TColor& color);

// The font of one widget: family, point size and text colour. The windows
// were laid out in pixels for fonts of so many points on a screen of 96 dots
// per inch, so a size in points is shown as that many pixels whatever the
// screen's own resolution: 8 points are 11 pixels.
class TFont {
  public:
    explicit TFont(QWidget* widget) : widget_(widget) {}

    // The family as the program named it; it is shown in the face that
    // fontFamilyFor maps it to.
    QString Name() const;
    void SetName(const QString& name);
    int Size() const;
    void SetSize(int points);
    TColor Color() const { return color_; }
    void SetColor(const TColor& color);

  private:
    QWidget* widget_;
    QString name_;
    int points_ = 0;
    TColor color_;
};

// The installed face that a font name of the programs is shown in. The old
// Windows faces map to faces of the same character widths, so that texts
// fit where the windows were laid out for them: "MS Sans Serif" (the forms'
// default), "Arial" and "Helvetica" to Liberation Sans, "Times New Roman" to Liberation
// Serif, "Courier New" to Liberation Mono (each, when missing, to a face of
// like widths or the system's sans face). Any other name is used as it is.
QString fontFamilyFor(const QString& name);
// The pixel size of a font of so many points at 96 dots per inch.
int pixelSizeFor(int points);
// The font every form starts with: "MS Sans Serif" of 8 points.
inline const QString kFormFontName = QStringLiteral("MS Sans Serif");
inline constexpr int kFormFontSize = 8;

}  // namespace ui
