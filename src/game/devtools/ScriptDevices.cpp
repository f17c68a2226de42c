/*
 * Turns the items of an input script into input for the running game. ParseScriptPress checks an
 * item and stores its name in the form the later steps look up; Hold then applies one whole set of
 * presses. Clicks, named presses, row edits and picks, focus changes and debug buttons act once,
 * at the call. Keyboard, pad, touch and key presses are resolved to controls and stay down until a
 * later Hold leaves them out, with mHeld remembering them in between. When reporting is on, the
 * game's own input events are printed with the seconds since construction.
 */
#include "game/devtools/ScriptDevices.h"

#include "host/platform/Application.h"

#include "game/core/input/InputActionNames.h"
#include "game/core/input/InputManager.h"
#include "game/devtools/InterfaceReport.h"
#include "game/core/input/InputProvider.h"
#include "game/core/input/ScreenDevice.h"
#include "game/devtools/ScreenControlsReport.h"
#include "host/core/Vector2.h"
#include "host/core/Engine.h"
#include "host/debug/DebugGui.h"
#include "host/input/InputActionAsset.h"
#include "host/input/InputDevice.h"
#include "host/input/InputSystem.h"
#include "host/input/InputSystemAction.h"
#include "host/input/Key.h"
#include "host/input/Keyboard.h"
#include "host/platform/Logger.h"
#include "host/time/Time.h"
#include "nodus/base/Exceptions.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <array>
#include <ostream>
#include <stdexcept>

namespace Assets::Scripts::DevTools {
namespace {

using Core::Input::InputAction;
using Core::Input::InputProvider;
using Core::Input::ProviderType;

std::optional<std::string_view> DescriptionName(InputAction bit) {
    for (const InputProvider::AssociatedAction& row : InputProvider::AssociatedActions)
        if (row.Bit == bit) return row.Action;
    return std::nullopt;
}

// The input description's name of an action named either way; nothing for an unknown name.
std::optional<std::string_view> ActionName(std::string_view name) {
    // A name that parses as an InputAction is settled here: if no row carries its bit the result
    // is empty, and the tables below are not tried.
    if (const std::optional<InputAction> bit = Core::Input::ParseInputAction(name)) return DescriptionName(*bit);
    for (const InputProvider::AssociatedAction& row : InputProvider::AssociatedActions)
        if (row.Action == name) return row.Action;
    if (name == InputProvider::TapOnScreenAction) return InputProvider::TapOnScreenAction;
    return std::nullopt;
}

ProviderType TypeOf(ScriptPress::Kind kind) {
    switch (kind) {
    case ScriptPress::Kind::Pad:
        return ProviderType::GamepadJoystick;
    case ScriptPress::Kind::Touch:
        return ProviderType::II;
    // These are listed without a default label so that a new kind can be noticed by the compiler.
    // Of them only Keyboard gets here from Resolve: Key returns earlier and Hold never resolves
    // the others.
    case ScriptPress::Kind::Keyboard:
    case ScriptPress::Kind::Key:
    case ScriptPress::Kind::Click:
    case ScriptPress::Kind::Press:
    case ScriptPress::Kind::Focus:
    case ScriptPress::Kind::Gui:
    case ScriptPress::Kind::Edit:
    case ScriptPress::Kind::Pick:
        break;
    }
    return ProviderType::Keyboard;
}

// "<x>,<y>" with finite numbers.
std::optional<Host::Vector2> ParsePoint(std::string_view text) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    Host::Vector2 at;
    // Both halves must be used up entirely. "12.5,40" gives (12.5, 40), while "1,2,3" fails
    // because the second number stops at the next comma, and "1, 2" fails because from_chars does
    // not skip spaces. The finite check is needed since from_chars also reads "inf" and "nan".
    for (auto [part, value] : {std::pair{text.substr(0, comma), &at.x}, std::pair{text.substr(comma + 1), &at.y}}) {
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), *value);
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || !std::isfinite(*value))
            return std::nullopt;
    }
    return at;
}

