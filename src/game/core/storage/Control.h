#pragma once

#include "game/core/input/InputAction.h"
#include "nodus/base/Vector2f.h"
#include "nodus/variant/Var.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Assets::Scripts::Core::Storage {

enum class ControlType : std::int32_t { Button = 0, Axis = 1, AreaPosition = 2 };

// A stored control binding of one input action. Records are made whole and never change.
//
// Packed form: a List of the kind (Int), the action bits (Int) and two items of the kind:
// Button [0, action, key (Int), path (String)], Axis [1, action, name (String), sign (Float)],
// AreaPosition [2, action, x (Float), y (Float)].
class Control {
public:
    virtual ~Control() = default;

    Storage::ControlType ControlType() const { return mControlType; }
    Input::InputAction InputAction() const { return mInputAction; }

    // Nothing for a record of another kind.
    static Nodus::Variant::Var Packaging(const Control& control);
    // Nothing for a kind this build does not know. A form that is no list, or whose items are missing or of
    // other kinds, fails as the typed reads of Var do. A button's key is not read back: every loaded button
    // has Button::DefaultKey.
    static std::unique_ptr<Control> Unpacking(const Nodus::Variant::Var& packed);

protected:
    Control(Storage::ControlType controlType, Input::InputAction inputAction)
        : mControlType(controlType), mInputAction(inputAction) {}
    Control(const Control&) = default;
    Control(Control&&) = default;
    Control& operator=(const Control&) = default;
    Control& operator=(Control&&) = default;

private:
    Storage::ControlType mControlType;
    Input::InputAction mInputAction;
};

// A binding of an action to a control path of the input system.
class Button final : public Control {
public:
    // The key code of every button the game makes; the binding itself is its path.
    static constexpr std::int32_t DefaultKey = 97;

    Button(Input::InputAction inputAction, std::string path)
        : Button(inputAction, DefaultKey, std::move(path)) {}
    Button(Input::InputAction inputAction, std::int32_t key, std::string path)
        : Control(Storage::ControlType::Button, inputAction), mKey(key), mPath(std::move(path)) {}

    std::int32_t Key() const { return mKey; }
    const std::string& Path() const { return mPath; }

    bool operator==(const Button& other) const {
        return InputAction() == other.InputAction() && mKey == other.mKey && mPath == other.mPath;
    }

private:
    std::int32_t mKey;
    std::string mPath;
};

class Axis final : public Control {
public:
    Axis(Input::InputAction inputAction, std::string name, float sign)
        : Control(Storage::ControlType::Axis, inputAction), mName(std::move(name)), mSign(sign) {}

    const std::string& Name() const { return mName; }
    float Sign() const { return mSign; }

    bool operator==(const Axis& other) const {
        return InputAction() == other.InputAction() && mName == other.mName && mSign == other.mSign;
    }

private:
    std::string mName;
    float mSign;
};

// Where an on-screen control of an action sits: its anchored position in interface units.
class AreaPosition final : public Control {
public:
    AreaPosition(Input::InputAction inputAction, Nodus::Vector2f position)
        : Control(Storage::ControlType::AreaPosition, inputAction), mPosition(position) {}

    Nodus::Vector2f Position() const { return mPosition; }

    // Exact: two records are the same only with the same position.
    bool operator==(const AreaPosition& other) const {
        return InputAction() == other.InputAction() && mPosition.X == other.mPosition.X &&
               mPosition.Y == other.mPosition.Y;
    }

private:
    Nodus::Vector2f mPosition;
};

} // namespace Assets::Scripts::Core::Storage
