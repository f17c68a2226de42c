/*
 * Drives the application's camera object: it holds the parts that scenes hang on it, switches
 * layers, and makes a reduced screenshot with a blurred copy. ManualAwake has to run before
 * GetScreenshot, which throws while the targets or the blur material copy are absent. Both targets
 * get their size from ScreenshotSize, and CheckScreenshotSize applies it again before each shot,
 * so a changed screen is followed. GetScreenshot borrows the camera and the interface canvas, and
 * gives both back before it draws to the screen.
 */
#include "game/core/camera/CameraController.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/CMDefines.h"
#include "game/core/camera/CameraPart.h"
#include "game/core/ui/UIController.h"
#include "host/audio/AudioListener.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/core/Vector4.h"
#include "host/platform/Screen.h"
#include "host/render/Camera.h"
#include "host/render/Graphics.h"
#include "host/render/Material.h"
#include "host/render/RenderTexture.h"
#include "host/ui/Canvas.h"
#include "nodus/base/Exceptions.h"

#include <algorithm>
#include <cmath>

namespace Assets::Scripts::Core {
namespace {

// A size in pixels; ScreenshotSize keeps both sides between 1 and 16384.
struct Size {
    int Width;
    int Height;
};

// Scales each side on its own and rounds down: at 0.1 a screen of 1366 by 768 gives 136 by 76.
Size ScreenshotSize(float scale) {
    const Host::Screen& screen = Host::Engine::Current().screen();
    // A target has a pixel at least and no more than a renderer can make, whatever the scale.
    const auto side = [scale](int pixels) {
        const float scaled = std::floor(scale * static_cast<float>(pixels));
        // The cap is applied while the value is still a float, because converting one beyond int's
        // range is undefined. A negative or NaN result fails the comparison and becomes 1.
        return scaled >= 1.0f ? static_cast<int>(std::min(scaled, 16384.0f)) : 1;
    };
    return {side(screen.width()), side(screen.height())};
}

std::unique_ptr<Host::RenderTexture> MakeTarget(const Size& size) {
    auto target = std::make_unique<Host::RenderTexture>(size.Width, size.Height,
                                                        CameraController::ScreenshotDepthBufferBitSize,
                                                        Host::RenderTextureFormat::Default);
    target->useDynamicScale = true;
    target->useMipMap = false;
    target->autoGenerateMips = false;
    return target;
}

// Changes the target in place, so pointers handed out by Screenshot() and BluredScreenshot() stay
// valid. An equal size returns early, which spares the release and creation on most shots of an
// unchanged screen.
void Resize(Host::RenderTexture& target, const Size& size) {
    if (target.width() == size.Width && target.height() == size.Height) return;
    target.Release();
    target.SetSize(size.Width, size.Height);
    target.Create();
}

} // namespace

CameraController::CameraController() = default;
CameraController::~CameraController() = default;

// A missing blur material throws after the targets are made, so GetScreenshot still refuses to
// run. Calling this again would destroy the old targets and leave earlier Screenshot() pointers
// dangling.
void CameraController::ManualAwake() {
    const Size size = ScreenshotSize(ScreenshotScale);
    mScreenshot = MakeTarget(size);
    mBluredScreenshot = MakeTarget(size);
    if (ScreenBlurEffectMaterial == nullptr) throw Nodus::ArgumentNullException("ScreenBlurEffectMaterial");
    // GetScreenshot writes the picture size into this copy, which keeps that value out of the
    // shared material.
    mScreenBlurEffectMaterialInstance = std::make_unique<Host::Material>(*ScreenBlurEffectMaterial);
    CheckScreenshotSize();
}

void CameraController::CheckScreenshotSize() {
    const Size size = ScreenshotSize(ScreenshotScale);
    if (mScreenshot) Resize(*mScreenshot, size);
    if (mBluredScreenshot) Resize(*mBluredScreenshot, size);
}

Host::Camera& CameraController::RequireCamera() const {
    if (Camera == nullptr) throw Nodus::NullReferenceException();
    return *Camera;
}

// Register a level part before its ManualEnable: the observer reaches the rig through this
// Controller field and skips turning it when the field is null.
void CameraController::RegisterPart(CameraPart& part) {
    part.Controller = this;
    part.transform().SetParent(PartsRoot != nullptr ? PartsRoot : &transform(), false);
}

// With the controller gone, an observer that still runs goes on computing its position but moves
// no rig.
void CameraController::UnregisterPart(CameraPart& part) {
    part.Controller = nullptr;
    part.transform().SetParent(nullptr, true);
}

// Both checks come before any change, so a throw from them leaves the camera and canvas as they
// were.
void CameraController::GetScreenshot() {
    Host::Camera& camera = RequireCamera();
    if (!mScreenshot || !mBluredScreenshot || !mScreenBlurEffectMaterialInstance)
        throw Nodus::InvalidOperationException("The camera controller is not awake.");
    // The interface goes into the picture only through this camera.
    ApplicationController* application = ApplicationController::Instance();
    UI::UIController* interface = application != nullptr ? application->UIController() : nullptr;
    Host::Canvas* canvas = interface != nullptr ? interface->Canvas : nullptr;
    // Kept so that the canvas can return to its own mode; without an application, interface or
    // canvas, the value goes unused.
    const Host::RenderMode renderMode =
        canvas != nullptr ? canvas->renderMode : Host::RenderMode::ScreenSpaceOverlay;
    if (canvas != nullptr) {
        canvas->renderMode = Host::RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = &camera;
    }

    // Must come before the target is bound and its size is read, since the screen may have changed
    // since the last shot.
    CheckScreenshotSize();
    camera.targetTexture = mScreenshot.get();
    camera.Render();
    mScreenBlurEffectMaterialInstance->SetVector(
        "_MainTex_Size",
        {static_cast<float>(mScreenshot->width()), static_cast<float>(mScreenshot->height()), 0.0f, 0.0f});
    Host::Graphics::Blit(mScreenshot.get(), mBluredScreenshot.get(), mScreenBlurEffectMaterialInstance.get());

    // Without a target the camera draws to the screen again. This and the canvas mode are put back
    // before the second Render, so that frame shows the usual picture.
    camera.targetTexture = nullptr;
    if (canvas != nullptr) {
        canvas->renderMode = renderMode;
        canvas->worldCamera = nullptr;
    }
    camera.Render();
}

// The camera is fetched first, so a missing one throws before the mode is stored.
void CameraController::ChangeCullingMask(CullingTypes mode) {
    Host::Camera& camera = RequireCamera();
    mCullingMask = mode;
    // The two world layers are switched together; layers other than these and UILayer keep their
    // bits in every mode.
    constexpr std::int32_t World = CMDefines::DefaultLayer | CMDefines::NoDynamicLightingLayer;
    switch (mode) {
    case CullingTypes::DrawAll:
        camera.cullingMask |= World;
        break;
    case CullingTypes::DrawAllWithoutUI:
        camera.cullingMask = (camera.cullingMask | World) & ~CMDefines::UILayer;
        break;
    case CullingTypes::DrawUIOnly:
        camera.cullingMask &= ~World;
        break;
    }
}

void CameraController::SetAudioListenerEnableState(bool state) {
    if (AudioListener == nullptr) throw Nodus::NullReferenceException();
    AudioListener->SetEnabled(state);
}

// The culling mode, the targets and the material copy are runtime state and are not listed as
// fields.
void CameraController::Declare(ClassTable& table) {
    table.Class<CameraController>("CameraController")
        .Field("AudioListenerAnchor", &CameraController::AudioListenerAnchor)
        .Field("AudioListener", &CameraController::AudioListener)
        .Field("Camera", &CameraController::Camera)
        .Field("TargetAnchor", &CameraController::TargetAnchor)
        .Field("CameraAnchor", &CameraController::CameraAnchor)
        .Field("PartsRoot", &CameraController::PartsRoot)
        .Field("ScreenBlurEffectMaterial", &CameraController::ScreenBlurEffectMaterial)
        .Field("ScreenshotScale", &CameraController::ScreenshotScale);
}

} // namespace Assets::Scripts::Core
