/*
 * Places a window under the root panel next to a world anchor and shifts its pointer back onto
 * that anchor. Init stores the owner, panel and anchor and then calls ManualUpdate, which asks the
 * virtual CalculateLocalPosition for a point and turns it into the window's and the pointer's
 * positions. The anchor is held as a watch on its scene object, so each placing looks it up anew.
 */
#include "game/core/ui/game/UIWindow.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/camera/CameraController.h"
#include "game/core/camera/CameraLevelPart.h"
#include "game/core/gameplay/Level.h"
#include "game/core/ui/game/UIGameDialogPart.h"
#include "game/core/ui/game/UIGamePanel.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/render/Camera.h"
#include "host/ui/RectTransform.h"

#include <algorithm>

namespace Assets::Scripts::Core::UI {

namespace {

// The camera the level's camera part hangs on (the one the level was given), else the application's.
const Host::Camera* LevelCamera(const UIGameDialogPart* owner) {
    const Gameplay::Level* level =
        owner != nullptr && owner->Owner != nullptr ? owner->Owner->TargetLevel() : nullptr;
    const CameraLevelPart* part = level != nullptr ? level->CameraPart() : nullptr;
    const CameraController* controller = part != nullptr ? part->Controller : nullptr;
    // The fallbacks run from the nearest source outwards and stop at the first controller found;
    // none at all gives no camera, which ProjectToRoot answers with a zero point.
    if (controller == nullptr && level != nullptr) controller = level->Services().Cameras.get();
    if (controller == nullptr && ApplicationController::Instance() != nullptr)
        controller = ApplicationController::Instance()->CameraController();
    return controller != nullptr ? controller->Camera : nullptr;
}

} // namespace

Host::Transform* WatchedTransform(const Host::Ref<Host::SceneObject>& object) {
    Host::SceneObject* live = object.get();
    return live != nullptr ? &live->transform() : nullptr;
}

Host::Ref<Host::SceneObject> Watch(Host::Transform* transform) {
    return transform != nullptr ? Host::Ref<Host::SceneObject>(&transform->sceneObject()) : nullptr;
}

Host::Transform* UIWindow::GetAnchor() const {
    return WatchedTransform(mAnchor);
}

void UIWindow::Init(UIGameDialogPart* owner, Host::RectTransform* rootPanel, Host::Transform* anchor) {
    mOwner = owner;
    mRootPanel = rootPanel;
    mAnchor = Watch(anchor);
    if (rootPanel != nullptr) transform().SetParent(&rootPanel->transform(), false);
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // Placed from the root panel's lower left corner.
    if (auto* own = sceneObject().GetComponent<Host::RectTransform>()) own->anchorMin = own->anchorMax = {0.0f, 0.0f};
    // This calls the override of a derived window, so a derived Init must fill what its
    // CalculateLocalPosition reads before it calls this one.
    ManualUpdate();
}

Host::Vector3 UIWindow::ProjectToRoot(const Host::Vector3& world) const {
    const Host::Camera* camera = LevelCamera(mOwner);
    if (camera == nullptr || mRootPanel == nullptr) return {};
    const Host::Vector3 screen = camera->WorldToScreenPoint(world);
    Host::Vector2 local;
    if (!Host::RectTransform::ScreenPointToLocalPointInRectangle(*mRootPanel, {screen.x, screen.y}, nullptr, local))
        return {};
    const Host::Rect rect = mRootPanel->rect();
    // The local point counts from the panel's pivot. Taking off the rect's corner moves the
    // origin: with rect.x at -400, a local x of -100 becomes 300.
    return {local.x - rect.x, local.y - rect.y, 0.0f};
}

Host::Vector3 UIWindow::CalculateLocalPosition() {
    const Host::Transform* anchor = GetAnchor();
    if (anchor == nullptr) return {};
    return ProjectToRoot(anchor->position());
}

void UIWindow::ManualUpdate() {
    const Host::Vector3 p = CalculateLocalPosition();
    const float W = mRootPanel != nullptr ? mRootPanel->width() : 0.0f;
    const float w = Panel != nullptr ? Panel->width() : 0.0f;
    const float q = Pointer != nullptr ? Pointer->width() : 0.0f;
    const float d = mHorizontalPadding;
    float x = p.x;
    // Near a side the pointer sits flush with the body's edge. With W 800, w 300, q 20 and d 70,
    // an anchor at 60 puts x at 200 and one at 760 puts it at 620; one at 100 is held at 220. If
    // the body is too wide for both paddings, the outer max lets the left bound win.
    if (p.x <= d + q / 2.0f)
        x = p.x + (w / 2.0f - q / 2.0f);
    else if (p.x >= W - q / 2.0f - d)
        x = p.x - (w / 2.0f - q / 2.0f);
    else
        x = std::max(w / 2.0f + d, std::min(p.x, W - w / 2.0f - d));

    auto* own = sceneObject().GetComponent<Host::RectTransform>();
    if (own == nullptr) return;
    own->anchoredPosition = {x, p.y};
    if (Pointer == nullptr) return;
    // The anchor's point in the window's own units, relative to its pivot, then to the pointer's anchors.
    const Host::Vector2 size{own->width(), own->height()};
    const Host::Vector2 pointerAnchor = (Pointer->anchorMin + Pointer->anchorMax) * 0.5f;
    // Undoes the shift of the window: an anchor at 100 with x at 220 gives -120 for a pointer
    // anchored at the pivot, or 30 if it is anchored to the left edge of a 300 wide window with a
    // centred pivot.
    Pointer->anchoredPosition = {p.x - x - (pointerAnchor.x - own->pivot.x) * size.x,
                                 -(pointerAnchor.y - own->pivot.y) * size.y};
}

void UIWindow::Declare(ClassTable& table) {
    table.Class<UIWindow>("UIWindow")
        .Field("mHorizontalPadding", &UIWindow::mHorizontalPadding)
        .Field("Panel", &UIWindow::Panel)
        .Field("Pointer", &UIWindow::Pointer);
}

} // namespace Assets::Scripts::Core::UI
