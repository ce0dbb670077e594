// Date pickers.
#include "date_time_picker.h"

#include "dispatch.h"

namespace ui {

TDateTimePicker::TDateTimePicker(QWidget* owner, const QString& name)
    : TWidgetControl<QDateEdit>(owner, name) {
    setCalendarPopup(true);
    SetDate(QDate::currentDate());
    QObject::connect(this, &QDateEdit::dateChanged, this, [this] {
        if (!settingByCode_)
            dispatch(OnChange);
    });
}

void TDateTimePicker::SetDate(const QDate& date) {
    // The flag is set while SetDate changes the date, so such changes, including today's date set
    // in the constructor, do not dispatch OnChange.
    settingByCode_ = true;
    setDate(date);
    settingByCode_ = false;
}

}  // namespace ui
