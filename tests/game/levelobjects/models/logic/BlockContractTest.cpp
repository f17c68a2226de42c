/*
 * Creates logic blocks from their templates and checks settings and port lists without bringing
 * the level up or sending a signal. The settings are reached through small interfaces such as
 * IQuantity and IInterval, so one loop can hold several block types to the same rule. A setting
 * also decides which ports are in use: a template carries more ports than it lists, and taking a
 * port out of use can clear its link. Links are plain labels here, so they may name a block that
 * does not exist.
 */
#include "LogicFixture.h"

#include "game/levelobjects/models/logic/gates/AndModel.h"
#include "game/levelobjects/models/logic/gates/AutoStartModel.h"
#include "game/levelobjects/models/logic/gates/ContinuationModel.h"
#include "game/levelobjects/models/logic/gates/CycleModel.h"
#include "game/levelobjects/models/logic/gates/LabelsComparisonModel.h"
#include "game/levelobjects/models/logic/gates/LoopModel.h"
#include "game/levelobjects/models/logic/gates/OrModel.h"
#include "game/levelobjects/models/logic/gates/RandomModel.h"
#include "game/levelobjects/models/logic/gates/RepeaterModel.h"
#include "game/levelobjects/models/logic/gates/SwitchModel.h"
#include "game/levelobjects/models/logic/progress/AnalyticsModel.h"
#include "game/levelobjects/models/logic/progress/CheckBoolValueModel.h"
#include "game/levelobjects/models/logic/progress/CheckDistanceModel.h"
#include "game/levelobjects/models/logic/progress/CheckIntValueModel.h"
#include "game/levelobjects/models/logic/progress/GetIntValueModel.h"
#include "game/levelobjects/models/logic/progress/RemoveValueModel.h"
#include "game/levelobjects/models/logic/progress/SetGuideExModel.h"
#include "game/levelobjects/models/logic/progress/SetValueModel.h"
#include "game/levelobjects/models/logic/timing/CounterModel.h"
#include "game/levelobjects/models/logic/timing/DelayModel.h"
#include "game/levelobjects/models/logic/timing/GeneratorModel.h"
#include "game/levelobjects/models/logic/timing/NodeModel.h"
#include "game/levelobjects/models/logic/timing/SynchronizerModel.h"
#include "nodus/step/Step.h"

#include <functional>

