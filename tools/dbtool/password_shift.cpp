#include "password_shift.h"

namespace dbtool {

QString shiftPassword(const QString& typed) {
    QString stored;
    stored.reserve(typed.size());
    for (QChar c : typed)
        stored.append(QChar(char16_t((c.unicode() + 5) % 256)));
    return stored;
}

}  // namespace dbtool
