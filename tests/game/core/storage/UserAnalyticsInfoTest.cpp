/*
 * Checks that a level's "started" and "passed" marks each answer true once and false from then on,
 * also after a restart. The file holds a list of [id bytes, [started, passed]]. The tests ask
 * through the analytics store, read the file back through BaseStorage, and start the stores again
 * to see what was kept.
 */
#include "support/StorageFixture.h"

#include "nodus/variant/ConversionVariantValues.h"
#include "nodus/variant/VariantExceptions.h"

namespace Assets::Scripts::Core::Storage::Tests {
namespace {

using Nodus::GuidEx;
using Nodus::Variant::Var;

const GuidEx kLevel(0x100, 1, 1, 1);
const GuidEx kOther(0x200, 2, 2, 2);

class UserAnalyticsInfoTest : public StorageTest {
protected:
    // The marks the file holds for the level, or nothing.
    std::optional<std::pair<bool, bool>> StoredMarks(const BaseStorage& storage, const GuidEx& id) {
        const Var payload = storage.Load(File("UserAnalyticsInfo.dat"));
        // With no file the payload is empty and the loop is skipped, which gives the same nullopt
        // as a level without an entry.
        for (std::int32_t i = 0; payload && i < payload.Count(); ++i) {
            const Var entry = payload.GetValue(i);
            if (GuidEx(entry.GetValue(0).ToByteArray()) == id)
                return std::pair{entry.GetValue(1).GetValue(0).ToBool(),
                                 entry.GetValue(1).GetValue(1).ToBool()};
        }
        return std::nullopt;
    }
};

TEST_F(UserAnalyticsInfoTest, EachMarkAnswersTrueOncePerInstall) {
    auto run = StartStores();
    EXPECT_TRUE(run->analytics.IsLevelStartedForFirstTime(kLevel));
    EXPECT_EQ(StoredMarks(run->storage, kLevel), std::pair(true, false));

    // With the file gone, a repeated question shows two things: the answer comes from memory, and
    // an answer of false writes nothing.
    std::filesystem::remove(File("UserAnalyticsInfo.dat"));
    EXPECT_FALSE(run->analytics.IsLevelStartedForFirstTime(kLevel));
    EXPECT_FALSE(Exists("UserAnalyticsInfo.dat"));

    // A completion of a level whose start was never asked about.
    EXPECT_TRUE(run->analytics.IsLevelPassedForFirstTime(kOther));
    EXPECT_EQ(StoredMarks(run->storage, kOther), std::pair(false, true));

    // kLevel's start is still known although its file was deleted, so the write for kOther must
    // have stored every entry and not just the new one.
    run = StartStores();
    EXPECT_FALSE(run->analytics.IsLevelStartedForFirstTime(kLevel));
    EXPECT_FALSE(run->analytics.IsLevelPassedForFirstTime(kOther));
    EXPECT_TRUE(run->analytics.IsLevelPassedForFirstTime(kLevel));
    EXPECT_TRUE(run->analytics.IsLevelStartedForFirstTime(kOther));
    EXPECT_EQ(StoredMarks(run->storage, kLevel), std::pair(true, true));
}

TEST_F(UserAnalyticsInfoTest, MarksOfAnotherShapeFailTheQuestion) {
    {
        auto run = StartStores();
        // kLevel has an Int where the pair belongs, and kOther has an Int as its first mark only.
        // Loading accepts both; a mark is converted when it is asked about, so kOther's second
        // mark, a proper Bool, still answers.
        run->storage.Save(
            File("UserAnalyticsInfo.dat"),
            Var::CreateList({Var::CreateList({Nodus::Conversion::ToVar(kLevel), Var(std::int32_t{1})}),
                             Var::CreateList({Nodus::Conversion::ToVar(kOther),
                                              Var::CreateList({Var(std::int32_t{0}), Var(false)})})}));
    }
    auto run = StartStores();
    EXPECT_THROW(run->analytics.IsLevelStartedForFirstTime(kLevel), Nodus::Variant::VariantConvertException);
    EXPECT_THROW(run->analytics.IsLevelStartedForFirstTime(kOther), Nodus::Variant::VariantConvertException);
    EXPECT_TRUE(run->analytics.IsLevelPassedForFirstTime(kOther));
}

} // namespace
} // namespace Assets::Scripts::Core::Storage::Tests
