/*
 * Checks how the store of level records adds up runs, follows the level catalogue and treats
 * damaged data. The fixture fills mDefinitions, StartStores() builds stores over it, and the tests
 * pass, die in or leave levels, then read records, totals, the log and UserLevelsInfo.dat. Calling
 * StartStores() again stands for a new session, which knows earlier runs only from the file.
 * Packed records are built item by item, so that one item at a time can be spoiled. Tests that
 * alter the catalogue do so before StartStores().
 */
#include "support/StorageFixture.h"

#include "nodus/base/Bounds2i.h"
#include "nodus/base/Vector2i.h"
#include "nodus/variant/ConversionVariantValues.h"

#include <algorithm>
#include <limits>
#include <span>

namespace Assets::Scripts::Core::Storage::Tests {
namespace {

using Nodus::Bounds2i;
using Nodus::GuidEx;
using Nodus::Vector2i;
using Nodus::Variant::Var;

const GuidEx kLevel1(0x100, 1, 1, 1);
const GuidEx kLevel2(0x200, 2, 2, 2);
const GuidEx kLevel3(0x300, 3, 3, 3);
const GuidEx kHub(0x400, 4, 4, 4);
// A level needs both flags to get a record; the hub has Included with a different second flag and
// is refused.
constexpr std::uint32_t kPlayable = StoredLevelDefine::Included | StoredLevelDefine::Game;

// Version 4 and 10 loot are shared by the tests: RecordItems() writes version 4 so that its
// records match the catalogue, and the expected log line ends in "0|10".
StoredLevelDefine Level(const char* name, GuidEx id, std::int32_t x, std::int32_t y, std::int32_t width,
                        std::int32_t height, std::uint32_t type = kPlayable) {
    StoredLevelDefine level;
    level.Name = name;
    level.Id = id;
    level.Version = 4;
    level.AvailableLoot = 10;
    level.X = x;
    level.Y = y;
    level.Width = width;
    level.Height = height;
    level.Type = type;
    return level;
}

// A 4 x 3 mask with the given cells of bounds (0, 0)-(4, 3) set; cell (x, y) is at y + 3 x.
std::vector<bool> Mask(std::initializer_list<Vector2i> cells) {
    // Cells run column by column, three to a column: (0, 2) is index 2, (1, 0) is index 3 and (3,
    // 2) is 2 + 3 x 3 = 11, the last one.
    std::vector<bool> mask(12, false);
    for (const Vector2i& cell : cells) mask[static_cast<std::size_t>(cell.Y + 3 * cell.X)] = true;
    return mask;
}

// The items of a packed record written out from its format; the mask is the count, then the flags eight to a
// byte.
std::vector<Var> RecordItems(const GuidEx& id, const Bytes& mask, std::array<std::int32_t, 4> bounds) {
    // The position of an item is its meaning, so the order must agree with the index constants of
    // UserLevelInfo. Loading reads the 2 back as NumberOfDeaths and the 6.0 as BestTime. The
    // bounds are minimum x and y, then maximum x and y.
    return {
        Var(id.ToByteArray()),
        Var(std::int32_t{4}),
        Var(std::int32_t{2}),
        Var(7.5f),
        Var(std::optional<float>(6.0f)),
        Var(std::int32_t{3}),
        Var(mask),
        Var::CreateList({Var(bounds[0]), Var(bounds[1]), Var(bounds[2]), Var(bounds[3])}),
        Var(),
    };
}

// The span views a temporary vector, which lives until the end of the return expression and so
// outlasts the CreateList call.
Var Record(const GuidEx& id, const Bytes& mask, std::array<std::int32_t, 4> bounds) {
    return Var::CreateList(std::span<const Var>(RecordItems(id, mask, bounds)));
}

class UserLevelsInfoTest : public StorageTest {
protected:
    // Level 2 covers the same cells as level 1 but starts from the far corner with negative sizes.
    // The hub shares level 1's rectangle, so its type is what sets it apart.
    UserLevelsInfoTest() {
        mDefinitions.mLevels[kLevel1] = Level("Level1", kLevel1, 0, 0, 4, 3);
        mDefinitions.mLevels[kLevel2] = Level("Level2", kLevel2, 4, 3, -4, -3);
        mDefinitions.mLevels[kLevel3] = Level("Level3", kLevel3, 0, 0, 2, 2);
        mDefinitions.mLevels[kHub] = Level("Hub", kHub, 0, 0, 4, 3, StoredLevelDefine::Included | 16);
    }
};

// Plays five runs on one level and compares the complete record after each of them, then once more
// after a restart.
TEST_F(UserLevelsInfoTest, RunsBuildTheRecord) {
    enum class Kind { Passed, Died, Left };
    // The first three fields are fed to the store; the others are the state expected afterwards,
    // carried over from the earlier steps.
    struct Step {
        Kind kind;
        float time;
        std::int32_t loot;
        std::optional<float> bestTime;
        std::int32_t collectedLoot;
        std::int32_t deaths;
        float elapsed;
        std::optional<Vector2i> deathCell;
    };
    // BestTime keeps the minimum and CollectedLoot the maximum of the passed runs: 20 and 5
    // survive the pass with 30 and 3, then give way to 15 and 8. ElapsedTime sums every kind of
    // run: 20 + 30 + 5 + 2 + 15 = 72. Leaving keeps the last death cell, while passing clears it.
    const Step steps[] = {
        {Kind::Passed, 20.0f, 5, 20.0f, 5, 0, 20.0f, std::nullopt},
        {Kind::Passed, 30.0f, 3, 20.0f, 5, 0, 50.0f, std::nullopt},
        {Kind::Died, 5.0f, 0, 20.0f, 5, 1, 55.0f, Vector2i(1, 2)},
        {Kind::Left, 2.0f, 0, 20.0f, 5, 1, 57.0f, Vector2i(1, 2)},
        {Kind::Passed, 15.0f, 8, 15.0f, 8, 1, 72.0f, std::nullopt},
    };
    auto run = StartStores();
    UserLevelsInfo& levels = run->levels;
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        const Step& s = steps[i];
        switch (s.kind) {
        case Kind::Passed:
            levels.SetLevelPassed(kLevel1, s.time, s.loot, Mask({{0, 0}}));
            break;
        case Kind::Died:
            levels.SetLevelDeath(kLevel1, s.time, Mask({{3, 2}}), Vector2i(1, 2));
            break;
        case Kind::Left:
            levels.SetLevelLeave(kLevel1, s.time, Mask({}));
            break;
        }
        const UserLevelInfo* info = levels.FindLevelInfo(kLevel1);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->BestTime, s.bestTime);
        EXPECT_EQ(info->CollectedLoot, s.collectedLoot);
        EXPECT_EQ(info->NumberOfDeaths, s.deaths);
        EXPECT_EQ(info->ElapsedTime, s.elapsed);
        EXPECT_EQ(info->DeathCoordinate, s.deathCell);
        // Only one level has runs here, so the totals must equal its record.
        EXPECT_EQ(levels.CollectedLoot(), s.collectedLoot);
        EXPECT_EQ(levels.NumberOfDeaths(), s.deaths);
        EXPECT_EQ(levels.BestTime(), s.bestTime);
    }