void Warn(const ScriptPress& press, std::string_view why) {
    Host::LogWarning(fmt::format("The input script's {} presses nothing: {}.", press.Text(), why));
}

// On-screen buttons send their own state every update, so they are pressed as the interface presses them:
// by a touch on the game screen's button where there is one.
void Set(Host::InputControl& control, bool pressed, std::vector<Host::InputDevice*>& touched,
         ScreenControlsReport* controls) {
    Host::InputDevice& device = control.device();
    if (auto* screen = dynamic_cast<Core::Input::ScreenDevice*>(&device)) {
        // The button's number is the control's bit position in the device state: byte 0, bit 3 is
        // button 3, and byte 1, bit 2 is button 10.
        const auto button =
            static_cast<Core::Input::ScreenInputDeviceButtons>(control.byteOffset() * 8 + control.bit());
        // When the panel has no such button, or there is no panel, the screen device is pressed
        // directly instead.
        if (controls != nullptr && controls->Hold(button, pressed)) return;
        if (pressed)
            screen->PressDown(button);
        else
            screen->PressUp(button);
        return;
    }
    // Other devices are only noted here, once each; Hold writes their state after all changes are
    // known.
    if (std::find(touched.begin(), touched.end(), &device) == touched.end()) touched.push_back(&device);
}

} // namespace

// Gives the item back in the script's notation, so messages show what ParseScriptPress would
// accept. A keyboard action has no prefix.
std::string ScriptPress::Text() const {
    switch (Device) {
    case Kind::Keyboard:
        return Name;
    case Kind::Pad:
        return "pad:" + Name;
    case Kind::Touch:
        return "touch:" + Name;
    case Kind::Key:
        return "key:" + Name;
    case Kind::Click:
        return "click:" + Name;
    case Kind::Press:
        return "press:" + Name;
    case Kind::Focus:
        return "focus:" + Name;
    case Kind::Gui:
        return "gui:" + Name;
    case Kind::Edit:
        return "edit:" + Name;
    case Kind::Pick:
        return "pick:" + Name;
    }
    return Name;
}

std::string ScriptQuoted(std::string_view item) {
    std::string quoted = "'";
    for (const char c : item) {
        // Made unsigned first: where char is signed, the bytes of UTF-8 text would be negative and
        // pass for control characters. A tab comes out as \x09, a backslash is doubled, and bytes
        // from 0x80 up stay as they are.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f)
            quoted += fmt::format("\\x{:02x}", byte);
        else if (c == '\\')
            quoted += "\\\\";
        else
            quoted += c;
    }
    return quoted + "'";
}

