/*
 * Holds a union's condition and its three programs, and saves, loads and disposes them together
 * with the visual part. The Sys methods hand edits to the layer, while Rename and Destroy send a
 * command to the scene and leave the union's data unchanged.
 */
#include "nodus/statemachine/model/SmUnion.h"

#include "nodus/statemachine/model/SmLayer.h"
#include "nodus/statemachine/model/SmMachine.h"

#include <utility>

namespace Nodus::StateMachine {

using Variant::Var;

SmUnion::SmUnion(SmMachine& machine, SmLayer& layer, std::string name, std::int32_t x, std::int32_t y,
                 std::int32_t width, std::int32_t height)
    : SmVisualComponent(machine, layer, SmVisualComponentType::Union, x, y, width, height),
      mCondition(machine, "Condition"), mOnEnter(machine, "OnEnter"), mOnUpdate(machine, "OnUpdate"),
      mOnExit(machine, "OnExit") {
    mName = std::move(name);
    // These are pointers to the object's own members, so they hold only while the union stays at
    // the same address.
    mActions = {&mCondition, &mOnEnter, &mOnUpdate, &mOnExit};
}

void SmUnion::SetName(std::string name) {
    mName = std::move(name);
    OnPropertyChanged("Name");
}

void SmUnion::SysRename(const std::string& unionName) {
    Layer()->SysRenameUnion(*this, unionName);
}

void SmUnion::SysDestroy() {
    Layer()->SysDestroyUnion(*this);
}

// The new name goes out trimmed, and mName keeps the old one until SetName stores another.
void SmUnion::Rename(const std::optional<std::string>& unionName) {
    OnPropertyChanged("Name");
    Machine()->SendCommand(SmNetCommands::RenameUnion, *this, {Var(TrimmedText(unionName))});
}

void SmUnion::Destroy() {
    Machine()->SendCommand(SmNetCommands::DestroyUnion, *this, {});
}

void SmUnion::Dispose() {
    // The flag is set before any part is disposed, so a repeated or nested call returns at once.
    if (mDispose) return;
    mDispose = true;
    mCondition.Dispose();
    mOnUpdate.Dispose();
    mOnEnter.Dispose();
    mOnExit.Dispose();
    SmVisualComponent::Dispose();
}

void SmUnion::Load(const Var& node) {
    SmVisualComponent::Load(node);
    mCondition.Load(node.Find("Condition"));
    mOnUpdate.Load(node.Find("OnUpdate"));
    mOnEnter.Load(node.Find("OnEnter"));
    mOnExit.Load(node.Find("OnExit"));
}

Var SmUnion::Save(bool full) const {
    Var tree = SmVisualComponent::Save(full);
    SaveActions(tree, full);
    return tree;
}

} // namespace Nodus::StateMachine
