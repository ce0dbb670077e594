// The system's single-byte ANSI code page, Windows-1252 (the Western code
// page): the one-byte code of each character it holds, and back. Its codes 0
// to 127 are ASCII and 160 to 255 are Latin-1; 128 to 159 hold the euro sign,
// typographic quotes, dashes and a few letters (Š, Œ, Ž, š, œ, ž, Ÿ). The
// five codes that page leaves unassigned (129, 141, 143, 144, 157) stand for
// the control characters of the same number, so that every byte has a
// character and back.
#pragma once

#include <QChar>
#include <optional>

namespace db {

// The code of the character on the page, or nothing when the page lacks it.
std::optional<unsigned char> ansiCode(QChar c);
// The character of a code of the page.
QChar ansiChar(unsigned char code);

}  // namespace db