// Throws FormatException, with the line number, for a known prefix followed by something unusable.
// An empty result has two meanings: a bare name that ParseInputAction knows, or text that is no
// press at all. The caller has to tell them apart.
std::optional<ScriptPress> ParseScriptPress(std::string_view item, std::size_t line) {
    struct Prefix {
        std::string_view Text;
        ScriptPress::Kind Kind;
    };
    static constexpr std::array<Prefix, 3> Prefixes{{{"pad:", ScriptPress::Kind::Pad},
                                                     {"touch:", ScriptPress::Kind::Touch},
                                                     {"key:", ScriptPress::Kind::Key}}};
    if (item.starts_with("press:")) {
        const std::string_view name = item.substr(6);
        if (name.empty()) throw Nodus::FormatException(fmt::format("line {}: press names no control", line));
        return ScriptPress{ScriptPress::Kind::Press, std::string(name)};
    }
    for (const auto& [prefix, kind] : {std::pair{std::string_view("edit:"), ScriptPress::Kind::Edit},
                                       std::pair{std::string_view("pick:"), ScriptPress::Kind::Pick}}) {
        if (!item.starts_with(prefix)) continue;
        const std::string_view rest = item.substr(prefix.size());
        // Only the first equals sign divides, so "edit:Name=a=b" has the label "Name" and the
        // value "a=b". An empty label is refused for both kinds.
        const std::size_t equals = rest.find('=');
        if (equals == std::string_view::npos || equals == 0)
            throw Nodus::FormatException(
                fmt::format("line {}: {} names no row as <label>=<value>", line, ScriptQuoted(item)));
        // An edit may have an empty value, but a pick has to name an option.
        if (kind == ScriptPress::Kind::Pick && equals + 1 == rest.size())
            throw Nodus::FormatException(fmt::format("line {}: {} picks no option", line, ScriptQuoted(item)));
        return ScriptPress{kind, std::string(rest)};
    }
    if (item.starts_with("gui:")) {
        const std::string_view label = item.substr(4);
        if (label.empty()) throw Nodus::FormatException(fmt::format("line {}: gui names no button", line));
        return ScriptPress{ScriptPress::Kind::Gui, std::string(label)};
    }
    if (item.starts_with("focus:")) {
        const std::string_view change = item.substr(6);
        if (change != "lost" && change != "back")
            throw Nodus::FormatException(
                fmt::format("line {}: {} is no focus change (lost or back)", line, ScriptQuoted(change)));
        return ScriptPress{ScriptPress::Kind::Focus, std::string(change)};
    }
    if (item.starts_with("click:")) {
        const std::string_view point = item.substr(6);
        if (!ParsePoint(point))
            throw Nodus::FormatException(
                fmt::format("line {}: {} is no screen point", line, ScriptQuoted(point)));
        return ScriptPress{ScriptPress::Kind::Click, std::string(point)};
    }
    for (const Prefix& prefix : Prefixes) {
        if (!item.starts_with(prefix.Text)) continue;
        const std::string_view name = item.substr(prefix.Text.size());
        if (prefix.Kind == ScriptPress::Kind::Key) {
            const std::optional<Host::Key> key = Host::KeyFromName(name);
            if (!key)
                throw Nodus::FormatException(
                    fmt::format("line {}: unknown key {}", line, ScriptQuoted(name)));
            // Stores the key's own name rather than the script's spelling. Resolve relies on this
            // when it converts the name back without checking the result.
            return ScriptPress{prefix.Kind, std::string(Host::KeyName(*key))};
        }
        const std::optional<std::string_view> action = ActionName(name);
        if (!action)
            throw Nodus::FormatException(fmt::format("line {}: unknown action {}", line, ScriptQuoted(name)));
        // Stored under the input description's name, which is what FindAction is given later.
        return ScriptPress{prefix.Kind, std::string(*action)};
    }
    // Has to come before the lookup below, which knows these names as well and would turn them
    // into keyboard presses. They reach Hold through keyboardActions instead.
    if (Core::Input::ParseInputAction(item)) return std::nullopt;
    if (const std::optional<std::string_view> action = ActionName(item))
        return ScriptPress{ScriptPress::Kind::Keyboard, std::string(*action)};
    return std::nullopt;
}

ScriptDevices::ScriptDevices(Core::Input::InputProvider* provider, Core::Input::InputManager* manager,
                             std::ostream& out, bool report)
    : mProvider(provider), mOut(out), mStart(Host::Engine::Current().time().unscaledTimeAsDouble()) {
    // Without reporting nothing is subscribed, but pressing works the same.
    if (!report) return;
    if (manager != nullptr)
        mStarted =
            manager->OnInputActionStarted.Subscribe([this](InputAction started) { ReportStarted(started); });
    if (provider == nullptr) return;
    mSourceChanged = provider->OnLastActiveSourceChanged.Subscribe([this] { Report(); });
    // Prints the source in use at the start, so that later lines show changes from a known one.
    Report();
}

void ScriptDevices::ReportStarted(InputAction started) {
    const double now = Host::Engine::Current().time().unscaledTimeAsDouble();
    mOut << fmt::format("input: started {} at {:.3f} s\n", Core::Input::InputActionsText(started), now - mStart);
}

