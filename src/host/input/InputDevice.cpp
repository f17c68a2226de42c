/*
 * Builds a device's tree of controls, finds controls in it by relative path and passes the wish to
 * be current on to the input system.
 */
#include "host/input/InputDevice.h"

#include "host/input/InputControlPath.h"
#include "host/input/InputSystem.h"

namespace Host {

// Undoes FourCC, highest byte first: 0x41424344 gives "ABCD".
std::string FourCCText(std::uint32_t code) {
    std::string text(4, ' ');
    for (int i = 0; i < 4; ++i) text[static_cast<std::size_t>(i)] = static_cast<char>(code >> (24 - 8 * i));
    return text;
}

// mName is declared before mLayout, so the text is copied before it is moved from; swapping the
// two members would leave the name empty.
InputDevice::InputDevice(std::string layout, std::uint32_t format, std::size_t stateSize)
    : mName(layout), mLayout(std::move(layout)), mFormat(format), mState(stateSize, 0) {}

InputDevice::~InputDevice() = default;

InputControl& InputDevice::AddControl(InputControl::Setup setup, InputControl* parent) {
    // The constructor of InputControl is private and open to this class as a friend, which
    // make_unique is not. mControls owns the object; the other lists hold plain pointers that stay
    // valid as the vectors grow.
    auto control = std::unique_ptr<InputControl>(new InputControl(*this, parent, std::move(setup)));
    InputControl& made = *control;
    if (parent != nullptr) parent->mChildren.push_back(&made);
    mControls.push_back(std::move(control));
    mAllControls.push_back(&made);
    return made;
}

// Goes one level per path part, with a null parent standing for the device: "dpad/left" finds dpad
// under null, then left under dpad. An empty path gives null.
InputControl* InputDevice::TryGetChildControl(std::string_view path) const {
    const InputControl* parent = nullptr;
    InputControl* found = nullptr;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        found = nullptr;
        for (InputControl* control : mAllControls)
            if (control->parent() == parent && InputControlPath::NamesEqual(control->name(), name)) {
                found = control;
                break;
            }
        if (found == nullptr) return nullptr;
        parent = found;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return found;
}

void InputDevice::MakeCurrent() {
    if (mSystem != nullptr) mSystem->NoteCurrent(*this);
}

} // namespace Host
