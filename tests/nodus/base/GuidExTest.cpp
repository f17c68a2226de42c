/*
 * Exercises a 128-bit identifier made of four 32-bit words, and the MD5 conversions that produce
 * one. Its text form writes each word with the highest digit first, while its packed form stores
 * each word with the lowest byte first, so the two show the bytes of a word in opposite order. The
 * MD5 tests depend on this: a digest matches the packed form byte for byte, not the text.
 */
#include "nodus/base/GuidEx.h"
#include "nodus/base/ConversionGuid.h"
#include "nodus/base/Exceptions.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

using Nodus::GuidEx;
namespace Conversion = Nodus::Conversion;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Hexadecimal text to bytes, two digits per byte.
Bytes FromHex(const std::string& hex) {
    Bytes bytes;
    // Writing the bound as i + 1 < size avoids unsigned underflow on an empty text and ignores an
    // odd last digit.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

TEST(GuidEx, TextAndPackedFormsOfKnownIdentifiers) {
    struct Case {
        GuidEx guid;
        const char* text;
        Bytes packed;
    };
    // Word 0x01234567 reads 01234567 as text but is packed as 67 45 23 01. Small words keep their
    // leading zeros, so 1 takes eight digits.
    const Case cases[] = {
        {GuidEx(0x01234567u, 0x89abcdefu, 0x00000000u, 0xffffffffu),
         "0123456789abcdef00000000ffffffff",
         {0x67, 0x45, 0x23, 0x01, 0xef, 0xcd, 0xab, 0x89, 0x00, 0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0xff}},
        {GuidEx(0x00000001u, 0xdeadbeefu, 0x80000000u, 0x0000ff00u),
         "00000001deadbeef800000000000ff00",
         {0x01, 0x00, 0x00, 0x00, 0xef, 0xbe, 0xad, 0xde, 0x00, 0x00, 0x00, 0x80, 0x00, 0xff, 0x00, 0x00}},
        {GuidEx::Empty, "00000000000000000000000000000000", Bytes(16, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.guid.ToString(), c.text);
        EXPECT_EQ(c.guid.ToByteArray(), c.packed);
        EXPECT_EQ(Conversion::ToByteArray(c.guid), c.packed);
        EXPECT_TRUE(Conversion::IsGuidEx(c.text));
        EXPECT_EQ(GuidEx(c.text), c.guid);
        EXPECT_EQ(GuidEx(c.packed), c.guid);
        EXPECT_EQ(Conversion::ToGuidEx(c.packed), c.guid);

        Bytes shifted{0xaa, 0xbb, 0xcc};
        shifted.insert(shifted.end(), c.packed.begin(), c.packed.end());
        // Offset 3 skips the three leading bytes and leaves exactly 16, the shortest input that is
        // accepted.
        EXPECT_EQ(GuidEx(shifted, 3), c.guid);
    }
    EXPECT_EQ(GuidEx(), GuidEx::Empty);
}

TEST(GuidEx, OnlyThe32LowerCaseDigitTextIsAccepted) {
    const char* refused[] = {
        "0123456789ABCDEF00000000FFFFFFFF",     // upper case
        "01234567-89ab-cdef-0000-0000ffffffff", // dashed
        "0123456789abcdef00000000fffffff",      // 31 characters
        "0123456789abcdef00000000ffffffff0",    // 33 characters
        "0x23456789abcdef00000000ffffffff",     // prefix
        " 123456789abcdef00000000ffffffff",     // space
        "0123456789abcdeg00000000ffffffff",     // g
        "",
    };
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        // The check and the constructor must refuse the same texts.
        EXPECT_FALSE(Conversion::IsGuidEx(text));
        try {
            GuidEx guid(text);
            ADD_FAILURE() << "parsed as " << guid.ToString();
        } catch (const Nodus::FormatException& e) {
            EXPECT_STREQ(e.what(), "Guid must be 32 characters long and only contain a-f, 0-9 character.");
        }
    }
}

TEST(GuidEx, ShortPackedFormsAreRefused) {
    const Bytes sixteen(16, 1);
    EXPECT_THROW(GuidEx(Bytes(15, 1)), Nodus::IndexOutOfRangeException);
    // Offset 1 leaves only 15 of the 16 bytes. A negative offset has to raise the same exception.
    EXPECT_THROW(GuidEx(sixteen, 1), Nodus::IndexOutOfRangeException);
    EXPECT_THROW(GuidEx(sixteen, -1), Nodus::IndexOutOfRangeException);
    EXPECT_THROW(Conversion::ToGuidEx(Bytes(15, 1)), Nodus::IndexOutOfRangeException);
}

TEST(GuidEx, EqualityAndTheWrappingSumHash) {
    // The hash is the sum of the words, 1 + 2 + 3 + 4 = 10 in either order, so equal hashes do not
    // mean equal identifiers.
    const GuidEx guid(1, 2, 3, 4);
    const GuidEx permuted(4, 3, 2, 1);
    EXPECT_NE(guid, permuted);
    EXPECT_FALSE(guid.Equals(permuted));
    EXPECT_EQ(guid.GetHashCode(), permuted.GetHashCode());
    EXPECT_EQ(guid.GetHashCode(), 10);

    EXPECT_EQ(GuidEx::Empty.GetHashCode(), 0);
    EXPECT_EQ(GuidEx(0xffffffffu, 1, 0, 0).GetHashCode(), 0);
    // 0x7fffffff + 1 is 0x80000000, which is the lowest value when read as signed.
    EXPECT_EQ(GuidEx(0x7fffffffu, 1, 0, 0).GetHashCode(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(GuidEx(0xffffffffu, 0xffffffffu, 0, 0).GetHashCode(), -2);
    // The hash of -2 must widen as unsigned; extending the sign would give a different value where
    // size_t has 64 bits.
    EXPECT_EQ(std::hash<GuidEx>{}(GuidEx(0xffffffffu, 0xffffffffu, 0, 0)), 0xfffffffeu);

    EXPECT_TRUE(guid.Equals(std::any(GuidEx(1, 2, 3, 4))));
    EXPECT_FALSE(guid.Equals(std::any(permuted)));
    // An int with the same value as the hash is still not an identifier.
    EXPECT_FALSE(guid.Equals(std::any(10)));
    EXPECT_FALSE(guid.Equals(std::any()));
}

TEST(GuidEx, NewGuidsAreDistinctVersion4IdsOnEveryThread) {
    constexpr int kPerThread = 2000;
    // Each thread fills its own vector, so no lock is needed, and both are read only after the
    // joins.
    std::vector<GuidEx> made[2];
    auto make = [](std::vector<GuidEx>& out) {
        for (int i = 0; i < kPerThread; ++i) out.push_back(GuidEx::NewGuid());
    };
    // std::thread copies its arguments, so std::ref is needed for the results to reach the outer
    // vectors.
    std::thread a(make, std::ref(made[0]));
    std::thread b(make, std::ref(made[1]));
    a.join();
    b.join();

    std::unordered_set<GuidEx> distinct;
    for (const auto& list : made) {
        for (const GuidEx& guid : list) {
            const std::string text = guid.ToString();
            // Digit 12 holds the version. Digit 16 holds the variant, whose top bits 10 allow just
            // 8, 9, a and b.
            ASSERT_EQ(text[12], '4') << text;
            ASSERT_NE(std::string("89ab").find(text[16]), std::string::npos) << text;
            ASSERT_EQ(GuidEx(text), guid);
            ASSERT_EQ(GuidEx(guid.ToByteArray()), guid);
            distinct.insert(guid);
        }
    }
    EXPECT_EQ(distinct.size(), 2u * kPerThread);
    EXPECT_EQ(distinct.count(GuidEx::Empty), 0u);
}

// The expected digests come from the system tools, for example
//   printf 'ab' | iconv -t UTF-16LE | md5sum
// Their packed form is the digest's bytes in their usual order.
TEST(ConversionGuid, Md5OfTextsIsTheDigestOfTheirUtf16LittleEndianUnits) {
    // The digest starts with bytes d4 1d 8c d9. Read lowest byte first they form the word
    // 0xd98c1dd4, hence the different look of the text.
    const std::string emptyText =
        "d98c1dd404b2008f980980e97e42f8ec"; // digest d41d8cd98f00b204e9800998ecf8427e
    EXPECT_EQ(Conversion::ToMd5(std::string_view()).ToString(), emptyText);
    EXPECT_EQ(Conversion::ToMd5(std::u16string_view()).ToString(), emptyText);
    // An empty range that starts right at the end of the bytes is valid.
    EXPECT_EQ(Conversion::ToMd5(Bytes{1, 2, 3}, 3, 0).ToString(), emptyText);
    EXPECT_EQ(Conversion::ToMd5(std::string_view()).ToByteArray(),
              FromHex("d41d8cd98f00b204e9800998ecf8427e"));

    struct Case {
        std::string text;
        std::u16string units;
        const char* digest;
    };
    const Case cases[] = {
        {"ab", u"ab", "aa3a791e273bce9cf4a2a7caa9028b36"},
        // printf 'Привет, мир' | iconv -f UTF-8 -t UTF-16LE | md5sum
        {"\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82, \xd0\xbc\xd0\xb8\xd1\x80", u"Привет, мир",
         "e0df0fb626d2f3c93b509efd50ba6093"},
        // U+1F642, a surrogate pair: printf '\xf0\x9f\x99\x82' | iconv -f UTF-8 -t UTF-16LE | md5sum
        {"\xf0\x9f\x99\x82", u"\U0001F642", "1190ea2ada9a0838080b39f26ad73187"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digest);
        // Char texts are taken as UTF-8 and hashed as UTF-16, so both overloads must give the same
        // digest.
        EXPECT_EQ(Conversion::ToMd5(c.text).ToByteArray(), FromHex(c.digest));
        EXPECT_EQ(Conversion::ToMd5(std::u16string_view(c.units)).ToByteArray(), FromHex(c.digest));
    }
    // These four bytes are "ab" in UTF-16 with the low byte first, so raw bytes give the digest of
    // the text.
    EXPECT_EQ(Conversion::ToMd5(Bytes{0x61, 0x00, 0x62, 0x00}, 0, 4).ToByteArray(),
              FromHex("aa3a791e273bce9cf4a2a7caa9028b36"));
}

TEST(ConversionGuid, Md5OfByteRanges) {
    const Bytes bytes{0x00, 0x61, 0x00, 0x62, 0x00};
    std::int32_t offset = 1;
    // Passing the offset by pointer moves it past the bytes read: 1 + 2 = 3. Bytes 0x61 0x00 are
    // the letter a. A count of 0 leaves it in place.
    EXPECT_EQ(Conversion::ToMd5(bytes, &offset, 2), Conversion::ToMd5(u"a"));
    EXPECT_EQ(offset, 3);
    EXPECT_EQ(Conversion::ToMd5(bytes, &offset, 0), Conversion::ToMd5(u""));
    EXPECT_EQ(offset, 3);
    EXPECT_EQ(Conversion::ToMd5(bytes, &offset, 2), Conversion::ToMd5(u"b"));
    EXPECT_EQ(offset, 5);

    // For five bytes, start 4 with count 2 ends at 6, past the end. Start 6 is refused even with
    // count 0.
    const std::pair<std::int32_t, std::int32_t> outside[] = {{-1, 1}, {0, -1}, {4, 2}, {6, 0}};
    for (auto [start, count] : outside) {
        SCOPED_TRACE(std::to_string(start) + "+" + std::to_string(count));
        EXPECT_THROW(Conversion::ToMd5(bytes, start, count), Nodus::ArgumentOutOfRangeException);
        std::int32_t running = start;
        EXPECT_THROW(Conversion::ToMd5(bytes, &running, count), Nodus::ArgumentOutOfRangeException);
        // A failed call must leave the running offset as it was.
        EXPECT_EQ(running, start);
    }
}

} // namespace