    // The new stores load before the old ones are released by the assignment, so the file must
    // have been written by the run calls themselves.
    run = StartStores();
    const UserLevelInfo* info = run->levels.FindLevelInfo(kLevel1);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Version, 4);
    EXPECT_EQ(info->BestTime, 15.0f);
    EXPECT_EQ(info->ElapsedTime, 72.0f);
    EXPECT_EQ(info->NumberOfDeaths, 1);
    EXPECT_EQ(info->Bounds, Bounds2i(0, 0, 4, 3));
    // Explored cells of every run are kept.
    EXPECT_EQ(info->Visibility, Mask({{0, 0}, {3, 2}}));
    EXPECT_EQ(run->levels.CollectedLoot(), 8);
}

// Tries a level of the wrong type, an id the catalogue lacks and the empty id. The calls must
// neither add a record nor create the file.
TEST_F(UserLevelsInfoTest, OnlyIncludedPlayableLevelsGetRecords) {
    auto run = StartStores();
    run->levels.SetLevelPassed(kHub, 1.0f, 1, Mask({}));
    run->levels.SetLevelDeath(GuidEx(0x999, 0, 0, 0), 1.0f, Mask({}), Vector2i(0, 0));
    run->levels.SetLevelLeave(GuidEx::Empty, 1.0f, Mask({}));
    EXPECT_TRUE(run->levels.Levels().empty());
    EXPECT_EQ(run->levels.NumberOfDeaths(), 0);
    EXPECT_FALSE(Exists("UserLevelsInfo.dat"));
}

