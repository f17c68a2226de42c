/*
 * Checks the named parameters of an Animator: how declared defaults arrive at the start, how ids
 * and names reach the same entries, how an integer picks the machine's state, and which
 * declarations fail to load. Machines come from JSON written to temporary content, except in the
 * state test, which builds one in memory. The first two tests depend on order: the object is made
 * inactive before the Animator is added, parameters are touched, and only then is it activated and
 * run for a frame so that defaults are filled in.
 */
#include "support/HostFixture.h"

#include "host/animation/Animator.h"
#include "host/animation/AnimatorController.h"
#include "host/content/Resources.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace HostTests {
namespace AnimatorParametersTests {
namespace {

using Type = Host::AnimatorControllerParameterType;

using AnimatorParametersTest = TempContentTest;

// The declared parameters read their defaults once the Animator starts, through a set over the machine too;
// a value set before the start is kept; undeclared ones still read 0, false or not set.
TEST_F(AnimatorParametersTest, DeclaredParametersStartAtTheirDefaults) {
    // The int, float and bool defaults differ from what an unset parameter reads (0, 0.0 and
    // false), so a default that never arrived would show.
    Write("machines/Walker.asset", R"({"type": "AnimatorController", "fields": {"parameters": [
        {"name": "state", "type": "int", "default": 2},
        {"name": "moveSpeedScale", "type": "float", "default": 1.5},
        {"name": "turnClockwise", "type": "bool", "default": true},
        {"name": "hit", "type": "trigger"},
        {"name": "kept", "type": "int", "default": 7}]}})");
    auto* walker = engine.resources().Load<Host::AnimatorController>("machines/Walker");
    ASSERT_NE(walker, nullptr);
    ASSERT_EQ(walker->parameters.size(), 5u);
    EXPECT_EQ(walker->parameters[3].type, Type::Trigger);
    Host::AnimatorOverrideController over(walker);
    // Comparing addresses shows that the override set hands out the machine's own list and not a
    // copy of it.
    EXPECT_EQ(&over.parameterList(), &walker->parameters);

    // Both pointers are cast to the shared base because a braced list in a range-for needs one
    // element type.
    for (Host::RuntimeAnimatorController* machine : {static_cast<Host::RuntimeAnimatorController*>(walker),
                                                     static_cast<Host::RuntimeAnimatorController*>(&over)}) {
        Host::SceneObject* object = Host::SceneObject::Create("Figure");
        // Deactivating before AddComponent holds the start back, which leaves room to assign the
        // machine and set a value first.
        object->SetActive(false);
        auto* animator = object->AddComponent<Host::Animator>();
        animator->runtimeAnimatorController = machine;
        // The declared default is 7, so reading 3 after the start means the default did not
        // overwrite an earlier set.
        animator->SetInteger("kept", 3);
        EXPECT_EQ(animator->GetInteger("state"), 0) << "not before the start";
        object->SetActive(true);
        RunFrames(1);
        EXPECT_EQ(animator->GetInteger("state"), 2);
        EXPECT_FLOAT_EQ(animator->GetFloat("moveSpeedScale"), 1.5f);
        EXPECT_TRUE(animator->GetBool("turnClockwise"));
        EXPECT_FALSE(animator->IsTriggerSet("hit"));
        EXPECT_EQ(animator->GetInteger("kept"), 3) << "set before the start";
        EXPECT_FLOAT_EQ(animator->GetFloat("other"), 0.0f);
        animator->SetFloat("moveSpeedScale", 0.5f);
        EXPECT_FLOAT_EQ(animator->GetFloat("moveSpeedScale"), 0.5f);
    }
}

