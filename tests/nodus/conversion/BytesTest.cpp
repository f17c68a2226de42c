#include "ConversionTestSupport.h"

#include "nodus/base/Exceptions.h"
#include "nodus/conversion/ConversionBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace Conversion = Nodus::Conversion;
using Bytes = std::vector<std::uint8_t>;

namespace {

struct ByteFormCase {
    const char* name;
    std::function<Bytes()> make;
    Bytes expected;
};

TEST(BytesForms, ValuesGiveTheirLittleEndianForms) {
    const std::vector<ByteFormCase> cases = {
        {"true", [] { return Conversion::ToByteArray(true); }, {0x01}},
        {"false", [] { return Conversion::ToByteArray(false); }, {0x00}},
        {"uint8", [] { return Conversion::ToByteArray(std::uint8_t{0xAB}); }, {0xAB}},
        {"int8 -2", [] { return Conversion::ToByteArray(std::int8_t{-2}); }, {0xFE}},
        {"int16 -2", [] { return Conversion::ToByteArray(std::int16_t{-2}); }, {0xFE, 0xFF}},
        {"uint16", [] { return Conversion::ToByteArray(std::uint16_t{0x1234}); }, {0x34, 0x12}},
        {"char A", [] { return Conversion::ToByteArray(u'A'); }, {0x41, 0x00}},
        {"char zhe", [] { return Conversion::ToByteArray(u'\u0416'); }, {0x16, 0x04}},
        {"int 1", [] { return Conversion::ToByteArray(1); }, {0x01, 0x00, 0x00, 0x00}},
        {"int -1", [] { return Conversion::ToByteArray(-1); }, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"uint32",
         [] { return Conversion::ToByteArray(std::uint32_t{0x01020304}); },
         {0x04, 0x03, 0x02, 0x01}},
        {"int64 -2",
         [] { return Conversion::ToByteArray(std::int64_t{-2}); },
         {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"uint64",
         [] { return Conversion::ToByteArray(std::uint64_t{0x0102030405060708}); },
         {0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}},
        {"float 1", [] { return Conversion::ToByteArray(1.0f); }, {0x00, 0x00, 0x80, 0x3F}},
        {"float -2.5", [] { return Conversion::ToByteArray(-2.5f); }, {0x00, 0x00, 0x20, 0xC0}},
        {"double 1",
         [] { return Conversion::ToByteArray(1.0); },
         {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F}},
        {"decimal -1.5",
         [] { return Conversion::ToByteArray(Nodus::Decimal(15, 0, 0, true, 1)); },
         {0x0F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0x01, 0x80}},
        {"decimal words",
         [] {
             return Conversion::ToByteArray(Nodus::Decimal(0x04030201, 0x08070605, 0x0C0B0A09, false, 28));
         },
         {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x00, 0x00, 0x1C, 0x00}},
        {"text Ab", [] { return Conversion::ToByteArray("Ab"); }, {0x41, 0x00, 0x62, 0x00}},
        {"text zhe", [] { return Conversion::ToByteArray(std::string("\xD0\x96")); }, {0x16, 0x04}},
        {"text beyond the basic plane",
         [] { return Conversion::ToByteArray("\xF0\x9F\x98\x80"); },
         {0x3D, 0xD8, 0x00, 0xDE}},
        {"empty text", [] { return Conversion::ToByteArray(""); }, {}},
        {"optional true", [] { return *Conversion::ToByteArray(std::optional<bool>(true)); }, {0x01}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.make(), c.expected) << c.name;
    EXPECT_FALSE(Conversion::ToByteArray(std::optional<bool>()).has_value());
}

TEST(BytesForms, ByteArrayIsPassedThroughItself) {
    const Bytes buffer = {1, 2, 3};
    EXPECT_EQ(&Conversion::ToByteArray(buffer), &buffer);
}

TEST(BytesForms, ReadersDecodeFromTheStartAndIgnoreTheRest) {
    const Bytes data = {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0x99};
    EXPECT_EQ(Conversion::ToInt8(data), -2);
    EXPECT_EQ(Conversion::ToUInt8(data), 0xFE);
    EXPECT_EQ(Conversion::ToInt16(data), -2);
    EXPECT_EQ(Conversion::ToUInt16(data), 0xFFFE);
    EXPECT_EQ(Conversion::ToUInt32(data), 0xFFFFFFFEu);
    EXPECT_EQ(Conversion::ToInt64(data), std::numeric_limits<std::int64_t>::min() + 0x00FFFFFFFFFFFFFE);
    EXPECT_EQ(Conversion::ToUInt64(data), 0x80FFFFFFFFFFFFFEu);
    EXPECT_EQ(Conversion::ToChar(Bytes{0x16, 0x04}), u'\u0416');
    EXPECT_EQ(Conversion::ToDouble(Bytes{0, 0, 0, 0, 0, 0, 0xF0, 0xBF}), -1.0);
    EXPECT_EQ(Conversion::ToDecimal(Bytes{0x0F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0x01, 0x80}),
              Nodus::Decimal(15, 0, 0, true, 1));

    const Bytes pair = {0x34, 0x12};
    EXPECT_EQ(Conversion::ToNullableUInt16(&pair), std::optional<std::uint16_t>(0x1234));
    EXPECT_EQ(Conversion::ToNullableUInt16(nullptr), std::nullopt);
}

TEST(BytesForms, ShortArraysAreRefused) {
    struct Reader {
        const char* name;
        std::size_t size;
        std::function<void(const Bytes&)> read;
    };
    const std::vector<Reader> readers = {
        {"int8", 1, [](const Bytes& b) { Conversion::ToInt8(b); }},
        {"uint16", 2, [](const Bytes& b) { Conversion::ToUInt16(b); }},
        {"uint32", 4, [](const Bytes& b) { Conversion::ToUInt32(b); }},
        {"int64", 8, [](const Bytes& b) { Conversion::ToInt64(b); }},
        {"double", 8, [](const Bytes& b) { Conversion::ToDouble(b); }},
        {"char", 2, [](const Bytes& b) { Conversion::ToChar(b); }},
        {"decimal", 16, [](const Bytes& b) { Conversion::ToDecimal(b); }},
    };
    for (const auto& r : readers) {
        EXPECT_THROW(r.read(Bytes(r.size - 1, 0)), Nodus::ArgumentOutOfRangeException) << r.name;
        EXPECT_NO_THROW(r.read(Bytes(r.size, 0))) << r.name;
    }
}

TEST(BytesForms, DecimalFlagsOutsideTheFormAreRefused) {
    Bytes scale29(16, 0);
    scale29[14] = 29;
    Bytes strayBit(16, 0);
    strayBit[12] = 0x01;
    Bytes strayHighBit(16, 0);
    strayHighBit[15] = 0x40;
    for (const Bytes& bytes : {scale29, strayBit, strayHighBit})
        EXPECT_THROW(Conversion::ToDecimal(bytes), Nodus::ArgumentException);
}

TEST(BytesForms, TextFromUtf16Bytes) {
    EXPECT_EQ(Conversion::ToString(Bytes{0x41, 0x00, 0x62, 0x00}), "Ab");
    EXPECT_EQ(Conversion::ToString(Bytes{0x3D, 0xD8, 0x00, 0xDE}), "\xF0\x9F\x98\x80");
    EXPECT_EQ(Conversion::ToString(Bytes{}), "");
    EXPECT_THROW(Conversion::ToString(Bytes{0x41, 0x00, 0x62}), Nodus::ArgumentOutOfRangeException);

    // A lone surrogate is kept through the text and back.
    const Bytes lone = {0x41, 0x00, 0x00, 0xD8, 0x42, 0x00};
    EXPECT_EQ(Conversion::ToByteArray(Conversion::ToString(lone)), lone);
}

TEST(BytesForms, BoolArrayTakesLeastSignificantBitFirst) {
    EXPECT_EQ(Conversion::ToBoolArray(Bytes{0x05}),
              (std::vector<bool>{true, false, true, false, false, false, false, false}));
    std::vector<bool> two = Conversion::ToBoolArray(Bytes{0x80, 0x01});
    ASSERT_EQ(two.size(), 16u);
    for (std::size_t k = 0; k < two.size(); ++k) EXPECT_EQ(two[k], k == 7 || k == 8) << k;
}

TEST(BytesTexts, HexadecimalTexts) {
    EXPECT_EQ(Conversion::ByteArrayToHexString(Bytes{0x00, 0xAB, 0xFF}), "00abff");
    EXPECT_EQ(Conversion::ByteArrayToHexString(Bytes{}), "");
    EXPECT_EQ(Conversion::ToHexString("A"), "4100");
    EXPECT_EQ(Conversion::HexStringToByteArray("00ABff"), (Bytes{0x00, 0xAB, 0xFF}));
    EXPECT_EQ(Conversion::HexStringToByteArray("1f2E"), (Bytes{0x1F, 0x2E}));
    EXPECT_EQ(Conversion::HexStringToByteArray(""), Bytes{});
}

TEST(BytesTexts, MalformedHexadecimalTextIsAFailureNotZeros) {
    // ":" and "@" lie between 9 and A, "G" and "g" just past F.
    for (const char* text : {"abc", "0", "0g", "g0", "0:", "@0", "0G", " 0", "0x12", "\xC3\xA9"})
        EXPECT_THROW(Conversion::HexStringToByteArray(text), Nodus::FormatException) << text;
}

TEST(BytesTexts, DecimalTexts) {
    EXPECT_EQ(Conversion::ByteArrayToDecString(Bytes{1, 2, 255}), "1 2 255");
    EXPECT_EQ(Conversion::ByteArrayToDecString(Bytes{7}, u','), "7");
    EXPECT_EQ(Conversion::ByteArrayToDecString(Bytes{0, 10}, u','), "0,10");
    EXPECT_EQ(Conversion::ByteArrayToDecString(Bytes{3, 4}, u'\u2022'), "3\xE2\x80\xA2"
                                                                        "4");
    EXPECT_THROW(Conversion::ByteArrayToDecString(Bytes{}), Nodus::ArgumentOutOfRangeException);
}

TEST(BytesSizes, SizeTextsCountTheNextSmallerUnitAfterThePoint) {
    const std::vector<std::pair<std::int64_t, std::string>> cases = {
        {0, "0 b"},
        {1023, "1023 b"},
        {1024, "1.0 Kb"},
        {1025, "1.1 Kb"},
        {1536, "1.512 Kb"},
        {1048575, "1023.1023 Kb"},
        {1048576, "1.0 Mb"},
        {1048576 + 3 * 1024 + 5, "1.3 Mb"},
        {1073741823, "1023.1023 Mb"},
        {1073741824, "1.0 Gb"},
        {5 * 1073741824LL + 3 * 1048576LL, "5.3 Gb"},
        {std::numeric_limits<std::int64_t>::max(), "8589934591.1023 Gb"},
        {-1536, "-1.512 Kb"},
        {-1023, "-1023 b"},
        {std::numeric_limits<std::int64_t>::min(), "-8589934592.0 Gb"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(Conversion::BytesToString(bytes), text) << bytes;
}

TEST(BytesAddresses, AddressPatterns) {
    const std::vector<std::pair<const char*, bool>> ips = {
        {"192.168.0.1", true}, {"999.999.999.999", true}, {"1.2.3", false},   {"1.2.3.4.5", false},
        {"1.2.3.4 ", false},   {"1.2.3.1234", false},     {"a.b.c.d", false}, {"", false},
        {"   ", false},        {"1,2,3,4", false},
    };
    for (const auto& [text, expected] : ips) EXPECT_EQ(Conversion::IsIpAddress(text), expected) << text;

    const std::vector<std::pair<const char*, bool>> macs = {
        {"01-23-45-67-89-ab", true},
        {"01:23:45:67:89:AB", true},
        {"01-23:45-67:89-ab", true},
        {"0123.4567.89ab", true},
        // The dot of the second form matches any character and its start is not anchored.
        {"0123x4567-89ab", true},
        {"zz 0123.4567.89ab", true},
        {"01-23-45-67-89", false},
        {"01-23-45-67-89-ab-cd", false},
        {"01-23-45-67-89-ag", false},
        {"0123.4567.89abc", false},
        {"", false},
        {" \t", false},
    };
    for (const auto& [text, expected] : macs) EXPECT_EQ(Conversion::IsMacAddress(text), expected) << text;
}

TEST(BytesAddresses, IpAddressValues) {
    EXPECT_EQ(Conversion::ToIpAddress("192.168.0.1"), (std::array<std::uint8_t, 4>{192, 168, 0, 1}));
    EXPECT_EQ(Conversion::ToIpAddress("255.0.10.7"), (std::array<std::uint8_t, 4>{255, 0, 10, 7}));

    using ConversionTests::FormatFailure;
    const std::string refused = ConversionTests::RussianFailure("IPAddress");
    for (const char* text : {"1.2.3", "", "localhost", "1.2.3.4.5"})
        EXPECT_EQ(FormatFailure([&] { Conversion::ToIpAddress(text); }), refused) << text;
    // Passes the pattern, fails the address parse with the parser's own message.
    std::string outOfRange = FormatFailure([] { Conversion::ToIpAddress("256.1.1.1"); });
    EXPECT_NE(outOfRange, refused);
    EXPECT_EQ(outOfRange.rfind('<', 0), std::string::npos) << outOfRange;
}

} // namespace
