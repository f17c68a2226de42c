/*
 * Tests how stored progress decides where the hero goes: which hub place a level belongs to, which
 * level opens after the logo, and which levels the selector offers. Quests and the stored hub are
 * written through the current game context, and the answers are read back from it or caught by a
 * level loader set by the test. Cases in a loop share that progress, so each completed quest is
 * reset before the next case. The last test restarts progress to tell values kept for one run from
 * those that are saved.
 */
#include "support/ProgressRulesFixture.h"
#include "game/core/GameContext.h"

#include "game/core/CMDefinesProgress.h"
#include "game/core/progress/PlaceInHub.h"
#include "nodus/base/Exceptions.h"

#include <set>
#include <string>
#include <vector>

namespace Assets::Scripts::Core::Tests {
namespace {

using Nodus::GuidEx;
namespace Progress = CMDefines::Progress;
using Place = PlaceInHub::Level;

constexpr GuidEx kElsewhere(0xe15e, 0, 0, 1);
constexpr GuidEx kDoor(0xd00, 0, 0, 1);

// Starts the rules without recording, so a test that compares mChanges has to call Record itself.
class ProgressLevelsTest : public ProgressRulesTest {
protected:
    ProgressLevelsTest() { Start(); }
};

TEST_F(ProgressLevelsTest, HubPlacesAndTheirLevels) {
    struct Case {
        Place place;
        GuidEx level;
    };
    const Case cases[] = {
        {Place::Workshop, Progress::WorkshopLevelId},
        {Place::Terminal, Progress::TerminalLevelId},
        {Place::SpareKeyRoom, Progress::SpareKeyRoomLevelId},
        {Place::ComputingNode, Progress::ComputingNodeLevelId},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.place));
        EXPECT_EQ(PlaceInHub::GetLevelId(c.place), c.level);
        EXPECT_EQ(PlaceInHub::GetLevel(c.level), c.place);
        EXPECT_TRUE(PlaceInHub::IsLevelOfHub(c.level));
    }
    // A value that is no hub place falls back to the workshop instead of failing.
    EXPECT_EQ(PlaceInHub::GetLevelId(static_cast<Place>(7)), Progress::WorkshopLevelId);
    EXPECT_EQ(PlaceInHub::GetLevelId(static_cast<Place>(-1)), Progress::WorkshopLevelId);
    // Unknown ids, the empty id and an ordinary playable level all give Workshop too, so GetLevel
    // alone cannot tell the workshop from a level outside the hub. That takes IsLevelOfHub.
    for (const GuidEx& other : {kElsewhere, GuidEx::Empty, Progress::Part1::Glue::A01LevelId}) {
        EXPECT_EQ(PlaceInHub::GetLevel(other), Place::Workshop);
        EXPECT_FALSE(PlaceInHub::IsLevelOfHub(other));
    }
}

