/*
 * Tests the launch pad and the turning ledge in two ways. With a definition that holds variables
 * but no layers, the tests call the state handlers by hand and read the stored numbers; with the
 * definitions from the content folder, the machine itself drives the model step by step. Pads,
 * ledges and their settings come before BringUp, and machine variables are read after it. Bodies
 * placed by Put and the machine handles belong to the fixture, which releases them before the
 * level goes.
 */
#include "support/StrategyFixture.h"

#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/static/mechanisms/JumperModel.h"
#include "game/levelobjects/models/static/mechanisms/TurnLedgeModel.h"
#include "nodus/physics/PxScene.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/statemachine/storage/SmValueCells.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace LaunchPadTests {
namespace {

namespace Static = Assets::Scripts::LevelObjects::Models::Static;
namespace Common = Assets::Scripts::LevelObjects::Models::Common;
namespace Strategies = Assets::Scripts::LevelObjects::Models::Strategies;
using Nodus::Bounds2f;
using Nodus::Vector2f;
using Nodus::Physics::PxBody;
using Nodus::Physics::PxLayer;
using Strategies::BehaviourType;

// Has no label, so a body it owns can be touched by a trigger without matching any list of labels.
class PlainOwner : public Nodus::Object {};

// A labelled level object outside the level, as the owner of bodies the tests place.
Nodus::Object& Labelled(const std::string& label) {
    // The scene object is created without a parent, which keeps it out of the level's tree. The
    // caller gets a reference and does not own the object.
    auto* owner = Host::SceneObject::Create(label + "Owner")->AddComponent<StrategyTests::TestBlockModel>();
    owner->mLabel = label;
    return *owner;
}

// A crate that falls under its landing strategy and has a level label.
class LabelledCrate : public StrategyTests::Crate, public virtual Common::ILabel {
public:
    std::string mLabel;
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
};

// Returns the whole text of a definition in the content folder. A file that cannot be opened gives
// an empty string, not an error at this point.
std::string ContentMachine(const std::string& name) {
    std::ifstream file(std::string(COGMIRE_SOURCE_DIR) + "/content/machines/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A definition that only stores the variables: floats, ints and bools by name.
std::string StoreOnly(const std::vector<std::string>& floats, const std::vector<std::string>& ints,
                      const std::vector<std::string>& bools) {
    std::string text = R"({"Storage": [)";
    const auto add = [&](const std::string& name, const char* value) {
        // A last character of '[' means that no entry has been written yet, so no comma is due.
        // One float A and one int B give [{"Name": "A", "StartingValue": 0.0}, {"Name": "B",
        // "StartingValue": 0}.
        if (text.back() != '[') text += ", ";
        text += R"({"Name": ")" + name + R"(", "StartingValue": )" + value + "}";
    };
    for (const std::string& name : floats) add(name, "0.0");
    for (const std::string& name : ints) add(name, "0");
    for (const std::string& name : bools) add(name, "false");
    // With an empty list of layers there are no states to run, so nothing but the test calls the
    // models' handlers or moves them between states.
    return text + R"(], "Layers": []})";
}

// Pads and ledges over the local box (-0.5, -1)..(0.5, 1) standing on a floor whose top is y = -1.
class LaunchPadTest : public StrategyTests::StrategyTest {
protected:
    LaunchPadTest()
        : mJumperStore(Definition(StoreOnly({"CurrentLength", "MaxLength", "Speed", "ForwardSpeed",
                                             "ForwardLastStepSpeed", "PercentageLength"},
                                            {"ForwardStepsCount", "PressingCount"}, {"Hit", "Start"}))),
          mLedgeStore(Definition(StoreOnly({}, {"TopCount", "PressCount", "BottomCount"}, {"Open", "Close"}))),
          mJumperContent(Definition(ContentMachine("jumper.json"))),
          mLedgeContent(Definition(ContentMachine("turnledge.json"))) {
        Block("Floor", Bounds2f(-20.0f, -2.0f, 20.0f, -1.0f));
    }
    ~LaunchPadTest() override {
        // This body runs before the members and the base fixture are destroyed, so the level can
        // still be reached. The handles are disposed before the map drops them, and the bodies are
        // destroyed only while the level still has a physics scene.
        for (auto& [model, handle] : mHandles) handle->Dispose();
        mHandles.clear();
        for (PxBody*& body : mBodies)
            if (body != nullptr && level->PxScene() != nullptr) level->PxScene()->DestroyBody(body);
    }

    Static::JumperModel& AddPad(const std::string& name, float x, bool content = false) {
        auto& pad = Place<Static::JumperModel>(name, {x, 0.0f}, Bounds2f(-0.5f, -1.0f, 0.5f, 1.0f));
        // The pad gets a plain pointer to an asset the fixture owns. By default it is the store
        // without layers; content = true selects the real machine.
        pad.StateMachine = content ? mJumperContent.get() : mJumperStore.get();
        return pad;
    }
    Static::TurnLedgeModel& AddLedge(const std::string& name, float x, bool content = false, float y = 0.0f) {
        auto& ledge = Place<Static::TurnLedgeModel>(name, {x, y}, Bounds2f(-0.5f, -1.0f, 0.5f, 1.0f));
        ledge.StateMachine = content ? mLedgeContent.get() : mLedgeStore.get();
        return ledge;
    }

    // Creates a body 0.4 wide and 0.5 high whose bottom centre is at the given point, and updates
    // it once at its place. The fixture destroys it, so callers must not.
    PxBody* Put(Nodus::Object& owner, const Vector2f& at) {
        mBodies.push_back(level->PxScene()->CreateBody(Bounds2f(-0.2f, 0.0f, 0.2f, 0.5f), at, {}, PxLayer::Npc,
                                                       &owner));
        mBodies.back()->Update();
        return mBodies.back();
    }
    static void Leave(PxBody* body) {
        // The body is moved far above the devices and not destroyed, so the pointer in mBodies
        // stays valid for the destructor. The update after the move makes the new place count for
        // contacts.
        body->SetPosition(Vector2f(body->Position().X, 9.0f));
        body->Update();
    }

    Nodus::StateMachine::ISmMachine& Machine(Common::Model& model) {
        // The first request for a model inserts an empty handle, which is then filled from the
        // level's machine scene. Later requests reuse it, so the returned reference holds until
        // the fixture is destroyed.
        auto& handle = mHandles[&model];
        if (!handle) handle = level->SmScene()->GetMachine(mWitness, model);
        return *handle;
    }
    int Int(Common::Model& model, const std::string& name) { return Machine(model).GetInt(name).Get(); }
    float Float(Common::Model& model, const std::string& name) { return Machine(model).GetFloat(name).Get(); }

    std::unique_ptr<Host::TextAsset> mJumperStore;
    std::unique_ptr<Host::TextAsset> mLedgeStore;
    std::unique_ptr<Host::TextAsset> mJumperContent;
    std::unique_ptr<Host::TextAsset> mLedgeContent;
    PlainOwner mWitness;
    std::map<Common::Model*, std::unique_ptr<Nodus::StateMachine::ISmMachine>> mHandles;
    std::vector<PxBody*> mBodies;
};

// v = sqrt(2 h g), n = ceil(L / (v / 64)) and the last step covering exactly the rest of L, worked out by hand.
TEST_F(LaunchPadTest, TheLaunchNumbersThrowToThePowersHeight) {
    struct Row {
        Static::JumperPowerType power;
        float maxLength;
        float speed;
        int steps;
        float lastStepSpeed;
    };
    // For Pwr4 a step covers 9.0730 / 64 = 0.1418, and 2 / 0.1418 = 14.1 rounds up to 15 steps.
    // Fourteen full steps cover 1.9847, and the remaining 0.0153 in one step is a speed of about
    // 0.978.
    const Row rows[] = {
        {Static::JumperPowerType::Pwr3, 2.0f, 7.7948f, 17, 3.2829f},
        {Static::JumperPowerType::Pwr4, 2.0f, 9.0730f, 15, 0.9777f},
        {Static::JumperPowerType::Pwr5, 1.0f, 10.2879f, 7, 2.2728f},
    };
    std::vector<Static::JumperModel*> pads;
    for (const Row& row : rows) {
        // Pads are one unit wide and stand three apart, so they do not overlap.
        pads.push_back(&AddPad("Pad", 3.0f * static_cast<float>(pads.size())));
        pads.back()->mPowerType = row.power;
    }
    BringUp();
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(static_cast<int>(rows[i].power));
        // MaxLength must be in the store before the calculation, which takes the length from
        // there. The third row uses 1 instead of 2, so a fixed length would be noticed.
        Machine(*pads[i]).GetFloat("MaxLength").Set(rows[i].maxLength);
        pads[i]->CalculateForwardSpeedOnEnter();
        EXPECT_NEAR(Float(*pads[i], "ForwardSpeed"), rows[i].speed, 1e-3f);
        EXPECT_EQ(Int(*pads[i], "ForwardStepsCount"), rows[i].steps);
        EXPECT_NEAR(Float(*pads[i], "ForwardLastStepSpeed"), rows[i].lastStepSpeed, 1e-3f);
    }
}

TEST_F(LaunchPadTest, ThePadThrowsForTheLastForwardStepAndTheFirstHeldUpdate) {
    Static::JumperModel& pad = AddPad("Pad", 0.0f);
    BringUp();
    std::vector<BehaviourType> seen{pad.BehaviourType()};
    // Sleeping creates the activation trigger and launching removes it, so a body on the rising
    // pad cannot press it again.
    pad.SleepOnEnter();
    ASSERT_NE(pad.ActivationTrigger(), nullptr);
    pad.ForwardOnEnter();
    EXPECT_EQ(pad.ActivationTrigger(), nullptr);
    seen.push_back(pad.BehaviourType());
    pad.OnLastForwardStep();
    seen.push_back(pad.BehaviourType());
    for (int i = 0; i < 3; ++i) {
        // Three held updates follow the last forward step: the first still throws, the second
        // returns to Elevator and the third changes nothing.
        pad.ForwardDelayOnUpdate();
        seen.push_back(pad.BehaviourType());
    }
    EXPECT_EQ(seen, (std::vector<BehaviourType>{BehaviourType::Elevator, BehaviourType::CatapultAsElevator,
                                                BehaviourType::Catapult, BehaviourType::Catapult,
                                                BehaviourType::Elevator, BehaviourType::Elevator}));
    // A second launch throws again for its first held update.
    pad.OnLastForwardStep();
    pad.ForwardDelayOnUpdate();
    EXPECT_EQ(pad.BehaviourType(), BehaviourType::Catapult);
    // After only one held update the pad is still throwing, so it is the backward handler that
    // ends the throw here.
    pad.BackwardOnEnter();
    EXPECT_EQ(pad.BehaviourType(), BehaviourType::Elevator);
}

TEST_F(LaunchPadTest, OnlyListedLabelsCountOncePerContact) {
    Nodus::Object& hero = Labelled("Hero");
    Nodus::Object& crate = Labelled("Crate");
    // Declared before the level is brought up and alive to the end of the test, because the body
    // placed below refers to it as its owner.
    PlainOwner nameless;
    struct Row {
        const char* name;
        std::vector<std::string> labels;
        Nodus::Object* owner;
        int counted;
    };
    // The second row lists "Hero" twice to show that a contact counts once, not once per matching
    // entry. An empty list matches nothing; it does not mean that all labels are accepted.
    const Row rows[] = {
        {"a listed label", {"Hero"}, &hero, 1},
        {"a label listed twice", {"Hero", "Crate", "Hero"}, &hero, 1},
        {"a label not listed", {"Hero"}, &crate, 0},
        {"a body without a label", {"Hero"}, &nameless, 0},
        {"an empty list", {}, &hero, 0},
    };
    std::vector<Static::JumperModel*> pads;
    for (const Row& row : rows) {
        pads.push_back(&AddPad(row.name, 3.0f * static_cast<float>(pads.size())));
        pads.back()->SetExternalLabels(row.labels);
    }
    BringUp();
    std::vector<PxBody*> bodies;
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        // There is no state to enter in the store without layers, so the sleep handler is called
        // by hand to create the trigger before the body is put on the pad's top at y = 1.
        pads[i]->SleepOnEnter();
        bodies.push_back(Put(*rows[i].owner, {3.0f * static_cast<float>(i), 1.0f}));
    }
    // The contact lasts for several steps, so a count taken on every step would be above 1 by now.
    Tick(3);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(Int(*pads[i], "PressingCount"), rows[i].counted);
        Leave(bodies[i]);
    }
    Tick(2);
    // Bodies that were never counted must not be subtracted either: those rows stay at 0 instead
    // of falling to -1.
    for (std::size_t i = 0; i < std::size(rows); ++i) EXPECT_EQ(Int(*pads[i], "PressingCount"), 0);
}

