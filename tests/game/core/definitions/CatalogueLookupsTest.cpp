/*
 * Checks the lookups of the definition catalogues on small hand-filled lists, with no assets
 * loaded, along with the level type flags and the position tolerance of screen controls. The lists
 * hold duplicates and an all-zero id on purpose, since which entry wins and how that id is treated
 * are the rules under test. Results are compared by address, so a lookup has to return the
 * catalogue's own entry and not an equal copy. Failing lookups are checked by their exact message
 * through ThrownBy.
 */
#include "game/core/definitions/CodeChipsItemsDefines.h"
#include "game/core/definitions/LevelsDefines.h"
#include "game/core/definitions/QuestItemsDefines.h"
#include "game/core/definitions/RepairDefines.h"
#include "game/core/definitions/ScreenInputDefaults.h"
#include "game/core/definitions/StoriesItemsDefines.h"
#include "nodus/base/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace DefinitionsTests {
namespace {

using namespace Assets::Scripts::Core;
using Nodus::GuidEx;

const GuidEx IdA("0123456789abcdef0123456789abcdef");
const GuidEx IdB("fedcba9876543210fedcba9876543210");
const GuidEx IdC("00000000000000000000000000000001");
// Given to no entry in these tests, so a lookup with it has to miss.
const GuidEx Unknown("aaaaaaaabbbbbbbbccccccccdddddddd");

LevelDefineDesc Level(std::string name, GuidEx id, TypeOfLevels type = TypeOfLevels::Unknown) {
    LevelDefineDesc level;
    level.Name = std::move(name);
    level.Id = id;
    level.Type = type;
    return level;
}

// Turns a throw into its message so that a test can compare it in one line. If nothing is thrown
// the marker text is returned and the comparison fails with a readable reason. Exceptions of other
// types are not caught here and fail the test by themselves.
template <class F> std::string ThrownBy(F&& call) {
    try {
        call();
    } catch (const Nodus::Exception& e) {
        return e.what();
    }
    return "<nothing thrown>";
}

class LevelsDefinesTest : public ::testing::Test {
protected:
    LevelsDefinesTest() {
        // Two entries share a scene name, two share an id, and one has the all-zero id.
        levels.Levels = {Level("A01", IdA), Level("B01", IdB), Level("A01", IdC),
                         Level("Zero", GuidEx::Empty), Level("A01-copy", IdA)};
    }
    LevelsDefines levels;
};

TEST_F(LevelsDefinesTest, LookupsGiveTheFirstMatchInAuthoredOrder) {
    struct Case {
        GuidEx id;
        int expected;
    };
    // An expected -1 stands for no entry. The all-zero id is a miss although the entry at index 3
    // has it: the level catalogue takes that id as no id. IdA is held by entries 0 and 4, and the
    // earlier one wins.
    for (const Case& c :
         {Case{IdA, 0}, Case{IdB, 1}, Case{IdC, 2}, Case{Unknown, -1}, Case{GuidEx::Empty, -1}}) {
        const LevelDefineDesc* expected = c.expected < 0 ? nullptr : &levels.Levels[c.expected];
        EXPECT_EQ(levels.TryGet(c.id), expected) << c.id.ToString();
    }

    struct NameCase {
        std::string name;
        int expected;
    };
    // Names match exactly: another letter case, a trailing space or a mere prefix finds nothing.
    // "Zero" is found at index 3, so its all-zero id hides that entry from id lookups only.
    for (const NameCase& c :
         {NameCase{"A01", 0}, NameCase{"B01", 1}, NameCase{"Zero", 3}, NameCase{"a01", -1},
          NameCase{"A01 ", -1}, NameCase{"A0", -1}, NameCase{"", -1}}) {
        const LevelDefineDesc* expected = c.expected < 0 ? nullptr : &levels.Levels[c.expected];
        EXPECT_EQ(levels.TryGet(std::string_view(c.name)), expected) << '"' << c.name << '"';
    }

    EXPECT_EQ(&levels.Get(IdA), &levels.Levels[0]);
    EXPECT_EQ(&levels.Get("A01"), &levels.Levels[0]);
}

TEST_F(LevelsDefinesTest, GetFailsWithTheIdOrTheSceneName) {
    EXPECT_EQ(ThrownBy([&] { levels.Get(Unknown); }), "Id not found: aaaaaaaabbbbbbbbccccccccdddddddd.");
    // An entry has the all-zero id, and still it is not found.
    EXPECT_EQ(ThrownBy([&] { levels.Get(GuidEx::Empty); }),
              "Id not found: 00000000000000000000000000000000.");
    EXPECT_EQ(ThrownBy([&] { levels.Get("Missing"); }), "Scene not found: Missing.");
    // An empty name gets no special treatment: it is looked up, missed and put into the message as
    // it is, which leaves nothing between the colon and the full stop.
    EXPECT_EQ(ThrownBy([&] { LevelsDefines().Get(""); }), "Scene not found: .");
}

TEST(LevelDefineDesc, FlagTestsNeedEveryGivenFlag) {
    const TypeOfLevels counted = TypeOfLevels::Included | TypeOfLevels::Game;
    struct Case {
        TypeOfLevels type;
        TypeOfLevels asked;
        bool expected;
    };
    // All asked flags must be set, so Game alone does not satisfy Included with Game, while an
    // extra Hub does no harm. Asking for Unknown asks for no flag and is true for any type tested,
    // Ads included.
    for (const Case& c :
         {Case{TypeOfLevels::Included | TypeOfLevels::Game | TypeOfLevels::Hub, counted, true},
          Case{TypeOfLevels::Game, counted, false}, Case{TypeOfLevels::Included, counted, false},
          Case{TypeOfLevels::Unknown, TypeOfLevels::Unknown, true},
          Case{TypeOfLevels::Ads, TypeOfLevels::Unknown, true},
          Case{TypeOfLevels::Unknown, TypeOfLevels::Ads, false}}) {
        LevelDefineDesc level = Level("L", IdA, c.type);
        EXPECT_EQ(level.IsExistFlagOfType(c.asked), c.expected)
            << static_cast<int>(c.type) << " asked " << static_cast<int>(c.asked);
    }

    LevelDefineDesc level = Level("L", IdA, TypeOfLevels::Game);
    level.AddFlagOfType(TypeOfLevels::Included | TypeOfLevels::Hub);
    EXPECT_EQ(level.Type, TypeOfLevels::Included | TypeOfLevels::Hub | TypeOfLevels::Game);
    // Ads was never set, and removing it changes nothing. A removal that toggled bits would switch
    // it on here.
    level.RemoveFlagOfType(TypeOfLevels::Hub | TypeOfLevels::Ads);
    EXPECT_EQ(level.Type, counted);
}

// Unlike the level catalogue, this one finds an entry with the all-zero id. The costs tell the
// entries apart: 100 for IdA shows that the first of its two entries was taken, not the one with
// 999.
TEST(RepairDefines, TheAllZeroIdIsSearchedLikeAnyOther) {
    RepairDefines repairs;
    repairs.Items.resize(3);
    repairs.Items[0].Id = IdA;
    repairs.Items[0].Cost = 100;
    repairs.Items[1].Id = GuidEx::Empty;
    repairs.Items[1].Cost = 7;
    repairs.Items[2].Id = IdA;
    repairs.Items[2].Cost = 999;

    EXPECT_EQ(repairs.Get(IdA).Cost, 100);
    ASSERT_NE(repairs.TryGet(GuidEx::Empty), nullptr);
    EXPECT_EQ(repairs.TryGet(GuidEx::Empty)->Cost, 7);
    EXPECT_EQ(repairs.TryGet(IdB), nullptr);
    EXPECT_EQ(ThrownBy([&] { repairs.Get(IdB); }), "Id not found: fedcba9876543210fedcba9876543210.");
}

TEST(ItemCatalogues, LookupsGiveTheFirstMatchOrNothing) {
    QuestItemsDefines quests;
    quests.Items.resize(3);
    quests.Items[0].Id = IdB;
    quests.Items[1].Id = GuidEx::Empty;
    quests.Items[2].Id = IdB;
    EXPECT_EQ(quests.TryGet(IdB), &quests.Items[0]);
    // Quest items follow the repair rule: the all-zero id can be found.
    EXPECT_EQ(quests.TryGet(GuidEx::Empty), &quests.Items[1]);
    EXPECT_EQ(quests.TryGet(IdA), nullptr);

    StoriesItemsDefines stories;
    stories.Types.resize(3);
    stories.Types[0].StoryType = StoryTypes::Green;
    stories.Types[1].StoryType = StoryTypes::Red;
    stories.Types[2].StoryType = StoryTypes::Green;
    EXPECT_EQ(stories.GetTypeDefine(StoryTypes::Green), &stories.Types[0]);
    EXPECT_EQ(stories.GetTypeDefine(StoryTypes::Red), &stories.Types[1]);
    EXPECT_EQ(stories.GetTypeDefine(StoryTypes::Yelloy), nullptr);
    stories.Items.resize(2);
    stories.Items[0].Id = IdA;
    stories.Items[1].Id = IdA;
    EXPECT_EQ(stories.TryGet(IdA), &stories.Items[0]);
    EXPECT_EQ(stories.TryGet(IdC), nullptr);

    CodeChipsItemsDefines codes;
    EXPECT_EQ(codes.GetTypeDefine(CodeTypes::Zero), nullptr);
    // The two new entries keep their default code type, which is Zero, so both match and the first
    // is returned. Before the resize the same call on an empty list gives null.
    codes.Types.resize(2);
    EXPECT_EQ(codes.GetTypeDefine(CodeTypes::Zero), &codes.Types[0]);
    codes.Items.resize(2);
    codes.Items[0].Id = IdC;
    codes.Items[1].Id = IdA;
    EXPECT_EQ(codes.TryGet(IdA), &codes.Items[1]);
    EXPECT_EQ(codes.TryGet(IdB), nullptr);
}

TEST(ScreenInputDefaults, PositionsWithinTheToleranceOnBothAxesAreEqual) {
    ScreenInputDefaults::Control control;
    control.Position = {100.0f, -50.0f};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Host::Vector2 position;
        float tolerance;
        bool expected;
    };
    // The tolerance holds for each axis by itself and includes its limit. An offset of 1 on both
    // axes is about 1.41 away and still equal, while 1.01 on one axis is not. NaN must fail even
    // within 1000: any comparison with it is false, so the test has to ask whether the difference
    // is within the tolerance, not whether it is beyond.
    for (const Case& c : {Case{{101.0f, -49.5f}, ScreenInputDefaults::DefaultTolerance, true},
                          Case{{99.0f, -51.0f}, ScreenInputDefaults::DefaultTolerance, true},
                          Case{{101.01f, -50.0f}, ScreenInputDefaults::DefaultTolerance, false},
                          Case{{100.0f, -51.01f}, ScreenInputDefaults::DefaultTolerance, false},
                          Case{{100.0f, -50.0f}, 0.0f, true}, Case{{100.5f, -50.0f}, 0.0f, false},
                          Case{{104.0f, -53.0f}, 5.0f, true}, Case{{nan, -50.0f}, 1000.0f, false}}) {
        EXPECT_EQ(control.IsPositionEquals(c.position, c.tolerance), c.expected)
            << c.position.x << ", " << c.position.y << " within " << c.tolerance;
    }
    // Leaves out the tolerance to check the default argument: 1 off on both axes passes, 1.1 off
    // on one fails.
    EXPECT_TRUE(control.IsPositionEquals({101.0f, -49.0f}));
    EXPECT_FALSE(control.IsPositionEquals({100.0f, -48.9f}));
}

} // namespace
} // namespace DefinitionsTests
