#include "nodus/statemachine/model/SmLayer.h"

#include "nodus/conversion/ConversionNumbers.h"
#include "nodus/statemachine/SmException.h"
#include "nodus/statemachine/SmNetScene.h"
#include "nodus/statemachine/SmVarReading.h"
#include "nodus/statemachine/model/SmMachine.h"

#include <cstddef>
#include <optional>
#include <utility>

namespace Nodus::StateMachine {

using Variant::Var;

SmLayer::SmLayer(SmMachine& machine, std::string name) : SmComponent(machine), mName(std::move(name)) {
    mStates.push_back(std::make_unique<SmState>(machine, *this, std::string(SmState::Any)));
    mAnyState = mStates.back().get();
    mComponents.push_back(mAnyState);
    SetCurrentState(*mAnyState);
}

SmLayer::~SmLayer() = default;

void SmLayer::SetCurrentState(SmState& state) {
    mCurrentState = &state;
    OnPropertyChanged("CurrentState");
    SmMachine* machine = Machine();
    if (machine != nullptr && machine->Ref() != 0) {
        machine->SendCommand(SmNetCommands::ChangeCurrentState, *this, {Var(state.Id())});
    }
}

void SmLayer::SysChangeCurrentState(SmState& state) {
    mCurrentState = &state;
    OnPropertyChanged("CurrentState");
}

SmState& SmLayer::SysCreateState(const std::string& stateName, std::int32_t x, std::int32_t y,
                                 std::int32_t width, std::int32_t height) {
    if (stateName == SmState::Any) return *mAnyState;
    SmNetScene::AlreadyDefined(mStates, stateName);
    auto state = std::make_unique<SmState>(*Machine(), *this, stateName);
    state->SetX(x);
    state->SetY(y);
    state->SetWidth(width);
    state->SetHeight(height);
    SmState& made = *state;
    mStates.push_back(std::move(state));
    mComponents.push_back(&made);
    OnPropertyChanged("States");
    OnPropertyChanged("Components");
    return made;
}

SmTransition& SmLayer::SysCreateTransition(const std::string& whereFrom, const std::string& whereTo,
                                           std::int32_t x, std::int32_t y, std::int32_t width,
                                           std::int32_t height) {
    AlreadyDefinedTransition(whereFrom, whereTo);
    // Both ends are found before the transition joins either of them.
    SmState& from = NotFoundState(whereFrom);
    SmState& to = NotFoundState(whereTo);
    auto transition = std::make_unique<SmTransition>(*Machine(), *this, from, to, x, y, width, height);
    try {
        transition->SetX(x);
        transition->SetY(y);
        transition->SetWidth(width);
        transition->SetHeight(height);
    } catch (...) {
        transition->Dispose();
        throw;
    }
    SmTransition& made = *transition;
    mTransitions.push_back(std::move(transition));
    mComponents.push_back(&made);
    OnPropertyChanged("Transitions");
    OnPropertyChanged("Components");
    return made;
}

SmUnion& SmLayer::SysCreateUnion(const std::string& unionName, std::int32_t x, std::int32_t y,
                                 std::int32_t width, std::int32_t height) {
    SmNetScene::AlreadyDefined(mUnions, unionName);
    auto made = std::make_unique<SmUnion>(*Machine(), *this, unionName, x, y, width, height);
    SmUnion& result = *made;
    mUnions.push_back(std::move(made));
    mComponents.push_back(&result);
    OnPropertyChanged("Unions");
    OnPropertyChanged("Components");
    return result;
}

SmState& SmLayer::NotFoundState(const std::string& stateName) const {
    return *SmNetScene::NotFound(mStates, stateName);
}

SmState* SmLayer::FindState(std::string_view stateName) const {
    return SmNetScene::Find(mStates, stateName);
}

void SmLayer::AlreadyDefinedTransition(const std::string& whereFrom, const std::string& whereTo) const {
    const std::string name = whereFrom + "->" + whereTo;
    if (SmNetScene::Find(mTransitions, name) != nullptr) throw SmException("already defined: " + name);
}

void SmLayer::SetName(std::string name) {
    mName = std::move(name);
    OnPropertyChanged("Name");
}

void SmLayer::Update() {
    SmState& any = *mAnyState;
    if (!mFirstStep) {
        any.OnEnter().Update();
        mFirstStep = true;
    }
    if (any.Pause().Update()) return;
    any.OnUpdate().Update();

    for (std::size_t i = 0; i < mUnions.size(); ++i) {
        SmUnion& region = *mUnions[i];
        const bool was = region.Condition().Result();
        const bool now = region.Condition().Update();
        if (!was && now) region.OnEnter().Update();
        if (was && !now) region.OnExit().Update();
        if (now) region.OnUpdate().Update();
    }

    if (mEnterStateStep) {
        mEnterStateStep = false;
        SmState& current = *mCurrentState;
        if (&current != &any) current.OnEnter().Update();
        const auto& outputs = current.OutputTransitions();
        for (std::size_t i = 0; i < outputs.size(); ++i) outputs[i]->OnEnable().Update();
        if (&current == &any) mCurrentBranch = nullptr;
    }

    const auto& interrupts = any.OutputTransitions();
    for (std::size_t i = 0; i < interrupts.size(); ++i) {
        SmTransition& chosen = *interrupts[i];
        // The branch and every interrupt listed after it cannot fire.
        if (&chosen.WhereTo() == mCurrentBranch) break;
        if (!chosen.Condition().Update()) continue;

        for (std::size_t j = 0; j < interrupts.size(); ++j) {
            SmTransition& output = *interrupts[j];
            if (&output == &chosen) {
                output.OnExecute().Update();
            } else {
                output.OnDisable().Update();
            }
            output.OnFinally().Update();
        }
        SmState& left = *mCurrentState;
        if (&left != &any) {
            left.OnAbort().Update();
            left.OnFinally().Update();
        }
        SmState& entered = chosen.WhereTo();
        SetCurrentState(entered);
        mCurrentBranch = &entered;
        entered.OnEnter().Update();
        const auto& outputs = entered.OutputTransitions();
        for (std::size_t j = 0; j < outputs.size(); ++j) outputs[j]->OnEnable().Update();
        UpdateState();
        return;
    }
    UpdateState();
}

void SmLayer::UpdateState() {
    SmState& current = *mCurrentState;
    if (&current == mAnyState) return;
    current.OnUpdate().Update();
    const auto& outputs = current.OutputTransitions();
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        SmTransition& chosen = *outputs[i];
        if (!chosen.Condition().Update()) continue;
        for (std::size_t j = 0; j < outputs.size(); ++j) {
            SmTransition& output = *outputs[j];
            if (&output == &chosen) {
                output.OnExecute().Update();
            } else {
                output.OnDisable().Update();
            }
            output.OnFinally().Update();
        }
        current.OnExit().Update();
        current.OnFinally().Update();
        SetCurrentState(chosen.WhereTo());
        mEnterStateStep = true;
        return;
    }
}

