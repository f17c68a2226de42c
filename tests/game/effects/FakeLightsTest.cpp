/*
 * Checks how a manager gathers light agents and hands them to a compute kernel, by reading back
 * what the program and the render textures recorded. An agent registers with the current manager
 * when it is enabled; in later frames the manager packs up to sixteen of them into vector arrays,
 * dispatches the solver into temporary maps and copies those to the output maps. Many tests run
 * two frames before looking, since a newly enabled agent reaches the kernel a frame after the list
 * shows it. The tests also cover the clearing of the maps, the replacement of real lights and the
 * single instance.
 */
#include "EffectsFixture.h"

#include "game/core/GameContext.h"
#include "game/core/gameplay/BaseLevel.h"
#include "game/effects/lighting/FakeLightManager.h"
#include "host/core/Lifecycle.h"
#include "host/core/Transform.h"
#include "host/render/Light.h"

#include <gtest/gtest.h>

namespace EffectsTests {
namespace {

using Assets::Scripts::Core::GameContext;
using Assets::Scripts::Effects::FakeLightAgent;
using Assets::Scripts::Effects::FakeLightManager;

// A level, a main camera ten units before the play plane, and the solver program with its maps.
class FakeLightsTest : public EffectsTest {
protected:
    FakeLightsTest() : outCol(32, 32, 0), outDir(32, 32, 0), inDirPow(32, 32, 0) {
        // The order matters: the solver comes second and so has index 1, the number the set-up
        // test expects from the manager and uses to look up the bound textures.
        program.kernels = {"Clear", "FakeLightSolver"};
        level = Host::SceneObject::Create("Level");
        level->AddComponent<Assets::Scripts::Core::Gameplay::BaseLevel>();
        Host::SceneObject* eye = Host::SceneObject::Create("Main");
        eye->SetTag("MainCamera");
        eye->transform().SetPosition({0.0f, 0.0f, -10.0f});
        eye->AddComponent<Host::Camera>();
    }

    FakeLightManager& MakeManager(const std::string& name = "Manager") {
        Host::SceneObject* object = Host::SceneObject::Create(name, &level->transform());
        // The manager does its set-up while being switched on, so the program and maps have to be
        // assigned first. The tests can read the result straight after this call, without running
        // a frame.
        object->SetActive(false);
        auto* manager = object->AddComponent<FakeLightManager>();
        manager->shader = &program;
        manager->inDirPow = &inDirPow;
        manager->outCol = &outCol;
        manager->outDir = &outDir;
        object->SetActive(true);
        return *manager;
    }

    FakeLightAgent& MakeAgent(float x, float power) {
        Host::SceneObject* object = Host::SceneObject::Create("Agent", &level->transform());
        object->transform().SetPosition({x, 0.0f, 0.0f});
        auto* agent = object->AddComponent<FakeLightAgent>();
        // The object is already active when the component is added, so the power arrives after the
        // agent has been enabled. The manager must therefore read it when packing a frame, not
        // when registering the agent.
        agent->power = power;
        return *agent;
    }

    FakeLightManager* Instance() { return FakeLightManager::Instance(GameContext::Current()); }

    // The power of each entry handed to the kernel this frame.
    std::vector<float> Powers(const FakeLightManager& manager) const {
        std::vector<float> powers;
        const auto& values = program.GetVectorArray("_ColorPower");
        // Only the first count() entries belong to the frame; the array keeps its sixteen slots
        // however few agents there are. The power sits in w.
        for (int i = 0; i < manager.count(); ++i) powers.push_back(values[static_cast<std::size_t>(i)].w);
        return powers;
    }

