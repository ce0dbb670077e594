// TSpeedButton: a tool button with a picture and a caption. It takes no
// keyboard focus, so pressing it leaves the focus where it was; Alt with the
// letter marked by & in its caption presses it.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QToolButton>
#include <functional>

#include "control.h"

namespace ui {

class TSpeedButton : public TWidgetControl<QToolButton> {
  public:
    TSpeedButton(QWidget* owner, const QString& name);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    bool Flat() const { return autoRaise(); }
    void SetFlat(bool flat) { setAutoRaise(flat); }
    QIcon Glyph() const { return icon(); }
    void SetGlyph(const QIcon& glyph);
    // A strip of NumGlyphs pictures: up, disabled (two-state pictures).
    void SetGlyph(const QPixmap& strip, int numGlyphs = 1);

    void Click() { click(); }

    std::function<void()> OnClick;

    QChar accelerator() const override { return acceleratorOf(text()); }
    void accelerate() override { Click(); }

  private:
    void updateStyle();
};

}  // namespace ui
