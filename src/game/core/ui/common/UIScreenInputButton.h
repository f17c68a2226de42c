#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/input/ScreenInputState.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include <cstdint>
#include "nodus/base/Event.h"

#include <vector>

namespace Assets::Scripts::Core::Input {
class ScreenDevice;
}

namespace Assets::Scripts::Core::UI {

// One button of the on-screen device on the game screen: pressing it sets the device's bit, so the touch
// reaches the game as the bound action. The game screen's input part presses and releases it every frame.
class UIScreenInputButton : public Host::SceneComponent {
public:
    Nodus::Event<UIScreenInputButton*> OnPressStateChanged;
    Nodus::Event<UIScreenInputButton*> OnTransparentStateChanged;
    Nodus::Event<UIScreenInputButton*> OnEnableStateChanged;

    // Template-set: the images whose touches press this button, and those of the zones around the buttons.
    std::vector<Host::Image*> ExactAreas;
    std::vector<Host::Image*> ApproximateAreas;
    Input::ScreenInputDeviceButtons Button = Input::ScreenInputDeviceButtons::Left;
    // Template-set: where the button lies; the nearest-button search measures from it.
    Host::RectTransform* Rect = nullptr;

    // Only while enabled, with the device known: press or release once, then tell OnPressStateChanged.
    void PressDown();
    void PressUp();
    bool IsPressed() const { return mIsPressed; }
    bool Transparent() const { return mTransparent; }
    void Transparent(bool transparent);
    void ResetState() {}

    Host::RectTransform* RectTransform() const;
    Input::ScreenDevice* Device() const { return mDevice; }

    static void Declare(ClassTable& table);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetAreasTarget(bool target);

    Input::ScreenDevice* mDevice = nullptr;
    Host::InputSystem* mSystem = nullptr;
    std::uint64_t mDeviceChangeToken = 0;
    bool mTransparent = false;
    bool mIsPressed = false;
};

// An image whose touches press its owner.
class UIScreenInputButtonExactArea : public Host::SceneComponent {
public:
    UIScreenInputButton* Owner = nullptr;
    static void Declare(ClassTable& table);
};

// An image of the zone around the buttons: a touch on it presses the nearest active button.
class UIScreenInputButtonApproximateArea : public Host::SceneComponent {
public:
    UIScreenInputButton* Owner = nullptr;
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