TEST_F(UserLevelsInfoTest, TotalsAndLogLine) {
    auto run = StartStores();
    // Level 3 is 2 x 2, hence a mask of four cells. A run that is left has no best time, so the
    // total stays null rather than 0.
    run->levels.SetLevelLeave(kLevel3, 2.5f, std::vector<bool>(4, false));
    EXPECT_EQ(run->levels.BestTime(), std::nullopt);
    EXPECT_TRUE(Logged(Host::LogKind::Log, "<color=#ee82ee>LevelsInfo: Level3, NumberOfDeaths 0, ElapsedTime "
                                           "2.5, BestTime null, Loot 0|10</color>"));

    run->levels.SetLevelPassed(kLevel1, 10.5f, 4, Mask({}));
    run->levels.SetLevelPassed(kLevel2, 20.0f, 6, Mask({}));
    run->levels.SetLevelDeath(kLevel2, 1.0f, Mask({}), Vector2i(4, 1));
    // Best times are summed over levels: 10.5 + 20 = 30.5. Level 3 has a record but no best time
    // and adds nothing. Loot is 0 + 4 + 6 = 10.
    EXPECT_EQ(run->levels.BestTime(), 30.5f);
    EXPECT_EQ(run->levels.CollectedLoot(), 10);
    EXPECT_EQ(run->levels.NumberOfDeaths(), 1);
    // Level 2's catalogue rectangle runs backwards; its bounds are the same cells.
    EXPECT_EQ(run->levels.FindLevelInfo(kLevel2)->Bounds, Bounds2i(0, 0, 4, 3));

    // Clear with an id drops one record, leaving level 2's 20.0 in the total. Clear without one
    // drops them all and writes an empty list.
    run->levels.Clear(kLevel1);
    EXPECT_EQ(run->levels.BestTime(), 20.0f);
    run->levels.Clear();
    EXPECT_EQ(run->levels.BestTime(), std::nullopt);
    EXPECT_EQ(run->levels.CollectedLoot(), 0);
    EXPECT_EQ(run->storage.Load(File("UserLevelsInfo.dat")).Count(), 0);
}

// A record is refitted when its level changed shape at the same version, and dropped when the
// version differs.
TEST_F(UserLevelsInfoTest, LoadFollowsTheCatalogue) {
    {
        // The block ends the first session before the catalogue is changed.
        auto run = StartStores();
        run->levels.SetLevelPassed(kLevel1, 10.0f, 8, Mask({{1, 1}, {3, 2}, {0, 0}}));
        run->levels.SetLevelPassed(kLevel3, 10.0f, 1, std::vector<bool>(4, false));
    }
    // Level 1 moved and grew, with fewer loot, at the same version; level 3 has a new version.
    mDefinitions.mLevels[kLevel1] = Level("Level1", kLevel1, -2, 1, 8, 2);
    // This has to follow the assignment above, because Level() sets the loot back to 10.
    mDefinitions.mLevels[kLevel1].AvailableLoot = 6;
    mDefinitions.mLevels[kLevel3].Version = 5;

    auto run = StartStores();
    EXPECT_EQ(run->levels.FindLevelInfo(kLevel3), nullptr);
    const UserLevelInfo* info = run->levels.FindLevelInfo(kLevel1);
    ASSERT_NE(info, nullptr);
    // The corner is x = -2 + 8 = 6 and y = 1 + 2 = 3, which gives 8 x 2 = 16 cells.
    EXPECT_EQ(info->Bounds, Bounds2i(-2, 1, 6, 3));
    ASSERT_EQ(info->Visibility.size(), 16u);
    // Cell (x, y) of the new bounds sits at (y - 1) + 2 (x + 2); (0, 0) lies outside them now.
    std::vector<bool> expected(16, false);
    // (1, 1) moves from index 4 to 0 + 2 x 3 = 6, so the mask has to be carried over by cell and
    // not by index. (3, 2) gives 1 + 2 x 5 = 11, the index it had before.
    expected[6] = true;  // (1, 1)
    expected[11] = true; // (3, 2)
    EXPECT_EQ(info->Visibility, expected);
    // The 8 collected earlier are cut to the 6 the level now offers, in the record and in the
    // total.
    EXPECT_EQ(info->CollectedLoot, 6);
    EXPECT_EQ(run->levels.CollectedLoot(), 6);
    // The dropped record stays in the file until the next write.
    EXPECT_EQ(run->storage.Load(File("UserLevelsInfo.dat")).Count(), 2);
    run->levels.SetLevelLeave(kLevel1, 1.0f, std::vector<bool>(16, false));
    EXPECT_EQ(run->storage.Load(File("UserLevelsInfo.dat")).Count(), 1);
}

