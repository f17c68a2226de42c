#pragma once

#include "game/core/input/ScreenInputState.h"
#include "host/core/Fwd.h"
#include "host/core/Ref.h"
#include "host/core/Vector2.h"
#include "nodus/base/Subscription.h"

#include <array>
#include <iosfwd>
#include <optional>
#include <string_view>
#include <vector>

namespace Assets::Scripts::Core {
class ApplicationController;
}

namespace Assets::Scripts::Core::UI {
class UIScreenInputButton;
}

namespace Assets::Scripts::DevTools {

// The runner's fingers on the game screen, whose on-screen controls it shows as a phone would: a held on-screen button is a touch of its own at the button's
// centre, which the game panel's input part hit-tests as it would a player's; a click is a pointer press and
// release sent through the interface's event system. Reports:
//   on-screen buttons: <n>
//   on-screen button <action> pressed at <t> s        (t in seconds since the report began)
class ScreenControlsReport {
public:
    ScreenControlsReport(const Core::ApplicationController& controller, std::ostream& out, double start);
    ~ScreenControlsReport();

    ScreenControlsReport(const ScreenControlsReport&) = delete;
    ScreenControlsReport& operator=(const ScreenControlsReport&) = delete;

    // False when the game panel has no button for it.
    bool Hold(Core::Input::ScreenInputDeviceButtons button, bool held);
    // False when the interface has no event system.
    bool Click(Host::Vector2 screenPoint);

    // The input description's action of an on-screen button.
    static std::string_view ActionOf(Core::Input::ScreenInputDeviceButtons button);

private:
    struct Watched {
        Host::Ref<Core::UI::UIScreenInputButton> Button;
        Nodus::Subscription PressStateChanged;
        Host::Touchscreen* Finger = nullptr;
    };

    Watched* Find(Core::Input::ScreenInputDeviceButtons button);

    std::ostream& mOut;
    double mStart = 0.0;
    std::vector<Watched> mButtons;
    Host::Ref<Host::EventSystem> mEvents;
};

} // namespace Assets::Scripts::DevTools
