/*
 * Tests the network side of a state machine scene: how commands are packed into binary buffers,
 * how incoming packets are applied to a machine, and how list items change place. The fixture
 * builds one machine from a JSON definition, and its helper wraps a command, ids and data into a
 * packet list. Tests feed such packets to the scene's parser, then check the returned machine and
 * either the model itself or its saved JSON. The settings and reordering tests need no scene.
 */
#include "nodus/base/Object.h"
#include "nodus/memory/MemoryPacking.h"
#include "nodus/memory/MemoryUnpacking.h"
#include "nodus/statemachine/SmNetworkSettings.h"
#include "nodus/statemachine/model/SmLayer.h"
#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/statemachine/storage/SmParameter.h"
#include "nodus/statemachine/storage/SmStorage.h"
#include "nodus/variant/Var.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace SmNetSceneTests {
namespace {

using namespace Nodus::StateMachine;
using Nodus::Variant::Var;
using testing::ElementsAre;

// State C sits in layer M, so the tests have a state id that exists in the machine but is foreign
// to layer L. The A to B transition shows what a state rename does to transition names.
const std::string kDefinition = R"J({"Storage": [{"Name": "Speed", "StartingValue": 2}],
    "Layers": [{"Name": "L", "States": {"Any": {}, "A": {}, "B": {}},
                "Transitions": [{"WhereFrom": "A", "WhereTo": "B"}]},
               {"Name": "M", "States": {"Any": {}, "C": {}}}]})J";

struct Owner final : Nodus::Object {};

// The owner is declared before the scene and so outlives it, while the handle goes first. The
// machine pointer is borrowed from the scene and is valid only while the scene keeps the machine.
class NetScene : public testing::Test {
protected:
    NetScene() {
        mHandle = mScene.CreateMachine(mOwner, "Walker", kDefinition);
        mMachine = mScene.FindMachine("Walker");
    }
    ~NetScene() override { mHandle.reset(); }

    SmLayer& Layer(const std::string& name) const { return *mMachine->FindLayer(name); }
    // Both names must exist, as the lookup result is dereferenced unchecked. Ids are unaffected by
    // renames, so tests read them once and go on using them.
    std::int32_t StateId(const std::string& layer, const std::string& state) const {
        return Layer(layer).FindState(state)->Id();
    }
    // Builds the five-item form: 0, command, machine id, component id, data list. A negative
    // machine id selects the fixture's machine; passing 99 addresses one the scene does not have.
    Var Edit(SmNetCommands command, std::int32_t component, std::initializer_list<Var> data,
             std::int32_t machine = -1) const {
        return Var::CreateList({Var(0), Var(static_cast<std::int32_t>(command)),
                                Var(machine < 0 ? mMachine->Id() : machine), Var(component),
                                Var::CreateList(data)});
    }
    std::string Saved() const { return Var::SaveToStringJson(mMachine->Save(true)); }

    Owner mOwner;
    SmScene mScene;
    std::unique_ptr<ISmMachine> mHandle;
    SmMachine* mMachine = nullptr;
};

TEST(SmNetworkSettings, IdIsTheIdentifierTextInUtf16) {
    constexpr auto id = SmNetworkSettings::Id();
    // Two bytes per character, low byte first, so 36 characters give 72. The assertion stops the
    // test before the loop could index an array of another size.
    ASSERT_EQ(id.size(), 72U);
    for (std::size_t i = 0; i < SmNetworkSettings::IdText.size(); ++i) {
        EXPECT_EQ(id[2 * i], static_cast<std::uint8_t>(SmNetworkSettings::IdText[i]));
        EXPECT_EQ(id[2 * i + 1], 0);
    }
    EXPECT_EQ(SmNetworkSettings::Port, 36688);
}