TEST_F(ProgressLevelsTest, TheFirstLevelIsTheFirstUnfinishedOpening) {
    using namespace Progress;
    // Listed in the order of play, because the first step not completed picks the level. The cases
    // that need the whole opening behind them get it through the helper below.
    const std::vector<GuidEx> opening = {IntroComics::Complete,
                                         Intro::Level1Complete,
                                         Intro::Level2Complete,
                                         Part1::Education::LevelS01Complete,
                                         Part1::Education::LevelS02Complete,
                                         Part1::Education::LevelS03Complete,
                                         Part1::Education::LevelS04Complete,
                                         Part1::Education::LevelS05Complete};
    const auto all = [&](std::vector<GuidEx> more) {
        more.insert(more.end(), opening.begin(), opening.end());
        return more;
    };
    struct Case {
        const char* name;
        std::vector<GuidEx> done;
        GuidEx hub;
        GuidEx level;
    };
    // The rules are tried in this order: an unfinished opening step, then the end of the story,
    // then the stored hub, then the workshop. In the third educational case S04 and S05 are done
    // and a hub is stored, yet the missing S03 still decides.
    const Case cases[] = {
        {"a fresh install", {}, GuidEx::Empty, IntroComics::ComicsLevelId},
        {"comic seen", {IntroComics::Complete}, GuidEx::Empty, Intro::IntroLevel1Id},
        {"first intro level",
         {IntroComics::Complete, Intro::Level1Complete},
         GuidEx::Empty,
         Intro::IntroLevel2Id},
        {"a later step does not skip an earlier one",
         {Intro::Level1Complete, Intro::Level2Complete},
         GuidEx::Empty,
         IntroComics::ComicsLevelId},
        {"third educational level",
         {IntroComics::Complete, Intro::Level1Complete, Intro::Level2Complete,
          Part1::Education::LevelS01Complete, Part1::Education::LevelS02Complete,
          Part1::Education::LevelS04Complete, Part1::Education::LevelS05Complete},
         TerminalLevelId,
         Part1::Education::S03LevelId},
        {"fifth educational level",
         {IntroComics::Complete, Intro::Level1Complete, Intro::Level2Complete,
          Part1::Education::LevelS01Complete, Part1::Education::LevelS02Complete,
          Part1::Education::LevelS03Complete, Part1::Education::LevelS04Complete},
         GuidEx::Empty,
         Part1::Education::S05LevelId},
        {"the workshop while no hub is stored", all({}), GuidEx::Empty, WorkshopLevelId},
        {"the stored hub", all({}), SpareKeyRoomLevelId, SpareKeyRoomLevelId},
        {"any stored level counts as the hub", all({}), kElsewhere, kElsewhere},
        {"the end comic once the story ended", all({Part3::ComputingNode::TheEnd}), TerminalLevelId,
         Part3::EndComicsLevelId},
    };
    std::vector<GuidEx> loaded;
    GameContext::Current().Progress().SetLevelLoader([&loaded](const GuidEx& level) { loaded.push_back(level); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const GuidEx& key : c.done) GameContext::Current().Progress().CompleteQuest(key);
        GameContext::Current().Progress().SetGuidVariable(CurrentHub, c.hub, ProgressEventType::Normal);
        GameContext::Current().Progress().SelectLevelAfterShowLogo(this);
        // One load is expected for each selection. The getter is checked after it and must name
        // the same level, so loading does not alter the answer.
        EXPECT_EQ(loaded, std::vector<GuidEx>{c.level});
        EXPECT_EQ(GameContext::Current().Progress().GetLevelAfterShowLogo(), c.level);
        loaded.clear();
        // Takes the quests back so the next case starts with none. The hub needs no reset, as each
        // case writes its own, the empty id included.
        for (const GuidEx& key : c.done) GameContext::Current().Progress().ResetQuest(key);
    }

    // An empty loader makes the selection throw instead of doing nothing. Setting it also replaces
    // the loader that refers to the local loaded.
    GameContext::Current().Progress().SetLevelLoader({});
    EXPECT_THROW(GameContext::Current().Progress().SelectLevelAfterShowLogo(), Nodus::InvalidOperationException);
}

TEST_F(ProgressLevelsTest, TheCurrentHubAndTheHubFlag) {
    EXPECT_EQ(GameContext::Current().Progress().GetCurrentHub(), Progress::WorkshopLevelId);
    GameContext::Current().Progress().SetGuidVariable(Progress::CurrentHub, Progress::ComputingNodeLevelId,
                                     ProgressEventType::Normal);
    EXPECT_EQ(GameContext::Current().Progress().GetCurrentHub(), Progress::ComputingNodeLevelId);
    // An empty stored id counts as no hub at all, so the answer goes back to the workshop.
    GameContext::Current().Progress().SetGuidVariable(Progress::CurrentHub, GuidEx::Empty, ProgressEventType::Normal);
    EXPECT_EQ(GameContext::Current().Progress().GetCurrentHub(), Progress::WorkshopLevelId);

    // Still false although a hub was stored a moment ago: the flag follows the Glue.Intro quest
    // and not the stored hub.
    EXPECT_FALSE(GameContext::Current().Progress().IsWithHub());
    GameContext::Current().Progress().CompleteQuest(Progress::Part1::Glue::Intro);
    EXPECT_TRUE(GameContext::Current().Progress().IsWithHub());
}

