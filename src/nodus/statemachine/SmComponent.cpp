/*
 * Keeps a component listed with its machine from construction until Dispose or destruction,
 * whichever comes first, and moves the entry when a loaded id replaces the one handed out.
 */
#include "nodus/statemachine/SmComponent.h"

#include "nodus/statemachine/model/SmMachine.h"

namespace Nodus::StateMachine {

SmComponent::SmComponent(SmMachine& machine) : mId(machine.GetId()), mMachine(&machine) {
    machine.AddComponent(*this);
}

SmComponent::~SmComponent() {
    if (mMachine != nullptr) mMachine->RemoveComponent(*this);
}

void SmComponent::Dispose() {
    if (mMachine == nullptr) return;
    mMachine->RemoveComponent(*this);
    // Clearing the pointer keeps a second Dispose, and the destructor, from removing the component
    // again.
    mMachine = nullptr;
}

void SmComponent::Load(const Variant::Var& node) {
    const Variant::Var id = node.Find("Id");
    if (!id) return;
    const std::int32_t value = id.ToInt();
    // The component leaves while mId still holds the old id and rejoins under the loaded one.
    mMachine->RemoveComponent(*this);
    mId = value;
    mMachine->AddComponent(*this);
}

Variant::Var SmComponent::Save(bool full) const {
    Variant::Var tree = Variant::Var::CreateTree();
    if (full) tree.Add("Id", Variant::Var(mId));
    return tree;
}

std::string TrimmedText(const std::optional<std::string>& text) {
    if (!text) return {};
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const std::size_t begin = text->find_first_not_of(blanks);
    if (begin == std::string::npos) return {};
    const std::size_t end = text->find_last_not_of(blanks);
    // For "  ab " begin is 2 and end is 3, so 2 characters are kept.
    return text->substr(begin, end - begin + 1);
}

} // namespace Nodus::StateMachine
