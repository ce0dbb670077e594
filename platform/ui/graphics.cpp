// Colours and fonts.
#include "graphics.h"

#include <QFontDatabase>
#include <QHash>
#include <QPalette>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace ui {

// A valid colour goes to both the Window role (plain widgets) and the Base role (editors and
// lists). Auto-fill makes the widget paint its Window colour; without it, the parent's background
// would show through.
void setBackgroundColor(QWidget* widget, const TColor& color) {
    QPalette palette = widget->palette();
    if (color.isValid()) {
        palette.setColor(QPalette::Window, color);
        palette.setColor(QPalette::Base, color);
        widget->setAutoFillBackground(true);
    } else {
        // An invalid colour restores the style's standard Window and Base colours and stops the
        // filling, so the widget looks as if no colour had been set. Its other palette roles are
        // left as they are.
        QPalette standard = widget->style()->standardPalette();
        palette.setColor(QPalette::Window, standard.color(QPalette::Window));
        palette.setColor(QPalette::Base, standard.color(QPalette::Base));
        widget->setAutoFillBackground(false);
    }
    widget->setPalette(palette);
}

namespace {

// A font name of the programs and the faces tried for it, in order of preference.
struct FaceMapping {
    const char* name;
    std::initializer_list<const char*> faces;  // the first installed one is used
};

const FaceMapping kFaces[] = {
    {"MS Sans Serif", {"Liberation Sans", "Arimo", "Arial", "Nimbus Sans"}},
    {"Arial", {"Liberation Sans", "Arimo", "Arial", "Nimbus Sans"}},
    {"Helvetica", {"Liberation Sans", "Arimo", "Arial", "Nimbus Sans"}},
    {"Times New Roman", {"Liberation Serif", "Tinos", "Times New Roman", "Nimbus Roman"}},
    {"Courier New", {"Liberation Mono", "Cousine", "Courier New", "Nimbus Mono PS"}},
};

}  // namespace

QString fontFamilyFor(const QString& name) {
    // Asking the font database for a family costs a search of the system's
    // font configuration each time; the faces installed stay while running.
    static QHash<QString, QString> chosen;
    // The cache is keyed by the lowercased name, which matches the case-insensitive comparison
    // below, so "arial" and "Arial" share one entry.
    const QString key = name.toLower();
    if (auto found = chosen.constFind(key); found != chosen.constEnd())
        return *found;
    // A name not in the table is returned unchanged.
    QString family = name;
    for (const FaceMapping& mapping : kFaces) {
        if (name.compare(QLatin1String(mapping.name), Qt::CaseInsensitive) != 0)
            continue;
        // For a name in the table, the system's general font is the fallback, replaced by the
        // first installed face of the list. For example, "Courier New" on a system with only
        // Cousine installed gives Cousine.
        family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
        for (const char* face : mapping.faces) {
            if (QFontDatabase::hasFamily(QLatin1String(face))) {
                family = QLatin1String(face);
                break;
            }
        }
        break;
    }
    // Unmapped names are cached too, so each name costs at most one search per run.
    chosen.insert(key, family);
    return family;
}

// 8 points give lround(10.67) = 11 pixels, and 10 points give 13. Zero or negative sizes give 1,
// so a font never gets a pixel size of zero.
int pixelSizeFor(int points) {
    return std::max(1, int(std::lround(points * 96.0 / 72.0)));
}

// name_ stays empty until SetName, so until then the name is read from the widget's current font
// family.
QString TFont::Name() const {
    return name_.isEmpty() ? widget_->font().family() : name_;
}

// name_ keeps the name as the program gave it while the widget gets the mapped face, so Name
// returns "MS Sans Serif" even when Liberation Sans is shown.
void TFont::SetName(const QString& name) {
    name_ = name;
    QFont font = widget_->font();
    font.setFamily(fontFamilyFor(name));
    widget_->setFont(font);
}

// A size set through SetSize is returned as given. Otherwise the widget's point size is used, or,
// for a font sized in pixels (pointSize of -1), the pixels are converted back: 11 pixels give
// lround(8.25) = 8 points.
int TFont::Size() const {
    if (points_ > 0)
        return points_;
    const QFont font = widget_->font();
    if (font.pointSize() > 0)
        return font.pointSize();
    return int(std::lround(font.pixelSize() * 72.0 / 96.0));
}

void TFont::SetSize(int points) {
    points_ = points;
    QFont font = widget_->font();
    // The font gets a pixel size, not a point size, so the screen's own resolution does not change
    // how large it is drawn.
    font.setPixelSize(pixelSizeFor(points));
    widget_->setFont(font);
}

// The colour goes to the WindowText, Text and ButtonText roles, so labels, editors and buttons all
// use it. An invalid colour restores the style's WindowText colour to these three roles, while
// Color() still returns the invalid colour stored.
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
