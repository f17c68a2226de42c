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
    EXPECT_EQ(&over.parameterList(), &walker->parameters);

    for (Host::RuntimeAnimatorController* machine : {static_cast<Host::RuntimeAnimatorController*>(walker),
                                                     static_cast<Host::RuntimeAnimatorController*>(&over)}) {
        Host::SceneObject* object = Host::SceneObject::Create("Figure");
        object->SetActive(false);
        auto* animator = object->AddComponent<Host::Animator>();
        animator->runtimeAnimatorController = machine;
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
        const std::string path = "machines/Broken" + std::to_string(i);
        Write(path + ".asset", R"({"type": "AnimatorController", "fields": {"parameters": [)" + broken[i] + "]}}");
        EXPECT_THROW(engine.resources().Load<Host::AnimatorController>(path), std::runtime_error);
    }
}

} // namespace
} // namespace AnimatorParametersTests
} // namespace HostTests