// Driven by its content machine from a pulse on the start port: the column rises by MaxLength with its bottom
// on the base (a body moves after the step that sized it, so the bottom is off by at most one step's move
// between the two), throws for exactly two steps after its last rise, holds, and comes back to rest.
TEST_F(LaunchPadTest, TheContentMachineLaunchesHoldsAndLowers) {
    Static::JumperModel& pad = AddPad("Pad", 0.0f, true);
    pad.mPowerType = Static::JumperPowerType::Pwr4;
    BringUp();
    Tick(2);
    // At rest the base fills the lowest half unit of the box, from -1 to -0.5, and the column
    // reaches from there to the pad's top at 1.
    const float restTop = pad.Jumper()->GlobalBounds.MaxY;
    const float baseTop = pad.Bottom()->GlobalBounds.MaxY;
    EXPECT_FLOAT_EQ(restTop, 1.0f);
    EXPECT_FLOAT_EQ(baseTop, -0.5f);
    // The way covered in one full step at the Pwr4 launch speed, about 0.142; it bounds the gap
    // allowed below.
    const float rise = 9.0730f / 64.0f;
    pad.OnHighStartPort();
    std::vector<BehaviourType> seen;
    float highest = restTop;
    for (int i = 0; i < 320; ++i) {
        Tick();
        seen.push_back(pad.BehaviourType());
        // The start signal is dropped as soon as the column is seen rising, so the pad has no
        // standing order to launch again after it comes down.
        if (pad.BehaviourType() == BehaviourType::CatapultAsElevator) pad.OnLowStartPort();
        highest = std::max(highest, pad.Jumper()->GlobalBounds.MaxY);
        const float gap = pad.Jumper()->GlobalBounds.MinY - baseTop;
        EXPECT_LE(std::abs(gap), rise + 1e-4f) << "step " << i;
        // An extended column with no speed is being held, so its size and position have caught up
        // and the gap must close completely.
        if (pad.Length() > 0.0f && Float(pad, "Speed") == 0.0f) {
            EXPECT_NEAR(gap, 0.0f, 1e-4f) << "step " << i;
        }
    }
    EXPECT_NEAR(highest - restTop, 2.0f, 1e-3f);
    const auto firstThrow = std::find(seen.begin(), seen.end(), BehaviourType::Catapult);
    // Stops here if the pad never threw, because the iterator is dereferenced below.
    ASSERT_NE(firstThrow, seen.end());
    EXPECT_EQ(std::count(seen.begin(), seen.end(), BehaviourType::Catapult), 2);
    // The rise of 2 takes 15 steps at this power. The last of them already reports Catapult, which
    // leaves 14 reporting CatapultAsElevator before the first throw.
    EXPECT_EQ(std::count(seen.begin(), firstThrow, BehaviourType::CatapultAsElevator), 14);
    EXPECT_EQ(*(firstThrow + 1), BehaviourType::Catapult);
    EXPECT_EQ(*(firstThrow + 2), BehaviourType::Elevator);
    EXPECT_NEAR(pad.Jumper()->GlobalBounds.MaxY, restTop, 1e-3f);
    EXPECT_NEAR(pad.Jumper()->GlobalBounds.MinY, baseTop, 1e-3f);
    EXPECT_NEAR(pad.Length(), 0.0f, 1e-4f);
    // The trigger is back, so the pad is asleep again and can take another press.
    EXPECT_NE(pad.ActivationTrigger(), nullptr);
}

