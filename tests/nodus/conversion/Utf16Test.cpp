#include "nodus/conversion/Utf16.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Pairs become one four-byte character; a lone surrogate, wherever it stands, is the replacement character
// in the well-formed text and kept as its three-byte form in the round-trip one.
TEST(Utf16ToUtf8, LoneSurrogatesAreReplacedOnlyInTheWellFormedText) {
    struct Case {
        std::u16string units;
        std::string wellFormed;
        std::string kept;
    };
    const std::vector<Case> cases{
        {u"Zahnrad", "Zahnrad", "Zahnrad"},
        {u"\u00fcber \u20ac",
         "\xc3\xbc"
         "ber \xe2\x82\xac",
         "\xc3\xbc"
         "ber \xe2\x82\xac"},
        {u"\U0001F527", "\xf0\x9f\x94\xa7", "\xf0\x9f\x94\xa7"},
        {std::u16string(u"a") + char16_t(0xD83D), "a\xef\xbf\xbd", "a\xed\xa0\xbd"},
        {std::u16string(1, char16_t(0xDD27)) + u"b",
         "\xef\xbf\xbd"
         "b",
         "\xed\xb4\xa7"
         "b"},
        {std::u16string{char16_t(0xDD27), char16_t(0xD83D)}, "\xef\xbf\xbd\xef\xbf\xbd",
         "\xed\xb4\xa7\xed\xa0\xbd"},
        {u"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Nodus::Conversion::ToWellFormedUtf8(c.units), c.wellFormed) << c.kept;
        EXPECT_EQ(Nodus::Conversion::ToUtf8(c.units), c.kept);
        EXPECT_EQ(Nodus::Conversion::ToUtf16(Nodus::Conversion::ToUtf8(c.units)), c.units);
    }
}

} // namespace
