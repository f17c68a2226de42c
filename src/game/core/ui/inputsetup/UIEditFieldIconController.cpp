/*
 * Runs an endless chain of alpha fades over a list of icons, one icon at a time. Enabling makes
 * the icons transparent and starts a fade; when a fade ends, its routine calls
 * OnAnimationComplete, which starts the next one through ActivateNext. The index is not reset on
 * enabling, so a later enabling goes on with the icon after the last one lit.
 */
#include "game/core/ui/inputsetup/UIEditFieldIconController.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "host/content/ClassTableFields.h"
#include "host/ui/Image.h"

namespace Assets::Scripts::Core::UI {

namespace {

// Skips a missing entry or image, so a null item still takes its turn, with nothing visible.
void SetAlpha(UIEditFieldIcon* icon, float alpha) {
    if (icon != nullptr && icon->Icon != nullptr) icon->Icon->color.a = alpha;
}

} // namespace

void UIEditFieldIconController::OnEnable() {
    for (UIEditFieldIcon* icon : Items) SetAlpha(icon, 0.0f);
    ActivateNext();
}

void UIEditFieldIconController::ActivateNext() {
    if (Items.empty()) return;
    StopRoutine(mActiveAnimation);
    // The index starts at -1, so the first call gives 0; with three items, 2 wraps back to 0.
    mActiveIndex = (mActiveIndex + 1) % static_cast<int>(Items.size());
    mActiveAnimation = StartRoutine(AnimateIcon(Items[static_cast<std::size_t>(mActiveIndex)]));
}

Host::Routine UIEditFieldIconController::AnimateIcon(UIEditFieldIcon* icon) {
    constexpr float Speed = 2.0f;
    float v = 0.0f;
    // Not clamped: each phase ends just past its bound.
    do {
        v += Speed * ApplicationController::ClampedUnscaledDeltaTime();
        SetAlpha(icon, v);
        co_await Host::NextFrame{};
    } while (!(v > 1.0f));
    do {
        v -= Speed * ApplicationController::ClampedUnscaledDeltaTime();
        SetAlpha(icon, v);
        co_await Host::NextFrame{};
    } while (!(v < 0.0f));
    OnAnimationComplete();
}

void UIEditFieldIcon::Declare(ClassTable& table) {
    table.Class<UIEditFieldIcon>("UIEditFieldIcon").Field("Icon", &UIEditFieldIcon::Icon);
}

void UIEditFieldIconController::Declare(ClassTable& table) {
    table.Class<UIEditFieldIconController>("UIEditFieldIconController").Field("Items", &UIEditFieldIconController::Items);
}

} // namespace Assets::Scripts::Core::UI