// A crate labelled as watched stands on the ledge; opening takes the ledge away under it at once.
TEST_F(LaunchPadTest, AnOpeningLedgeDropsWhatStandsOnIt) {
    Static::TurnLedgeModel& ledge = AddLedge("Ledge", 0.0f);
    ledge.SetExternalLabels({"Hero"});
    auto& crate = Place<LabelledCrate>("Crate", {0.0f, 1.0f}, Bounds2f(-0.3f, 0.0f, 0.3f, 0.5f));
    crate.mLabel = "Hero";
    int changes = 0;
    ledge.OnStateChanged.Add([&] { ++changes; });
    BringUp();
    // A few steps let the crate settle on the ledge's top at y = 1 and be counted as one press.
    Tick(4);
    ASSERT_NE(ledge.Ledge(), nullptr);
    EXPECT_FLOAT_EQ(ledge.Ledge()->GlobalBounds.MinY, 0.6f);
    EXPECT_EQ(Int(ledge, "PressCount"), 1);
    ledge.OpeningOnEnter();
    EXPECT_EQ(ledge.State(), Static::TurnLedgeState::Opening);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(ledge.Ledge(), nullptr);
    EXPECT_EQ(ledge.PressTrigger(), nullptr);
    // The count is cleared along with the trigger. The crate has not moved yet, so no ended
    // contact could have lowered it.
    EXPECT_EQ(Int(ledge, "PressCount"), 0);
    // Sixteen steps are a quarter of a second, enough for the crate to fall clearly below the
    // ledge's top at 1.
    Tick(16);
    EXPECT_LT(crate.Position().Y, 0.9f);
    ledge.ClosingOnEnter();
    EXPECT_EQ(ledge.State(), Static::TurnLedgeState::Closing);
    EXPECT_NE(ledge.Ledge(), nullptr);
    EXPECT_NE(ledge.PressTrigger(), nullptr);
    ledge.ClosedOnEnter();
    EXPECT_EQ(ledge.State(), Static::TurnLedgeState::Closed);
    // The three changes are Opening, Closing and Closed, one for each handler called.
    EXPECT_EQ(changes, 3);
}

