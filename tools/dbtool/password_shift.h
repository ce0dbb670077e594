// The form in which Kedaiva's user table keeps a password: every character's
// code on the Windows-1252 code page raised by 5, modulo 256, kept as the
// character U+0000 to U+00FF of that number (so "abc" is kept as "fgh").
#pragma once

#include <QString>

namespace dbtool {

// The stored form of a typed password; a character the code page lacks is
// kept as '?' shifted.
QString shiftPassword(const QString& typed);

}  // namespace dbtool
