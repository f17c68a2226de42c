/*
 * Drives an Animator through a small state machine and compares, line by line, what the behaviours
 * attached to its states report. The recorders share one log owned by the fixture, so the order of
 * the lines is the order of the calls across all states. The figure is built inactive and each
 * test activates it itself, which lets a test act on the animator before its machine has started.
 * A separate fixture loads machines from asset text and checks the states and behaviours built
 * from it.
 */
#include "support/HostFixture.h"

#include "host/animation/Animator.h"
#include "host/animation/AnimatorController.h"
#include "host/animation/StateMachineBehaviour.h"
#include "host/content/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Resources.h"
#include "host/core/Scene.h"
#include "host/scenes/SceneManager.h"

#include <string>
#include <vector>

namespace HostTests {
namespace StateBehavioursTests {
namespace {

// Writes what it was told, with the state the animator stood in at that moment.
class Recorder : public Host::StateMachineBehaviour {
public:
    std::string label;
    // Borrowed, not owned. It stays null in a recorder loaded from content, and Write then does
    // nothing.
    std::vector<std::string>* log = nullptr;

    void OnStateEnter(Host::Animator& animator) override { Write("enter", animator); }
    void OnStateExit(Host::Animator& animator) override { Write("exit", animator); }

    static void Declare(Host::ClassTable& table) {
        table.Class<Recorder, Host::StateMachineBehaviour>("Recorder").Field("label", &Recorder::label);
    }

private:
    // Asks the animator for its state during the call, so a line shows whether the machine had
    // already left or entered a state when the behaviour was told.
    void Write(const char* what, Host::Animator& animator) {
        if (log != nullptr) log->push_back(std::string(what) + " " + label + " in '" +
                                           std::string(animator.currentState()) + "'");
    }
};

class StateBehavioursTest : public HostTest {
protected:
    StateBehavioursTest() {
        // Pointers are needed here: a loop over copies would leave the members without a log.
        for (auto* recorder : {&idle, &walk, &walkToo}) recorder->log = &log;
        idle.label = "idle";
        walk.label = "walk";
        walkToo.label = "walk2";
        // The null between Walk's two behaviours must be skipped without ending the round: walk2
        // is still expected in the log. Bare has no behaviours, so entering it writes nothing.
        machine.states = {{"Idle", {&idle}}, {"Walk", {&walk, nullptr, &walkToo}}, {"Bare", {}}};
        object = Host::SceneObject::Create("Figure");
        // Inactive before the animator is added, so the machine cannot start until a test
        // activates the object.
        object->SetActive(false);
        animator = object->AddComponent<Host::Animator>();
        animator->runtimeAnimatorController = &machine;
    }

    Recorder idle, walk, walkToo;
    Host::AnimatorController machine;
    Host::SceneObject* object = nullptr;
    Host::Animator* animator = nullptr;
    std::vector<std::string> log;
};

// The machine starts in its first state; each change tells the behaviours of the state left, while the
// animator has already left it, then those of the state entered, in their order.
TEST_F(StateBehavioursTest, LeavingAStateTellsItsBehavioursBeforeTheNextStateIsEntered) {
    EXPECT_EQ(animator->currentState(), "");
    object->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_TRUE(animator->Play("Walk"));
    EXPECT_TRUE(animator->Play("Walk")) << "playing the state it stands in leaves and enters it again";
    EXPECT_TRUE(animator->Play("Bare"));
    EXPECT_FALSE(animator->Play("Run"));
    EXPECT_EQ(animator->currentState(), "Bare") << "an unknown state changes nothing";
    // Ten lines: one for the start in Idle, three for the first Play of Walk, four for playing
    // Walk again, and two for leaving it to Bare. The refused Run adds none.
    EXPECT_EQ(log, (std::vector<std::string>{"enter idle in 'Idle'", "exit idle in ''", "enter walk in 'Walk'",
                                              "enter walk2 in 'Walk'", "exit walk in ''", "exit walk2 in ''",
                                              "enter walk in 'Walk'", "enter walk2 in 'Walk'", "exit walk in ''",
                                              "exit walk2 in ''"}));
}

TEST_F(StateBehavioursTest, AStatePlayedBeforeTheStartIsKeptAndAMachineWithoutStatesHasNone) {
    EXPECT_TRUE(animator->Play("Walk"));
    object->SetActive(true);
    // Two frames, so that a start which fell back to the first state or entered Walk a second time
    // would show up in the log.
    RunFrames(2);
    EXPECT_EQ(animator->currentState(), "Walk");
    EXPECT_EQ(log, (std::vector<std::string>{"enter walk in 'Walk'", "enter walk2 in 'Walk'"}));

    Host::AnimatorController bare;
    // Wraps the fixture's machine and overrides nothing, so its states can come only from there.
    Host::AnimatorOverrideController over(&machine);
    Host::SceneObject* other = Host::SceneObject::Create("Other");
    auto* plain = other->AddComponent<Host::Animator>();
    plain->runtimeAnimatorController = &bare;
    RunFrames(1);
    EXPECT_EQ(plain->currentState(), "");
    EXPECT_FALSE(plain->Play("Walk"));
    plain->runtimeAnimatorController = &over;
    EXPECT_TRUE(plain->Play("Bare")) << "a set over a machine has the machine's states";
}

using StateBehavioursContentTest = TempContentTest;

TEST_F(StateBehavioursContentTest, StatesAndTheirBehavioursReadFromContent) {
    Recorder::Declare(engine.classes());
    Write("machines/behaviours/Left.asset", R"({"type": "Recorder", "fields": {"label": "left"}})");
    Write("machines/Door.asset", R"({"type": "AnimatorController", "fields": {"states": [
        {"name": "Closed"}, {"name": "Open", "behaviours": [{"asset": "machines/behaviours/Left"}]}]}})");
    // The only state has no name, and that must fail the whole load with an exception instead of
    // giving a machine with an unnamed state.
    Write("machines/Broken.asset", R"({"type": "AnimatorController", "fields": {"states": [{"behaviours": []}]}})");
    auto* door = engine.resources().Load<Host::AnimatorController>("machines/Door");
    ASSERT_NE(door, nullptr);
    ASSERT_EQ(door->states.size(), 2u);
    EXPECT_TRUE(door->states[0].behaviours.empty());
    ASSERT_EQ(door->states[1].behaviours.size(), 1u);
    // Behaviours are held by their base type, so the cast checks that the type named in the asset
    // was really created.
    auto* left = dynamic_cast<Recorder*>(door->states[1].behaviours[0]);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->label, "left");
    // FindState gives the address of the element inside states, not a copy, so that address holds
    // only while the vector is not resized.
    EXPECT_EQ(door->FindState("Open"), &door->states[1]);
    EXPECT_THROW(engine.resources().Load<Host::AnimatorController>("machines/Broken"), std::runtime_error)
        << "a state needs its name";
}

} // namespace
} // namespace StateBehavioursTests
} // namespace HostTests
