// TPanel: a raised area that holds other controls and aligns those that are
// aligned (top, bottom, left, right, client). Its caption, if any, is drawn
// in its middle.
#pragma once

#include <QFrame>

#include "control.h"

namespace ui {

enum TPanelBevel { bvNone, bvLowered, bvRaised };

class TPanel : public TWidgetControl<QFrame> {
  public:
    TPanel(QWidget* owner, const QString& name);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    TPanelBevel BevelOuter() const { return bevel_; }
    void SetBevelOuter(TPanelBevel bevel);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QString caption_;
    TPanelBevel bevel_ = bvRaised;
};

}  // namespace ui
