/*
 * Checks the rules the progress manager derives from plain saved values: which quest steps count
 * as done, how cards, secrets, loot and repair costs add up, and how the door code is drawn and
 * read. A test fills the catalogue of levels and repairs first, calls Start, and then changes
 * progress and asks the manager for the results. Card lists and the totals on offer are worked out
 * once per run and kept, whereas results that depend on the player's progress follow each change.
 * Reset followed by Start begins a new run on the same saved values.
 */
#include "support/ProgressRulesFixture.h"
#include "game/core/GameContext.h"

#include "game/core/CMDefinesProgress.h"
#include "nodus/base/Exceptions.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace Assets::Scripts::Core::Tests {
namespace ProgressQuestsTests {
namespace {

using Nodus::GuidEx;
namespace Progress = CMDefines::Progress;
using Check = bool (ProgressManager::*)();

constexpr GuidEx kLevelA(0xa, 0, 0, 1);
constexpr GuidEx kLevelB(0xb, 0, 0, 1);
constexpr GuidEx kLevelC(0xc, 0, 0, 1);
constexpr GuidEx kStory1(0x51, 0, 0, 1);
constexpr GuidEx kStory2(0x52, 0, 0, 1);
constexpr GuidEx kStory3(0x53, 0, 0, 1);
constexpr GuidEx kCode1(0xc1, 0, 0, 1);
constexpr GuidEx kCode2(0xc2, 0, 0, 1);
constexpr GuidEx kSecret1(0x5e1, 0, 0, 1);
constexpr GuidEx kSecret2(0x5e2, 0, 0, 1);
constexpr GuidEx kSecret3(0x5e3, 0, 0, 1);

class ProgressQuestsTest : public ProgressRulesTest {
protected:
    void Complete(std::initializer_list<GuidEx> keys) {
        for (const GuidEx& key : keys) GameContext::Current().Progress().CompleteQuest(key);
    }
    void Undo(const std::vector<GuidEx>& keys) {
        for (const GuidEx& key : keys) GameContext::Current().Progress().ResetQuest(key);
    }
};

// A found check is true when the found flag is set and the conveyed flag is not. Each case walks
// through the four combinations: neither, conveyed alone, both, and found alone, and just the last
// gives true.
TEST_F(ProgressQuestsTest, FoundChecksHoldFromFindingUntilHandingOver) {
    using namespace Progress;
    struct Case {
        const char* name;
        Check check;
        GuidEx found;
        GuidEx conveyed;
    };
    // DetailOfMaterializerFound has a row for each of its four parts, because one part that is
    // found and not yet handed over is enough to make it true.
    const Case cases[] = {
        {"GumFound", &ProgressManager::GumFound, Part1::Glue::GumFound, Part1::Glue::GumConveyed},
        {"PvaFound", &ProgressManager::PvaFound, Part1::Glue::PvaFound, Part1::Glue::PvaConveyed},
        {"BlueDuctTapeFound", &ProgressManager::BlueDuctTapeFound, Part1::Glue::BlueDuctTapeFound,
         Part1::Glue::BlueDuctTapeConveyed},
        {"TransistorFound", &ProgressManager::TransistorFound, Part1::WeldingMachine::TransistorFound,
         Part1::WeldingMachine::TransistorConveyed},
        {"CoolerFound", &ProgressManager::CoolerFound, Part1::WeldingMachine::CoolerFound,
         Part1::WeldingMachine::CoolerConveyed},
        {"ElectrodesFound", &ProgressManager::ElectrodesFound, Part1::WeldingMachine::ElectrodesFound,
         Part1::WeldingMachine::ElectrodesConveyed},
        {"ArgonFound", &ProgressManager::ArgonFound, Part1::Gas::ArgonFound, Part1::Gas::ArgonConveyed},
        {"OilerFound", &ProgressManager::OilerFound, Events::OilerFound, Events::OilerConveyed},
        {"RobotsAttacked", &ProgressManager::RobotsAttacked, Events::AttackRobotsTalk,
         Events::AttackRobotsTalked},
        {"RedFuseInserted", &ProgressManager::RedFuseInserted, Part2::Post::WiringCabinetRepairedR,
         Part2::Post::WiringCabinetRepairedRConfirm},
        {"GreenFuseInserted", &ProgressManager::GreenFuseInserted, Part2::Post::WiringCabinetRepairedG,
         Part2::Post::WiringCabinetRepairedGConfirm},
        {"BlueFuseInserted", &ProgressManager::BlueFuseInserted, Part2::Post::WiringCabinetRepairedB,
         Part2::Post::WiringCabinetRepairedBConfirm},
        {"DetailOfMaterializerFound (crucible)", &ProgressManager::DetailOfMaterializerFound,
         Part2::Materializer::CrucibleFound, Part2::Materializer::CrucibleConveyed},
        {"DetailOfMaterializerFound (stabilizer)", &ProgressManager::DetailOfMaterializerFound,
         Part2::Materializer::StabilizerFound, Part2::Materializer::StabilizerConveyed},
        {"DetailOfMaterializerFound (scheme)", &ProgressManager::DetailOfMaterializerFound,
         Part2::Materializer::SchemeFound, Part2::Materializer::SchemeConveyed},
        {"DetailOfMaterializerFound (splitter)", &ProgressManager::DetailOfMaterializerFound,
         Part2::Materializer::SplitterFound, Part2::Materializer::SplitterConveyed},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE((GameContext::Current().Progress().*c.check)()) << "nothing done";
        Complete({c.conveyed});
        EXPECT_FALSE((GameContext::Current().Progress().*c.check)()) << "handed over without being found";
        Complete({c.found});
        EXPECT_FALSE((GameContext::Current().Progress().*c.check)()) << "found and handed over";
        GameContext::Current().Progress().ResetQuest(c.conveyed);
        EXPECT_TRUE((GameContext::Current().Progress().*c.check)()) << "found";
        // Start ran once for the whole table, so each case has to clean up. A crucible left as
        // found would make the stabilizer row fail at its first check, as both rows ask the same
        // method.
        Undo({c.found});
    }
}

TEST_F(ProgressQuestsTest, CompletionChecksNeedEveryStep) {
    using namespace Progress;
    struct Case {
        const char* name;
        Check check;
        std::vector<GuidEx> steps;
    };
    // The completed checks look at the conveyed or confirm flags alone: no found flag is set in
    // those cases, yet they give true. MaterializerPartsFound is the counterpart that looks at the
    // found flags.
    const Case cases[] = {
        {"GlueCompleted",
         &ProgressManager::GlueCompleted,
         {Part1::Glue::GumConveyed, Part1::Glue::PvaConveyed, Part1::Glue::BlueDuctTapeConveyed}},
        {"WeldingMachineCompleted",
         &ProgressManager::WeldingMachineCompleted,
         {Part1::WeldingMachine::TransistorConveyed, Part1::WeldingMachine::CoolerConveyed,
          Part1::WeldingMachine::ElectrodesConveyed}},
        {"GasCompleted", &ProgressManager::GasCompleted, {Part1::Gas::ArgonConveyed}},
        {"MaterializerPartsFound",
         &ProgressManager::MaterializerPartsFound,
         {Part2::Materializer::CrucibleFound, Part2::Materializer::StabilizerFound,
          Part2::Materializer::SchemeFound, Part2::Materializer::SplitterFound}},
        {"MaterializerCompleted",
         &ProgressManager::MaterializerCompleted,
         {Part2::Materializer::CrucibleConveyed, Part2::Materializer::StabilizerConveyed,
          Part2::Materializer::SchemeConveyed, Part2::Materializer::SplitterConveyed}},
        {"FusesCompleted",
         &ProgressManager::FusesCompleted,
         {Part2::Post::WiringCabinetRepairedRConfirm, Part2::Post::WiringCabinetRepairedGConfirm,
          Part2::Post::WiringCabinetRepairedBConfirm}},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const GuidEx& step : c.steps) GameContext::Current().Progress().CompleteQuest(step);
        EXPECT_TRUE((GameContext::Current().Progress().*c.check)());
        // Takes out one step at a time and puts it back, so exactly one is missing whenever the
        // check is asked. With three steps that gives three tries with two steps done; the gas
        // case has a single step, so its try is the empty state.
        for (const GuidEx& missing : c.steps) {
            GameContext::Current().Progress().ResetQuest(missing);
            EXPECT_FALSE((GameContext::Current().Progress().*c.check)()) << "one step missing: " << missing.ToString();
            GameContext::Current().Progress().CompleteQuest(missing);
        }
        Undo(c.steps);
    }
    // The materializer's parts all handed over leave no part waiting.
    Complete({Part2::Materializer::CrucibleFound, Part2::Materializer::StabilizerFound,
              Part2::Materializer::SchemeFound, Part2::Materializer::SplitterFound,
              Part2::Materializer::CrucibleConveyed, Part2::Materializer::StabilizerConveyed,
              Part2::Materializer::SchemeConveyed, Part2::Materializer::SplitterConveyed});
    EXPECT_FALSE(GameContext::Current().Progress().DetailOfMaterializerFound());
}

TEST_F(ProgressQuestsTest, CodeChipsAreAllFoundOnlyWhenNoneIsNotFound) {
    using namespace Progress::Part3::CodeDoor;
    const GuidEx chips[] = {CodeChip0, CodeChip1, CodeChip2, CodeChip3, CodeChip4};
    Start();
    EXPECT_TRUE(GameContext::Current().Progress().NotAllCodeChipsFound());
    // Chips 0, 2 and 4 become Collected and 1 and 3 Read, because either state must count as
    // found.
    for (std::size_t i = 0; i < 5; ++i)
        GameContext::Current().Progress().SetStoryState(chips[i], i % 2 == 0 ? CardState::Collected : CardState::Read);
    EXPECT_FALSE(GameContext::Current().Progress().NotAllCodeChipsFound());
    for (const GuidEx& chip : chips) {
        SCOPED_TRACE(chip.ToString());
        // The earlier state is put back at the end of the pass. Otherwise chips missing from
        // earlier passes would keep the check true and hide a chip that it does not look at.
        const CardState before = GameContext::Current().Progress().GetStoryState(chip);
        GameContext::Current().Progress().SetStoryState(chip, CardState::NotFound);
        EXPECT_TRUE(GameContext::Current().Progress().NotAllCodeChipsFound());
        GameContext::Current().Progress().SetStoryState(chip, before);
    }
}

class ProgressCardsTest : public ProgressQuestsTest {
protected:
    // Two playable levels share a story card; a level without the Game flag holds cards that never count.
    ProgressCardsTest() {
        // Each returned reference is used up before the next AddLevel call, so nothing here
        // depends on references surviving while the list of levels grows. The GuidEx::Empty entry
        // is a slot without a card, which must neither count as one nor block the all-read check.
        LevelDefineDesc& a = AddLevel("A01", kLevelA);
        a.StoryCards = {kStory1, GuidEx::Empty, kStory2};
        a.CodeCards = {kCode1};
        LevelDefineDesc& b = AddLevel("Hub", kLevelB, TypeOfLevels::Included | TypeOfLevels::Hub);
        b.StoryCards = {kStory3};
        b.CodeCards = {kCode2};
        AddLevel("A02", kLevelC).StoryCards = {kStory1};
    }
};

TEST_F(ProgressCardsTest, CardsCountOncePerPlayableOccurrence) {
    Start();
    struct Case {
        GuidEx card;
        bool story;
        bool code;
    };
    const Case cases[] = {
        {kStory1, true, false}, {kStory2, true, false}, {kStory3, false, false},
        {kCode1, false, true},  {kCode2, false, false}, {GuidEx::Empty, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card.ToString());
        EXPECT_EQ(GameContext::Current().Progress().IsStoryCard(c.card), c.story);
        EXPECT_EQ(GameContext::Current().Progress().IsCodeCard(c.card), c.code);
    }

    struct Step {
        GuidEx card;
        CardState state;
        std::int32_t collected;
        bool allStories;
        bool allCodes;
    };
    // States carry over from row to row. Reading kStory3 adds nothing because just the hub lists
    // it; reading kStory1 adds 2, since A01 and A02 both list it. kStory2 adds nothing as
    // Collected and 1 as Read, which makes 3 and completes the stories. Code cards leave the count
    // at 3 and have a check of their own.
    const Step steps[] = {
        {kStory3, CardState::Read, 0, false, false},      {kStory1, CardState::Read, 2, false, false},
        {kStory2, CardState::Collected, 2, false, false}, {kStory2, CardState::Read, 3, true, false},
        {kCode1, CardState::Collected, 3, true, false},   {kCode1, CardState::Read, 3, true, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.card.ToString() + " " + std::to_string(static_cast<int>(s.state)));
        GameContext::Current().Progress().SetStoryState(s.card, s.state);
        // Whether a single card is read does not depend on the levels: kStory3 counts as read here
        // although it is left out of the totals.
        EXPECT_EQ(GameContext::Current().Progress().IsCardRead(s.card), s.state == CardState::Read);
        EXPECT_EQ(GameContext::Current().Progress().GetCollectedStoriesCards(), s.collected);
        EXPECT_EQ(GameContext::Current().Progress().AreAllStoryCardsRead(), s.allStories);
        EXPECT_EQ(GameContext::Current().Progress().AreAllCodeCardsRead(), s.allCodes);
    }
}

TEST_F(ProgressCardsTest, EachCardOperationBuildsItsCacheWhenCalledFirstAndKeepsItForTheRun) {
    struct Case {
        const char* name;
        std::function<std::int32_t()> operation;
        std::int32_t expected;
    };
    // With nothing read: an operation that reads an unbuilt cache would see no cards.
    const Case cases[] = {
        {"IsStoryCard", [] { return GameContext::Current().Progress().IsStoryCard(kStory2) ? 1 : 0; }, 1},
        {"IsCodeCard", [] { return GameContext::Current().Progress().IsCodeCard(kCode1) ? 1 : 0; }, 1},
        {"AreAllStoryCardsRead", [] { return GameContext::Current().Progress().AreAllStoryCardsRead() ? 1 : 0; }, 0},
        {"AreAllCodeCardsRead", [] { return GameContext::Current().Progress().AreAllCodeCardsRead() ? 1 : 0; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset drops the cache, so the operation of this case has to build it and cannot live on
        // the work of the case before.
        GameContext::Current().Progress().Reset();
        Start();
        EXPECT_EQ(c.operation(), c.expected);
    }
    GameContext::Current().Progress().SetStoryState(kStory1, CardState::Read);
    // The read state is saved and survives into the new run, while the cache does not. The count
    // is asked for first, so it too must build the cache: kStory1 appears in two levels, hence 2.
    GameContext::Current().Progress().Reset();
    Start();
    EXPECT_EQ(GameContext::Current().Progress().GetCollectedStoriesCards(), 2);
    EXPECT_TRUE(GameContext::Current().Progress().IsCodeCard(kCode1));

    // The catalogue does not change during a run: cards added later are not seen.
    mLevels.Levels[0].StoryCards.push_back(kStory3);
    mLevels.Levels[0].CodeCards.push_back(kCode2);
    EXPECT_FALSE(GameContext::Current().Progress().IsStoryCard(kStory3));
    EXPECT_FALSE(GameContext::Current().Progress().IsCodeCard(kCode2));
}

TEST_F(ProgressQuestsTest, WithoutPlayableLevelsEveryTotalIsEmpty) {
    // A level is playable when it has both flags: the workshop lacks Game and the example lacks
    // Included. Their cards, secret and loot have to stay out of the totals below.
    AddLevel("Workshop", kLevelA, TypeOfLevels::Included | TypeOfLevels::Hub).StoryCards = {kStory1};
    mLevels.Levels[0].Secrets = {kSecret1};
    mLevels.Levels[0].AvailableLoot = 10;
    AddLevel("Example", kLevelB, TypeOfLevels::Game).CodeCards = {kCode1};
    Start();
    // With no cards to read the all-read checks hold, as a condition over an empty list does.
    EXPECT_TRUE(GameContext::Current().Progress().AreAllStoryCardsRead());
    EXPECT_TRUE(GameContext::Current().Progress().AreAllCodeCardsRead());
    EXPECT_EQ(GameContext::Current().Progress().GetCollectedStoriesCards(), 0);
    EXPECT_EQ(GameContext::Current().Progress().GetAvailableLoot(), 0);
    EXPECT_EQ(GameContext::Current().Progress().GetAvailableSecrets(), 0);
    EXPECT_FALSE(GameContext::Current().Progress().IsLevelIncludedAndPlayable(kLevelA));
    EXPECT_FALSE(GameContext::Current().Progress().IsLevelIncludedAndPlayable(kLevelB));
    EXPECT_FALSE(GameContext::Current().Progress().IsLevelIncludedAndPlayable(kLevelC));
}

TEST_F(ProgressQuestsTest, SecretsAndLootOnOfferAreCountedOnceOverPlayableLevels) {
    LevelDefineDesc& a = AddLevel("A01", kLevelA);
    a.Secrets = {kSecret1, kSecret2};
    a.AvailableLoot = 30;
    LevelDefineDesc& b = AddLevel("Workshop", kLevelB, TypeOfLevels::Included | TypeOfLevels::Hub);
    b.Secrets = {kSecret3};
    b.AvailableLoot = 500;
    AddLevel("A02", kLevelC).AvailableLoot = 12;
    Start();

    EXPECT_TRUE(GameContext::Current().Progress().IsLevelIncludedAndPlayable(kLevelA));
    EXPECT_EQ(GameContext::Current().Progress().GetAvailableSecrets(), 2);
    EXPECT_EQ(GameContext::Current().Progress().GetAvailableLoot(), 42);
    EXPECT_EQ(GameContext::Current().Progress().GetAvailableLoot(kLevelB), 500) << "a level's own figure needs no flags";
    EXPECT_EQ(GameContext::Current().Progress().GetAvailableLoot(GuidEx(1, 2, 3, 4)), 0);

    EXPECT_EQ(GameContext::Current().Progress().GetFoundSecrets(), 0);
    // Both secrets are marked as found, but kSecret3 belongs to the workshop alone at this point,
    // so the count is 1.
    GameContext::Current().Progress().SecretFound(kSecret3);
    GameContext::Current().Progress().SecretFound(kSecret2);
    EXPECT_EQ(GameContext::Current().Progress().GetFoundSecrets(), 1);

    // The totals on offer keep their first value; found secrets are counted afresh.
    mLevels.Levels[2].Secrets = {kSecret3};
    // Level 2 is A02. Totals worked out afresh would now be 3 secrets and 130 loot, while the kept
    // ones stay at 2 and 42. The found count rises to 2 without a new find, because kSecret3 now
    // belongs to a playable level.
    mLevels.Levels[2].AvailableLoot = 100;
    EXPECT_EQ(GameContext::Current().Progress().GetAvailableSecrets(), 2);
    EXPECT_EQ(GameContext::Current().Progress().GetAvailableLoot(), 42);
    EXPECT_EQ(GameContext::Current().Progress().GetFoundSecrets(), 2);
}

TEST_F(ProgressQuestsTest, SpendableLootAndWhatARepairStillNeeds) {
    using namespace Progress;
    AddLevel("A01", kLevelA);
    AddLevel("A02", kLevelB);
    // A repair has two ids: one for its definition, which carries the cost, and one for the
    // variable that holds the amount paid so far. GetTheRequiredRestToRepair needs both.
    AddRepair(Part1::BigDoor::ReducerDefinitionId, 100);
    AddRepair(Part3::Flooding::PumpDefinitionId, 150);
    Start();
    struct Case {
        std::int32_t lootA;
        std::int32_t lootB;
        std::int32_t reducerPaid;
        std::int32_t pumpPaid;
        std::int32_t current;
        std::int32_t reducerNeeds;
        std::int32_t pumpNeeds;
    };
    // Spendable loot is what was collected minus the payments for both repairs. A repair still
    // needs its cost minus its own payment minus the spendable loot, but not less than 0. In the
    // second row 120 - 80 leaves 40, so the reducer needs 100 - 50 - 40 = 10 and the pump 150 - 30
    // - 40 = 80. In the fourth row the reducer would come to -20 and gives 0.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 100, 150},
        {70, 50, 50, 30, 40, 10, 80},
        // Paying moves loot from the spendable amount into the repair: what is still needed stays.
        {70, 50, 60, 30, 30, 10, 90},
        {100, 50, 50, 30, 70, 0, 50},
        {200, 100, 100, 150, 50, 0, 0},
        // Paid beyond the cost.
        {150, 50, 120, 0, 80, 0, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lootA + c.lootB) + " collected, " + std::to_string(c.reducerPaid) +
                     "/" + std::to_string(c.pumpPaid) + " paid");
        SetRecords({Record(kLevelA, 0, 10.0f, c.lootA), Record(kLevelB, 0, 10.0f, c.lootB)});
        GameContext::Current().Progress().SetIntVariable(Part1::BigDoor::ReducerRepair, c.reducerPaid,
                                        ProgressEventType::Normal);
        GameContext::Current().Progress().SetIntVariable(Part3::Flooding::PumpRepair, c.pumpPaid, ProgressEventType::Normal);
        EXPECT_EQ(GameContext::Current().Progress().GetCollectedLoot(), c.lootA + c.lootB);
        EXPECT_EQ(GameContext::Current().Progress().GetCollectedLoot(kLevelB), c.lootB);
        EXPECT_EQ(GameContext::Current().Progress().GetSpentForRepair(Part1::BigDoor::ReducerRepair), c.reducerPaid);
        // The full payment is subtracted, even the part above the cost: the last case pays 120 for
        // a repair costing 100, and 200 - 120 leaves 80.
        EXPECT_EQ(GameContext::Current().Progress().GetCurrentLoot(), c.current);
        EXPECT_EQ(GameContext::Current().Progress().GetTheRequiredRestToRepair(Part1::BigDoor::ReducerDefinitionId,
                                                              Part1::BigDoor::ReducerRepair),
                  c.reducerNeeds);
        EXPECT_EQ(GameContext::Current().Progress().GetTheRequiredRestToRepair(Part3::Flooding::PumpDefinitionId,
                                                              Part3::Flooding::PumpRepair),
                  c.pumpNeeds);
    }
    EXPECT_EQ(GameContext::Current().Progress().GetCollectedLoot(GuidEx(1, 2, 3, 4)), 0);

    const GuidEx unknown(0xbad, 0, 0, 0);
    try {
        // An unknown repair fails with its id in the message, unlike an unknown level, whose loot
        // reads as 0. EXPECT_THROW would check the type of the exception but not its text, hence
        // the try block.
        GameContext::Current().Progress().GetTheRequiredRestToRepair(unknown, Part1::BigDoor::ReducerRepair);
        ADD_FAILURE() << "an unknown repair was priced";
    } catch (const Nodus::Exception& e) {
        EXPECT_EQ(std::string(e.what()), "Id not found: " + unknown.ToString() + ".");
    }
}

TEST_F(ProgressQuestsTest, BestTimeOfAllLevelsWaitsForEveryPlayableLevel) {
    AddLevel("A01", kLevelA);
    AddLevel("A02", kLevelB);
    AddLevel("Workshop", kLevelC, TypeOfLevels::Included | TypeOfLevels::Hub);
    Start();
    EXPECT_EQ(GameContext::Current().Progress().GetBestAnyTime(), std::nullopt);
    EXPECT_EQ(GameContext::Current().Progress().GetBestAllTime(), std::nullopt);

    Pass(kLevelA, 10.0f);
    Die(kLevelA);
    EXPECT_EQ(GameContext::Current().Progress().GetBestAnyTime(), 10.0f);
    EXPECT_EQ(GameContext::Current().Progress().GetBestAllTime(), std::nullopt) << "A02 was never entered";
    EXPECT_EQ(GameContext::Current().Progress().GetNumberOfDeaths(), 1);

    // A record without a best time is enough; the hub never has one.
    Die(kLevelB);
    // A02 now has a record without a time, which adds nothing to the 10 of A01. The pass below
    // makes it 10 + 5.5; these values are exact in float, so plain equality is enough. The
    // workshop has no record and does not hold the result back.
    EXPECT_EQ(GameContext::Current().Progress().GetBestAllTime(), 10.0f);
    Pass(kLevelB, 5.5f);
    EXPECT_EQ(GameContext::Current().Progress().GetBestAllTime(), 15.5f);
    EXPECT_EQ(GameContext::Current().Progress().GetNumberOfDeaths(), 2);
}

TEST_F(ProgressQuestsTest, TheCodeIsMadeOnceWithADifferentStartingNumber) {
    using namespace Progress::Part3::CodeDoor;
    Start();
    Record();
    // The first two draws of this seed are equal: the starting number has to be drawn again.
    GameContext::Current().Progress().SeedRandom(89097);
    // The first request draws both numbers and stores them after the CodeGenerated flag, so three
    // changes are recorded before the second number is asked for. The seed has to be set ahead of
    // this call.
    const std::int32_t combination = GameContext::Current().Progress().GetCodeCombination();
    EXPECT_EQ(mChanges, (std::vector<GuidEx>{CodeGenerated, CodeCombination, UserCodeCombination}));
    const std::int32_t user = GameContext::Current().Progress().GetUserCodeCombination();
    EXPECT_NE(combination, user);
    for (const std::int32_t value : {combination, user}) {
        EXPECT_GE(value, 0);
        EXPECT_LT(value, 100000);
    }

    ClearRecorded();
    GameContext::Current().Progress().SeedRandom(1);
    // CodeGenerated is set by now, so the getters return the stored numbers and the new seed has
    // no effect.
    EXPECT_EQ(GameContext::Current().Progress().GetCodeCombination(), combination);
    EXPECT_EQ(GameContext::Current().Progress().GetUserCodeCombination(), user);
    EXPECT_TRUE(mChanges.empty());

    // Both numbers are saved.
    GameContext::Current().Progress().Reset();
    Start();
    EXPECT_EQ(GameContext::Current().Progress().GetCodeCombination(), combination);
    EXPECT_EQ(GameContext::Current().Progress().GetUserCodeCombination(), user);
}

TEST_F(ProgressQuestsTest, CodesDrawnWithTheSameSeedAreTheSame) {
    using namespace Progress::Part3::CodeDoor;
    Start();
    std::vector<std::int32_t> codes;
    for (int run = 0; run < 2; ++run) {
        // Clearing CodeGenerated makes the next getter draw again, and seeding before that puts
        // both passes at the same point of the random sequence. The first pass fills codes 0 and
        // 1, the second 2 and 3, in the order combination, user number.
        GameContext::Current().Progress().SeedRandom(7);
        GameContext::Current().Progress().ResetQuest(CodeGenerated);
        codes.push_back(GameContext::Current().Progress().GetCodeCombination());
        codes.push_back(GameContext::Current().Progress().GetUserCodeCombination());
    }
    EXPECT_EQ(codes[0], codes[2]);
    EXPECT_EQ(codes[1], codes[3]);
}

TEST_F(ProgressQuestsTest, CodeDigitsCountFromTheUnits) {
    using namespace Progress::Part3::CodeDoor;
    Start();
    // Marks the code as drawn, so the digits are taken from the combinations stored below and not
    // from a fresh draw that would overwrite them.
    GameContext::Current().Progress().CompleteQuest(CodeGenerated);
    struct Case {
        std::int32_t combination;
        std::int32_t digit;
        std::int32_t value;
    };
    // Digit n is the number divided by 10 to the power n, modulo 10: for 40213 digit 2 is 402 % 10
    // = 2. Positions past the last digit give 0. The rows for positions 10, 12 and 31 matter
    // because 10 to the power 10 no longer fits in 32 bits.
    const Case cases[] = {
        {40213, 0, 3},
        {40213, 1, 1},
        {40213, 2, 2},
        {40213, 3, 0},
        {40213, 4, 4},
        {40213, 5, 0},
        {40213, 9, 0},
        {40213, 10, 0},
        {40213, 31, 0},
        {7, 0, 7},
        // Numbers a tool wrote reach past the five digits.
        {1234567890, 9, 1},
        {1234567890, 8, 2},
        {2147483647, 9, 2},
        {2147483647, 12, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.combination) + " digit " + std::to_string(c.digit));
        GameContext::Current().Progress().SetIntVariable(CodeCombination, c.combination, ProgressEventType::Normal);
        EXPECT_EQ(GameContext::Current().Progress().GetCodeDigitValue(c.digit), c.value);
    }
    // A negative position is an error, unlike one that is too high, which reads as 0.
    EXPECT_THROW(GameContext::Current().Progress().GetCodeDigitValue(-1), Nodus::ArgumentOutOfRangeException);
}

} // namespace
} // namespace ProgressQuestsTests
} // namespace Assets::Scripts::Core::Tests
