// Cp1252.h: typed text (UTF-8) to the single-byte Windows-1252 characters the game's
// text fields and fonts know.
#pragma once
#include <string>

namespace kit {

// The Windows-1252 byte of a Unicode code point, 0 when it has none (or is 0).
int Cp1252FromCodePoint(unsigned codePoint);
// Appends the Windows-1252 bytes of a UTF-8 text to out; characters without a byte and
// malformed sequences are dropped.
void Utf8ToCp1252(const char* utf8, std::string& out);

}  // namespace kit