void ScriptDevices::Report() {
    const InputProvider* provider = mProvider.get();
    // The provider is held by a reference that may have become empty since construction.
    if (provider == nullptr) return;
    const double now = Host::Engine::Current().time().unscaledTimeAsDouble();
    mOut << fmt::format("input: last source {} at {:.3f} s\n",
                        InputProvider::GetStringValue(provider->LastSourceProviderType()), now - mStart);
}

// Finds the one control that stands for a press. Failures give null and a logged warning; they do
// not show in the text Hold returns.
Host::InputControl* ScriptDevices::Resolve(const ScriptPress& press) const {
    Host::InputSystem& system = Host::InputSystem::Active();
    if (press.Device == ScriptPress::Kind::Key) {
        Host::Keyboard* keyboard = system.Current<Host::Keyboard>();
        if (keyboard == nullptr) {
            Warn(press, "there is no keyboard");
            return nullptr;
        }
        return &keyboard->key(*Host::KeyFromName(press.Name));
    }
    const InputProvider* provider = mProvider.get();
    Host::InputSystemAction* action = provider != nullptr && provider->InputAsset != nullptr
                                          ? provider->InputAsset->FindAction(press.Name)
                                          : nullptr;
    if (action == nullptr) {
        Warn(press, "the input provider has no such action");
        return nullptr;
    }
    const ProviderType type = TypeOf(press.Device);
    // Only the first binding of the wanted type is used, and below only the first control matching
    // its path, so an action bound to two keys presses one.
    const std::vector<Host::InputBinding> bindings = InputProvider::GetBindings(*action, type);
    if (bindings.empty()) {
        Warn(press,
             fmt::format("{} has no {} binding", action->ToString(), InputProvider::GetStringValue(type)));
        return nullptr;
    }
    std::vector<Host::InputControl*> controls;
    // A path that cannot be read is treated like the other failures, so it does not end the run.
    try {
        controls = system.FindControls(bindings.front().effectivePath());
    } catch (const std::invalid_argument& error) {
        Warn(press, error.what());
        return nullptr;
    }
    if (controls.empty()) {
        Warn(press, fmt::format("no device has a control at '{}'", bindings.front().effectivePath()));
        return nullptr;
    }
    return controls.front();
}

