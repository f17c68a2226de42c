/*
 * Darkens a camera's image with a shader pass whose strength is the darkest of several holders'
 * requests. The static calls find or add the effect on a camera, then StartFade or SetAtOnce
 * changes the record kept for that holder. Step advances the records and drops those that have
 * faded to zero, and Recompute takes their maximum and enables the component while there is
 * darkness to draw. One routine repeats Step each frame until all records are complete. Awake must
 * succeed first, as requests before that are ignored.
 */
#include "game/effects/screen/CameraDarknessEffect.h"

#include "game/common/classes/ClassTable.h"
#include "game/common/shared/FPSDisplayMinAlloc.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/Scene.h"
#include "host/core/SceneObject.h"
#include "host/platform/Application.h"
#include "host/platform/Logger.h"
#include "host/render/Graphics.h"
#include "host/render/RenderTexture.h"
#include "host/render/Shader.h"
#include "host/time/Time.h"
#include "host/core/SceneObservers.h"
#include "nodus/base/Exceptions.h"

#include <algorithm>
#include <limits>

namespace Assets::Scripts::Effects {

float CameraDarknessEffect::HolderInfo::GetValue() const {
    const float s = ConvertDarknessValue(mStart);
    const float e = ConvertDarknessValue(mEnd);
    // With converted ends 0 and 1 and a time of 2, a timer at 0.5 gives 0.25. A time of zero or
    // less skips the division and gives the end value.
    if (mTime > std::numeric_limits<float>::denorm_min()) return s + (e - s) * std::clamp(mTimer / mTime, 0.0f, 1.0f);
    return e;
}

void CameraDarknessEffect::HolderInfo::Update(float dTime) {
    mTimer += dTime;
    if (mTimer >= mTime) mCompleted = true;
}

void CameraDarknessEffect::HolderInfo::PlungeIntoDarkness(float time, DarknessValues start, DarknessValues end) {
    mTimer = 0.0f;
    mTime = time;
    mStart = start;
    mEnd = end;
    mCompleted = false;
    // Marks the record as not yet stepped, so a restarted fade advances in the Step that follows
    // even if the old one was stepped this frame.
    mSteppedFrame = -1;
}

void CameraDarknessEffect::HolderInfo::PlungeIntoDarkness(DarknessValues value) {
    mTimer = 0.0f;
    mTime = 0.0f;
    mStart = value;
    mEnd = value;
    // Complete from the start, so this record never keeps the fade routine running.
    mCompleted = true;
}

void CameraDarknessEffect::Awake() {
    if (Shader.empty()) throw Nodus::ArgumentException("Effect shader not assigned. (Parameter 'Shader')");
    if (!Host::Shader::IsSupported(Shader)) {
        Host::LogError("Camera darkness effect not supported. Using shader : " + Shader + ".");
        // Returning here leaves mReady false, which turns later requests into no-ops, so the
        // missing material is never reached through them.
        SetEnabled(false);
        return;
    }
    mMaterial = std::make_unique<Host::Material>();
    mMaterial->shader = Shader;
    // Stays off until Recompute finds some darkness. Readiness has its own flag because a ready
    // effect with nothing to draw is disabled too.
    SetEnabled(false);
    mReady = true;
}

void CameraDarknessEffect::OnDestroy() {
    mMaterial.reset();
}

CameraDarknessEffect& CameraDarknessEffect::On(Host::Camera& camera) {
    Host::SceneObject& object = camera.sceneObject();
    if (auto* effect = object.GetComponent<CameraDarknessEffect>()) return *effect;
    return *object.AddComponent<CameraDarknessEffect>(DefaultShader);
}

void CameraDarknessEffect::PlungeIntoDarkness(Host::Camera& targetCamera, float time,
                                               DarknessValues startDarknessValue, DarknessValues endDarknessValue,
                                               const void* holder) {
    On(targetCamera).StartFade(time, startDarknessValue, endDarknessValue, holder);
}

void CameraDarknessEffect::PlungeIntoDarkness(Host::Camera& targetCamera, DarknessValues darknessValue,
                                               const void* holder) {
    On(targetCamera).SetAtOnce(darknessValue, holder);
}

Host::Camera* CameraDarknessEffect::FindCameraInScene(const Host::Scene& scene, std::string_view tag) {
    for (Host::SceneObject* root : scene.GetRootObjects()) {
        Host::Camera* camera = root->GetComponentInChildren<Host::Camera>();
        if (camera != nullptr && camera->sceneObject().CompareTag(tag)) return camera;
    }
    return nullptr;
}

// Holders are compared by address alone, so callers that pass null share one record.
CameraDarknessEffect::HolderInfo* CameraDarknessEffect::Find(const void* holder) {
    for (HolderInfo& info : mHolders)
        if (info.Holder == holder) return &info;
    return nullptr;
}

void CameraDarknessEffect::SetAtOnce(DarknessValues value, const void* holder) {
    if (!mReady) return;
    ++mRequests;
    Host::SceneObservers::TellActivated(*this);
    HolderInfo* info = Find(holder);
    // One keeps a record that holds the darkness until this holder asks again; another value
    // removes the holder's record, and the image falls back to the darkest of the rest.
    if (value == DarknessValues::One) {
        if (info == nullptr) info = &mHolders.emplace_back(holder);
        info->PlungeIntoDarkness(DarknessValues::One);
    } else if (info != nullptr) {
        // The pointer minus the start of the vector is the record's index; it holds because
        // nothing was added or removed since Find.
        mHolders.erase(mHolders.begin() + (info - mHolders.data()));
    }
    Recompute();
}

void CameraDarknessEffect::StartFade(float time, DarknessValues start, DarknessValues end, const void* holder) {
    if (!mReady) return;
    ++mRequests;
    Host::SceneObservers::TellActivated(*this);
    HolderInfo* info = Find(holder);
    if (info == nullptr) info = &mHolders.emplace_back(holder);
    info->PlungeIntoDarkness(time, start, end);
    // Stepping at once completes a fade of no time within this call, with no routine needed. Step
    // may erase records, so info must not be used after it.
    const bool done = Step();
    // One routine serves every record, so overlapping fades keep their own time.
    if (!done && !fading()) mRoutine = StartRoutine(Fade());
}

bool CameraDarknessEffect::Step() {
    const std::int64_t frame = Host::Engine::Current().time().frameCount();
    const float dTime = Common::Shared::FPSDisplayMinAlloc::GetClampedUnscaledDeltaTime();
    bool allCompleted = true;
    for (std::size_t i = mHolders.size(); i-- > 0;) {
        HolderInfo& info = mHolders[i];
        // StartFade calls Step as well as the routine. Without this mark, a new fade would advance
        // the other holders' records twice in one frame.
        if (info.mSteppedFrame != frame) {
            info.mSteppedFrame = frame;
            info.Update(dTime);
        }
        if (!info.CalculationCompleted()) allCompleted = false;
        // A record that ended dark is kept, which holds the image dark after its fade; one that
        // ended at zero has nothing more to add.
        if (info.CalculationCompleted() && info.EndDarknessValue() == DarknessValues::Zero)
            mHolders.erase(mHolders.begin() + static_cast<std::ptrdiff_t>(i));
    }
    Recompute();
    return allCompleted;
}

Host::Routine CameraDarknessEffect::Fade() {
    for (;;) {
        // Waits before stepping, since StartFade has already done this frame's step.
        co_await Host::NextFrame{};
        if (Host::Engine::Current().application().isQuitting()) co_return;
        if (Step()) co_return;
    }
}

void CameraDarknessEffect::Recompute() {
    float darkest = 0.0f;
    // Requests do not add up: holders at 0.3 and 0.8 give 0.8, and when the second goes the result
    // is 0.3.
    for (const HolderInfo& info : mHolders) darkest = std::max(darkest, info.GetValue());
    if (darkest == mDarkness) return;
    mDarkness = std::clamp(darkest, 0.0f, 1.0f);
    // Disabled at zero, so a clear image needs no extra pass. This is reached only after Awake has
    // made the material that OnRenderImage uses.
    SetEnabled(mDarkness > std::numeric_limits<float>::denorm_min());
}

void CameraDarknessEffect::OnRenderImage(Host::RenderTexture& source, Host::RenderTexture* destination) {
    mMaterial->SetFloat("_DarknessValue", mDarkness);
    Host::Graphics::Blit(&source, destination, mMaterial.get());
    ++mPasses;
}

void CameraDarknessEffect::Declare(ClassTable& table) {
    table.Class<CameraDarknessEffect>("CameraDarknessEffect").Field("Shader", &CameraDarknessEffect::Shader);
}

} // namespace Assets::Scripts::Effects
