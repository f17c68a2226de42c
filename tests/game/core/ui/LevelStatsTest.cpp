/*
 * Checks how the statistics of a level are worked out: the medals for loot, time and unique items,
 * the values taken over from a stored record, and the time text. LevelStatsInfo carries the
 * targets of a level definition, SessionStats carries what the player did, and
 * CalculateAchievements compares the two. Stats come either from a record or from a finished run.
 * The medal for unique items also reads the progress manager, so that test has a fixture that
 * starts the game's progress first.
 */
#include "support/ProgressRulesFixture.h"

#include "game/core/definitions/LevelDefineDesc.h"
#include "game/core/ui/levelselect/LevelStatsInfo.h"
#include "game/core/ui/levelselect/SessionStats.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace LevelStatsTests {
namespace {

using namespace Assets::Scripts::Core;
using Nodus::GuidEx;
using UI::AllUniqueItemsFoundAchievement;
using UI::LootFoundAchievement;
using UI::RunTimeAchievement;

// The three ids differ in their last part alone, so a lookup that ignored it would take one item
// for another.
const GuidEx kQuest(0x51000001u, 0, 0, 1);
const GuidEx kStory(0x51000001u, 0, 0, 2);
const GuidEx kCode(0x51000001u, 0, 0, 3);

// A level with rising time limits of 10, 20 and 30 s and no quest items or cards; a test adds
// those itself where it needs them.
LevelDefineDesc Targets(std::int32_t loot) {
    LevelDefineDesc level;
    level.AvailableLoot = loot;
    level.GoldRunTime = 10.0f;
    level.SilverRunTime = 20.0f;
    level.BronzeRunTime = 30.0f;
    return level;
}

TEST(LevelStatsTest, MedalsCompareLootAndTimeWithTheTargets) {
    struct Case {
        std::int32_t available;
        std::int32_t collected;
        std::optional<float> time;
        LootFoundAchievement loot;
        RunTimeAchievement medal;
    };
    // A time must be below its limit: 10.0 misses gold and gets silver, 30.0 gets nothing, and a
    // missing time gets nothing either. Zero or negative available loot means there is no loot
    // medal, even with 5 collected, while 9 out of 4 still counts as all found.
    const Case cases[] = {
        {0, 0, 9.0f, LootFoundAchievement::NotExist, RunTimeAchievement::Gold},
        {-3, 5, 10.0f, LootFoundAchievement::NotExist, RunTimeAchievement::Silver},
        {4, 3, 19.9f, LootFoundAchievement::None, RunTimeAchievement::Silver},
        {4, 4, 20.0f, LootFoundAchievement::AllFound, RunTimeAchievement::Bronze},
        {4, 9, 29.9f, LootFoundAchievement::AllFound, RunTimeAchievement::Bronze},
        {4, 0, 30.0f, LootFoundAchievement::None, RunTimeAchievement::None},
        {4, 4, std::nullopt, LootFoundAchievement::AllFound, RunTimeAchievement::None},
    };
    for (const Case& c : cases) {
        Storage::UserLevelInfo record;
        record.CollectedLoot = c.collected;
        record.BestTime = c.time;
        UI::SessionStats stats(&record);
        stats.CalculateAchievements(UI::LevelStatsInfo(Targets(c.available)));
        EXPECT_EQ(stats.LootFoundAchievement, c.loot) << c.available << " " << c.collected;
        EXPECT_EQ(stats.RunTimeAchievement, c.medal) << c.time.value_or(-1.0f);
        // Targets lists no quest items or cards, so this medal does not exist whatever the loot
        // and time are.
        EXPECT_EQ(stats.AllUniqueItemsFoundAchievement, AllUniqueItemsFoundAchievement::NotExist);
    }
}

// The elapsed time of 0.5 s must not be taken for a run time: the record has no best time, so
// RunTime stays empty although the level counts as entered.
TEST(LevelStatsTest, ARecordGivesEnteredLootTimeAndDeathsAndNoRecordTheDefaults) {
    Storage::UserLevelInfo record;
    record.ElapsedTime = 0.5f;
    record.CollectedLoot = 7;
    record.NumberOfDeaths = 3;
    const UI::SessionStats played(&record);
    EXPECT_TRUE(played.Entered);
    EXPECT_EQ(played.CollectedLoot, 7);
    EXPECT_EQ(played.NumberOfDeaths, 3);
    EXPECT_FALSE(played.RunTime.has_value());

    const UI::SessionStats none(nullptr);
    EXPECT_FALSE(none.Entered);
    EXPECT_EQ(none.CollectedLoot, 0);
    EXPECT_EQ(none.NumberOfDeaths, 0);
    EXPECT_FALSE(none.RunTime.has_value());
}

TEST(LevelStatsTest, TimesShowAsMinutesWithinTheHourAndWholeSeconds) {
    struct Case {
        float seconds;
        const char* shown;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // 3725 s is 1 h 2 min 5 s and the hour is dropped, giving 02:05, so 3600 s wraps round to
    // 00:00. Fractions are cut and not rounded: 3599.5 stays 59:59. Negative, NaN and infinite
    // times must be caught before they are turned into whole numbers.
    const Case cases[] = {{3725.0f, "02:05"}, {59.99f, "00:59"}, {3599.5f, "59:59"}, {3600.0f, "00:00"},
                          {0.0f, "00:00"},    {-5.0f, "00:00"}, {nan, "00:00"},      {inf, "00:00"}};
    for (const Case& c : cases) EXPECT_EQ(UI::SessionStats::FormatTime(c.seconds), c.shown) << c.seconds;
}

class UniqueItemsTest : public Tests::ProgressRulesTest {};

TEST_F(UniqueItemsTest, QuestsCountWhenCompletedAndCardsOnceFoundWhateverTheRunLists) {
    // The progress must be started before it is fetched from the current context below.
    Start();
    LevelDefineDesc level = Targets(0);
    // One item of each kind makes three in total, so the medal needs a count of 3.
    level.QuestItems = {kQuest};
    level.StoryCards = {kStory};
    level.CodeCards = {kCode};
    const UI::LevelStatsInfo info(level);
    ProgressManager& progress = GameContext::Current().Progress();

    // The change is a plain function pointer, which a lambda without captures converts to; that is
    // why the progress is passed in as an argument.
    struct Step {
        void (*change)(ProgressManager&);
        std::int32_t count;
        AllUniqueItemsFoundAchievement medal;
    };
    // The steps build on each other in one progress, so their order matters: each count includes
    // the finds before it. A card counts both as Collected and as Read.
    const Step steps[] = {
        {[](ProgressManager&) {}, 0, AllUniqueItemsFoundAchievement::None},
        {[](ProgressManager& p) { p.SetStoryState(kCode, CardState::Collected); }, 1,
         AllUniqueItemsFoundAchievement::None},
        {[](ProgressManager& p) { p.SetStoryState(kStory, CardState::Read); }, 2, AllUniqueItemsFoundAchievement::None},
        {[](ProgressManager& p) { p.CompleteQuest(kQuest); }, 3, AllUniqueItemsFoundAchievement::AllFound},
    };
    for (const Step& step : steps) {
        step.change(progress);
        // The run's own lists say nothing was found: the medal reads the progress.
        UI::SessionStats run(1, 5.0f, {{kQuest, false}}, {{kQuest, false}}, {{kStory, false}}, {{kStory, false}},
                             {{kCode, false}}, {{kCode, false}});
        run.CalculateAchievements(info);
        EXPECT_EQ(run.NumOfCollectedUniqueItems(), step.count);
        EXPECT_EQ(run.AllUniqueItemsFoundAchievement, step.medal) << step.count;
        // The time comes from the constructor's 5.0f. A run built this way has no record behind
        // it, so it is not marked as entered.
        EXPECT_EQ(run.RunTime, std::optional<float>(5.0f));
        EXPECT_FALSE(run.Entered);
    }
}

} // namespace
} // namespace LevelStatsTests