// Ids set the parameter of their own kind and name, the same entry the calls by name reach: each of several
// names read back by name holds what its id was given. Found before the start, an id leaves the declared
// default to come; set before the start, it is kept over it.
TEST_F(AnimatorParametersTest, IdsSetTheParameterTheyWereFoundFor) {
    Write("machines/Hero.asset", R"({"type": "AnimatorController", "fields": {"parameters": [
        {"name": "Moving", "type": "bool", "default": true},
        {"name": "IsRight", "type": "float", "default": 1},
        {"name": "Kept", "type": "float", "default": 4},
        {"name": "Motion", "type": "int", "default": 2},
        {"name": "Jumping", "type": "trigger"}]}})");
    auto* machine = engine.resources().Load<Host::AnimatorController>("machines/Hero");
    ASSERT_NE(machine, nullptr);
    Host::SceneObject* object = Host::SceneObject::Create("Figure");
    object->SetActive(false);
    auto* animator = object->AddComponent<Host::Animator>();
    animator->runtimeAnimatorController = machine;
    // Set by name before any id is looked up, so the later check can tell whether BoolId resets an
    // entry that already exists.
    animator->SetBool("Sitting", true);

    // The names mix origins: Moving is declared as a bool, Jumping only as a trigger, and the rest
    // not at all. BoolId has to give each its own entry regardless.
    const std::vector<std::string> bools = {"Jumping", "Moving", "Pushing", "Freefall", "Sitting"};
    std::vector<Host::AnimatorBoolId> boolIds;
    for (const std::string& name : bools) boolIds.push_back(animator->BoolId(name));
    const Host::AnimatorFloatId isRight = animator->FloatId("IsRight");
    const Host::AnimatorFloatId kept = animator->FloatId("Kept");
    const Host::AnimatorFloatId speed = animator->FloatId("Speed");
    const Host::AnimatorIntegerId motion = animator->IntegerId("Motion");
    const Host::AnimatorTriggerId jump = animator->TriggerId("Jumping");
    for (std::size_t i = 0; i < bools.size(); ++i) {
        EXPECT_EQ(animator->BoolId(bools[i]), boolIds[i]) << bools[i] << " is found again";
        // Ids of one kind must differ pairwise, or two names would share a value; comparing with
        // the earlier ones covers each pair once.
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(boolIds[i], boolIds[j]) << bools[i];
    }
    EXPECT_FALSE(animator->GetBool("Jumping")) << "finding an id sets nothing";
    EXPECT_TRUE(animator->GetBool("Sitting")) << "nor does it undo a set by name";
    animator->SetFloat(kept, 0.25f);

    object->SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(animator->GetBool("Moving")) << "declared default";
    EXPECT_FLOAT_EQ(animator->GetFloat("IsRight"), 1.0f) << "declared default";
    EXPECT_EQ(animator->GetInteger("Motion"), 2) << "declared default";
    EXPECT_FLOAT_EQ(animator->GetFloat("Kept"), 0.25f) << "set by id before the start";

    // Values a wrong index would put on a neighbour.
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < bools.size(); ++i) {
            // Values alternate by position: round 0 writes true, false, true, false, true and
            // round 1 the opposite, so each entry takes both values and neighbours always differ.
            // The check stops at j = i because later names have not yet been written in this
            // round.
            animator->SetBool(boolIds[i], (i + round) % 2 == 0);
            for (std::size_t j = 0; j <= i; ++j)
                EXPECT_EQ(animator->GetBool(bools[j]), (j + round) % 2 == 0)
                    << bools[j] << " round " << round;
        }
    animator->SetFloat(isRight, -1.0f);
    animator->SetFloat(speed, 0.5f);
    // Writes alternate between id and name: 0.5 by id is replaced by 0.75 by name, and then by
    // 0.125 by id. Two separate entries would leave one of the reads stale.
    animator->SetFloat("Speed", 0.75f);
    EXPECT_FLOAT_EQ(animator->GetFloat("IsRight"), -1.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.75f) << "one entry for the name and its id";
    animator->SetFloat(speed, 0.125f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.125f);
    animator->SetInteger(motion, 9);
    EXPECT_EQ(animator->GetInteger("Motion"), 9);

    animator->ClearTriggerLog();
    // Round 1 left this bool false, since (0 + 1) % 2 is 1, so a trigger stored in the same entry
    // would turn it true and be noticed.
    const bool jumpingBool = animator->GetBool("Jumping");
    animator->SetTrigger(jump);
    EXPECT_TRUE(animator->IsTriggerSet("Jumping"));
    EXPECT_EQ(animator->GetBool("Jumping"), jumpingBool) << "the trigger is apart from the bool of its name";
    EXPECT_EQ(animator->triggerLog(), std::vector<std::string>{"Jumping"});
    animator->ResetTrigger(jump);
    EXPECT_FALSE(animator->IsTriggerSet("Jumping"));

    // An empty id, or one past this Animator's parameters, sets nothing.
    animator->ClearTriggerLog();
    animator->SetFloat(Host::AnimatorFloatId{}, 3.0f);
    // This Animator has just a few floats, so an index 100 beyond that of Speed lies outside them.
    // The value 3.0 is held by none of the floats read below (-1, 0.25 and 0.125), so a stray
    // write would stand out.
    animator->SetFloat(Host::AnimatorFloatId{speed.Index + 100}, 3.0f);
    animator->SetTrigger(Host::AnimatorTriggerId{});
    for (const char* name : {"IsRight", "Kept", "Speed"}) EXPECT_NE(animator->GetFloat(name), 3.0f) << name;
    EXPECT_TRUE(animator->triggerLog().empty());
}

