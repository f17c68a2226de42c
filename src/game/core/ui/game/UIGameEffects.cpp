#include "game/core/ui/game/UIGameEffects.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/common/UIClickArea.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"

namespace Assets::Scripts::Core::UI {

void UIGameLetterboxEffect::ManualAwake() {
    if (FullscreenButton == nullptr || mClickToken != 0) return;
    mClickToken = FullscreenButton->OnClick.Add([this](UIControl*) { OnClick.Raise(this); });
}

void UIGameLetterboxEffect::OnDestroy() {
    if (FullscreenButton != nullptr && mClickToken != 0) FullscreenButton->OnClick.Remove(mClickToken);
    mClickToken = 0;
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
    if (ScreenClickArea != nullptr && mClickToken == 0)
        mClickToken = ScreenClickArea->OnClick.Add([this](UIControl*) { OnClick.Raise(this); });
}

void UIGameFocusLostEffect::OnDisable() {
    if (ScreenClickArea != nullptr && mClickToken != 0) ScreenClickArea->OnClick.Remove(mClickToken);
    mClickToken = 0;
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
