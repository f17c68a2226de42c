#pragma once

#include "game/core/input/ScreenInputState.h"
#include "game/devtools/IRunReport.h"
#include "host/core/Fwd.h"
#include "host/core/Ref.h"
#include "host/core/Vector2.h"
#include "nodus/base/Subscription.h"

#include <array>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Assets::Scripts::Core {
class ApplicationController;
}

namespace Assets::Scripts::Core::UI {
class UIScreenInputButton;
}

namespace Assets::Scripts::DevTools {

// The runner's fingers on the game screen, whose on-screen controls it shows as a phone would once play starts:
// a held on-screen button is a touch of its own at the button's centre, which the game panel's input part
// hit-tests as it would a player's; a click is a pointer press and release sent through the interface's event
// system. The input script's devices press through it. Reports:
//   on-screen buttons: <n>                             (when play starts)
//   on-screen button <action> pressed at <t> s        (t in seconds of play)
class ScreenControlsReport final : public IRunReport {
public:
    explicit ScreenControlsReport(std::ostream& out) : mOut(out) {}
    ~ScreenControlsReport() override;

    ScreenControlsReport(const ScreenControlsReport&) = delete;
    ScreenControlsReport& operator=(const ScreenControlsReport&) = delete;

    // What a click reached.
    struct ClickOutcome {
        // False when the interface has no event system.
        bool Sent = false;
        // The object that took the press, as its template names it; empty when none did.
        std::string Hit;
    };

    // False when the game panel has no button for it.
    bool Hold(Core::Input::ScreenInputDeviceButtons button, bool held);
    // Told between the press and the release, so that what the click sets off comes after it.
    using Pressed = std::function<void(const ClickOutcome&)>;

    ClickOutcome Click(Host::Vector2 screenPoint, const Pressed& pressed = {});

    // The input description's action of an on-screen button.
    static std::string_view ActionOf(Core::Input::ScreenInputDeviceButtons button);

    void PlayStart(RunContext& run, Core::Gameplay::BaseLevel& level) override;

private:
    struct Watched {
        Host::Ref<Core::UI::UIScreenInputButton> Button;
        Nodus::Subscription PressStateChanged;
        Host::Touchscreen* Finger = nullptr;
    };

    // The buttons of the active level's game panel, shown.
    void Watch(const Core::ApplicationController& controller);
    Watched* Find(Core::Input::ScreenInputDeviceButtons button);

    std::ostream& mOut;
    double mStart = 0.0;
    std::vector<Watched> mButtons;
    Host::Ref<Host::EventSystem> mEvents;
};

} // namespace Assets::Scripts::DevTools
