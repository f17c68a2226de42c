#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/Ref.h"
#include "host/core/SceneComponent.h"
#include "host/render/Camera.h"
#include "host/render/Material.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Assets::Scripts::Effects {

enum class DarknessValues : std::int32_t { Zero = 0, One = 1 };

// Darkens what its camera shows by the darkest of any number of requests, each keyed by its holder. Fades
// count the application's clamped unscaled frame time, so they run while the game is paused; the pass is
// off whenever no request keeps the darkness above 0.
class CameraDarknessEffect : public Host::SceneComponent, public Host::IRenderImage {
public:
    // One holder's request: a fade from start to end over time, or a value at once (time 0).
    class HolderInfo {
    public:
        explicit HolderInfo(const void* holder) : Holder(holder) {}

        const void* Holder;

        float GetValue() const;
        void Update(float dTime);
        void PlungeIntoDarkness(float time, DarknessValues start, DarknessValues end);
        void PlungeIntoDarkness(DarknessValues value);
        DarknessValues EndDarknessValue() const { return mEnd; }
        bool CalculationCompleted() const { return mCompleted; }

    private:
        friend class CameraDarknessEffect;

        float mTimer = 0.0f;
        float mTime = 0.0f;
        DarknessValues mStart = DarknessValues::Zero;
        DarknessValues mEnd = DarknessValues::Zero;
        bool mCompleted = false;
        // The frame whose step last advanced it: one step a frame, however many requests came.
        std::int64_t mSteppedFrame = -1;
    };

    static constexpr const char* DefaultShader = "Hidden/CameraDarkness";

    CameraDarknessEffect() = default;
    explicit CameraDarknessEffect(std::string shader) : Shader(std::move(shader)) {}

    std::string Shader;

    static void PlungeIntoDarkness(Host::Camera& targetCamera, float time, DarknessValues startDarknessValue,
                                   DarknessValues endDarknessValue, const void* holder);
    static void PlungeIntoDarkness(Host::Camera& targetCamera, DarknessValues darknessValue, const void* holder);
    static Host::Camera* FindCameraInScene(const Host::Scene& scene, std::string_view tag);
    static float ConvertDarknessValue(DarknessValues value) { return value == DarknessValues::One ? 1.0f : 0.0f; }

    bool ready() const { return mReady; }
    float darkness() const { return mDarkness; }
    const std::vector<HolderInfo>& holders() const { return mHolders; }
    // Full-screen passes drawn, and requests taken, since it was made.
    int passes() const { return mPasses; }
    int requests() const { return mRequests; }
    bool fading() const { return static_cast<bool>(mRoutine) && IsRoutineRunning(mRoutine); }
    const Host::Material* material() const { return mMaterial.get(); }

    void OnRenderImage(Host::RenderTexture& source, Host::RenderTexture* destination) override;

    static void Declare(ClassTable& table);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static CameraDarknessEffect& On(Host::Camera& camera);
    HolderInfo* Find(const void* holder);
    void SetAtOnce(DarknessValues value, const void* holder);
    void StartFade(float time, DarknessValues start, DarknessValues end, const void* holder);
    // Advances every record not yet advanced in this frame; true when all are complete.
    bool Step();
    Host::Routine Fade();
    void Recompute();

    std::vector<HolderInfo> mHolders;
    float mDarkness = 0.0f;
    bool mReady = false;
    std::unique_ptr<Host::Material> mMaterial;
    Host::RoutineHandle mRoutine;
    int mPasses = 0;
    int mRequests = 0;
};

} // namespace Assets::Scripts::Effects
