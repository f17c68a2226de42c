/*
 * Pins the byte layout of the 256-byte title block and of its seven-byte answer. Blocks written or
 * built by the shared Title helper go through TitleBlock's writer and readers, and a refused block
 * shows as an empty optional, not as an exception.
 */
#include "nodus/network/TitleBlock.h"

#include "nodus/base/Exceptions.h"

#include "support/LinkPeers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace Nodus::Network {
namespace {

using LinkTests::Bytes;
using LinkTests::Title;
using LinkTests::Utf16;

const Bytes kTitleId = Utf16("0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0");
const std::string kTitleName = "3a7c9e11-2b4d-4f60-8a1b-c2d3e4f50617";

TEST(TitleBlock, WriteLaysOutTheIdentifierAndTheNameAndZerosTheRest) {
    // The 0xaa fill makes a byte that Write leaves alone differ from the expected zero.
    Bytes block(256, 0xaa);
    TitleBlock::Write(block, kTitleId, kTitleName);
    EXPECT_EQ(block, Title(kTitleId, kTitleName));
    // The name's count follows the 72 bytes of the identifier.
    EXPECT_EQ(block[76], 36);
    EXPECT_EQ(block[80], '3');
    EXPECT_EQ(block[255], 0);
    Bytes tooSmall(100);
    EXPECT_THROW(TitleBlock::Write(tooSmall, kTitleId, kTitleName), IndexOutOfRangeException);
}

TEST(TitleBlock, ReadNameTakesOnlyAWholeBlockWithTheIdentifierAndANameInsideIt) {
    struct Case {
        const char* what;
        Bytes block;
        std::optional<std::string> name;
    };
    Bytes wrongId = Title(kTitleId, kTitleName);
    // This is the identifier's last byte: it starts at 4 and is 72 long, so a comparison that
    // stops early would accept the block.
    wrongId[4 + 71] ^= 1;
    Bytes lengthFieldIgnored = Title(kTitleId, kTitleName);
    lengthFieldIgnored[0] = 0xff;
    Bytes shortBlock = Title(kTitleId, kTitleName);
    shortBlock.pop_back();
    // 8 + 72 bytes before the units leave room for 88 of them.
    const std::string longest(88, 'n');
    // Units take two bytes from offset 80, so 88 end exactly at 256 and 89 would need 258.
    // Doubling 0x7fffffff overflows 32 bits, so a bound computed that way could let the huge count
    // through.
    const Case cases[] = {
        {"the viewer's title", Title(kTitleId, kTitleName), kTitleName},
        {"an empty name", Title(kTitleId, ""), std::string()},
        {"a name filling the block", Title(kTitleId, longest), longest},
        {"a wrong identifier", wrongId, std::nullopt},
        {"the length field is not read", lengthFieldIgnored, kTitleName},
        {"a count one unit past the block", Title(kTitleId, longest, 89), std::nullopt},
        {"a huge count", Title(kTitleId, kTitleName, 0x7fffffff), std::nullopt},
        {"a negative count", Title(kTitleId, kTitleName, -1), std::nullopt},
        {"a block of 255 bytes", shortBlock, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(TitleBlock::ReadName(c.block, kTitleId), c.name) << c.what;
    EXPECT_EQ(TitleBlock::ReadName(Title(kTitleId, kTitleName), Utf16("other")), std::nullopt);
}

TEST(TitleBlock, TheAnswerIsOneFrameOfSevenBytesAndReadsBackOnlyWithTwoBytes) {
    const auto answer = TitleBlock::Answer(-2);
    EXPECT_EQ(Bytes(answer.begin(), answer.end()), (Bytes{3, 2, 0, 0, 0, 0xfe, 0xff}));
    EXPECT_EQ(TitleBlock::ReadAnswer(Bytes{}), std::nullopt);
    EXPECT_EQ(TitleBlock::ReadAnswer(Bytes{7}), std::nullopt);
    // The low byte comes first: 7 + 1 * 256 is 0x0107. Bytes after the second are ignored, as the
    // next case shows.
    EXPECT_EQ(TitleBlock::ReadAnswer(Bytes{7, 1}), std::int16_t{0x0107});
    EXPECT_EQ(TitleBlock::ReadAnswer(Bytes{0xff, 0x7f, 9}), std::int16_t{32767});
}

} // namespace
} // namespace Nodus::Network
