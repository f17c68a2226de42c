/*
 * Turns a control binding into its packed list and back, with the kind in item 0 choosing the
 * branch in both directions. Packing casts the record to the class its kind names and yields
 * nothing when the two disagree. Unpacking builds a new record owned by the caller, and the kind
 * read first decides how items 2 and 3 are read.
 */
#include "game/core/storage/Control.h"

#include "nodus/conversion/Utf16.h"

namespace Assets::Scripts::Core::Storage {

using Nodus::Variant::Var;

namespace {

Var ActionOf(const Control& control) {
    return Var(static_cast<std::int32_t>(control.InputAction()));
}

std::string TextOf(const Var& value) {
    return Nodus::Conversion::ToUtf8(value.ToU16String());
}

} // namespace

Var Control::Packaging(const Control& control) {
    const auto kind = Var(static_cast<std::int32_t>(control.ControlType()));
    switch (control.ControlType()) {
    case Storage::ControlType::Button:
        if (const auto* button = dynamic_cast<const Button*>(&control))
            return Var::CreateList({kind, ActionOf(control), Var(button->Key()), Var(button->Path())});
        break;
    case Storage::ControlType::Axis:
        if (const auto* axis = dynamic_cast<const Axis*>(&control))
            return Var::CreateList({kind, ActionOf(control), Var(axis->Name()), Var(axis->Sign())});
        break;
    case Storage::ControlType::AreaPosition:
        if (const auto* area = dynamic_cast<const AreaPosition*>(&control))
            return Var::CreateList(
                {kind, ActionOf(control), Var(area->Position().X), Var(area->Position().Y)});
        break;
    }
    // Reached for a kind outside the enum and for an object whose class is not the one its kind
    // names.
    return nullptr;
}

std::unique_ptr<Control> Control::Unpacking(const Var& packed) {
    const auto kind = static_cast<Storage::ControlType>(packed.GetValue(0).ToInt());
    const auto action = [&packed] { return static_cast<Input::InputAction>(packed.GetValue(1).ToInt()); };
    switch (kind) {
    case Storage::ControlType::Button: {
        const Input::InputAction inputAction = action();
        // The key is read only so that a missing or wrongly typed item still fails; its value is
        // dropped, and the two-argument constructor sets DefaultKey.
        packed.GetValue(2).ToInt();
        return std::make_unique<Button>(inputAction, TextOf(packed.GetValue(3)));
    }
    case Storage::ControlType::Axis: {
        const Input::InputAction inputAction = action();
        std::string name = TextOf(packed.GetValue(2));
        return std::make_unique<Axis>(inputAction, std::move(name), packed.GetValue(3).ToFloat());
    }
    case Storage::ControlType::AreaPosition: {
        const Input::InputAction inputAction = action();
        // C++ leaves the order of argument evaluation open, so x gets its own statement to be read
        // before y.
        const float x = packed.GetValue(2).ToFloat();
        return std::make_unique<AreaPosition>(inputAction, Nodus::Vector2f(x, packed.GetValue(3).ToFloat()));
    }
    }
    return nullptr;
}

} // namespace Assets::Scripts::Core::Storage