TEST_F(ProgressLevelsTest, EachQuestOpensItsLevelsOfTheSelector) {
    using namespace Progress;
    const std::vector<ProgressManager::LevelAccessEntry> locked = GameContext::Current().Progress().GetLevelsAccess();
    // The blocks hold 11, 6, 6, 8, 9 and 16 levels, 56 in all. The assert also guards the indexing
    // further down.
    ASSERT_EQ(locked.size(), 56u);
    std::set<GuidEx> distinct;
    for (const auto& entry : locked) {
        EXPECT_EQ(entry.State, LevelAccessState::Locked);
        distinct.insert(entry.LevelId);
    }
    EXPECT_EQ(distinct.size(), 56u);
    // Checks the block edges and the one odd entry, 20. An index is the start of its block plus
    // the level's number less one, so D08 is 23 + 7 = 30.
    const std::pair<std::size_t, GuidEx> positions[] = {
        {0, Part1::Education::S01LevelId},
        {4, Part1::Education::S05LevelId},
        {5, Part1::Glue::A01LevelId},
        {10, Part1::Glue::A06LevelId},
        {11, Part1::WeldingMachine::B01LevelId},
        {16, Part1::WeldingMachine::B06LevelId},
        {17, Part1::Gas::C01LevelId},
        {20, Part1::Gas::C04LevelId},
        {22, Part1::Gas::C06LevelId},
        {23, Part2::Post::D01LevelId},
        {30, Part2::Post::D08LevelId},
        {31, Part2::Materializer::E01LevelId},
        {39, Part2::Materializer::E09LevelId},
        {40, Part3::CodeDoor::F01LevelId},
        {48, Part3::CodeDoor::F09LevelId},
        {55, Part3::CodeDoor::F16LevelId},
    };
    for (const auto& [index, level] : positions) EXPECT_EQ(locked[index].LevelId, level) << "entry " << index;

    // Both ends are included: range(11, 16) gives six indices.
    const auto range = [](std::size_t first, std::size_t last) {
        std::set<std::size_t> indices;
        for (std::size_t i = first; i <= last; ++i) indices.insert(i);
        return indices;
    };
    struct Case {
        const char* name;
        GuidEx quest;
        std::set<std::size_t> open;
    };
    const Case cases[] = {
        {"Glue.Intro", Part1::Glue::Intro, range(0, 10)},
        {"WeldingMachine.Intro", Part1::WeldingMachine::Intro, range(11, 16)},
        {"Gas.Intro", Part1::Gas::Intro, {17, 18, 19, 21, 22}},
        {"OilerConveyed", Events::OilerConveyed, {20}},
        {"Post.Intro", Part2::Post::Intro, range(23, 30)},
        {"Materializer.Intro", Part2::Materializer::Intro, range(31, 39)},
        {"CodeDoor.Intro", Part3::CodeDoor::Intro, range(40, 55)},
        {"a quest that opens nothing", Part2::BackupKey::Intro, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameContext::Current().Progress().CompleteQuest(c.quest);
        const std::vector<ProgressManager::LevelAccessEntry> access = GameContext::Current().Progress().GetLevelsAccess();
        ASSERT_EQ(access.size(), 56u);
        for (std::size_t i = 0; i < access.size(); ++i) {
            EXPECT_EQ(access[i].LevelId, locked[i].LevelId);
            // Looks at the whole list each time, so a quest that opened a level outside its own
            // set would fail as well.
            EXPECT_EQ(access[i].State, c.open.count(i) ? LevelAccessState::Open : LevelAccessState::Locked)
                << "entry " << i;
        }
        // Without the reset the levels of this quest would still be open in the next case, which
        // expects only its own.
        GameContext::Current().Progress().ResetQuest(c.quest);
    }
    // The lookup accepts a level that is not in the selector, and returns it locked because
    // Gas.Intro has been reset.
    EXPECT_EQ(GameContext::Current().Progress().GetLevelsAccessByQuestComplete(kElsewhere, Part1::Gas::Intro),
              (ProgressManager::LevelAccessEntry{kElsewhere, LevelAccessState::Locked}));
}

TEST_F(ProgressLevelsTest, TheNextLevelDoorAndFirstStartLastOnlyForTheRun) {
    Record();
    EXPECT_EQ(GameContext::Current().Progress().SetNextLevel(kElsewhere), kElsewhere);
    GameContext::Current().Progress().SetNextDoor(kDoor);
    EXPECT_EQ(mChanges, (std::vector<GuidEx>{Progress::LevelOfTransition, Progress::DoorOfTransition}));
    EXPECT_EQ(GameContext::Current().Progress().GetNextLevel(), kElsewhere);
    EXPECT_EQ(GameContext::Current().Progress().GetNextDoor(), kDoor);

    mChanges.clear();
    // The setter returns the level even when nothing changes, but raises no second change.
    EXPECT_EQ(GameContext::Current().Progress().SetNextLevel(kElsewhere), kElsewhere);
    GameContext::Current().Progress().SetNextDoor(kDoor);
    EXPECT_TRUE(mChanges.empty()) << "unchanged";

    EXPECT_TRUE(GameContext::Current().Progress().IsFirstStart());
    // Turns the flag off, despite its name, and calling it again keeps it off.
    GameContext::Current().Progress().SetFirstStart();
    EXPECT_FALSE(GameContext::Current().Progress().IsFirstStart());
    GameContext::Current().Progress().SetFirstStart();
    EXPECT_FALSE(GameContext::Current().Progress().IsFirstStart());
    EXPECT_TRUE(mChanges.empty()) << "the first start raises nothing";

    // A new run of the application.
    GameContext::Current().Progress().CompleteQuest(Progress::Part1::Glue::Intro);
    // Reset and Start stand for closing and reopening the application: the transition level, the
    // door and the first start go back to their initial values, while the completed quest is read
    // again.
    GameContext::Current().Progress().Reset();
    Start();
    EXPECT_EQ(GameContext::Current().Progress().GetNextLevel(), GuidEx::Empty);
    EXPECT_EQ(GameContext::Current().Progress().GetNextDoor(), GuidEx::Empty);
    EXPECT_TRUE(GameContext::Current().Progress().IsFirstStart());
    EXPECT_TRUE(GameContext::Current().Progress().IsWithHub()) << "quests are saved";
}

} // namespace
} // namespace Assets::Scripts::Core::Tests