// Damage confined to the mask or bounds costs the explored cells only; the deaths and the best
// time of the record are kept.
TEST_F(UserLevelsInfoTest, DamagedMasksAndBoundsComeBackUnexplored) {
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    struct Case {
        const char* name;
        Bytes mask;
        std::array<std::int32_t, 4> bounds;
        std::vector<bool> visibility;
    };
    // Flags are packed from the lowest bit: 0x01 in the first byte is cell 0, and 0x08 in the
    // second is 8 + 3 = 11, or (3, 2). The bounds hold 4 x 3 = 12 cells, so counts of 5 and 13
    // both disagree. From kMin to kMax the width is 2^32 - 1, beyond int32, and 5000 x 5000 asks
    // for 25 million cells.
    const Case cases[] = {
        {"sound record", Concat({Int32(12), {0x01, 0x08}}), {0, 0, 4, 3}, Mask({{0, 0}, {3, 2}})},
        {"mask shorter than the bounds", Concat({Int32(5), {0x1f}}), {0, 0, 4, 3}, Mask({})},
        {"mask longer than the bounds", Concat({Int32(13), {0xff, 0x1f}}), {0, 0, 4, 3}, Mask({})},
        {"inverted bounds", Concat({Int32(0)}), {4, 0, 0, 3}, Mask({})},
        {"bounds wider than the int range", Concat({Int32(0)}), {kMin, 0, kMax, 2}, Mask({})},
        {"bounds of 5000 x 5000 cells", Concat({Int32(0)}), {0, 0, 5000, 5000}, Mask({})},
    };
    auto run = StartStores();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearLogs();
        // The stores are shared by the cases, so every load also has to replace the record left by
        // the one before it.
        run->levels.LoadFromVarAndSaveToFile(Var::CreateList({Record(kLevel1, c.mask, c.bounds)}));
        EXPECT_TRUE(Logs(Host::LogKind::Exception).empty());
        const UserLevelInfo* info = run->levels.FindLevelInfo(kLevel1);
        ASSERT_NE(info, nullptr);
        // Whatever bounds the payload gave, the record ends with those of the catalogue.
        EXPECT_EQ(info->Bounds, Bounds2i(0, 0, 4, 3));
        EXPECT_EQ(info->Visibility, c.visibility);
        EXPECT_EQ(info->NumberOfDeaths, 2);
        EXPECT_EQ(info->BestTime, 6.0f);
        // The repaired record takes runs like any other.
        run->levels.SetLevelLeave(kLevel1, 1.0f, Mask({{3, 2}}));
        EXPECT_TRUE(run->levels.FindLevelInfo(kLevel1)->Visibility[11]);
    }
}