namespace LogicTests {
namespace {

using Strings = std::vector<std::string>;

// What one template must show: its object type and the names of the ports in use, in order. An
// empty list also fits a block that lacks the matching port interface.
struct PortLists {
    std::string Block;
    Strings In;
    Strings Out;
};

// Every template, at its default settings: the ports in use, in the blocks' fixed orders.
TEST_F(LogicTest, EveryTemplateListsItsPortsInUseInTheBlocksOrder) {
    // Each row holds a maker, so its block is created when the loop reaches it, and returns the
    // common base because the types differ. All blocks share the label "A", which does no harm as
    // nothing in this test looks a block up by label.
    std::vector<std::pair<std::function<Common::Model&()>, PortLists>> cases = {
        {[&]() -> Common::Model& { return Block<Logic::AndModel>("A"); },
         {"AndModel", {"In0", "In1", "Reset0", "Reset1"}, {"Success", "Failure"}}},
        {[&]() -> Common::Model& { return Block<Logic::OrModel>("A"); },
         {"OrModel", {"In0", "In1", "CancelIn"}, {"Out", "CancelOut"}}},
        {[&]() -> Common::Model& { return Block<Logic::ContinuationModel>("A"); },
         {"ContinuationModel", {"On", "Off", "Reset", "In"}, {"Out"}}},
        {[&]() -> Common::Model& { return Block<Logic::CycleModel>("A"); },
         {"CycleModel", {"In", "Start", "Stop", "CancelIn"}, {"Out", "CancelOut"}}},
        {[&]() -> Common::Model& { return Block<Logic::LabelsComparisonModel>("A"); },
         {"LabelsComparisonModel", {"In"}, {"Out"}}},
        {[&]() -> Common::Model& { return Block<Logic::AutoStartModel>("A"); }, {"AutoStartModel", {}, {"Signal"}}},
        {[&]() -> Common::Model& { return Block<Logic::SwitchModel>("A"); },
         {"SwitchModel", {"In", "Redirect0", "Redirect1"}, {"Out0", "Out1"}}},
        {[&]() -> Common::Model& { return Block<Logic::RepeaterModel>("A"); },
         {"RepeaterModel", {"Execute", "In0"}, {"Out0"}}},
        {[&]() -> Common::Model& { return Block<Logic::LoopModel>("A"); },
         {"LoopModel", {"In", "CancelIn"}, {"Out0", "CancelOut"}}},
        {[&]() -> Common::Model& { return Block<Logic::RandomModel>("A"); },
         {"RandomModel", {"In", "CancelIn"}, {"Out0", "Out", "CancelOut"}}},
        {[&]() -> Common::Model& { return Block<Logic::CounterModel>("A"); },
         {"CounterModel", {"In", "Set", "Reset"}, {"Success", "Failure"}}},
        {[&]() -> Common::Model& { return Block<Logic::NodeModel>("A"); }, {"NodeModel", {"In"}, {"Out"}}},
        {[&]() -> Common::Model& { return Block<Logic::DelayModel>("A"); },
         {"DelayModel", {"Start", "Restart", "Reset", "Stop", "CancelIn"}, {"Signal", "CancelOut"}}},
        {[&]() -> Common::Model& { return Block<Logic::GeneratorModel>("A"); },
         {"GeneratorModel", {"Start", "Reset", "Stop"}, {"Signal"}}},
        {[&]() -> Common::Model& { return Block<Logic::SynchronizerModel>("A"); },
         {"SynchronizerModel", {"Start", "Reset"}, {"Signal"}}},
        {[&]() -> Common::Model& { return Block<Logic::CheckBoolValueModel>("A"); },
         {"CheckBoolValueModel", {"CheckValue"}, {"Success", "Failure"}}},
        {[&]() -> Common::Model& { return Block<Logic::CheckIntValueModel>("A"); },
         {"CheckIntValueModel", {"CheckValue"}, {"Out0", "Out1"}}},
        {[&]() -> Common::Model& { return Block<Logic::GetIntValueModel>("A"); },
         {"GetIntValueModel", {"Get"}, {"Out"}}},
        {[&]() -> Common::Model& { return Block<Logic::SetValueModel>("A"); },
         {"SetValueModel", {"SetValue", "ExecuteFromArgument"}, {"FirstInstallation"}}},
        {[&]() -> Common::Model& { return Block<Logic::SetGuideExModel>("A"); },
         {"SetGuideExModel", {"SetValue"}, {"FirstInstallation"}}},
        {[&]() -> Common::Model& { return Block<Logic::RemoveValueModel>("A"); },
         {"RemoveValueModel", {"RemoveValue"}, {}}},
        {[&]() -> Common::Model& { return Block<Logic::CheckDistanceModel>("A"); },
         {"CheckDistanceModel", {}, {"Success", "Failure"}}},
        {[&]() -> Common::Model& { return Block<Logic::AnalyticsModel>("A"); }, {"AnalyticsModel", {"In"}, {}}},
    };
    // A new template needs a row above and a higher number here.
    EXPECT_EQ(cases.size(), 23u);
    for (auto& [make, expected] : cases) {
        Common::Model& block = make();
        EXPECT_EQ(block.GetObjectType(), expected.Block);
        // Not every block has in-ports. When the cast gives null, the row must expect none, so a
        // block that loses the interface by mistake still fails. The out-ports below are treated
        // the same way.
        if (auto* in = dynamic_cast<Common::IInPorts*>(&block))
            EXPECT_EQ(Names(in->GetInPorts()), expected.In) << expected.Block;
        else
            EXPECT_TRUE(expected.In.empty()) << expected.Block;
        if (auto* out = dynamic_cast<Common::IOutPorts*>(&block))
            EXPECT_EQ(Names(out->GetOutPorts()), expected.Out) << expected.Block;
        else
            EXPECT_TRUE(expected.Out.empty()) << expected.Block;
        // Every port of the template belongs to its block.
        for (const Common::Port* port : block.sceneObject().GetComponentsInChildren<Common::Port>())
            EXPECT_EQ(port->Parent, &block) << expected.Block << "." << port->GetName();
    }
}

// Raising the quantity to 4 lists In0 to In3 and then Reset0 to Reset3, grouped by kind and not in
// pairs. Going back to 2 clears the links of In2 and In3, while Reset3 keeps its link although it
// is no longer listed. In1 is still in use and stays wired.
TEST_F(LogicTest, RaisingQuantitiesListMorePortsAndLoweringUnwiresTheFirstInList) {
    auto& gate = Block<Logic::AndModel>("And");
    gate.SetQuantity(4);
    EXPECT_EQ(Names(gate.GetInPorts()),
              (Strings{"In0", "In1", "In2", "In3", "Reset0", "Reset1", "Reset2", "Reset3"}));
    // Wired before the quantity is lowered, so each label shows afterwards whether its port was
    // unwired. In1 is the control: it stays within the new quantity.
    for (const char* name : {"In1", "In2", "In3", "Reset3"}) PortOf(gate, name).SetLabel("X.Out");
    gate.SetQuantity(2);
    EXPECT_EQ(PortOf(gate, "In1").GetLabel(), "X.Out");
    EXPECT_EQ(PortOf(gate, "In2").GetLabel(), "");
    EXPECT_EQ(PortOf(gate, "In3").GetLabel(), "");
    EXPECT_EQ(PortOf(gate, "Reset3").GetLabel(), "X.Out");

    // Quantities outside 1..8 are ignored, by every block that takes a quantity.
    auto& any = Block<Logic::OrModel>("Or");
    auto& selector = Block<Logic::SwitchModel>("Switch");
    auto& repeater = Block<Logic::RepeaterModel>("Repeater");
    auto& loop = Block<Logic::LoopModel>("Loop");
    auto& chance = Block<Logic::RandomModel>("Random");
    auto& check = Block<Logic::CheckIntValueModel>("Check");
    // Seven different block types behind one interface, so the range rule is checked once for all
    // of them. The gate comes in with 2 from above, the others with their defaults.
    const std::vector<Logic::IQuantity*> blocks = {&gate, &any, &selector, &repeater, &loop, &chance, &check};
    for (Logic::IQuantity* block : blocks) {
        const std::int32_t before = block->GetQuantity();
        // The first value below the range, a negative one and the first above it. None is pulled
        // to the nearest limit: after 9 the old quantity stands, not 8.
        for (std::int32_t quantity : {0, -1, 9}) {
            block->SetQuantity(quantity);
            EXPECT_EQ(block->GetQuantity(), before) << quantity;
        }
        // The top of the range is accepted, and it leaves all seven blocks at 8 for the checks
        // that follow.
        block->SetQuantity(8);
        EXPECT_EQ(block->GetQuantity(), 8);
    }
    // With 8 selections the last is Redirect7. Lowering to 7 leaves Redirect0 to Redirect6 in use,
    // so this link is the one that goes.
    PortOf(selector, "Redirect7").SetLabel("X.Out");
    selector.SetQuantity(7);
    EXPECT_EQ(PortOf(selector, "Redirect7").GetLabel(), "");
    // For this block the quantity governs the outputs: 8 lists Out0 to Out7, and 3 leaves the
    // first three.
    EXPECT_EQ(Names(check.GetOutPorts()).back(), "Out7");
    check.SetQuantity(3);
    EXPECT_EQ(Names(check.GetOutPorts()), (Strings{"Out0", "Out1", "Out2"}));
}

// A begin value is an index, so it runs from 0 to the quantity minus one.
TEST_F(LogicTest, BeginValuesStayWithinTheQuantityAndALoopsNewQuantityResetsIt) {
    auto& loop = Block<Logic::LoopModel>("Loop");
    auto& selector = Block<Logic::SwitchModel>("Switch");
    auto& repeater = Block<Logic::RepeaterModel>("Repeater");
    loop.SetQuantity(4);
    for (Logic::IBeginIntValue* block : std::vector<Logic::IBeginIntValue*>{&loop, &selector, &repeater}) {
        block->SetBeginIntValue(-1);
        EXPECT_EQ(block->GetBeginIntValue(), 0);
        // The quantity itself is the first value too high: for the loop that is 4, where the
        // highest index is 3. The cast goes sideways from one interface to the other, so it relies
        // on each of these blocks having both.
        block->SetBeginIntValue(dynamic_cast<Logic::IQuantity*>(block)->GetQuantity());
        EXPECT_EQ(block->GetBeginIntValue(), 0);
    }
    loop.SetBeginIntValue(3);
    EXPECT_EQ(loop.GetBeginIntValue(), 3);
    // Setting the quantity it already has is no change, so the begin value of 3 survives.
    loop.SetQuantity(4);
    EXPECT_EQ(loop.GetBeginIntValue(), 3);
    // A real change puts the begin value back to 0, even though 3 would still be a valid index
    // among 5 outputs. Code that sets both must therefore set the quantity first.
    loop.SetQuantity(5);
    EXPECT_EQ(loop.GetBeginIntValue(), 0);
    EXPECT_EQ(loop.GetQuantity(), 5);
}

TEST_F(LogicTest, SettersClampTheirValues) {
    auto& counter = Block<Logic::CounterModel>("Counter");
    auto& node = Block<Logic::NodeModel>("Node");
    // For these two the quantity is not a number of ports. Negative values become 0 and 12 is
    // accepted, so the 1 to 8 range of the gates does not apply.
    for (Logic::IQuantity* block : std::vector<Logic::IQuantity*>{&counter, &node}) {
        block->SetQuantity(-3);
        EXPECT_EQ(block->GetQuantity(), 0);
        block->SetQuantity(12);
        EXPECT_EQ(block->GetQuantity(), 12);
    }
    auto& delay = Block<Logic::DelayModel>("Delay");
    // A delay shorter than one step is raised to exactly one step, the smallest time the level can
    // advance by.
    delay.SetDelay(0.001f);
    EXPECT_EQ(delay.GetDelay(), Nodus::Step::DeltaTime);
    delay.SetDelay(0.5f);
    EXPECT_EQ(delay.GetDelay(), 0.5f);
    // The timers share that lower limit: a negative interval also ends as one step, while 0.25 is
    // kept as given.
    for (Logic::IInterval* timer : std::vector<Logic::IInterval*>{&Block<Logic::GeneratorModel>("Generator"),
                                                                  &Block<Logic::SynchronizerModel>("Sync")}) {
        timer->SetInterval(-1.0f);
        EXPECT_EQ(timer->GetInterval(), Nodus::Step::DeltaTime);
        timer->SetInterval(0.25f);
        EXPECT_EQ(timer->GetInterval(), 0.25f);
    }
    auto& distance = Block<Logic::CheckDistanceModel>("Distance");
    // At most two labels are kept and the third is dropped without an error. A shorter list is
    // stored as it is and not filled up to two.
    distance.SetExternalLabels({"A", "B", "C"});
    EXPECT_EQ(distance.GetExternalLabels(), (Strings{"A", "B"}));
    distance.SetExternalLabels({"A"});
    EXPECT_EQ(distance.GetExternalLabels(), (Strings{"A"}));
}

// Auto mode takes the in-port out of the wiring: it is not listed, and its link is cleared; leaving auto
// mode keeps the link.
TEST_F(LogicTest, AutoModeUnwiresTheReadingBlocksInPort) {
    auto& boolCheck = Block<Logic::CheckBoolValueModel>("Bool");
    auto& intCheck = Block<Logic::CheckIntValueModel>("Int");
    auto& reader = Block<Logic::GetIntValueModel>("Get");
    const std::vector<std::pair<Common::Model*, std::string>> blocks = {
        {&boolCheck, "CheckValue"}, {&intCheck, "CheckValue"}, {&reader, "Get"}};
    for (const auto& [block, port] : blocks) {
        // In-ports are read through the common interface, because the three blocks share no
        // interface for the auto setting.
        auto* modes = dynamic_cast<Common::IInPorts*>(block);
        PortOf(*block, port).SetLabel("X.Out");
        // Each block type has its own interface with a SetAuto, so all three are tried and a cast
        // that gives null is skipped. The copy into b is needed because C++17 lambdas cannot
        // capture a structured binding itself.
        std::function<void(bool)> setAuto = [&, b = block](bool value) {
            if (auto* a = dynamic_cast<Logic::ICheckBoolValue*>(b)) a->SetAuto(value);
            if (auto* a = dynamic_cast<Logic::ICheckIntValue*>(b)) a->SetAuto(value);
            if (auto* a = dynamic_cast<Logic::IGetIntValue*>(b)) a->SetAuto(value);
        };
        // Leaving auto mode comes first, while the link is set, to show that this direction keeps
        // it. The reverse order would find the label already cleared.
        setAuto(false);
        EXPECT_EQ(PortOf(*block, port).GetLabel(), "X.Out");
        EXPECT_EQ(modes->GetInPorts().size(), 1u);
        setAuto(true);
        EXPECT_EQ(PortOf(*block, port).GetLabel(), "") << port;
        // The in-port in question is the only one these blocks list, so in auto mode the list is
        // empty.
        EXPECT_TRUE(modes->GetInPorts().empty());
    }
}

} // namespace
} // namespace LogicTests
