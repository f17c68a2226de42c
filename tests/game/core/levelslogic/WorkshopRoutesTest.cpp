/*
 * Checks the decision tables that pick the workshop robot's talk and placement from saved
 * progress, and the cell lists built for the flooded and drained sewer. The two robot tables are
 * driven by parameterized cases: each holds a setup function and the expected result, and the test
 * body runs the setup on a freshly started game, asks for one choice and compares it. Setups are
 * built as chains, where a later stage first runs the earlier one and then adds its own keys, so
 * several table rows match at once and the order of the rows is what gets tested. The sewer test
 * needs no progress and compares cells by their index in the list.
 */
#include "support/ProgressRulesFixture.h"

#include "game/core/CMDefinesProgress.h"
#include "game/core/levelslogic/WorkshopRoutes.h"
#include "game/core/progress/ProgressEnums.h"

#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace Assets::Scripts::Core::Tests {
namespace WorkshopRoutesTests {
namespace {

using Nodus::GuidEx;
namespace Progress = CMDefines::Progress;
namespace Routes = LevelsLogic::WorkshopRoutes;

constexpr GuidEx kLootLevel(0x100d, 0, 0, 1);
// This one number is both the price of each repair and the amount handed to Pass, so the paid
// cases sit exactly at the price: 10 against 10 has to count as enough.
constexpr std::int32_t kRepairCost = 10;

// Fresh stores per case, with both repairs priced and one level whose loot pays for either.
class WorkshopRoutesTest : public ProgressRulesTest {
public:
    // The level and the repair prices are registered before Start(), and gtest runs this ahead of
    // the test body, so a case's setup finds the game already started.
    void SetUp() override {
        AddLevel("LootLevel", kLootLevel);
        AddRepair(Progress::Part3::Flooding::PumpDefinitionId, kRepairCost);
        AddRepair(Progress::Part1::BigDoor::ReducerDefinitionId, kRepairCost);
        Start();
    }
    // Looked up through the current context on each call rather than cached, so it follows
    // whichever context the fixture has made current.
    ProgressManager& Manager() { return GameContext::Current().Progress(); }
    // Completes the keys in the order given. It is public, like the other helpers, because the
    // setup lambdas are outside the class and reach the fixture only through a reference.
    void Complete(const std::vector<GuidEx>& keys) {
        for (const GuidEx& key : keys) Manager().CompleteQuest(key);
    }
    void CollectEnoughLoot() { Pass(kLootLevel, 1.0f, kRepairCost); }
};

using Setup = std::function<void(WorkshopRoutesTest&, ProgressManager&)>;

// One row of expectations for the talk choice. The setup is stored as a function because the case
// list is built during test registration, before any fixture or progress store exists.
struct TalkCase {
    const char* name;
    Setup setup;
    // Null means that no talk is expected.
    const char* routine;
    // A default GuidEx, written {} in the table, means the chosen talk carries no quest key.
    GuidEx key;
};
// gtest finds this overload by argument-dependent lookup, so it must stay in the same namespace as
// TalkCase. Without it a failure would dump the struct's raw bytes.
void PrintTo(const TalkCase& c, std::ostream* out) {
    *out << c.name;
}

// Every case also holds the conditions of rows below it, so a wrong order picks a later row.
std::vector<TalkCase> TalkCases() {
    using namespace Progress;
    // The gum is marked both found and conveyed here, while glue and tape are only conveyed, so
    // later stages also show that a leftover found key does not pull the talk back.
    const auto glueDone = [](WorkshopRoutesTest& t, ProgressManager&) {
        t.Complete({Part1::Glue::Intro, Part1::Glue::GumConveyed, Part1::Glue::PvaConveyed,
                    Part1::Glue::BlueDuctTapeConveyed, Part1::Glue::GumFound});
    };
    // The earlier stage is captured by value. These closures end up in the returned cases and run
    // long after this function has ended, so a reference capture would dangle.
    const auto weldingDone = [glueDone](WorkshopRoutesTest& t, ProgressManager& p) {
        glueDone(t, p);
        t.Complete({Part1::WeldingMachine::Intro, Part1::WeldingMachine::TransistorConveyed,
                    Part1::WeldingMachine::CoolerConveyed, Part1::WeldingMachine::ElectrodesConveyed});
    };
    const auto gasDone = [weldingDone](WorkshopRoutesTest& t, ProgressManager& p) {
        weldingDone(t, p);
        t.Complete({Part1::Gas::Intro, Part1::Gas::ArgonFound, Part1::Gas::ArgonConveyed});
    };
    const auto bigDoorBegun = [gasDone](WorkshopRoutesTest& t, ProgressManager& p) {
        gasDone(t, p);
        t.Complete({Part1::BigDoor::Intro});
    };
    // Contains everything the "11 robots attacked" case sets, plus the materializer intro. The
    // cases built on it therefore fail if the attack row or the working reducer row is tried
    // before the materializer rows.
    const auto materializerBegun = [bigDoorBegun](WorkshopRoutesTest& t, ProgressManager& p) {
        bigDoorBegun(t, p);
        p.SetRepairState(Part1::BigDoor::ReducerStatus, RepairState::Works);
        t.Complete({Events::AttackRobotsTalk, Part2::Materializer::Intro});
    };
    const auto materializerDone = [materializerBegun](WorkshopRoutesTest& t, ProgressManager& p) {
        materializerBegun(t, p);
        t.Complete({Part2::Materializer::CrucibleConveyed, Part2::Materializer::StabilizerConveyed,
                    Part2::Materializer::SchemeConveyed, Part2::Materializer::SplitterConveyed});
    };
    // Adds the gun, the found key and the firmware failure together, which are the conditions of
    // rows 8, 7 and 6, and then the intro that has to outrank them.
    const auto codeDoorBegun = [materializerDone](WorkshopRoutesTest& t, ProgressManager& p) {
        materializerDone(t, p);
        t.Complete({Loot::FermaGun, Part2::BackupKey::KeyFound, Part2::Archive::RewriteFirmwareFail,
                    Part3::CodeDoor::Intro});
    };
    // Chips are recorded as collected story cards, not as completed quests, so Complete cannot set
    // them. This helper takes only the manager and is called from inside a setup.
    const auto allChips = [](ProgressManager& p) {
        for (const GuidEx& chip : {Part3::CodeDoor::CodeChip0, Part3::CodeDoor::CodeChip1,
                                   Part3::CodeDoor::CodeChip2, Part3::CodeDoor::CodeChip3,
                                   Part3::CodeDoor::CodeChip4})
            p.SetStoryState(chip, CardState::Collected);
    };
    // Leaves the chips uncollected: the confirmed code alone has to carry the story past the code
    // door.
    const auto floodingBegun = [codeDoorBegun](WorkshopRoutesTest& t, ProgressManager& p) {
        codeDoorBegun(t, p);
        t.Complete({Part3::CodeDoor::CodeConfirmed, Part3::Flooding::Intro});
    };

    // The number opening each name is the row of the decision table under test, counted from the
    // top priority. A repeated number covers another branch of the same row or another state that
    // reaches it.
    const TalkCase cases[] = {
        {"1 oiler before anything", [](WorkshopRoutesTest& t, ProgressManager&) { t.Complete({Events::OilerFound}); },
         "Binge_OilerFound", Events::OilerConveyed},
        {"1 oiler over a working pump",
         [floodingBegun](WorkshopRoutesTest& t, ProgressManager& p) {
             floodingBegun(t, p);
             // Makes row 2 match as well, so the oiler has to win from the most advanced state,
             // not just from an empty one.
             p.SetRepairState(Part3::Flooding::PumpStatus, RepairState::Works);
             t.Complete({Events::OilerFound});
         },
         "Binge_OilerFound", Events::OilerConveyed},
        {"2 pump works",
         [floodingBegun](WorkshopRoutesTest& t, ProgressManager& p) {
             floodingBegun(t, p);
             // The status is set directly and no loot is collected, so a working pump must be
             // noticed before its price is considered.
             p.SetRepairState(Part3::Flooding::PumpStatus, RepairState::Works);
         },
         "Pump_AfterRepairComplete", {}},
        {"3 pump not paid", floodingBegun, "Pump_LootIsNotEnough", {}},
        {"3 pump paid",
         [floodingBegun](WorkshopRoutesTest& t, ProgressManager& p) {
             floodingBegun(t, p);
             t.CollectEnoughLoot();
         },
         "Pump_LootFound", {}},
        {"4 code confirmed with chips missing",
         [codeDoorBegun](WorkshopRoutesTest& t, ProgressManager& p) {
             codeDoorBegun(t, p);
             // Differs from "5 chips missing" by this one key, which switches the expected routine
             // from CodeDoor_NotSolved to CodeDoor_AllChipsFound although no chip was collected.
             t.Complete({Part3::CodeDoor::CodeConfirmed});
         },
         "CodeDoor_AllChipsFound", {}},
        {"5 chips missing", codeDoorBegun, "CodeDoor_NotSolved", {}},
        {"5 all chips",
         [codeDoorBegun, allChips](WorkshopRoutesTest& t, ProgressManager& p) {
             codeDoorBegun(t, p);
             allChips(p);
         },
         "CodeDoor_AllChipsFound", {}},
        {"6 firmware failed",
         [materializerDone](WorkshopRoutesTest& t, ProgressManager& p) {
             materializerDone(t, p);
             // The same keys codeDoorBegun adds, except the code door intro, and that missing
             // intro is the key the talk is expected to return.
             t.Complete({Loot::FermaGun, Part2::BackupKey::KeyFound, Part2::Archive::RewriteFirmwareFail});
         },
         "CodeDoor_Intro", Part3::CodeDoor::Intro},
        {"7 spare key found",
         [materializerDone](WorkshopRoutesTest& t, ProgressManager& p) {
             materializerDone(t, p);
             t.Complete({Loot::FermaGun, Part2::BackupKey::KeyFound});
         },
         "SpakeKey_GetIt", {}},
        {"8 gun given",
         [materializerDone](WorkshopRoutesTest& t, ProgressManager& p) {
             materializerDone(t, p);
             t.Complete({Loot::FermaGun});
         },
         "SpakeKey_CanGetIt", {}},
        {"9 all details", materializerDone, "Materializer_AfterAllDetailsFound", {}},
        {"10 a detail found",
         [materializerBegun](WorkshopRoutesTest& t, ProgressManager& p) {
             materializerBegun(t, p);
             // One found detail out of four is enough to change the routine, and the expected key
             // stays empty, unlike the welding and glue details that return a conveyed key.
             t.Complete({Part2::Materializer::SplitterFound});
         },
         "Materializer_DetailFound", {}},
        {"10 no detail", materializerBegun, "Materializer_NothingFound", {}},
        {"11 robots attacked",
         [bigDoorBegun](WorkshopRoutesTest& t, ProgressManager& p) {
             bigDoorBegun(t, p);
             p.SetRepairState(Part1::BigDoor::ReducerStatus, RepairState::Works);
             // Two similar keys are involved: AttackRobotsTalk is the condition set here, and
             // AttackRobotsTalked is the key expected back.
             t.Complete({Events::AttackRobotsTalk});
         },
         "RobotAttack", Events::AttackRobotsTalked},
        {"12 reducer works",
         [bigDoorBegun](WorkshopRoutesTest& t, ProgressManager& p) {
             bigDoorBegun(t, p);
             p.SetRepairState(Part1::BigDoor::ReducerStatus, RepairState::Works);
         },
         "BigDoor_RepairComplete", {}},
        {"13 reducer not paid", bigDoorBegun, "BigDoor_LootIsNotEnough", {}},
        {"13 reducer paid",
         [bigDoorBegun](WorkshopRoutesTest& t, ProgressManager& p) {
             bigDoorBegun(t, p);
             t.CollectEnoughLoot();
         },
         "BigDoor_LootFound", {}},
        {"14 gas done", gasDone, "BigDoor_Intro", Part1::BigDoor::Intro},
        {"15 argon found",
         [weldingDone](WorkshopRoutesTest& t, ProgressManager& p) {
             weldingDone(t, p);
             t.Complete({Part1::Gas::Intro, Part1::Gas::ArgonFound});
         },
         "Gas_ArgonFound", Part1::Gas::ArgonConveyed},
        {"15 no argon",
         [weldingDone](WorkshopRoutesTest& t, ProgressManager& p) {
             weldingDone(t, p);
             t.Complete({Part1::Gas::Intro});
         },
         "Gas_NothingFound", {}},
        {"16 welding done", weldingDone, "Gas_Intro", Part1::Gas::Intro},
        {"17 transistor first",
         [glueDone](WorkshopRoutesTest& t, ProgressManager& p) {
             glueDone(t, p);
             // The three details are completed in the reverse of the expected priority, so a
             // choice that followed completion order would return the electrodes instead of the
             // transistor.
             t.Complete({Part1::WeldingMachine::Intro, Part1::WeldingMachine::ElectrodesFound,
                         Part1::WeldingMachine::CoolerFound, Part1::WeldingMachine::TransistorFound});
         },
         "WeldingMachine_TransistorsFound", Part1::WeldingMachine::TransistorConveyed},
        {"17 cooler before electrodes",
         [glueDone](WorkshopRoutesTest& t, ProgressManager& p) {
             glueDone(t, p);
             // The transistor is neither found nor conveyed here, so a missing detail must be
             // skipped and not block the ones after it.
             t.Complete({Part1::WeldingMachine::Intro, Part1::WeldingMachine::ElectrodesFound,
                         Part1::WeldingMachine::CoolerFound});
         },
         "WeldingMachine_CoolersFound", Part1::WeldingMachine::CoolerConveyed},
        {"17 electrodes",
         [glueDone](WorkshopRoutesTest& t, ProgressManager& p) {
             glueDone(t, p);
             t.Complete({Part1::WeldingMachine::Intro, Part1::WeldingMachine::ElectrodesFound});
         },
         "WeldingMachine_ElectrodesFound", Part1::WeldingMachine::ElectrodesConveyed},
        {"17 nothing found",
         [glueDone](WorkshopRoutesTest& t, ProgressManager& p) {
             glueDone(t, p);
             t.Complete({Part1::WeldingMachine::Intro});
         },
         "WeldingMachine_NothingFound", {}},
        {"18 glue done", glueDone, "WeldingMachine_Intro", Part1::WeldingMachine::Intro},
        {"19 no first talk yet with gum found",
         [](WorkshopRoutesTest& t, ProgressManager&) { t.Complete({Part1::Glue::GumFound}); }, nullptr, {}},
        {"20 gum before the others",
         [](WorkshopRoutesTest& t, ProgressManager&) {
             t.Complete({Part1::Glue::Intro, Part1::Glue::BlueDuctTapeFound, Part1::Glue::PvaFound,
                         Part1::Glue::GumFound});
         },
         "Glue_GumFound", Part1::Glue::GumConveyed},
        {"21 pva before tape",
         [](WorkshopRoutesTest& t, ProgressManager&) {
             // Gum is still marked found, but its conveyed key is set too, so the choice must move
             // on to the next item.
             t.Complete({Part1::Glue::Intro, Part1::Glue::BlueDuctTapeFound, Part1::Glue::PvaFound,
                         Part1::Glue::GumFound, Part1::Glue::GumConveyed});
         },
         "Glue_PVAFound", Part1::Glue::PvaConveyed},
        {"22 tape",
         [](WorkshopRoutesTest& t, ProgressManager&) {
             t.Complete({Part1::Glue::Intro, Part1::Glue::BlueDuctTapeFound});
         },
         "Glue_BlueDuctTapeFound", Part1::Glue::BlueDuctTapeConveyed},
        {"23 nothing found",
         [](WorkshopRoutesTest& t, ProgressManager&) { t.Complete({Part1::Glue::Intro}); }, "Glue_NothingFound",
         {}},
    };
    // Copies the cases out of the local array, which is gone once the function returns.
    return std::vector<TalkCase>(std::begin(cases), std::end(cases));
}

// The fixture base already supplies the gtest Test class, so only the parameter interface is mixed
// in to make TEST_P usable.
class WorkshopTalkTest : public WorkshopRoutesTest, public ::testing::WithParamInterface<TalkCase> {};

TEST_P(WorkshopTalkTest, RobotTalkTakesTheFirstMatchingRow) {
    const TalkCase& c = GetParam();
    // Adds the readable case name to each failure message, since the generated test name only
    // holds an index.
    SCOPED_TRACE(c.name);
    c.setup(*this, Manager());
    const Routes::FatBotTalk talk = Routes::ChooseFatBotTalk(Manager());
    // A null routine becomes "none" on both sides because building a std::string from null is
    // undefined. Using strings also compares the text and not the pointers.
    EXPECT_EQ(std::string(talk.Routine ? talk.Routine : "none"), std::string(c.routine ? c.routine : "none"));
    EXPECT_EQ(talk.Key, c.key);
}

// The generated suffix is a zero-based case index, not a table row: /0 and /1 both belong to row
// 1, and /2 is row 2.
INSTANTIATE_TEST_SUITE_P(Rows, WorkshopTalkTest, ::testing::ValuesIn(TalkCases()));

// Expected placement of the robot. Visibility and manual control are separate fields because they
// vary independently: after the reducer repair the robot is both shown and manually controlled.
struct PlacementCase {
    const char* name;
    Setup setup;
    const char* anchor;
    bool shown;
    bool manual;
    Nodus::Flip2 flip;
    bool turnBehind;
};
void PrintTo(const PlacementCase& c, std::ostream* out) {
    *out << c.name;
}

// Lists the states from the latest progress back to a new game, each one keeping the milestones of
// those after it.
std::vector<PlacementCase> PlacementCases() {
    using namespace Progress;
    using Nodus::Flip2;
    // Jumps from the first glue talk straight to a working reducer, so placement must not depend
    // on the quests in between.
    const auto reducerWorks = [](WorkshopRoutesTest& t, ProgressManager& p) {
        t.Complete({Part1::Glue::Intro});
        p.SetRepairState(Part1::BigDoor::ReducerStatus, RepairState::Works);
    };
    const auto postBegun = [reducerWorks](WorkshopRoutesTest& t, ProgressManager& p) {
        reducerWorks(t, p);
        t.Complete({Part2::Post::Intro});
    };
    const auto materializerBegun = [postBegun](WorkshopRoutesTest& t, ProgressManager& p) {
        postBegun(t, p);
        t.Complete({Part2::Materializer::Intro});
    };
    const auto floodingBegun = [materializerBegun](WorkshopRoutesTest& t, ProgressManager& p) {
        materializerBegun(t, p);
        t.Complete({Part3::Flooding::Intro});
    };
    // For example, "post begun" has the glue intro, the working reducer and the post intro set.
    // Three rows match, and the hidden placement of the post row has to win over the two visible
    // ones.
    const PlacementCase cases[] = {
        {"computing node begun",
         [floodingBegun](WorkshopRoutesTest& t, ProgressManager& p) {
             floodingBegun(t, p);
             t.Complete({Part3::ComputingNode::Intro});
         },
         "AnchorPointOfNonActiveFatBot", false, true, Flip2::No, false},
        {"flooding begun", floodingBegun, "FatBotStandingPointAfterPumpTryToStart", true, false, Flip2::Yes, true},
        {"materializer begun", materializerBegun, "AnchorPointOfFatBot", true, false, Flip2::No, false},
        {"post begun", postBegun, "AnchorPointOfNonActiveFatBot", false, true, Flip2::No, false},
        {"reducer works", reducerWorks, "FatBotAfterReducerRepairStandingPoint", true, true, Flip2::No, true},
        {"glue talk done", [](WorkshopRoutesTest& t, ProgressManager&) { t.Complete({Part1::Glue::Intro}); },
         "AnchorPointOfFatBot", true, false, Flip2::No, false},
        {"new game", [](WorkshopRoutesTest&, ProgressManager&) {}, "AnchorPointOfFatBot", true, false, Flip2::Yes,
         false},
    };
    return std::vector<PlacementCase>(std::begin(cases), std::end(cases));
}

class WorkshopPlacementTest : public WorkshopRoutesTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(WorkshopPlacementTest, RobotPlacementTakesTheFirstMatchingRow) {
    const PlacementCase& c = GetParam();
    SCOPED_TRACE(c.name);
    c.setup(*this, Manager());
    const Routes::FatBotPlacement place = Routes::ChooseFatBotPlacement(Manager());
    // Unlike the talk routine, the anchor has no substitute for null, so every placement must name
    // one, even when the robot is hidden.
    EXPECT_EQ(std::string(place.Anchor), c.anchor);
    EXPECT_EQ(place.Shown, c.shown);
    EXPECT_EQ(place.ManualControl, c.manual);
    EXPECT_EQ(place.Flip, c.flip);
    EXPECT_EQ(place.TurnBehind, c.turnBehind);
}

INSTANTIATE_TEST_SUITE_P(Rows, WorkshopPlacementTest, ::testing::ValuesIn(PlacementCases()));

} // namespace

// A plain TEST is enough, as the cells depend only on the drained flag. Positions in the list are
// part of the contract: the flooded list runs Y -4, then -6, then -5, so it is not sorted by
// height.
TEST(WorkshopSewerTest, StatesHaveTheirCellsInCreationOrder) {
    std::vector<Routes::SewerCell> drained;
    Routes::SewerCells(true, drained);
    // ASSERT stops the test on a wrong size, because the checks below index the vector directly
    // and would read past the end of a shorter one. 27 cells cover columns -7 to 19.
    ASSERT_EQ(drained.size(), 27u);
    std::vector<Routes::SewerCell> flooded;
    Routes::SewerCells(false, flooded);
    // 5 shallow cells plus two full-width rows of 27 make 59.
    ASSERT_EQ(flooded.size(), 59u);

    const std::vector<int> transparentColumns{-3, 2, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    // Checks the 27 cells starting at index first. Both states share this row's columns and
    // transparency, and only the full flag differs.
    const auto bottomRow = [&](const std::vector<Routes::SewerCell>& cells, std::size_t first, bool full) {
        std::vector<int> transparent;
        for (std::size_t i = 0; i < 27; ++i) {
            const Routes::SewerCell& cell = cells[first + i];
            EXPECT_EQ(cell.X, -7 + static_cast<int>(i));
            EXPECT_EQ(cell.Y, -6);
            EXPECT_EQ(cell.Full, full);
            // Transparent columns are gathered and compared as one list, so a missing, extra or
            // misplaced one shows up in a single message.
            if (cell.Transparent) transparent.push_back(cell.X);
        }
        EXPECT_EQ(transparent, transparentColumns);
    };
    bottomRow(drained, 0, false);

    // Only these five columns have a cell at Y -4, and they take indexes 0 to 4 of the flooded
    // list.
    const int shallowColumns[] = {-3, 2, 17, 18, 19};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(flooded[i].X, shallowColumns[i]);
        EXPECT_EQ(flooded[i].Y, -4);
        EXPECT_FALSE(flooded[i].Full);
        EXPECT_FALSE(flooded[i].Transparent);
    }
    // Starts after the five shallow cells, so it covers indexes 5 to 31.
    bottomRow(flooded, 5, true);
    for (std::size_t i = 0; i < 27; ++i) {
        // The last block begins at 5 + 27 = 32 and ends at 32 + 26 = 58, the final index of the 59
        // cells.
        const Routes::SewerCell& cell = flooded[32 + i];
        EXPECT_EQ(cell.X, -7 + static_cast<int>(i));
        EXPECT_EQ(cell.Y, -5);
        EXPECT_TRUE(cell.Full);
        EXPECT_FALSE(cell.Transparent);
    }

    // Reuses the list that still holds 59 cells; appending would give 86 instead of 27.
    Routes::SewerCells(true, flooded);
    EXPECT_EQ(flooded.size(), 27u) << "a rebuild replaces what the list held";
}

} // namespace WorkshopRoutesTests
} // namespace Assets::Scripts::Core::Tests
