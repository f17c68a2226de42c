/*
 * Moves an item's icon between two world anchors by overriding the point at which the base window
 * places itself. Init stores the flight's data and then runs the base Init, whose first placing
 * already comes back to CalculateLocalPosition. Later placings go the same way through
 * ManualUpdate.
 */
#include "game/core/ui/game/UITransferItemWindow.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/ComponentWithColorGroup.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/audio/AudioClip.h"
#include "host/core/Transform.h"
#include "host/time/Time.h"
#include "host/ui/Image.h"

#include <algorithm>

namespace Assets::Scripts::Core::UI {

void UITransferItemWindow::Init(UIGameDialogPart* owner, Host::RectTransform* rootPanel, Host::Transform* fromAnchor,
                                Host::Transform* toAnchor, Host::Sprite* item, float time, Host::Sprite* colorMask,
                                Gameplay::ColorGroup color) {
    // Time and destination are set before the base Init because that one ends by placing the
    // window; set later, a fresh window's first placing would find no destination.
    mTime = time;
    mToAnchor = Watch(toAnchor);
    UIWindow::Init(owner, rootPanel, fromAnchor);
    if (ItemImg != nullptr) ItemImg->sprite = item;
    if (ItemColorMaskImg != nullptr) {
        ItemColorMaskImg->sceneObject().SetActive(colorMask != nullptr);
        ItemColorMaskImg->sprite = colorMask;
        ItemColorMaskImg->color = Effects::ComponentWithColorGroup::ToColor(color);
    }
}

Host::Vector3 UITransferItemWindow::CalculateLocalPosition() {
    const Host::Transform* from = GetAnchor();
    const Host::Transform* to = ToAnchor();
    // With either end gone the point is zero and the timer stands still.
    if (from == nullptr || to == nullptr) return {};
    mTimer += Host::Engine::Current().time().deltaTime();
    // Without time the flight is over at once.
    const float fraction = mTime > 0.0f ? std::clamp(mTimer / mTime, 0.0f, 1.0f) : 1.0f;
    // A time of 2 with 0.5 gone asks the curve for 0.25; if it answers 0.25, x values 10 and 18
    // give 12.
    const float a = DisplacementCurve.Evaluate(fraction);
    const Host::Vector3 start = from->position();
    const Host::Vector3 end = to->position();
    return ProjectToRoot(start + (end - start) * a);
}

void UITransferItemWindow::Declare(ClassTable& table) {
    table.Class<UITransferItemWindow, UIWindow>("UITransferItemWindow")
        .Field("ItemImg", &UITransferItemWindow::ItemImg)
        .Field("ItemColorMaskImg", &UITransferItemWindow::ItemColorMaskImg)
        .Field("DisplacementCurve", &UITransferItemWindow::DisplacementCurve)
        .Field("CompleteSound", &UITransferItemWindow::CompleteSound);
}

} // namespace Assets::Scripts::Core::UI
