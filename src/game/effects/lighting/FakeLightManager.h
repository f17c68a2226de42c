#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Color.h"
#include "host/core/Fwd.h"
#include "host/core/Ref.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector4.h"
#include "host/render/ComputeShader.h"
#include "host/render/Light.h"
#include "host/render/RenderTexture.h"

#include <memory>
#include <vector>

namespace Assets::Scripts::Core {
class GameContext;
}

namespace Assets::Scripts::Effects {

// Stands in for a point or spot light: what the light solver kernel needs of it.
class FakeLightAgent : public Host::SceneComponent {
public:
    Host::Color color = Host::Color::white();
    float range = 10.0f;
    float power = 1.0f;

    void SetParams(const Host::Light& source);
    static void Declare(ClassTable& table);

protected:
    void OnEnable() override;

private:
    Host::Routine Register();
};

// Hands the agents' colour, power, reach and screen place to the "FakeLightSolver" kernel once a frame,
// which writes the colour and direction maps the level materials read instead of real lights. One manager
// serves a game and survives scene loads.
class FakeLightManager : public Host::SceneComponent {
public:
    static constexpr int maxcount = 16;
    static constexpr int TexSize = 32;
    static constexpr const char* KernelName = "FakeLightSolver";

    // The game's manager; none until one is made and again once it goes.
    static FakeLightManager* Instance(const Core::GameContext& game);

    FakeLightManager();
    ~FakeLightManager() override;

    Host::ComputeShader* shader = nullptr;
    Host::Texture* inDirPow = nullptr;
    Host::RenderTexture* outCol = nullptr;
    Host::RenderTexture* outDir = nullptr;

    // An agent already listed is not listed again.
    void AddAgent(FakeLightAgent& agent);
    void AssignMaps();

    const std::vector<Host::Ref<FakeLightAgent>>& agents() const { return mAgents; }
    int count() const { return mCount; }
    int kernelID() const { return mKernelID; }
    int threadGroupsXY() const { return mThreadGroupsXY; }
    const std::vector<Host::Vector4>& colorPower() const { return mColorPower; }
    const std::vector<Host::Vector4>& scaleOffset() const { return mScaleOffset; }
    const Host::RenderTexture* tempCol() const { return mTempCol.get(); }
    const Host::RenderTexture* tempDir() const { return mTempDir.get(); }
    // Of the lights ReplaceLights found, those still there and switched off.
    int lightsOff() const;
    int dispatches() const { return mDispatches; }
    int lightsFound() const { return static_cast<int>(mLights.size()); }

    static void Declare(ClassTable& table);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ReplaceLights();
    bool Prune();
    void FillArrays();

    // False for a second manager, which only waits for its destruction.
    bool mServing = false;
    int mCount = 0;
    int mKernelID = -1;
    int mThreadGroupsXY = 4;
    std::vector<Host::Vector4> mColorPower;
    std::vector<Host::Vector4> mScaleOffset;
    std::unique_ptr<Host::RenderTexture> mTempCol;
    std::unique_ptr<Host::RenderTexture> mTempDir;
    std::vector<Host::Ref<FakeLightAgent>> mAgents;
    bool mExistAgentsOld = false;
    int mDispatches = 0;
    std::vector<Host::Ref<Host::Light>> mLights;
};

} // namespace Assets::Scripts::Effects
