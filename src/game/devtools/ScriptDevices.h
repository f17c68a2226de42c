#pragma once

#include "game/core/input/InputAction.h"
#include "host/core/Ref.h"
#include "nodus/base/Subscription.h"

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Host {
class InputControl;
}

namespace Assets::Scripts::Core::Input {
class InputManager;
class InputProvider;
}

namespace Assets::Scripts::DevTools {

class InterfaceReport;
class ScreenControlsReport;

// A control an input script line holds, named by what the player would press.
struct ScriptPress {
    enum class Kind {
        // The action's first "Keyboard" binding.
        Keyboard,
        // Its first "GamepadJoystick" binding.
        Pad,
        // Its first "II" binding: an on-screen button, or the touch screen for a tap.
        Touch,
        // A key of the keyboard by its control name.
        Key,
        // A pointer press and release at the screen point "<x>,<y>" of Name.
        Click,
        // A press and release of the active panel's first shown control named Name or showing it as text.
        Press,
        // The application's focus: Name "lost" or "back", told to the platform when the line is played.
        Focus,
        // The debug interface's button labelled Name, pressed once when the line is played.
        Gui,
        // Name "<label>=<text>": an edit of the number field of the active panel's row of that label, ended with
        // the text.
        Edit,
        // Name "<label>=<option>": that option of the drop-down list of the active panel's row of that label.
        Pick,
    };
    Kind Device = Kind::Keyboard;
    // The input description's action ("SitDown", "TapOnScreen"), or the key's name ("space").
    std::string Name;

    // As a script writes it: "pad:SitDown", "key:space", "TapOnScreen".
    std::string Text() const;
    friend bool operator==(const ScriptPress&, const ScriptPress&) = default;
};

// An item of a script line that presses a device: "pad:<action>", "touch:<action>", "key:<key>",
// "click:<x>,<y>" (screen units; anything else after the prefix fails with FormatException), or a name of
// the input description's own ("SitDown", "TapOnScreen") where it is not the name of an action bit. The
// action after a prefix is either; the names of the bits stand for their actions ("Crouch" for "SitDown").
// Nothing for any other item; an unknown action or key after a prefix fails with FormatException naming the
// line.
// "press:<name>" names a control by its object name or its text (an empty name fails with FormatException).
// "focus:lost" and "focus:back" lose and regain the application's focus (anything else after "focus:" fails
// with FormatException). "gui:<label>" presses the debug interface's button of that label in its next pass
// (an empty label fails with FormatException). "edit:<label>=<text>" ends an edit of the number field of the
// row of that label with the text, "pick:<label>=<option>" picks the option of its drop-down list (without a
// '=' or with an empty label, or an empty option, fails with FormatException; the text may be empty).
std::optional<ScriptPress> ParseScriptPress(std::string_view item, std::size_t line);

// An item of a script as its messages quote it: whole, in single quotes, with control bytes (NUL among them)
// as "\xNN" and a backslash doubled, so that a message shows every byte and ends where the item does.
std::string ScriptQuoted(std::string_view item);

// Plays an input script on the devices: each line's controls are held from then on and the others let go,
// as state events the input system applies at its next update, so the game hears them through the input
// description as it hears a player. With a report, prints "input: last source <kind> at <t> s" (t in seconds
// since the report began) for the source play starts with and at each change of the provider's last source,
// and "input: started <actions> at <t> s" for each set of actions the input manager starts. The manager must
// outlive the devices.
class ScriptDevices {
public:
    ScriptDevices(Core::Input::InputProvider* provider, Core::Input::InputManager* manager, std::ostream& out,
                  bool report);
    ScriptDevices(const ScriptDevices&) = delete;
    ScriptDevices& operator=(const ScriptDevices&) = delete;

    // The keyboard bindings of the action bits and the presses; a device press that finds no control is
    // logged as a warning and left out. A click prints "click at (<x>, <y>): <object that took its press>"
    // (or "nothing"). Why a click or a "press:" item reached nothing, for the first that did; empty when all
    // reached a control.
    std::string Hold(Core::Input::InputAction keyboardActions, std::span<const ScriptPress> presses);
    // From then on the on-screen device's buttons are pressed through the game screen's buttons, and clicks
    // go through the interface; without it they press the device directly and clicks reach nothing.
    void UseScreenControls(ScreenControlsReport* screen) { mScreen = screen; }
    // From then on "press:", "edit:" and "pick:" items reach the interface; without it they reach nothing.
    void UseInterface(InterfaceReport* interface) { mInterface = interface; }

private:
    Host::InputControl* Resolve(const ScriptPress& press) const;
    void Report();
    void ReportStarted(Core::Input::InputAction started);

    Host::Ref<Core::Input::InputProvider> mProvider;
    std::ostream& mOut;
    double mStart = 0.0;
    Nodus::Subscription mSourceChanged;
    Nodus::Subscription mStarted;
    std::vector<Host::InputControl*> mHeld;
    ScreenControlsReport* mScreen = nullptr;
    InterfaceReport* mInterface = nullptr;
};

} // namespace Assets::Scripts::DevTools
