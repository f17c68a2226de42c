#pragma once

#include "game/core/ui/common/UIClickArea.h"
#include "host/core/Color.h"
#include "host/core/Fwd.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Assets::Scripts::Core::UI {

enum class UIButton_SoundEffect : std::int32_t { None = 0, Standard = 1, Custom = 2 };

// A click area that tints every graphic below it by its state, shrinks while pressed and plays the standard
// click sounds. The graphics and their colours are collected once; later changes are not seen.
class UIButton : public UIClickArea {
public:
    enum class State : std::int32_t { Normal = 0, Pressed = 1, Disabled = 2 };

    Host::Color NormalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Host::Color DisabledColor{0.5f, 0.5f, 0.5f, 1.0f};
    Host::Color PressedColor{1.0f, 1.0f, 1.0f, 1.0f};
    Host::Color ColorMultiplier{1.0f, 1.0f, 1.0f, 1.0f};
    UIButton_SoundEffect ClickSoundEffect = UIButton_SoundEffect::Standard;
    // Taken off the width and the height while pressed.
    float PressedStateSizeOffset = 10.0f;

    State CurrentState() const { return mState; }

    void FillInitColors();
    // The graphics of the target and all its descendants, inactive ones included, with their colours now.
    static void FillInitColors(const Host::SceneObject& target,
                               std::vector<std::pair<Host::Graphic*, Host::Color>>& result);

    static void Declare(ClassTable& table);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPressedStateChanged() override;
    void InnerResetState() override;

    void ForceUpdateGraphicalChanges();
    void PlaySoundOnPressedStateChanged(bool pressed);
    void ChangeState(State state);
    // The pulse of a selected button: on, the colour multiplier swings from white to the colour and back,
    // one swing every two intervals of unscaled time; off, it stops and is white again. On while the routine
    // runs starts no second one.
    void SwitchSelectionPulse(bool on, Host::RoutineHandle& routine, const Host::Color& color, float interval);

private:
    void CheckAndUpdateGraphicalChanges();
    Host::Routine SelectionPulse(Host::Color color, float interval);

    // The thread's own, so that interfaces on two threads never share it.
    static thread_local std::vector<Host::Graphic*> sNoAllocFindGraphics;
    std::vector<Host::Graphic*> mAllInnerGraphicComponents;
    std::unordered_map<Host::Graphic*, Host::Color> mSavedNormalColors;
    State mState = State::Disabled;
    bool mDirtyGraphical = true;
    bool mDefaultColorsInit = false;
};

// Component by component.
constexpr Host::Color operator*(const Host::Color& a, const Host::Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

} // namespace Assets::Scripts::Core::UI