// Both packet forms fill their pooled buffer exactly and read back as the list they were made from.
TEST_F(NetScene, PacketsAreSizedExactly) {
    const Var data = Var::CreateList({Var("A"), Var(3)});
    Nodus::MemoryPacking* scene = mScene.Packing(SmNetCommands::Machine, data);
    Nodus::MemoryPacking* component = mScene.Packing(SmNetCommands::RenameState, 7, 9, data);
    // The scene form has three items and the component form five, with the two ids between the
    // command and the data.
    const std::vector<std::pair<Nodus::MemoryPacking*, Var>> cases = {
        {scene, Var::CreateList({Var(0), Var(2), data})},
        {component, Var::CreateList({Var(0), Var(29), Var(7), Var(9), data})}};
    for (const auto& [memory, expected] : cases) {
        const std::string json = Var::SaveToStringJson(expected);
        EXPECT_EQ(memory->Size(), Var::GetBinarySize(expected)) << json;
        // An offset equal to the size means that writing stopped exactly at the computed end, with
        // no bytes left unfilled.
        EXPECT_EQ(memory->Offset(), memory->Size()) << json;
        const auto buffer = memory->Buffer();
        // Only the first Size() bytes are copied, because a pooled buffer may be longer than the
        // packet it holds.
        Nodus::MemoryUnpacking reader(std::vector<std::uint8_t>(
            buffer.begin(), buffer.begin() + memory->Size()));
        EXPECT_EQ(Var::SaveToStringJson(Var::LoadFromMemoryBinary(reader)),
                  Var::SaveToStringJson(expected));
        memory->Dispose();
    }
}

// Edits reach the machine through their handlers and come out in its save.
TEST_F(NetScene, EditsApplyToTheAddressedComponent) {
    const std::int32_t l = Layer("L").Id();
    const std::int32_t a = StateId("L", "A");
    const std::int32_t speed = mMachine->Storage().Parameters().front()->Id();
    const std::size_t parameters = mMachine->Storage().Parameters().size();
    // Order matters here: the state is renamed first and then addressed by its id, so the current
    // state is expected to be called E.
    const std::vector<Var> edits = {
        Edit(SmNetCommands::RenameState, a, {Var("E")}),
        Edit(SmNetCommands::ChangeX, a, {Var(40)}),
        Edit(SmNetCommands::ChangeDescription, a, {Var("start")}),
        Edit(SmNetCommands::CreateState, l, {Var("F"), Var(1), Var(2), Var(200), Var(50)}),
        Edit(SmNetCommands::ChangeCurrentState, l, {Var(a)}),
        Edit(SmNetCommands::ChangeWorkingParameter, speed, {Var(5.5f)}),
        Edit(SmNetCommands::CreateParameter, 0, {Var("Jump"), Var("R"), Var(""), Var(true)}),
        Edit(SmNetCommands::RenameLayer, Layer("M").Id(), {Var("N")}),
        Edit(SmNetCommands::ChangeLayerIndex, l, {Var(1)}),
    };
    for (const Var& edit : edits) EXPECT_EQ(mScene.ParsingBasicCommands(edit), mMachine);
    SmLayer& layer = Layer("L");
    EXPECT_EQ(layer.CurrentState()->Name(), "E");
    EXPECT_EQ(layer.CurrentState()->X(), 40);
    EXPECT_EQ(layer.CurrentState()->Description(), "start");
    // The transition was A->B; its name follows the renamed source state.
    EXPECT_EQ(layer.Transitions().front()->Name(), "E->B");
    ASSERT_NE(layer.FindState("F"), nullptr);
    EXPECT_EQ(mMachine->Storage().Parameters().front()->WorkingValue(), "5.5");
    EXPECT_EQ(mMachine->Storage().Parameters().size(), parameters + 1);
    EXPECT_EQ(mMachine->Storage().Parameters().back()->Name(), "Jump");
    // L moved one place back, which leaves the renamed M in front.
    EXPECT_EQ(mMachine->Layers().front()->Name(), "N");

    // F's id exists only once the edit that creates it has been applied, so this transition needs
    // a second round.
    const std::int32_t f = layer.FindState("F")->Id();
    const std::int32_t b = StateId("L", "B");
    EXPECT_EQ(mScene.ParsingBasicCommands(Edit(SmNetCommands::CreateTransition, l,
                                                {Var(f), Var(b), Var(0), Var(0), Var(28), Var(28)})),
              mMachine);
    EXPECT_EQ(layer.Transitions().back()->Name(), "F->B");
}

