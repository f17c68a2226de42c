#include "game/core/ui/common/UIWaitForUserActivityButton.h"

#include "game/common/classes/ClassTable.h"
#include "host/animation/Animation.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::Core::UI {

void UIWaitForUserActivityButton::ManagedAwake() {
    ChangeAvailableState(false);
}

void UIWaitForUserActivityButton::ChangeAvailableState(bool available) {
    mAvailable = available;
    // Locked, a press neither starts nor clicks.
    LockInput(!available);
    if (Animation != nullptr) Animation->Play(available ? WaitingClip : IdleClip);
}

void UIWaitForUserActivityButton::Declare(ClassTable& table) {
    table.Class<UIWaitForUserActivityButton, UIClickArea>("UIWaitForUserActivityButton")
        .Field("Animation", &UIWaitForUserActivityButton::Animation)
        .Field("IdleClip", &UIWaitForUserActivityButton::IdleClip)
        .Field("WaitingClip", &UIWaitForUserActivityButton::WaitingClip);
}

} // namespace Assets::Scripts::Core::UI
