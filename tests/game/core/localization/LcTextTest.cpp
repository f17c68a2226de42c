/*
 * Pins down the binary layout that LcText reads, with small blocks built by hand. A block is an
 * entry count, then entries of id length, id bytes and text offset, then texts stored as a
 * character count and UTF-16 units; offsets count from the start of the block. A broken index
 * makes the constructor throw, while a broken text shows up on lookup and costs just its own id.
 * The offsets are written before the texts they point to, so the tests assert the block's size
 * along the way.
 */
#include "support/HostFixture.h"
#include "support/LanguageTables.h"

#include "game/core/localization/LcText.h"
#include "nodus/base/Exceptions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace LocalizationTests {
namespace {

using Assets::Scripts::Core::Localization::LcText;
using Nodus::GuidEx;

const GuidEx Gear("0123456789abcdef0011223344556677");
const GuidEx Spring("f1c5d2fe76726f376e38e718be73b01b");
const GuidEx Lever("00000000000000000000000000000001");
// In the layout test below this id does have an entry, one whose text is empty.
const GuidEx Absent("ffffffffffffffffffffffffffffffff");

class LcTextTest : public HostTests::HostTest {
protected:
    // Turns the pointer into a value, so that a missing id (nullopt) and an empty text can be told
    // apart in one comparison.
    std::optional<std::string> Find(LcText& table, const GuidEx& id) {
        const std::string* text = table.FindText(id);
        return text != nullptr ? std::optional<std::string>(*text) : std::nullopt;
    }
};

TEST_F(LcTextTest, ATableWithoutEntriesHoldsOnlyTheEmptyId) {
    LcText table(TableBytes().Int(0).Data(), "empty");
    EXPECT_TRUE(table.Ids().empty());
    EXPECT_EQ(Find(table, GuidEx::Empty), "");
    EXPECT_EQ(Find(table, Gear), std::nullopt);
    // This is the table's own wording for a missing id; LocalizationManager answers with a
    // different one.
    EXPECT_EQ(table.GetText(Gear), "text by identifier 0123456789abcdef0011223344556677 not found");
}

// One block: an id of 20 bytes whose last four are skipped, two ids on one text, an empty text, texts past
// the Latin letters (a pair of surrogates, and a lone one that shows as U+FFFD), and a text that no entry
// names at the end.
TEST_F(LcTextTest, EntriesReadByTheirOffsetsTheirIdsFromTheFirstSixteenBytes) {
    TableBytes block;
    block.Int(4);
    // The length 20 covers the id's 16 bytes and the four after them, so this entry takes 4 + 20 +
    // 4 = 28 bytes and the next starts at 32. A reader that assumed 16 would take the extra bytes
    // for the offset.
    block.Int(20).Id(Gear).Bytes({0xde, 0xad, 0xbe, 0xef}).Int(108);
    // This entry and the next share offset 128, so two ids lead to one stored text.
    block.Int(16).Id(Spring).Int(128);
    block.Int(16).Id(Lever).Int(128);
    block.Int(16).Id(Absent).Int(104);
    // 4 for the count, 28 for the first entry and 3 times 24 for the others make 104, the offset
    // the last entry already names. If the layout here changes, the offsets above must change with
    // it.
    ASSERT_EQ(block.Size(), 104);
    block.Text(u"");
    ASSERT_EQ(block.Size(), 108);
    block.Text(std::u16string(u"Z\u00e4hne ") + char16_t(0xD83D) + char16_t(0xDD27));
    ASSERT_EQ(block.Size(), 128);
    block.Text(std::u16string(u"Hebel") + char16_t(0xDC00) + u"!");
    block.Text(u"never named");

    LcText table(block.Data(), "sample");
    // Ids come back in the order of the entries, not sorted.
    EXPECT_EQ(table.Ids(), (std::vector<GuidEx>{Gear, Spring, Lever, Absent}));
    const std::vector<std::pair<GuidEx, std::string>> texts{
        {Gear, "Z\xc3\xa4hne \xf0\x9f\x94\xa7"},
        {Spring, "Hebel\xef\xbf\xbd!"},
        {Lever, "Hebel\xef\xbf\xbd!"},
        {Absent, ""},
        {GuidEx::Empty, ""},
    };
    for (const auto& [id, text] : texts) {
        EXPECT_EQ(Find(table, id), text) << id.ToString();
        EXPECT_EQ(table.GetText(id), text) << id.ToString();
    }
    // These two lines compare addresses, not texts: the same pointer twice shows that the decoded
    // string is kept, and different pointers for one shared offset show that it is kept by id.
    EXPECT_EQ(table.FindText(Spring), table.FindText(Spring)) << "decoded once, then kept";
    EXPECT_NE(table.FindText(Spring), table.FindText(Lever)) << "each id keeps its own copy";
    EXPECT_TRUE(Logs(Host::LogKind::Error).empty());
}

TEST_F(LcTextTest, AnIndexThatBreaksTheLayoutFailsNamingTheEntry) {
    struct Case {
        const char* what;
        TableBytes block;
        std::string message;
    };
    // An ordinary entry takes 4 + 16 + 4 = 24 bytes, so a block with one ends at 28, where entry 1
    // is missed whether the count says 2 or 2147483647. Three id bytes after two numbers end at
    // 11, and a full id without its offset at 24. The repeated id has length 17 with a spare byte,
    // yet counts as a repeat because its first 16 bytes are the same.
    const std::vector<Case> cases{
        {"no count", TableBytes().Bytes({1, 0, 0}), "The language table t of 3 bytes holds no entry count."},
        {"negative count", TableBytes().Int(-1), "The language table t has a negative entry count (-1)."},
        {"count beyond the bytes", TableBytes().Int(2).Int(16).Id(Gear).Int(0),
         "The language table t: entry 1 of 2 starts past the end of the block (28 bytes)."},
        {"a huge count", TableBytes().Int(0x7fffffff).Int(16).Id(Gear).Int(0),
         "The language table t: entry 1 of 2147483647 starts past the end of the block (28 bytes)."},
        {"negative length", TableBytes().Int(1).Int(-16).Id(Gear).Int(0),
         "The language table t: entry 0 of 1 has a negative id length (-16)."},
        {"an id under 16 bytes", TableBytes().Int(1).Int(15).Id(Gear).Int(0),
         "The language table t: entry 0 of 1 has an id of 15 bytes, under the 16 of an id."},
        {"an id past the end", TableBytes().Int(1).Int(16).Bytes({1, 2, 3}),
         "The language table t: entry 0 of 1 runs past the end of the block (11 bytes)."},
        {"no offset", TableBytes().Int(1).Int(16).Id(Gear),
         "The language table t: entry 0 of 1 runs past the end of the block (24 bytes)."},
        {"an id twice",
         TableBytes()
             .Int(3)
             .Int(16)
             .Id(Gear)
             .Int(0)
             .Int(16)
             .Id(Spring)
             .Int(0)
             .Int(17)
             .Id(Gear)
             .Bytes({9})
             .Int(0),
         "The language table t: entry 2 of 3 repeats the id 0123456789abcdef0011223344556677."},
    };
    for (const Case& c : cases) {
        try {
            LcText table(c.block.Data(), "t");
            // Reached when the constructor accepts the block. An exception of another type is not
            // caught below and fails the test as well.
            ADD_FAILURE() << c.what << ": no failure";
        } catch (const Nodus::FormatException& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.what;
        }
    }
}

// Each such id reads as missing, logged the first time it is asked for; the others still read.
TEST_F(LcTextTest, ATextOutsideTheBlockMakesOnlyItsIdMissing) {
    // The index takes 4 + 6 * 24 = 148 bytes. "ok" lies at 148 to 156, the negative count at 156
    // to 160, and the cut-off text at 160 to 168, where its three characters would need to reach
    // 170.
    TableBytes block;
    block.Int(6);
    block.Int(16).Id(GuidEx(0, 0, 0, 1)).Int(1000);
    block.Int(16).Id(GuidEx(0, 0, 0, 2)).Int(-4);
    block.Int(16).Id(GuidEx(0, 0, 0, 3)).Int(156);
    block.Int(16).Id(GuidEx(0, 0, 0, 4)).Int(160);
    // 165 is below the size of 168, but the four bytes of a character count would end at 169, so
    // the offset is refused like one far outside.
    block.Int(16).Id(GuidEx(0, 0, 0, 5)).Int(165);
    block.Int(16).Id(Gear).Int(148);
    ASSERT_EQ(block.Size(), 148);
    block.Text(u"ok");
    block.Int(-1);
    // Three characters promised, two there.
    block.Int(3).Units(u"ab");
    ASSERT_EQ(block.Size(), 168);

    LcText table(block.Data(), "t");
    // The number is the last word of the id, which ties each problem to the entry written above.
    const std::vector<std::pair<std::int32_t, std::string>> broken{
        {1, "its offset 1000 lies outside the block of 168 bytes"},
        {2, "its offset -4 lies outside the block of 168 bytes"},
        {3, "its character count at 156 is negative (-1)"},
        {4, "its 3 characters at 160 run past the end of the block of 168 bytes"},
        {5, "its offset 165 lies outside the block of 168 bytes"},
    };
    for (const auto& [word, problem] : broken) {
        const GuidEx id(0, 0, 0, static_cast<std::uint32_t>(word));
        EXPECT_EQ(table.FindText(id), nullptr) << problem;
        EXPECT_EQ(table.GetText(id), "text by identifier " + id.ToString() + " not found");
    }
    EXPECT_EQ(Find(table, Gear), "ok");
    // Asks again for each broken id; the comparison below would find extra messages if a repeated
    // lookup logged once more.
    for (const auto& [word, problem] : broken)
        table.FindText(GuidEx(0, 0, 0, static_cast<std::uint32_t>(word)));
    std::vector<std::string> logged;
    for (const auto& entry : Logs(Host::LogKind::Error)) logged.push_back(entry.message);
    std::vector<std::string> expected;
    for (const auto& [word, problem] : broken)
        expected.push_back("The language table t: the text of " +
                           GuidEx(0, 0, 0, static_cast<std::uint32_t>(word)).ToString() +
                           " cannot be read, " + problem + "; it reads as missing.");
    // Comparing whole lists checks the wording, the order of asking and that each problem was
    // logged once.
    EXPECT_EQ(logged, expected);
}

} // namespace
} // namespace LocalizationTests
