/*
 * Replaces real lights with agents whose data a compute kernel turns into small colour and
 * direction maps. In Start the manager puts agents on the point and spot lights and switches the
 * found lights off; agents report to it at the end of the frame in which they are enabled. Each
 * Update drops agents that are gone or inactive, packs the others into two arrays, runs the kernel
 * and copies its results to the output textures. Agents reach the manager through a reference kept
 * in the game context.
 */
#include "game/effects/lighting/FakeLightManager.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/GameContext.h"
#include "game/effects/LevelGame.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/Lifecycle.h"
#include "host/core/Scene.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/render/Camera.h"
#include "host/render/Graphics.h"
#include "host/render/Light.h"
#include "host/render/MaterialPropertyBlock.h"
#include "host/render/Renderer.h"
#include "host/scenes/SceneManager.h"
#include "nodus/base/Exceptions.h"

#include <algorithm>

namespace Assets::Scripts::Effects {

namespace FakeLightManagerParts {

// The game's one manager; the reference clears itself when the manager goes.
struct Singleton {
    Host::Ref<FakeLightManager> Manager;
};

} // namespace FakeLightManagerParts

// Copies the values, so switching the light off afterwards leaves the agent as it is.
void FakeLightAgent::SetParams(const Host::Light& source) {
    color = source.color;
    range = source.range;
    power = source.intensity;
}

// Runs at every enabling, which brings back an agent that Prune dropped while its object was
// inactive.
void FakeLightAgent::OnEnable() {
    StartRoutine(Register());
}

Host::Routine FakeLightAgent::Register() {
    // The manager may wake later in the same frame than the agent, so the lookup waits until the
    // frame ends. If there is no manager by then, the agent stays unlisted until it is enabled
    // again.
    co_await Host::EndOfFrame{};
    if (const Core::GameContext* game = LevelGame(sceneObject()))
        if (FakeLightManager* manager = FakeLightManager::Instance(*game)) manager->AddAgent(*this);
}

void FakeLightAgent::Declare(ClassTable& table) {
    table.Class<FakeLightAgent>("FakeLightAgent")
        .Field("color", &FakeLightAgent::color)
        .Field("range", &FakeLightAgent::range)
        .Field("power", &FakeLightAgent::power);
}

FakeLightManager* FakeLightManager::Instance(const Core::GameContext& game) {
    const auto* singleton = game.TryPart<FakeLightManagerParts::Singleton>();
    return singleton != nullptr ? singleton->Manager.get() : nullptr;
}

// Both arrays keep this full length; _Count tells the kernel how many entries are in use, and
// entries past it may hold old values.
FakeLightManager::FakeLightManager() : mColorPower(maxcount), mScaleOffset(maxcount) {}

FakeLightManager::~FakeLightManager() = default;

// Claims the game's single place first. A manager that finds it taken destroys its object and
// returns before touching the shader, with mServing still false, so its Start and Update do
// nothing.
void FakeLightManager::Awake() {
    Core::GameContext* game = LevelGame(sceneObject());
    if (game == nullptr) throw Nodus::Exception("A fake light manager works only under a level.");
    // The reference clears itself when its manager goes, so the game never keeps a manager that is gone.
    auto& singleton = game->Part<FakeLightManagerParts::Singleton>();
    if (singleton.Manager.get() != nullptr && singleton.Manager.get() != this) {
        Host::Destroy(&sceneObject());
        return;
    }
    singleton.Manager = this;
    mServing = true;
    // Only a root can be kept across loads; a manager placed inside a level goes with it.
    if (sceneObject().transform().parent() == nullptr) Host::Engine::Current().scenes().DontDestroyOnLoad(sceneObject());
    if (shader == nullptr) throw Nodus::ArgumentNullException("shader");
    mThreadGroupsXY = 4;
    // The kernel writes into these targets, so random write is switched on before they are
    // created.
    for (auto* target : {&mTempCol, &mTempDir}) {
        *target = std::make_unique<Host::RenderTexture>(TexSize, TexSize, 0);
        (*target)->enableRandomWrite = true;
        (*target)->Create();
    }
    mKernelID = shader->FindKernel(KernelName);
    // These bindings are made once; per frame only the arrays and the count are set.
    shader->SetTexture(mKernelID, "_InDirPow", inDirPow);
    shader->SetTexture(mKernelID, "_OutCol", mTempCol.get());
    shader->SetTexture(mKernelID, "_OutDir", mTempDir.get());
    shader->SetFloat("_TexSize", static_cast<float>(TexSize));
}

void FakeLightManager::Start() {
    // A second manager only waits for its own destruction.
    if (!mServing) return;
    ReplaceLights();
}

// Point and spot lights get an agent with their values. Lights of other types are switched off
// too, with no agent in their place.
void FakeLightManager::ReplaceLights() {
    const Host::Scene* scene = sceneObject().scene();
    if (scene == nullptr) return;
    // The active scene is added only when it differs from the manager's own, so no light is listed
    // twice and given two agents.
    std::vector<Host::Light*> lights = scene->FindComponents<Host::Light>();
    // A manager kept across loads still looks at the level it came with.
    if (Host::Scene* active = Host::Engine::Current().scenes().activeScene(); active != nullptr && active != scene)
        for (Host::Light* light : active->FindComponents<Host::Light>()) lights.push_back(light);
    for (Host::Light* light : lights) {
        if (light->type == Host::LightType::Point || light->type == Host::LightType::Spot)
            light->sceneObject().AddComponent<FakeLightAgent>()->SetParams(*light);
    }
    for (Host::Light* light : lights) {
        light->SetEnabled(false);
        mLights.emplace_back(light);
    }
}

// Leaves out lights destroyed since then and lights switched on again.
int FakeLightManager::lightsOff() const {
    return static_cast<int>(std::count_if(mLights.begin(), mLights.end(), [](const Host::Ref<Host::Light>& light) {
        return light.get() != nullptr && !light->enabled();
    }));
}

void FakeLightManager::AddAgent(FakeLightAgent& agent) {
    const bool listed = std::any_of(mAgents.begin(), mAgents.end(),
                                    [&agent](const Host::Ref<FakeLightAgent>& a) { return a.get() == &agent; });
    if (!listed) mAgents.emplace_back(&agent);
}

// Reaches the renderers of the scene active at the time of the call; those of a scene loaded later
// need another call.
void FakeLightManager::AssignMaps() {
    // Added to each renderer's own block, so values other components keep there stay.
    Host::MaterialPropertyBlock block;
    if (const Host::Scene* scene = Host::Engine::Current().scenes().activeScene()) {
        for (Host::Renderer* renderer : scene->FindComponents<Host::Renderer>(true)) {
            renderer->GetPropertyBlock(block);
            block.SetTexture("_FakeLight", outCol);
            block.SetTexture("_FakeLightDir", outDir);
            renderer->SetPropertyBlock(block);
        }
    }
}

bool FakeLightManager::Prune() {
    // Goes backwards so that an erase shifts only entries already checked.
    for (std::size_t i = mAgents.size(); i-- > 0;) {
        const FakeLightAgent* agent = mAgents[i].get();
        if (agent == nullptr || agent->sceneObject().isDestroying() || !agent->sceneObject().activeInHierarchy())
            mAgents.erase(mAgents.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return !mAgents.empty();
}

void FakeLightManager::Update() {
    if (!mServing) return;
    const bool exist = Prune();
    // Set before FillArrays, which fills exactly this many entries.
    mCount = std::min(maxcount, static_cast<int>(mAgents.size()));
    if (exist) {
        FillArrays();
        shader->SetVectorArray("_ColorPower", mColorPower);
        shader->SetVectorArray("_ScaleOffset", mScaleOffset);
    } else if (!mExistAgentsOld) {
        mExistAgentsOld = false;
        return;
    }
    // Also reached in the first frame without agents, when a count of 0 lets the kernel write the
    // maps once more with no lights. From the next frame on Update returns early until an agent is
    // listed.
    shader->SetInt("_Count", mCount);
    shader->Dispatch(mKernelID, mThreadGroupsXY, mThreadGroupsXY, 1);
    ++mDispatches;
    if (outCol != nullptr) Host::Graphics::CopyTexture(*mTempCol, *outCol);
    if (outDir != nullptr) Host::Graphics::CopyTexture(*mTempDir, *outDir);
    mExistAgentsOld = exist;
}

// Relies on Prune having just run, since the references are used here without a check.
void FakeLightManager::FillArrays() {
    const Host::Camera* cam = Host::Camera::main();
    if (cam == nullptr) return;
    // Sorting is needed only when some agents must be left out: of 20, the 16 nearest to the
    // middle of the view come first and are used.
    if (static_cast<int>(mAgents.size()) > maxcount) {
        const Host::Vector3 centre = cam->ViewportToWorldPoint({0.5f, 0.5f, 0.5f});
        std::sort(mAgents.begin(), mAgents.end(),
                         [&centre](const Host::Ref<FakeLightAgent>& a, const Host::Ref<FakeLightAgent>& b) {
                             return (a->transform().position() - centre).sqrMagnitude() <
                                    (b->transform().position() - centre).sqrMagnitude();
                         });
    }
    // The difference between these two points is the size of one world unit in the viewport.
    const Host::Vector3 a = cam->WorldToViewportPoint({0.0f, 0.0f, 0.0f});
    const Host::Vector3 b = cam->WorldToViewportPoint({1.0f, 1.0f, 0.0f});
    for (int i = 0; i < mCount; ++i) {
        const FakeLightAgent& agent = *mAgents[static_cast<std::size_t>(i)];
        const Host::Color& c = agent.color;
        // The colour is already multiplied by the power; the fourth value carries the power alone.
        mColorPower[static_cast<std::size_t>(i)] = {c.r * agent.power, c.g * agent.power, c.b * agent.power, agent.power};
        const Host::Vector3 at = agent.transform().position();
        // The agent's own z is replaced by a fixed one, so its depth has no effect on its place on
        // screen.
        const Host::Vector3 v = cam->WorldToViewportPoint({at.x, at.y, -1.0f});
        // The scale is 1 over the reach in viewport size: at 0.05 of the width per unit, a range
        // of 10 covers 0.5 and gives 2.
        mScaleOffset[static_cast<std::size_t>(i)] = {1.0f / ((b.x - a.x) * agent.range),
                                                     1.0f / ((b.y - a.y) * agent.range), v.x, v.y};
    }
}

void FakeLightManager::Declare(ClassTable& table) {
    table.Class<FakeLightManager>("FakeLightManager")
        .Field("shader", &FakeLightManager::shader)
        .Field("inDirPow", &FakeLightManager::inDirPow)
        .Field("outCol", &FakeLightManager::outCol)
        .Field("outDir", &FakeLightManager::outDir);
}

} // namespace Assets::Scripts::Effects
