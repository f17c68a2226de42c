#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ModelsFwd.h"
#include "game/levelobjects/models/static/previews/IPreviewScene.h"
#include "host/core/SceneComponent.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

// Shows a character in the preview: sets the camera as the editor asked, then switches the character on
// and off through its own ports every ChangeTime seconds until the application quits.
class NpcPreview : public Host::SceneComponent, public IPreviewModelMode {
public:
    static constexpr float ChangeTime = 3.0f;

    bool CustomViewMode = false;
    PreviewCameraMode CameraMode = PreviewCameraMode::None;
    bool CustomCameraPose = false;
    float VerticalOffset = 0.3f;
    float HorizontalOffset = 0.0f;
    float LookAngle = 13.0f;
    bool CustomCameraDepth = false;
    float CameraDepth = -1.4f;
    // The object's in-ports to drive; either may be left out.
    Common::InPort* OnPort = nullptr;
    Common::InPort* OffPort = nullptr;

    Host::Routine Preview(IPreviewScene& scene) override;

    static void Declare(ClassTable& table);

protected:
    // The camera as the editor asked.
    void SetUpCamera(IPreviewScene& scene) const;
    Host::Routine SwitchOnAndOff();
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
