// Cp1252.cpp: UTF-8 to Windows-1252.
#include "platform/Cp1252.h"

#include <cstdint>

namespace kit {

namespace {

// Bytes 0x80..0x9f of Windows-1252 and the code points they stand for (0: unused).
const uint16_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

}  // namespace

int Cp1252FromCodePoint(unsigned cp) {
    if (cp == 0) return 0;
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] != 0 && kHighControls[i] == cp) return 0x80 + i;
    return 0;
}

void Utf8ToCp1252(const char* utf8, std::string& out) {
    if (!utf8) return;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8);
    while (*p) {
        unsigned char b = *p;
        unsigned cp = 0;
        int extra = 0;
        if (b < 0x80) {
            cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1F;
            extra = 1;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0F;
            extra = 2;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07;
            extra = 3;
        } else {
            ++p;  // a stray continuation byte or an invalid lead byte
            continue;
        }
        ++p;
        bool ok = true;
        for (int i = 0; i < extra; ++i) {
            if ((*p & 0xC0) != 0x80) {
                ok = false;  // cut short: resume at this byte
                break;
            }
            cp = (cp << 6) | (*p & 0x3F);
            ++p;
        }
        // Overlong forms are refused like any malformed sequence.
        static const unsigned kMinimum[4] = {0, 0x80, 0x800, 0x10000};
        if (!ok || cp < kMinimum[extra]) continue;
        int ch = Cp1252FromCodePoint(cp);
        if (ch != 0) out.push_back(static_cast<char>(ch));
    }
}

}  // namespace kit
