#include "game/levelobjects/views/HeroView.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/camera/CameraController.h"
#include "game/core/camera/CameraLevelPart.h"
#include "game/core/gameplay/Level.h"
#include "game/effects/BubbleSpeakEffect.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/render/Camera.h"

namespace Assets::Scripts::LevelObjects::Views {

const Host::Camera* HeroView::GameCamera() const {
    if (Model == nullptr || Model->Level() == nullptr) return nullptr;
    const Core::CameraLevelPart* part = Model->Level()->CameraPart();
    if (part == nullptr || part->Controller == nullptr) return nullptr;
    return part->Controller->Camera;
}

std::optional<Nodus::Bounds2f> HeroView::CalculateAreaOfVisibility() const {
    const Host::Camera* camera = GameCamera();
    if (camera == nullptr) return std::nullopt;
    const float distance = Model->Depth() - camera->transform().position().z;
    const Host::Vector3 lowerLeft = camera->ViewportToWorldPoint({0.0f, 0.0f, distance});
    const Host::Vector3 upperRight = camera->ViewportToWorldPoint({1.0f, 1.0f, distance});
    if (lowerLeft.x > upperRight.x || lowerLeft.y > upperRight.y) return std::nullopt;
    return Nodus::Bounds2f(lowerLeft.x, lowerLeft.y, upperRight.x, upperRight.y);
}

void HeroView::Declare(ClassTable& table) {
    table.Class<HeroView>("HeroView")
        .Field("Model", &HeroView::Model)
        .Field("SpeechAnchor", &HeroView::SpeechAnchor)
        .Field("SpeakEffect", &HeroView::SpeakEffect)
        .Field("LandingDustTemplate", &HeroView::LandingDustTemplate)
        .Field("LandingSparksTemplate", &HeroView::LandingSparksTemplate)
        .Field("FermaTemplate", &HeroView::FermaTemplate);
}

} // namespace Assets::Scripts::LevelObjects::Views
