#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

#include <cstdint>
#include <memory>

namespace Assets::Scripts::Core {

class CameraPart;

// What the persistent camera draws: everything, everything but the interface, or only the interface.
enum class CullingTypes : std::int32_t { DrawAll = 0, DrawAllWithoutUI = 1, DrawUIOnly = 2 };

// The one persistent camera of the application; each play level hangs its camera part on it while it lives.
// It also makes the small screenshot of the world and its blurred copy that dialogs show behind them.
class CameraController : public Host::SceneComponent {
public:
    static constexpr int ScreenshotDepthBufferBitSize = 16;

    CameraController();
    ~CameraController() override;

    // Template-set: the sound listener's anchor and the listener, the camera, the point the camera observes,
    // the joint between the rig and the camera, where parts are hung, and the blur of the screenshot.
    Host::Transform* AudioListenerAnchor = nullptr;
    Host::AudioListener* AudioListener = nullptr;
    Host::Camera* Camera = nullptr;
    Host::Transform* TargetAnchor = nullptr;
    Host::Transform* CameraAnchor = nullptr;
    Host::Transform* PartsRoot = nullptr;
    Host::Material* ScreenBlurEffectMaterial = nullptr;
    float ScreenshotScale = 0.1f;

    // Once, at start-up: makes the two screenshot targets at the screen's size times ScreenshotScale and the
    // private copy of the blur material.
    void ManualAwake();

    // Hangs the part under PartsRoot (this object without one), keeping its local placement.
    void RegisterPart(CameraPart& part);
    // Clears the part's controller and takes it off any parent.
    void UnregisterPart(CameraPart& part);

    // Renders the world into Screenshot and its blurred copy into BluredScreenshot, then once more to the
    // screen. The caller chooses what is drawn first (the world without the interface).
    void GetScreenshot();
    Host::RenderTexture* Screenshot() const { return mScreenshot.get(); }
    Host::RenderTexture* BluredScreenshot() const { return mBluredScreenshot.get(); }
    const Host::Material* ScreenBlurEffectMaterialInstance() const {
        return mScreenBlurEffectMaterialInstance.get();
    }

    // Stores the mode and edits only the camera's layer bits the mode names.
    void ChangeCullingMask(CullingTypes mode);
    CullingTypes CullingMask() const { return mCullingMask; }

    void SetAudioListenerEnableState(bool state);

    static void Declare(ClassTable& table);

private:
    // Remakes each screenshot target whose size no longer matches the screen's.
    void CheckScreenshotSize();
    Host::Camera& RequireCamera() const;

    CullingTypes mCullingMask = CullingTypes::DrawAll;
    std::unique_ptr<Host::Material> mScreenBlurEffectMaterialInstance;
    std::unique_ptr<Host::RenderTexture> mScreenshot;
    std::unique_ptr<Host::RenderTexture> mBluredScreenshot;
};

} // namespace Assets::Scripts::Core