// Takes the complete set wanted from now on, not a change to it. With A and B held, a call for B
// and C releases A, presses C and leaves B down; an empty call releases everything still held. The
// result describes the first one-time press that reached nothing, or is empty.
std::string ScriptDevices::Hold(InputAction keyboardActions, std::span<const ScriptPress> presses) {
    std::string missed;
    const auto miss = [&](const ScriptPress& press, std::string_view why) {
        // Later misses are dropped, but the remaining presses are still carried out.
        if (missed.empty()) missed = fmt::format("{} reaches nothing: {}", press.Text(), why);
    };
    std::vector<ScriptPress> wanted;
    for (const ScriptPress& press : presses) {
        if (press.Device != ScriptPress::Kind::Click) continue;
        const std::size_t comma = press.Name.find(',');
        // Printed once per click: Click calls it between press and release, and when there was no
        // press to send it is called below.
        const auto tell = [&](const ScreenControlsReport::ClickOutcome& outcome) {
            mOut << fmt::format("click at ({}, {}): {}\n", press.Name.substr(0, comma),
                                press.Name.substr(comma + 1), outcome.Hit.empty() ? "nothing" : outcome.Hit);
        };
        ScreenControlsReport::ClickOutcome click;
        if (mScreen != nullptr) click = mScreen->Click(*ParsePoint(press.Name), tell);
        // Never pressed: nothing could take it.
        if (!click.Sent) tell(click);
        if (!click.Sent)
            miss(press, "there is no interface to click on");
        else if (click.Hit.empty())
            miss(press, "no control of the interface is under that point");
    }
    // An entry counts only when all its bits are set. Its value must also have a row in
    // AssociatedActions, because the description name is read without a check.
    for (const Core::Input::InputActionName& entry : Core::Input::InputActionNames)
        if ((keyboardActions & entry.Action) == entry.Action)
            wanted.push_back({ScriptPress::Kind::Keyboard, std::string(*DescriptionName(entry.Action))});
    for (const ScriptPress& press : presses)
        if (press.Device == ScriptPress::Kind::Press &&
            (mInterface == nullptr || !mInterface->Press(press.Name)))
            miss(press, "no shown control of the active panel is named so or shows that text");
    for (const ScriptPress& press : presses) {
        if (press.Device != ScriptPress::Kind::Edit && press.Device != ScriptPress::Kind::Pick) continue;
        // Divides at the first equals sign, as the parser did, so both agree on the label. The
        // parser guarantees there is one.
        const std::size_t equals = press.Name.find('=');
        const std::string label = press.Name.substr(0, equals);
        const std::string value = press.Name.substr(equals + 1);
        if (press.Device == ScriptPress::Kind::Edit && (mInterface == nullptr || !mInterface->Edit(label, value)))
            miss(press, "the active panel has no row of that label with a number field");
        if (press.Device == ScriptPress::Kind::Pick && (mInterface == nullptr || !mInterface->Pick(label, value)))
            miss(press, "the active panel has no row of that label with that option");
    }
    for (const ScriptPress& press : presses)
        if (press.Device == ScriptPress::Kind::Focus) Host::Engine::Current().application().SetFocus(press.Name == "back");
    for (const ScriptPress& press : presses)
        if (press.Device == ScriptPress::Kind::Gui) Host::Engine::Current().gui().Press(press.Name);
    // What is left are the kinds that stay down: keyboard, pad, touch and key.
    for (const ScriptPress& press : presses)
        if (press.Device != ScriptPress::Kind::Click && press.Device != ScriptPress::Kind::Press &&
            press.Device != ScriptPress::Kind::Focus && press.Device != ScriptPress::Kind::Gui &&
            press.Device != ScriptPress::Kind::Edit && press.Device != ScriptPress::Kind::Pick)
            wanted.push_back(press);

    std::vector<Host::InputControl*> held;
    // Two presses may lead to the same control, such as a key and an action bound to it. It is
    // kept once, so it is pressed and released once.
    for (const ScriptPress& press : wanted)
        if (Host::InputControl* control = Resolve(press);
            control != nullptr && std::find(held.begin(), held.end(), control) == held.end())
            held.push_back(control);

    // Each device changed gets one event with all its changes.
    std::vector<Host::InputDevice*> touched;
    // Releases go before presses. A control whose device has been removed is skipped, as there is
    // nothing left to release it on.
    for (Host::InputControl* control : mHeld)
        if (std::find(held.begin(), held.end(), control) == held.end() && control->device().added())
            Set(*control, false, touched, mScreen);
    for (Host::InputControl* control : held)
        if (std::find(mHeld.begin(), mHeld.end(), control) == mHeld.end()) Set(*control, true, touched, mScreen);
    for (Host::InputDevice* device : touched) {
        // Starts from a copy of the device's current state, so controls the script does not hold
        // keep their values.
        std::vector<std::uint8_t> state(device->state().begin(), device->state().end());
        // All the old controls are cleared first and the wanted ones set afterwards. One in both
        // lists ends at 1 and so stays down; in the other order it would be released.
        for (Host::InputControl* control : mHeld)
            if (&control->device() == device && control->CanWrite()) control->WriteValueInto(state, 0.0f);
        for (Host::InputControl* control : held)
            if (&control->device() == device && control->CanWrite()) control->WriteValueInto(state, 1.0f);
        if (Host::InputSystem* system = device->system()) system->QueueStateEvent(*device, state);
    }
    // Replaced only now, since the steps above compare the old set with the new one.
    mHeld = std::move(held);
    return missed;
}

} // namespace Assets::Scripts::DevTools
