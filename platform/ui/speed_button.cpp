// Speed buttons.
#include "speed_button.h"

#include "dispatch.h"
#include "glyphs.h"

namespace ui {

TSpeedButton::TSpeedButton(QWidget* owner, const QString& name)
    : TWidgetControl<QToolButton>(owner, name) {
    setFocusPolicy(Qt::NoFocus);
    // Runs before any caption or glyph is set, so a new button is text-only; SetCaption and
    // SetGlyph run it again after each change.
    updateStyle();
    QObject::connect(this, &QAbstractButton::clicked, this, [this] { dispatch(OnClick); });
}

void TSpeedButton::SetCaption(const QString& caption) {
    setText(caption);
    // The form looks accelerators up itself (see TButton::SetCaption).
    setShortcut(QKeySequence());
    updateStyle();
}

void TSpeedButton::SetGlyph(const QIcon& glyph) {
    setIcon(glyph);
    updateStyle();
}

void TSpeedButton::SetGlyph(const QPixmap& strip, int numGlyphs) {
    SetGlyph(glyphIcon(strip, numGlyphs));
}

// No icon gives text only, even with an empty caption; with an icon the button is icon only while
// the caption is empty, else the text sits beside the icon.
void TSpeedButton::updateStyle() {
    if (icon().isNull()) {
        setToolButtonStyle(Qt::ToolButtonTextOnly);
    } else {
        setToolButtonStyle(text().isEmpty() ? Qt::ToolButtonIconOnly
                                            : Qt::ToolButtonTextBesideIcon);
    }
}

}  // namespace ui
