// Cp1252Test.cpp: typed UTF-8 text to Windows-1252 bytes.
#include <gtest/gtest.h>

#include <string>

#include "platform/Cp1252.h"

namespace {

TEST(Cp1252, ConvertsWhatFitsAndDropsTheRest) {
    struct Case {
        const char* utf8;
        std::string bytes;
    };
    const Case cases[] = {
        {"Abc 9", "Abc 9"},
        {"\xC3\xA9", "\xE9"},                  // e acute, Latin-1 range
        {"\xC2\xA0\xC3\xBF", "\xA0\xFF"},      // the ends of the Latin-1 range
        {"\xE2\x82\xAC", "\x80"},              // euro sign
        {"\xC5\x93\xE2\x80\x9C", "\x9C\x93"},  // oe ligature, left double quote
        {"\xC2\x81", ""},                      // a C1 control has no byte
        {"\xE6\x97\xA5x", "x"},                // a CJK character is dropped
        {"\xF0\x9F\x98\x80!", "!"},            // an emoji is dropped
        {"\xC3", ""},                          // cut short
        {"\xC3"
         "A",
         "A"},  // cut short, the next character survives
        {"\x80\xBF"
         "b",
         "b"},             // stray continuation bytes
        {"\xC0\xAF", ""},  // overlong slash
        {"\xFF"
         "c",
         "c"},  // invalid lead byte
    };
    for (const Case& tc : cases) {
        std::string out;
        kit::Utf8ToCp1252(tc.utf8, out);
        EXPECT_EQ(out, tc.bytes) << tc.utf8;
    }
    std::string none;
    kit::Utf8ToCp1252(nullptr, none);
    EXPECT_TRUE(none.empty());
}

}  // namespace