// An integer set by id takes the machine to the state it names, as one set by name does.
TEST_F(AnimatorParametersTest, AnIntegerSetByIdChoosesTheState) {
    Host::AnimatorController machine;
    machine.states.resize(2);
    machine.states[0].name = "Idle";
    // This state's whenEquals is left at its default; the return to Idle when the integer goes
    // back to 0 relies on that default matching 0.
    machine.states[0].whenInteger = "state";
    machine.states[1].name = "Stun";
    machine.states[1].whenInteger = "state";
    machine.states[1].whenEquals = 20;
    auto* animator = Host::SceneObject::Create("Walker")->AddComponent<Host::Animator>();
    animator->runtimeAnimatorController = &machine;
    // Looked up first, so the two ids do not both sit at the first place; giving it 20, the value
    // Stun waits for, would change the state if the ids were confused.
    const Host::AnimatorIntegerId other = animator->IntegerId("other");
    const Host::AnimatorIntegerId state = animator->IntegerId("state");
    RunFrames(1);
    EXPECT_EQ(animator->currentState(), "Idle");
    animator->SetInteger(other, 20);
    EXPECT_EQ(animator->currentState(), "Idle") << "no state goes by that integer";
    // No frame runs between the set and the read, so the state has to be right as soon as
    // SetInteger returns.
    animator->SetInteger(state, 20);
    EXPECT_EQ(animator->currentState(), "Stun");
    animator->SetInteger(state, 0);
    EXPECT_EQ(animator->currentState(), "Idle");
}

// Each entry breaks one rule: a missing name, an empty name, a missing type, an unknown type, a
// fraction for an int, a number for a bool, a default on a trigger, and a bare string in place of
// an object.
TEST_F(AnimatorParametersTest, ABrokenDeclarationIsRefused) {
    const std::vector<std::string> broken = {
        R"({"type": "int"})",
        R"({"name": "", "type": "int"})",
        R"({"name": "state"})",
        R"({"name": "state", "type": "vector"})",
        R"({"name": "state", "type": "int", "default": 0.5})",
        R"({"name": "state", "type": "bool", "default": 1})",
        R"({"name": "hit", "type": "trigger", "default": true})",
        R"("state")",
    };
    for (std::size_t i = 0; i < broken.size(); ++i) {
        SCOPED_TRACE(broken[i]);
        // A path per case, Broken0 to Broken7, keeps each load tied to its own declaration.
        const std::string path = "machines/Broken" + std::to_string(i);
        Write(path + ".asset", R"({"type": "AnimatorController", "fields": {"parameters": [)" + broken[i] + "]}}");
        EXPECT_THROW(engine.resources().Load<Host::AnimatorController>(path), std::runtime_error);
    }
}

} // namespace
} // namespace AnimatorParametersTests
} // namespace HostTests
