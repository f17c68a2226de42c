#include "nodus/base/Version.h"
#include "nodus/base/ConversionVersion.h"
#include "nodus/base/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using Nodus::Version;
namespace Conversion = Nodus::Conversion;
using Bytes = std::vector<std::uint8_t>;

namespace VersionTests {
namespace {

std::string FailureOf(const std::string& text) {
    try {
        Version version(text);
    } catch (const Nodus::Exception& e) {
        return e.what();
    }
    return "<no failure>";
}

TEST(Version, ParsesTwoOrFourBlocks) {
    struct Case {
        const char* text;
        std::uint32_t release;
        std::uint32_t revision;
        const char* written;
    };
    const std::vector<Case> cases = {
        {"1.2", 1, 2, "1.2"},        {"1.0.12.345", 12, 345, "1.0.12.345"},
        {"", 0, 0, "0.0"},           {"999.999", 999, 999, "999.999"},
        {"0.0", 0, 0, "0.0"},        {" 3 . 4 ", 3, 4, "3.4"},
        {"0x10.0x1", 16, 1, "16.1"}, {"1000.1000.7.8", 7, 8, "1000.1000.7.8"},
        {"1.2.3.4", 3, 4, "1.2.3.4"},
    };
    for (const auto& c : cases) {
        Version version(c.text);
        EXPECT_EQ(version.mRelease, c.release) << c.text;
        EXPECT_EQ(version.mRevision, c.revision) << c.text;
        EXPECT_EQ(version.ToString(), c.written) << c.text;
        EXPECT_EQ(Conversion::ToString(version), c.written) << c.text;
        // The text reads back as the same version, every block kept.
        EXPECT_EQ(Version(version.ToString()).ToString(), c.written) << c.text;
    }
}

// The leading blocks of a four-block version are kept for its text only: it orders and compares by its last
// two.
TEST(Version, LeadingBlocksLeaveTheOrderAlone) {
    EXPECT_EQ(Version("1.0.12.345"), Version("12.345"));
    EXPECT_LT(Version("9.9.1.2"), Version("1.3"));
    EXPECT_EQ(Version(Version("1.2.3.4").ToByteArray()).ToString(), "3.4");
}

TEST(Version, RefusesMalformedTexts) {
    const std::string blocks = "The version must contain 2 or 4 blocks separated by a dot.";
    auto notANumber = [](const std::string& text, const std::string& block) {
        return "In a expression: " + text + ", it is not possible to convert the sequence: " + block +
               " to a number.";
    };
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"1.2.3", blocks},
        {"7", blocks},
        {"1..2", blocks},
        {"1.2.3.4.5", blocks},
        {"1.x", notANumber("1.x", "x")},
        {"1.-1", notANumber("1.-1", "-1")},
        {"1.", notANumber("1.", "")},
        {"x.1.2.3", notANumber("x.1.2.3", "x")},
        {"1.y.2.3", notANumber("1.y.2.3", "y")},
        {"1.0..2", notANumber("1.0..2", "")},
        {"1000.1000", "The maximum release value: 999."},
        {"1.1000", "The maximum revision: 999."},
        {"0.0.1000.0", "The maximum release value: 999."},
    };
    for (const auto& [text, message] : cases) EXPECT_EQ(FailureOf(text), message) << text;
}

TEST(Version, EqualityCountsOnlyReleaseAndRevision) {
    EXPECT_EQ(Version("1.0.0.0"), Version());
    EXPECT_EQ(Version("1.0.0.0"), Version::Empty);
    EXPECT_TRUE(Version("9.9.1.2").Equals(Version("1.2")));
    EXPECT_NE(Version("1.2"), Version("2.1"));
    EXPECT_NE(Version("1.2"), Version("1.20"));
}

TEST(Version, OrdersByReleaseThenRevision) {
    // Each pair is (lower, higher).
    const std::vector<std::pair<const char*, const char*>> ascending = {
        {"1.9", "1.10"}, {"1.999", "2.0"}, {"0.0", "0.1"}, {"1.5", "1.6"}, {"0.999", "999.0"}};
    for (const auto& [low, high] : ascending) {
        Version a(low), b(high);
        EXPECT_TRUE(a < b && a <= b && b > a && b >= a) << low << " < " << high;
        EXPECT_FALSE(a > b || a >= b || b < a || b <= a) << low << " < " << high;
    }
    Version same("1.5");
    EXPECT_TRUE(same >= Version("1.5") && same <= Version("1.5"));
    EXPECT_FALSE(same > Version("1.5") || same < Version("1.5"));
    EXPECT_EQ(Version("12.345").GetHashCode(), 12345);
}

TEST(Version, PackedFormRoundTrip) {
    const Bytes packed = {0x01, 0, 0, 0, 0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Version("1.2").ToByteArray(), packed);
    EXPECT_EQ(Conversion::ToByteArray(Version("1.2")), packed);
    EXPECT_EQ(Version(packed), Version("1.2"));

    const Bytes atOffset = {0xAA, 0xBB, 0xCD, 0x01, 0x00, 0x00, 0x00, 0x59, 0x01, 0x00, 0x00};
    Version read(atOffset, 3);
    EXPECT_EQ(read.mRelease, 0x01u);
    EXPECT_EQ(read.mRevision, 0x0159u);

    // Bytes are taken as they are, beyond the limits of the text form.
    Version big(Bytes{0xE8, 0x03, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(big.ToString(), "1000.4294967295");
    // The order key wraps without fault: 4294968 * 1000 is 704 modulo 2^32.
    EXPECT_EQ(Version(Bytes{0x38, 0x89, 0x41, 0x00, 0, 0, 0, 0}).GetHashCode(), 704);
}

TEST(Version, PackedReadsOutsideTheBytesAreRefused) {
    const Bytes eight(8, 0);
    EXPECT_NO_THROW(Version(eight, 0));
    EXPECT_THROW(Version(Bytes(7, 0), 0), Nodus::ArgumentOutOfRangeException);
    EXPECT_THROW(Version(eight, 1), Nodus::ArgumentOutOfRangeException);
    EXPECT_THROW(Version(eight, -1), Nodus::ArgumentOutOfRangeException);
    EXPECT_THROW(Version(Bytes{}, 0), Nodus::ArgumentOutOfRangeException);
}

TEST(Version, QuickTextTest) {
    const std::vector<std::pair<const char*, bool>> cases = {
        {"1.2", true},         {"123.456", true}, {"1.0.12.345", true}, {"12.34.56.789", true},
        {"1..2.3", true},      {".", true},       {"1.0.123.4", false}, {"123.4.5.6", false},
        {"1.0.1.1234", false}, {"1234.1", false}, {"1.2.3", false},     {"1", false},
        {"", false},           {"1.a", false},    {" 1.2", false},      {"0x1.2", false},
        {"1.2.3.4.5", false},  {"-1.2", false},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Conversion::IsVersion(text), expected) << text;
}

} // namespace
} // namespace VersionTests