    // The fixture owns the program and the maps, while the managers hold plain pointers to them.
    Host::ComputeShader program;
    Host::RenderTexture outCol;
    Host::RenderTexture outDir;
    Host::RenderTexture inDirPow;
    Host::SceneObject* level = nullptr;
};

TEST_F(FakeLightsTest, TheSetUpBindsTheKernelContract) {
    FakeLightManager& manager = MakeManager();
    EXPECT_EQ(Instance(), &manager);
    EXPECT_EQ(manager.kernelID(), 1);
    ASSERT_NE(manager.tempCol(), nullptr);
    EXPECT_EQ(manager.tempCol()->width(), 32);
    EXPECT_TRUE(manager.tempCol()->enableRandomWrite);
    EXPECT_TRUE(manager.tempDir()->IsCreated());
    EXPECT_EQ(program.GetTexture(1, "_InDirPow"), &inDirPow);
    EXPECT_EQ(program.GetTexture(1, "_OutCol"), manager.tempCol());
    EXPECT_EQ(program.GetTexture(1, "_OutDir"), manager.tempDir());
    EXPECT_EQ(program.GetFloat("_TexSize"), 32.0f);
    EXPECT_EQ(manager.colorPower().size(), 16u);

    MakeAgent(1.0f, 2.0f).color = {0.5f, 0.25f, 1.0f, 1.0f};
    // The first frame may only list the agent; the second is sure to dispatch with it.
    RunFrames(2);
    EXPECT_EQ(program.GetInt("_Count"), 1);
    // Four groups across a map of 32 texels make eight texels a group in each direction.
    EXPECT_EQ(program.lastGroups().x, 4);
    EXPECT_EQ(program.lastGroups().y, 4);
    EXPECT_EQ(program.lastGroups().z, 1);
    // The solver writes to the temporary maps, and the output maps receive their content by copy.
    EXPECT_EQ(outCol.lastCopySource(), manager.tempCol());
    EXPECT_EQ(outDir.lastCopySource(), manager.tempDir());
    // The colour is multiplied by the power and the power itself goes into w: {0.5, 0.25, 1} at
    // power 2 becomes {1, 0.5, 2, 2}.
    const Host::Vector4 colour = program.GetVectorArray("_ColorPower")[0];
    EXPECT_FLOAT_EQ(colour.x, 1.0f);
    EXPECT_FLOAT_EQ(colour.y, 0.5f);
    EXPECT_FLOAT_EQ(colour.z, 2.0f);
    EXPECT_FLOAT_EQ(colour.w, 2.0f);
    // The agent's place on screen: right of the centre, at the centre's height.
    const Host::Vector4 place = program.GetVectorArray("_ScaleOffset")[0];
    // The place is in screen fractions, held in z and w, with 0.5 as the centre. The agent at x =
    // 1 lies right of a camera at x = 0, and both share the same height.
    EXPECT_GT(place.z, 0.5f);
    EXPECT_NEAR(place.w, 0.5f, 1e-4f);
    EXPECT_GT(place.x, 0.0f);
}

// Seventeen agents are one more than fit. The agent at distance 16 registered first and is still
// the one left out, and the rest arrive sorted from 0 to 15, so distance decides and not age.
TEST_F(FakeLightsTest, PastSixteenAgentsOnlyTheNearestToTheViewCentreReachTheKernel) {
    FakeLightManager& manager = MakeManager();
    // Registered farthest first; the power names the distance from the centre.
    for (int i = 16; i >= 0; --i) MakeAgent(static_cast<float>(i), static_cast<float>(i));
    RunFrames(2);
    EXPECT_EQ(manager.count(), 16);
    std::vector<float> nearest;
    for (int i = 0; i < 16; ++i) nearest.push_back(static_cast<float>(i));
    EXPECT_EQ(Powers(manager), nearest);
}

TEST_F(FakeLightsTest, SixteenOrFewerAgentsReachTheKernelInRegistrationOrder) {
    FakeLightManager& manager = MakeManager();
    MakeAgent(5.0f, 5.0f);
    MakeAgent(0.0f, 0.0f);
    MakeAgent(3.0f, 3.0f);
    RunFrames(2);
    // The powers equal the distances again, and 5, 0, 3 shows that no sorting takes place while
    // all agents fit.
    EXPECT_EQ(Powers(manager), (std::vector<float>{5.0f, 0.0f, 3.0f}));
}

TEST_F(FakeLightsTest, AnAgentSwitchedOffLeavesAtTheNextFrameAndReturnsOnceEnabled) {
    FakeLightManager& manager = MakeManager();
    MakeAgent(1.0f, 1.0f);
    FakeLightAgent& second = MakeAgent(2.0f, 2.0f);
    RunFrames(2);
    EXPECT_EQ(manager.count(), 2);
    second.sceneObject().SetActive(false);
    RunFrames(1);
    // Leaving takes one frame for both the list and the kernel's count.
    EXPECT_EQ(manager.count(), 1);
    EXPECT_EQ(manager.agents().size(), 1u);
    second.sceneObject().SetActive(true);
    RunFrames(1);
    EXPECT_EQ(manager.agents().size(), 2u);
    // Returning takes two: after the first frame the agent is listed, but the count handed to the
    // kernel is still the old one.
    EXPECT_EQ(manager.count(), 1);
    RunFrames(1);
    EXPECT_EQ(manager.count(), 2);
}

TEST_F(FakeLightsTest, AfterTheLastAgentOneDispatchClearsTheMapsThenNoneRun) {
    MakeManager();
    FakeLightAgent& agent = MakeAgent(1.0f, 1.0f);
    RunFrames(3);
    Host::DestroyImmediate(&agent.sceneObject());
    // Both counters are read after the agent is destroyed and before the next frame, so the
    // differences belong to that frame alone.
    const int before = program.dispatchCount();
    const int copies = outCol.copyCount();
    RunFrames(1);
    // Without this last dispatch with a count of zero, and its copy, the output maps would keep
    // the light of the agent that has gone. The five frames after it show that an empty list then
    // costs no dispatches.
    EXPECT_EQ(program.dispatchCount(), before + 1);
    EXPECT_EQ(program.GetInt("_Count"), 0);
    EXPECT_EQ(outCol.copyCount(), copies + 1);
    RunFrames(5);
    EXPECT_EQ(program.dispatchCount(), before + 1);
}

TEST_F(FakeLightsTest, EveryLightGoesOffButOnlyPointAndSpotLightsGetAgents) {
    struct Case {
        Host::LightType type;
        bool agent;
    };
    const Case cases[] = {{Host::LightType::Point, true},
                          {Host::LightType::Directional, false},
                          {Host::LightType::Spot, true},
                          {Host::LightType::Point, true}};
    // Lights and cases share their indices. The lights exist before the manager does, so its
    // set-up finds them in the level.
    std::vector<Host::Light*> lights;
    for (const Case& c : cases) {
        auto* light = Host::SceneObject::Create("Light", &level->transform())->AddComponent<Host::Light>();
        light->type = c.type;
        light->color = {1.0f, 0.5f, 0.0f, 1.0f};
        light->range = 7.0f;
        light->intensity = 3.0f;
        lights.push_back(light);
    }
    FakeLightManager& manager = MakeManager();
    RunFrames(2);
    for (std::size_t i = 0; i < lights.size(); ++i) {
        EXPECT_FALSE(lights[i]->enabled()) << i;
        const auto* agent = lights[i]->sceneObject().GetComponent<FakeLightAgent>();
        EXPECT_EQ(agent != nullptr, cases[i].agent) << i;
        if (agent == nullptr) continue;
        EXPECT_EQ(agent->range, 7.0f);
        EXPECT_EQ(agent->power, 3.0f);
        // The agent takes the light's colour as it is; multiplying by the power is left to the
        // packing, or it would be applied twice.
        EXPECT_EQ(agent->color.g, 0.5f);
    }
    EXPECT_EQ(manager.agents().size(), 3u);
    EXPECT_EQ(manager.lightsFound(), 4);
    EXPECT_EQ(manager.lightsOff(), 4);
    // Index 1 is the directional light. The number of lights off follows at once, with no frame
    // run, so it reflects their present state and is no stored total.
    lights[1]->SetEnabled(true);
    EXPECT_EQ(manager.lightsOff(), 3);
}

// The instance used to outlive its manager, and an agent enabled twice before a prune was listed twice.
TEST_F(FakeLightsTest, TheInstanceGoesWithItsManagerAndAnAgentIsListedOnce) {
    FakeLightManager& manager = MakeManager();
    // The first manager keeps its place as the instance, and the later one is gone from the scene
    // after a frame, so this reference must not be used beyond that point.
    FakeLightManager& second = MakeManager("Second");
    RunFrames(1);
    EXPECT_EQ(Instance(), &manager);
    EXPECT_EQ(Host::Engine::Current().scenes().activeScene()->FindComponents<FakeLightManager>().size(), 1u);
    (void)second;

    FakeLightAgent& agent = MakeAgent(1.0f, 1.0f);
    agent.SetEnabled(false);
    agent.SetEnabled(true);
    // The agent has now had three chances to be listed: its creation, its second enabling and this
    // direct call. It must still fill a single entry, or its light would count more than once.
    manager.AddAgent(agent);
    RunFrames(2);
    EXPECT_EQ(manager.agents().size(), 1u);
    EXPECT_EQ(manager.count(), 1);

    Host::DestroyImmediate(&manager.sceneObject());
    // The instance is cleared during the destruction itself, with no frame needed.
    EXPECT_EQ(Instance(), nullptr);
}

TEST_F(FakeLightsTest, AnAgentEnabledWithoutAManagerNeverRegisters) {
    FakeLightAgent& agent = MakeAgent(1.0f, 1.0f);
    RunFrames(1);
    FakeLightManager& manager = MakeManager();
    // Registration is tried on enabling and not repeated, so a manager that arrives later does not
    // pick the agent up, however many frames pass. Switching the agent off and on makes it try
    // again.
    RunFrames(3);
    EXPECT_TRUE(manager.agents().empty());
    agent.SetEnabled(false);
    agent.SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(manager.agents().size(), 1u);
}

} // namespace
} // namespace EffectsTests
