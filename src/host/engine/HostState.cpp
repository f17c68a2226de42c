#include "host/engine/HostState.h"

#include "host/debug/DebugLines.h"
#include "host/debug/Overlay.h"
#include "host/debug/SceneOverlay.h"
#include "host/render/Camera.h"
#include "host/render/Graphics.h"
#include "host/render/QualitySettings.h"
#include "host/render/RenderSettings.h"
#include "host/render/RenderTexture.h"
#include "host/render/ScreenCapture.h"
#include "host/render/Renderer.h"
#include "host/render/Shader.h"
#include "host/services/OnlineServices.h"
#include "host/services/TextureRequest.h"

namespace Host {

// Left as they are: the instance-id counter of objects, since ids only have to be unique (no run reads their
// values, and an object alive across the reset keeps its own); and the current engine, which each engine
// sets and clears itself.
void ResetHostState() {
    RenderSettings::Reset();
    QualitySettings::Reset();
    Graphics::Reset();
    Camera::ResetEnabled();
    Renderer::ResetEnabled();
    RenderTexture::ResetActive();
    Shader::Reset();
    ScreenCapture::Reset();
    TextureRequest::Reset();
    DebugLines::Reset();
    SceneOverlay::Reset();
    Overlay::Reset();
    OnlineServices::Reset();
}

} // namespace Host
