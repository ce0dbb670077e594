/*
 * Maps each typed character to exactly one stored character, so the stored password keeps the
 * typed length.
 */
#include "password_shift.h"

#include "db/ansi_code_page.h"

namespace dbtool {

QString shiftPassword(const QString& typed) {
    QString stored;
    stored.reserve(typed.size());
    for (QChar c : typed)
        stored.append(QChar(char16_t((db::ansiCode(c).value_or('?') + 5) % 256)));
    return stored;
}

}  // namespace dbtool
