/*
 * Keeps the position, size and description of a box in a state machine and moves them to and from
 * a Var tree. The SysSet methods write the fields and announce the change, while the Set methods
 * send a command to the machine and announce the property without writing the field. The
 * constructor and Load go through the SysSet methods, so the minimum size holds on both paths.
 */
#include "nodus/statemachine/model/SmVisualComponent.h"

#include "nodus/statemachine/SmVarReading.h"
#include "nodus/statemachine/model/SmAction.h"
#include "nodus/statemachine/model/SmMachine.h"

#include <algorithm>
#include <utility>

namespace Nodus::StateMachine {

using Variant::Var;

SmVisualComponent::SmVisualComponent(SmMachine& machine, SmLayer& layer, SmVisualComponentType type,
                                     std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height)
    : SmComponent(machine), mLayer(&layer), mType(type) {
    SysSetX(x);
    SysSetY(y);
    SysSetWidth(width);
    SysSetHeight(height);
}

// Dividing as float keeps the half: X 0 and Width 29 give 14.5, where integer division would give
// 14.
Vector2f SmVisualComponent::Center() const {
    return Vector2f(static_cast<float>(mX) + static_cast<float>(mWidth) / 2.0f,
                    static_cast<float>(mY) + static_cast<float>(mHeight) / 2.0f);
}

// Center is derived from position and size, so each geometry setter announces it besides its own
// property.
void SmVisualComponent::SysSetX(std::int32_t x) {
    mX = x;
    OnPropertyChanged("X");
    OnPropertyChanged("Center");
}

void SmVisualComponent::SysSetY(std::int32_t y) {
    mY = y;
    OnPropertyChanged("Y");
    OnPropertyChanged("Center");
}

void SmVisualComponent::SysSetWidth(std::int32_t width) {
    // A width of 10 is stored as 28.
    mWidth = std::max(width, MinWidth);
    OnPropertyChanged("Width");
    OnPropertyChanged("Center");
}

void SmVisualComponent::SysSetHeight(std::int32_t height) {
    mHeight = std::max(height, MinHeight);
    OnPropertyChanged("Height");
    OnPropertyChanged("Center");
}

// Passing std::nullopt clears the description, and Save then leaves the key out.
void SmVisualComponent::SysSetDescription(std::optional<std::string> description) {
    mDescription = std::move(description);
    OnPropertyChanged("Description");
}

// Does not write mX itself; a new value reaches the field through SysSetX.
void SmVisualComponent::SetX(std::int32_t x) {
    Machine()->SendCommand(SmNetCommands::ChangeX, *this, {Var(x)});
    OnPropertyChanged("X");
}

void SmVisualComponent::SetY(std::int32_t y) {
    Machine()->SendCommand(SmNetCommands::ChangeY, *this, {Var(y)});
    OnPropertyChanged("Y");
}

void SmVisualComponent::SetWidth(std::int32_t width) {
    Machine()->SendCommand(SmNetCommands::ChangeWidth, *this, {Var(width)});
    OnPropertyChanged("Width");
}

void SmVisualComponent::SetHeight(std::int32_t height) {
    Machine()->SendCommand(SmNetCommands::ChangeHeight, *this, {Var(height)});
    OnPropertyChanged("Height");
}

void SmVisualComponent::SetDescription(const std::string& description) {
    Machine()->SendCommand(SmNetCommands::ChangeDescription, *this, {Var(description)});
    OnPropertyChanged("Description");
}

// mActions holds plain pointers, so clearing it drops the references and deletes no action.
void SmVisualComponent::Dispose() {
    mActions.clear();
    mLayer = nullptr;
    SmComponent::Dispose();
}

// A missing key leaves the current value in place, so loading a node without "Description" does
// not clear an earlier one.
void SmVisualComponent::Load(const Var& node) {
    SmComponent::Load(node);
    if (const auto x = VarReading::OptionalInt(node, "X")) SysSetX(*x);
    if (const auto y = VarReading::OptionalInt(node, "Y")) SysSetY(*y);
    if (const auto width = VarReading::OptionalInt(node, "Width")) SysSetWidth(*width);
    if (const auto height = VarReading::OptionalInt(node, "Height")) SysSetHeight(*height);
    if (auto description = VarReading::OptionalText(node, "Description"))
        SysSetDescription(std::move(description));
}

Var SmVisualComponent::Save(bool full) const {
    Var tree = SmComponent::Save(full);
    tree.Add("X", Var(mX));
    tree.Add("Y", Var(mY));
    tree.Add("Width", Var(mWidth));
    tree.Add("Height", Var(mHeight));
    if (mDescription) tree.Add("Description", Var(*mDescription));
    return tree;
}

void SmVisualComponent::SaveActions(Var& tree, bool full) const {
    for (const SmAction* action : mActions) tree.AddIfNotNull(action->Name(), action->Save(full));
}

} // namespace Nodus::StateMachine
