// TDateTimePicker: a date with a drop-down calendar, shown in a display
// format such as "dd-MMM-yyyy" (d, dd, M, MM, MMM, MMMM, yy, yyyy, as Qt reads
// them). OnChange runs when the user picks or types another date.
#pragma once

#include <QDate>
#include <QDateEdit>
#include <functional>

#include "control.h"

namespace ui {

class TDateTimePicker : public TWidgetControl<QDateEdit> {
  public:
    TDateTimePicker(QWidget* owner, const QString& name);

    QDate Date() const { return date(); }
    void SetDate(const QDate& date);
    QString Format() const { return displayFormat(); }
    void SetFormat(const QString& format) { setDisplayFormat(format); }

    std::function<void()> OnChange;

  private:
    bool settingByCode_ = false;
};

}  // namespace ui
