#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Color.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Subscription.h"

#include <utility>
#include <vector>

namespace Assets::Scripts::Core::UI {

class UIScreenInputButton;

// Draws an on-screen button by its state: transparent, pressed (tinted and shrunk), normal or disabled.
class UIInputButtonView : public Host::SceneComponent {
public:
    // Template-set: the rectangle scaled while pressed (its own object's when none is set).
    Host::RectTransform* Rect = nullptr;
    Host::Color NormalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Host::Color DisabledColor{0.5f, 0.5f, 0.5f, 1.0f};
    Host::Color PressedColor{1.0f, 1.0f, 1.0f, 1.0f};
    int PressedStateSizeOffset = 10;
    UIScreenInputButton* Button = nullptr;

    // Subscribe to and leave the button's three events.
    void OnCreated();
    void OnDestroyed();
    // Collects the graphics on the first call, then shows the button's state.
    void ForceUpdateGraphicsChanges();

    static void Declare(ClassTable& table);

protected:
    void Awake() override { OnCreated(); }
    void OnDestroy() override { OnDestroyed(); }
    void OnEnable() override { ForceUpdateGraphicsChanges(); }

private:
    void UpdateGraphicsChanges();

    std::vector<std::pair<Host::Graphic*, Host::Color>> mAllGraphics;
    bool mGraphicsInit = false;
    Nodus::Subscription mEnableStateChanged;
    Nodus::Subscription mTransparentStateChanged;
    Nodus::Subscription mPressStateChanged;
};

} // namespace Assets::Scripts::Core::UI