// Wrong ids, kinds and shapes fail or are dropped, and never change the machine.
TEST_F(NetScene, BadPacketsChangeNothing) {
    const std::string before = Saved();
    const std::int32_t l = Layer("L").Id();
    const std::int32_t c = StateId("M", "C");
    EXPECT_EQ(mScene.ParsingBasicCommands(Edit(SmNetCommands::RenameState, StateId("L", "A"), {Var("E")}, 99)),
              nullptr);
    EXPECT_EQ(mScene.ParsingBasicCommands(Edit(SmNetCommands::RenameState, 5000, {Var("E")})), nullptr);
    EXPECT_EQ(mScene.ParsingBasicCommands(Edit(SmNetCommands::AddMachineName, l, {})), mMachine);
    // An empty message means that any standard exception will do; otherwise the text must match
    // exactly.
    const std::vector<std::pair<Var, std::string>> failing = {
        {Edit(SmNetCommands::ChangeCurrentState, l, {Var(c)}), "not found: " + std::to_string(c)},
        {Edit(SmNetCommands::CreateTransition, l, {Var(c), Var(StateId("L", "B")), Var(0), Var(0), Var(1), Var(1)}),
         "not found: " + std::to_string(c)},
        {Edit(SmNetCommands::RenameState, StateId("L", "A"), {Var("B")}), "already defined: B"},
        {Edit(SmNetCommands::ChangeWorkingParameter, mMachine->Storage().Parameters().front()->Id(),
              {Var("text")}),
         "impossible to convert var to param"},
        {Edit(SmNetCommands::RenameLayer, StateId("L", "A"), {Var("K")}), ""},
        {Edit(SmNetCommands::RenameState, StateId("L", "A"), {}), ""},
        {Var::CreateList({Var(0), Var(29), Var(mMachine->Id())}), ""},
        {Var(3), ""},
    };
    for (const auto& [packet, message] : failing) {
        try {
            mScene.ParsingBasicCommands(packet);
            ADD_FAILURE() << "accepted " << Var::SaveToStringJson(packet);
        } catch (const std::exception& error) {
            if (!message.empty()) {
                EXPECT_EQ(std::string(error.what()), message);
            }
        }
        // Compared outside the catch, so it runs for each packet however the call ended. The first
        // pass also covers the three dropped packets above.
        EXPECT_EQ(Saved(), before) << Var::SaveToStringJson(packet);
    }
}

// A move is one place whatever the delta; no delta, a list too short or an item at its end moves nothing.
TEST(SmNetSceneChangeIndex, MovesOnePlaceWhateverTheDelta) {
    struct Named {
        std::string name;
        const std::string& Name() const { return name; }
    };
    struct Case {
        std::size_t count;
        std::size_t moved;
        std::int32_t delta;
        // The item's index before the move, even if it is already at its end and stays there; -1
        // if the delta is zero or the list has a single item.
        std::int32_t returned;
        std::string order;
    };
    // In the first row b is at index 1 with delta 5: it trades places with c only, giving acb, and
    // 1 is returned.
    const Case cases[] = {
        {3, 1, 5, 1, "acb"},  {3, 1, -5, 1, "bac"}, {3, 1, 0, -1, "abc"}, {3, 0, -1, 0, "abc"},
        {3, 2, 1, 2, "abc"},  {3, 0, 1, 0, "bac"},  {1, 0, 1, -1, "a"},   {2, 1, -2, 1, "ba"},
    };
    for (const Case& c : cases) {
        std::vector<std::unique_ptr<Named>> list;
        for (std::size_t i = 0; i < c.count; ++i)
            list.push_back(std::make_unique<Named>(Named{std::string(1, static_cast<char>('a' + i))}));
        // Refers to the heap object, so it stays valid while the owning pointers trade places.
        const Named& item = *list[c.moved];
        EXPECT_EQ(SmNetScene::ChangeIndex(list, item, c.delta), c.returned) << c.order;
        std::string order;
        for (const auto& entry : list) order += entry->Name();
        EXPECT_EQ(order, c.order);
    }
    std::vector<std::unique_ptr<Named>> list;
    list.push_back(std::make_unique<Named>(Named{"a"}));
    list.push_back(std::make_unique<Named>(Named{"b"}));
    const Named stranger{"x"};
    EXPECT_EQ(SmNetScene::ChangeIndex(list, stranger, 1), -1) << "an item not in the list";
}

} // namespace
} // namespace SmNetSceneTests
