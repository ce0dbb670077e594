// The form in which Kedaiva's user table keeps a password: every character's
// code raised by 5, modulo 256 (so "abc" is kept as "fgh").
#pragma once

#include <QString>

namespace dbtool {

// The stored form of a typed password of single-byte characters.
QString shiftPassword(const QString& typed);

}  // namespace dbtool
