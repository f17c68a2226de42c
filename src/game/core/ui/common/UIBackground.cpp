#include "game/core/ui/common/UIBackground.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/camera/CameraController.h"
#include "host/content/ClassTableFields.h"
#include "host/render/RenderTexture.h"
#include "host/ui/RawImage.h"

namespace Assets::Scripts::Core::UI {

void UIBackground::OnCreated() {
    UIClickArea::OnCreated();
    const ApplicationController* application = ApplicationController::Instance();
    const CameraController* camera = application != nullptr ? application->CameraController() : nullptr;
    if (Image != nullptr && camera != nullptr) Image->texture = camera->BluredScreenshot();
}

void UIBackground::Declare(ClassTable& table) {
    table.Class<UIBackground, UIClickArea>("UIBackground").Field("Image", &UIBackground::Image);
}

void UIPanelSeparator::Declare(ClassTable& table) {
    table.Class<UIPanelSeparator, UIClickArea>("UIPanelSeparator");
}

} // namespace Assets::Scripts::Core::UI