SmState& SmLayer::OwnState(std::int32_t id) const {
    auto* state = dynamic_cast<SmState*>(Machine()->GetObject(id));
    if (state == nullptr || state->Layer() != this)
        throw SmException("not found: " + Conversion::ToString(id));
    return *state;
}

void SmLayer::Dispose() {
    if (mDispose) return;
    mDispose = true;
    for (const auto& region : mUnions) region->Dispose();
    for (const auto& transition : mTransitions) transition->Dispose();
    for (const auto& state : mStates) state->Dispose();
    mAnyState = nullptr;
    mCurrentState = nullptr;
    mCurrentBranch = nullptr;
    mComponents.clear();
    mUnions.clear();
    mTransitions.clear();
    mStates.clear();
    SmComponent::Dispose();
}

void SmLayer::Load(const Var& node) {
    SmComponent::Load(node);
    if (const Var states = node.Find("States")) {
        for (std::int32_t i = 0; i < states.Count(); ++i)
            SysCreateState(states.GetKey(i)).Load(states.GetValue(i));
    }
    if (const Var transitions = node.Find("Transitions")) {
        for (std::int32_t i = 0; i < transitions.Count(); ++i) {
            const Var element = transitions.GetValue(i);
            SysCreateTransition(VarReading::RequiredText(element, "WhereFrom"),
                                VarReading::RequiredText(element, "WhereTo"))
                .Load(element);
        }
    }
    if (const Var unions = node.Find("Unions")) {
        for (std::int32_t i = 0; i < unions.Count(); ++i)
            SysCreateUnion(unions.GetKey(i)).Load(unions.GetValue(i));
    }
    // A saved state is restored whether or not a branch was saved with it, and
    // only a state of this layer is taken.
    if (const std::optional<std::int32_t> current = VarReading::OptionalInt(node, "CurrentState")) {
        SysChangeCurrentState(OwnState(*current));
        mCurrentBranch = nullptr;
    }
    if (const std::optional<std::int32_t> branch = VarReading::OptionalInt(node, "CurrentBranch")) {
        mCurrentBranch = &OwnState(*branch);
    }
    if (const std::optional<bool> enter = VarReading::OptionalBool(node, "EnterStateStep"))
        mEnterStateStep = *enter;
    if (const std::optional<bool> first = VarReading::OptionalBool(node, "FirstStep")) mFirstStep = *first;
}

Var SmLayer::Save(bool full) const {
    Var tree = SmComponent::Save(full);
    Var states = Var::CreateTree();
    for (const auto& state : mStates) states.Add(state->Name(), state->Save(full));
    Var transitions = Var::CreateList();
    for (const auto& transition : mTransitions) transitions.Add(transition->Save(full));
    Var unions = Var::CreateTree();
    for (const auto& region : mUnions) unions.Add(region->Name(), region->Save(full));
    tree.Add("States", states);
    tree.Add("Transitions", transitions);
    tree.Add("Unions", unions);
    if (full) {
        tree.Add("CurrentState", Var(mCurrentState->Id()));
        if (mCurrentBranch != nullptr) tree.Add("CurrentBranch", Var(mCurrentBranch->Id()));
        tree.Add("EnterStateStep", Var(mEnterStateStep));
        tree.Add("FirstStep", Var(mFirstStep));
    }
    return tree;
}

} // namespace Nodus::StateMachine
