#include "game/core/ui/common/UIButton.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/ui/UIController.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/ui/Graphic.h"
#include "host/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Assets::Scripts::Core::UI {

thread_local std::vector<Host::Graphic*> UIButton::sNoAllocFindGraphics;

void UIButton::FillInitColors() {
    mAllInnerGraphicComponents.clear();
    mSavedNormalColors.clear();
    sceneObject().GetComponentsInChildren(mAllInnerGraphicComponents, true);
    for (Host::Graphic* graphic : mAllInnerGraphicComponents) mSavedNormalColors[graphic] = graphic->color;
    mDefaultColorsInit = true;
}

void UIButton::FillInitColors(const Host::SceneObject& target,
                              std::vector<std::pair<Host::Graphic*, Host::Color>>& result) {
    result.clear();
    target.GetComponentsInChildren(sNoAllocFindGraphics, true);
    for (Host::Graphic* graphic : sNoAllocFindGraphics) result.emplace_back(graphic, graphic->color);
    sNoAllocFindGraphics.clear();
}

void UIButton::CheckAndUpdateGraphicalChanges() {
    if (!mDirtyGraphical) return;
    if (!mDefaultColorsInit) FillInitColors();
    mDirtyGraphical = false;
    const Host::Color& stateColor = mState == State::Pressed    ? PressedColor
                                    : mState == State::Disabled ? DisabledColor
                                                                : NormalColor;
    for (Host::Graphic* graphic : mAllInnerGraphicComponents)
        graphic->color = mSavedNormalColors[graphic] * stateColor * ColorMultiplier;
    Host::RectTransform* rect = RectTransform();
    if (rect == nullptr) return;
    if (mState == State::Pressed) {
        const float w = rect->width();
        const float h = rect->height();
        const float o = PressedStateSizeOffset;
        rect->SetLocalScale({w != 0.0f ? (w - o) / w : 1.0f, h != 0.0f ? (h - o) / h : 1.0f, 1.0f});
    } else {
        rect->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

void UIButton::ForceUpdateGraphicalChanges() {
    mDirtyGraphical = true;
    CheckAndUpdateGraphicalChanges();
}

void UIButton::ChangeState(State state) {
    mState = state;
    ForceUpdateGraphicalChanges();
}

void UIButton::SwitchSelectionPulse(bool on, Host::RoutineHandle& routine, const Host::Color& color,
                                    float interval) {
    if (on) {
        if (!IsRoutineRunning(routine)) routine = StartRoutine(SelectionPulse(color, interval));
        return;
    }
    StopRoutine(routine);
    ColorMultiplier = {1.0f, 1.0f, 1.0f, 1.0f};
    ForceUpdateGraphicalChanges();
}

Host::Routine UIButton::SelectionPulse(Host::Color color, float interval) {
    for (float t = 0.0f;; t += ApplicationController::ClampedUnscaledDeltaTime()) {
        const float a = std::clamp((std::sin(t * std::numbers::pi_v<float> / interval) + 1.0f) / 2.0f, 0.0f, 1.0f);
        ColorMultiplier = {1.0f + a * (color.r - 1.0f), 1.0f + a * (color.g - 1.0f), 1.0f + a * (color.b - 1.0f),
                           1.0f + a * (color.a - 1.0f)};
        ForceUpdateGraphicalChanges();
        co_await Host::NextFrame{};
    }
}

void UIButton::PlaySoundOnPressedStateChanged(bool pressed) {
    if (ClickSoundEffect != UIButton_SoundEffect::Standard) return;
    if (UIController* root = InterfaceRoot())
        root->PlaySound(pressed ? StandardSounds::ButtonDown : StandardSounds::ButtonUp);
}

void UIButton::OnCreated() {
    ChangeState(State::Disabled);
}

void UIButton::OnEnabled() {
    ChangeState(IsPressed() ? State::Pressed : State::Normal);
}

void UIButton::OnDisabled() {
    ChangeState(State::Disabled);
}

void UIButton::OnPressedStateChanged() {
    ChangeState(IsPressed() ? State::Pressed : State::Normal);
    PlaySoundOnPressedStateChanged(IsPressed());
}

void UIButton::InnerResetState() {
    ChangeState(State::Normal);
}

void UIButton::Declare(ClassTable& table) {
    table.Class<UIButton, UIClickArea>("UIButton")
        .Field("NormalColor", &UIButton::NormalColor)
        .Field("DisabledColor", &UIButton::DisabledColor)
        .Field("PressedColor", &UIButton::PressedColor)
        .Field("ColorMultiplier", &UIButton::ColorMultiplier)
        .Field("ClickSoundEffect", &UIButton::ClickSoundEffect)
        .Field("PressedStateSizeOffset", &UIButton::PressedStateSizeOffset);
}

} // namespace Assets::Scripts::Core::UI
