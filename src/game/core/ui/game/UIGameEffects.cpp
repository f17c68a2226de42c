#include "game/core/ui/game/UIGameEffects.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/common/UIClickArea.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"

namespace Assets::Scripts::Core::UI {

void UIGameLetterboxEffect::ManualAwake() {
    if (FullscreenButton == nullptr || mClick) return;
    mClick = FullscreenButton->OnClick.Subscribe([this](UIControl*) { OnClick.Raise(this); });
}

void UIGameLetterboxEffect::OnDestroy() {
    mClick.Reset();
}

bool UIGameLetterboxEffect::Visibility() const {
    return sceneObject().activeSelf();
}

void UIGameLetterboxEffect::Visibility(bool visible) {
    sceneObject().SetActive(visible);
}

void UIGameLetterboxEffect::Declare(ClassTable& table) {
    table.Class<UIGameLetterboxEffect>("UIGameLetterboxEffect")
        .Field("FullscreenButton", &UIGameLetterboxEffect::FullscreenButton);
}

void UIGameFocusLostEffect::OnEnable() {
    if (ScreenClickArea != nullptr && !mClick)
        mClick = ScreenClickArea->OnClick.Subscribe([this](UIControl*) { OnClick.Raise(this); });
}

void UIGameFocusLostEffect::OnDisable() {
    mClick.Reset();
}

bool UIGameFocusLostEffect::Visibility() const {
    return sceneObject().activeSelf();
}

void UIGameFocusLostEffect::Visibility(bool visible) {
    sceneObject().SetActive(visible);
}

void UIGameFocusLostEffect::Declare(ClassTable& table) {
    table.Class<UIGameFocusLostEffect>("UIGameFocusLostEffect")
        .Field("ScreenClickArea", &UIGameFocusLostEffect::ScreenClickArea);
}

} // namespace Assets::Scripts::Core::UI