TEST_F(LaunchPadTest, TheBottomTriggerCountsEveryBodyButTheLedge) {
    Static::TurnLedgeModel& ledge = AddLedge("Ledge", 0.0f);
    ledge.SetExternalLabels({"Hero"});
    Nodus::Object& hero = Labelled("Hero");
    PlainOwner box;
    BringUp();
    // With nothing placed yet the count must be zero, although the ledge and the floor lie right
    // at the trigger.
    Tick(2);
    EXPECT_EQ(Int(ledge, "BottomCount"), 0);
    PxBody* first = Put(hero, {0.0f, -1.0f});
    // The second body has no label and is counted at the bottom all the same, while PressCount
    // stays at 0 because nothing stands on top.
    Put(box, {0.2f, -1.0f});
    Tick(2);
    EXPECT_EQ(Int(ledge, "BottomCount"), 2);
    EXPECT_EQ(Int(ledge, "PressCount"), 0);
    Leave(first);
    Tick(2);
    EXPECT_EQ(Int(ledge, "BottomCount"), 1);
}

// With its content machine the watched crate on the ledge makes it swing away and, once the crate has fallen
// out of its swing, come back.
TEST_F(LaunchPadTest, TheContentLedgeOpensUnderAWatchedLabelAndCloses) {
    // Raised to y = 3, the ledge has its top at 4, where the crate starts, and leaves room below
    // for the crate to fall clear of the swing down to the floor at -1.
    Static::TurnLedgeModel& ledge = AddLedge("Ledge", 0.0f, true, 3.0f);
    ledge.SetExternalLabels({"Hero"});
    auto& crate = Place<LabelledCrate>("Crate", {0.0f, 4.0f}, Bounds2f(-0.3f, 0.0f, 0.3f, 0.5f));
    crate.mLabel = "Hero";
    std::vector<Static::TurnLedgeState> states;
    // Subscribed before BringUp, so the machine's entry into Closed is recorded as the first
    // state.
    ledge.OnStateChanged.Add([&] { states.push_back(ledge.State()); });
    BringUp();
    Tick(64 * 5);
    using S = Static::TurnLedgeState;
    // Guards the range of five entries taken below. Further states are allowed, as the test fixes
    // just the first full cycle.
    ASSERT_GE(states.size(), 5u);
    EXPECT_EQ(std::vector<S>(states.begin(), states.begin() + 5),
              (std::vector<S>{S::Closed, S::Opening, S::Opened, S::Closing, S::Closed}));
    EXPECT_NEAR(crate.Position().Y, -1.0f, 0.01f);
}

} // namespace
} // namespace LaunchPadTests