// An item of the wrong kind or length, or a missing one, rejects the payload as a whole. The load
// logs one exception and leaves both memory and disk untouched.
TEST_F(UserLevelsInfoTest, MisshapenRecordFailsTheWholeLoad) {
    const Bytes mask = Concat({Int32(12), {0x00, 0x00}});
    std::vector<Var> missingItem = RecordItems(kLevel1, mask, {0, 0, 4, 3});
    missingItem.pop_back();
    std::vector<Var> floatVersion = RecordItems(kLevel1, mask, {0, 0, 4, 3});
    // The number is right but the kind is not: 4.0 is not taken for the int 4.
    floatVersion[UserLevelInfo::mVersionIndex] = Var(4.0f);
    std::vector<Var> longId = RecordItems(kLevel1, mask, {0, 0, 4, 3});
    longId[UserLevelInfo::mIdIndex] = Var(Concat({kLevel1.ToByteArray(), {0x00}}));
    std::vector<Var> listMask = RecordItems(kLevel1, mask, {0, 0, 4, 3});
    listMask[UserLevelInfo::mVisibilityIndex] = Var::CreateList();
    std::vector<Var> treeBounds = RecordItems(kLevel1, mask, {0, 0, 4, 3});
    // The tree holds the same four ints a sound list would, so only the container differs.
    treeBounds[UserLevelInfo::mAreaIndex] = Var::CreateTree({{"a", Var(std::int32_t{0})},
                                                             {"b", Var(std::int32_t{0})},
                                                             {"c", Var(std::int32_t{4})},
                                                             {"d", Var(std::int32_t{3})}});
    std::vector<Var> treeDeathCell = RecordItems(kLevel1, mask, {0, 0, 4, 3});
    treeDeathCell[UserLevelInfo::mDeathCoordinate] =
        Var::CreateTree({{"x", Var(std::int32_t{1})}, {"y", Var(std::int32_t{2})}});
    // The first payload puts a sound level 3 record ahead of the broken one, which shows that
    // records read before the failure are not kept.
    const Var payloads[] = {
        Var::CreateList({Record(kLevel3, Concat({Int32(4), {0x00}}), {0, 0, 2, 2}),
                         Var::CreateList(std::span<const Var>(missingItem))}),
        Var::CreateList({Var::CreateList(std::span<const Var>(floatVersion))}),
        Var::CreateList({Var::CreateList(std::span<const Var>(longId))}),
        Var::CreateList({Var::CreateList(std::span<const Var>(listMask))}),
        Var::CreateList({Var::CreateList(std::span<const Var>(treeBounds))}),
        Var::CreateList({Var::CreateList(std::span<const Var>(treeDeathCell))}),
        Var::CreateTree(),
    };

    auto run = StartStores();
    run->levels.SetLevelPassed(kLevel1, 3.0f, 1, Mask({}));
    for (const Var& payload : payloads) {
        ClearLogs();
        // With the file gone, finding it after the load would prove a write.
        std::filesystem::remove(File("UserLevelsInfo.dat"));
        run->levels.LoadFromVarAndSaveToFile(payload);
        EXPECT_EQ(Logs(Host::LogKind::Exception).size(), 1u);
        EXPECT_EQ(run->levels.Levels().size(), 1u);
        EXPECT_EQ(run->levels.FindLevelInfo(kLevel1)->BestTime, 3.0f);
        EXPECT_FALSE(Exists("UserLevelsInfo.dat"));
    }
}

TEST_F(UserLevelsInfoTest, RunMaskOfAnotherSizeIsFittedToTheBounds) {
    auto run = StartStores();
    // The three flags fill indices 0 to 2, which are (0, 0), (0, 1) and (0, 2), and the other nine
    // cells count as unexplored.
    run->levels.SetLevelLeave(kLevel1, 1.0f, {true, false, true});
    EXPECT_EQ(run->levels.FindLevelInfo(kLevel1)->Visibility, Mask({{0, 0}, {0, 2}}));
    // An oversized mask is accepted too, and its clear flags do not erase cells explored before.
    run->levels.SetLevelLeave(kLevel1, 1.0f, std::vector<bool>(100, false));
    EXPECT_EQ(run->levels.FindLevelInfo(kLevel1)->Visibility, Mask({{0, 0}, {0, 2}}));
}

TEST_F(UserLevelsInfoTest, CloudPayloadKeepsRecordsOfRemovedLevelsInTheFileOnly) {
    auto run = StartStores();
    const Var payload = Var::CreateList({Record(kLevel1, Concat({Int32(12), {0x00, 0x00}}), {0, 0, 4, 3}),
                                         Record(GuidEx(0x777, 0, 0, 0), Concat({Int32(0)}), {0, 0, 0, 0})});
    run->levels.LoadFromVarAndSaveToFile(payload);
    EXPECT_EQ(run->levels.Levels().size(), 1u);
    // Both records carry 2 deaths, so a total of 4 would mean the unknown level was counted.
    EXPECT_EQ(run->levels.NumberOfDeaths(), 2);
    // The payload is written as given, while the next run writes just the records in memory, and
    // the count falls from 2 to 1.
    EXPECT_EQ(run->storage.Load(File("UserLevelsInfo.dat")).Count(), 2);
    run->levels.SetLevelLeave(kLevel1, 1.0f, Mask({}));
    EXPECT_EQ(run->storage.Load(File("UserLevelsInfo.dat")).Count(), 1);
}

} // namespace
} // namespace Assets::Scripts::Core::Storage::Tests
