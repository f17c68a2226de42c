/*
 * Keeps one layer's graph and its running position. States, transitions and unions are owned by
 * typed lists and also listed together as raw pointers, so creating or removing one updates both.
 * The position lives in block slots starting at mRecord and refers to states by key. The Sys
 * methods change the graph and mark the machine's run program stale before listeners hear of it,
 * while the plain edit methods send commands. Load rebuilds the graph through the same Sys methods
 * and restores the position last.
 */
#include "nodus/statemachine/model/SmLayer.h"

#include "nodus/conversion/ConversionNumbers.h"
#include "nodus/statemachine/SmException.h"
#include "nodus/statemachine/SmNetScene.h"
#include "nodus/statemachine/SmVarReading.h"
#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/run/SmBlock.h"
#include "nodus/statemachine/storage/SmStorage.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

namespace Nodus::StateMachine {

using Variant::Var;

namespace SmLayerParts {

// Matches by address, not by name, and gives the end iterator when the item is not in the list.
template <class T> auto Place(std::vector<std::unique_ptr<T>>& list, const T& item) {
    return std::find_if(list.begin(), list.end(), [&](const std::unique_ptr<T>& entry) { return entry.get() == &item; });
}

// Takes the item out of its list and the layer's components; the caller disposes it.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& list, std::vector<SmVisualComponent*>& components,
                           const T& item) {
    const auto it = Place(list, item);
    if (it == list.end()) throw SmException("not found: " + item.Name());
    // Ownership moves out before the erase, so the object outlives its list entry and the caller
    // can still dispose it. The raw pointer in the component list goes in the same call, otherwise
    // it would dangle once the caller lets go.
    std::unique_ptr<T> removed = std::move(*it);
    list.erase(it);
    std::erase(components, removed.get());
    return removed;
}

} // namespace SmLayerParts

SmLayer::SmLayer(SmMachine& machine, std::string name)
    : SmComponent(machine), mName(std::move(name)), mRecord(machine.Storage().Block().AllocateRange(4)) {
    SmBlock& block = Block();
    block.SetInt(static_cast<std::uint16_t>(mRecord + 1), -1);
    block.SetBool(static_cast<std::uint16_t>(mRecord + 2), true);
    // Made before any other state, so its key is 0 and the next state gets 1. AddState leaves the
    // component list to its callers, which is why the pointer is pushed separately here and in
    // SysCreateState.
    mAnyState = &AddState(std::make_unique<SmState>(machine, *this, std::string(SmState::Any)));
    mComponents.push_back(mAnyState);
    // Goes through the reporting setter, so with a nonzero Ref on the machine the new layer
    // already sends its state.
    SetCurrentState(*mAnyState);
}

SmLayer::~SmLayer() = default;

SmBlock& SmLayer::Block() const {
    return Machine()->Storage().Block();
}

SmState& SmLayer::AddState(std::unique_ptr<SmState> state) {
    SmState& made = *state;
    // The key is the length of the key list before the push and therefore the index of the state's
    // own entry. After "Any" and two more states the next key is 3, even if one of those has been
    // destroyed, because entries are emptied and not erased.
    made.SetKey(static_cast<std::int32_t>(mStatesByKey.size()));
    mStatesByKey.push_back(&made);
    mStates.push_back(std::move(state));
    Machine()->InvalidateRun();
    return made;
}

SmState* SmLayer::StateOfKey(std::int32_t key) const {
    // The branch value -1, a key past the end and the key of a destroyed state all give null, so a
    // number read from the block cannot index outside the list.
    if (mDispose || key < 0 || static_cast<std::size_t>(key) >= mStatesByKey.size()) return nullptr;
    return mStatesByKey[static_cast<std::size_t>(key)];
}

SmState* SmLayer::CurrentState() const {
    // A disposed layer answers null here without reaching for the block through its machine.
    return mDispose ? nullptr : StateOfKey(Block().GetInt(mRecord));
}

SmState* SmLayer::CurrentBranch() const {
    return mDispose ? nullptr : StateOfKey(Block().GetInt(static_cast<std::uint16_t>(mRecord + 1)));
}

bool SmLayer::EnterStateStep() const {
    return Block().GetBool(static_cast<std::uint16_t>(mRecord + 2));
}

bool SmLayer::FirstStep() const {
    return Block().GetBool(static_cast<std::uint16_t>(mRecord + 3));
}

void SmLayer::SetCurrentBranch(SmState* state) {
    Block().SetInt(static_cast<std::uint16_t>(mRecord + 1), state != nullptr ? state->Key() : -1);
}

void SmLayer::SetCurrentState(SmState& state) {
    // The slot is written first because CurrentStateChanged reads the state to report back from
    // the block.
    Block().SetInt(mRecord, state.Key());
    CurrentStateChanged();
}

// Separate from the setter so that a step which has already written the slot can still be
// reported; the machine calls it by layer index.
void SmLayer::CurrentStateChanged() {
    OnPropertyChanged("CurrentState");
    SmMachine* machine = Machine();
    SmState* state = CurrentState();
    // Listeners have been told by now in every case; the command also needs a machine with a
    // nonzero Ref and a state that the key still resolves to.
    if (machine != nullptr && machine->Ref() != 0 && state != nullptr) {
        machine->SendCommand(SmNetCommands::ChangeCurrentState, *this, {Var(state->Id())});
    }
}

void SmLayer::SysChangeCurrentState(SmState& state) {
    Block().SetInt(mRecord, state.Key());
    OnPropertyChanged("CurrentState");
}

SmState& SmLayer::SysCreateState(const std::string& stateName, std::int32_t x, std::int32_t y,
                                 std::int32_t width, std::int32_t height) {
    // The given geometry is ignored in this case. Because of this early return a saved "Any" entry
    // loads into the built-in state and is not refused as a duplicate name.
    if (stateName == SmState::Any) return *mAnyState;
    SmNetScene::AlreadyDefined(mStates, stateName);
    auto state = std::make_unique<SmState>(*Machine(), *this, stateName);
    // The geometry is set while the state is still held only by the local pointer, so a throw here
    // leaves the layer's lists as they were.
    state->SetX(x);
    state->SetY(y);
    state->SetWidth(width);
    state->SetHeight(height);
    SmState& made = AddState(std::move(state));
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
    // The transition exists but is not listed yet. If setting the geometry fails, it is disposed
    // explicitly before its pointer frees it, so it does not stay joined to its two states.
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
    Machine()->InvalidateRun();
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
    Machine()->InvalidateRun();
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
    // Transitions are looked up by a name built from both ends: A to B gives "A->B", while B to A
    // gives "B->A", so opposite directions can exist side by side.
    const std::string name = whereFrom + "->" + whereTo;
    if (SmNetScene::Find(mTransitions, name) != nullptr) throw SmException("already defined: " + name);
}

void SmLayer::SetName(std::string name) {
    mName = std::move(name);
    OnPropertyChanged("Name");
}

void SmLayer::SysRename(const std::string& layerName) {
    Machine()->SysRenameLayer(*this, layerName);
}

void SmLayer::SysDestroy() {
    // The machine erases the layer from its list, which frees this object; nothing may follow the
    // call.
    Machine()->SysDestroyLayer(*this);
}

void SmLayer::SysChangeIndex(std::int32_t delta) {
    Machine()->SysChangeLayerIndex(*this, delta);
}

void SmLayer::SysDestroyState(SmState& state) {
    if (state.IsAny()) throw SmException("can not remove any state");
    // A transition is built on references to its two states, so a state may only go once nothing
    // links to it.
    if (!state.InputTransitions().empty() || !state.OutputTransitions().empty())
        throw SmException("not all links removed to state");
    // Must be asked before the removal: afterwards the key resolves to null and the comparison
    // would fail even for the current state.
    const bool current = CurrentState() == &state;
    const std::unique_ptr<SmState> removed = SmLayerParts::TakeOut(mStates, mComponents, state);
    // Keys stay: the state's entry is left empty.
    mStatesByKey[static_cast<std::size_t>(removed->Key())] = nullptr;
    removed->Dispose();
    Machine()->InvalidateRun();
    OnPropertyChanged("States");
    OnPropertyChanged("Components");
    // Done last, when lists and keys agree again, so listeners see a consistent layer. If the
    // destroyed state was only the branch, its key stays in the slot and reads as no branch
    // through the emptied entry.
    if (current) {
        SetCurrentState(*mAnyState);
        SetCurrentBranch(nullptr);
        Block().SetBool(static_cast<std::uint16_t>(mRecord + 2), true);
    }
}

void SmLayer::SysRenameState(SmState& state, const std::string& stateName) {
    if (state.IsAny()) throw SmException("cannot rename any state");
    SmNetScene::AlreadyDefined(mStates, stateName);
    state.SetName(stateName);
}

void SmLayer::SysDestroyTransition(SmTransition& transition) {
    // The returned pointer lives to the end of this statement, so Dispose runs on a live object
    // that is freed right after it.
    SmLayerParts::TakeOut(mTransitions, mComponents, transition)->Dispose();
    Machine()->InvalidateRun();
    OnPropertyChanged("Transitions");
    OnPropertyChanged("Components");
}

void SmLayer::SwapTransitions(const SmTransition& transition1, const SmTransition& transition2) {
    const auto first = SmLayerParts::Place(mTransitions, transition1);
    const auto second = SmLayerParts::Place(mTransitions, transition2);
    // A transition that is not listed makes the call do nothing. The component list is left alone,
    // so it keeps creation order while the save order changes.
    if (first == mTransitions.end() || second == mTransitions.end()) return;
    std::iter_swap(first, second);
    Machine()->InvalidateRun();
}

void SmLayer::SysDestroyUnion(SmUnion& region) {
    SmLayerParts::TakeOut(mUnions, mComponents, region)->Dispose();
    Machine()->InvalidateRun();
    OnPropertyChanged("Unions");
    OnPropertyChanged("Components");
}

void SmLayer::SysRenameUnion(SmUnion& region, const std::string& unionName) {
    SmNetScene::AlreadyDefined(mUnions, unionName);
    region.SetName(unionName);
}

void SmLayer::Rename(const std::optional<std::string>& layerName) {
    // The stored name is still the old one, so listeners read that again; SetName notifies once
    // more when a new name is applied.
    OnPropertyChanged("Name");
    Machine()->SendCommand(SmNetCommands::RenameLayer, *this, {Var(TrimmedText(layerName))});
}

void SmLayer::Destroy() {
    Machine()->SendCommand(SmNetCommands::DestroyLayer, *this, {});
}

void SmLayer::ChangeIndex(std::int32_t delta) {
    Machine()->SendCommand(SmNetCommands::ChangeLayerIndex, *this, {Var(delta)});
}

void SmLayer::CreateState(const std::optional<std::string>& stateName, std::int32_t x, std::int32_t y,
                          std::int32_t width, std::int32_t height) {
    Machine()->SendCommand(SmNetCommands::CreateState, *this,
                           {Var(TrimmedText(stateName)), Var(x), Var(y), Var(width), Var(height)});
}

void SmLayer::CreateTransition(const SmState* whereFrom, const SmState* whereTo, std::int32_t x, std::int32_t y,
                               std::int32_t width, std::int32_t height) {
    // The ends travel as component ids, so both must exist before the command is built.
    // SysCreateTransition takes names instead; OwnState is the lookup from an id to a state of
    // this layer.
    if (whereFrom == nullptr) throw SmException("whereFrom is null");
    if (whereTo == nullptr) throw SmException("whereTo is null");
    Machine()->SendCommand(SmNetCommands::CreateTransition, *this,
                           {Var(whereFrom->Id()), Var(whereTo->Id()), Var(x), Var(y), Var(width), Var(height)});
}

void SmLayer::CreateUnion(const std::optional<std::string>& unionName, std::int32_t x, std::int32_t y,
                          std::int32_t width, std::int32_t height) {
    Machine()->SendCommand(SmNetCommands::CreateUnion, *this,
                           {Var(TrimmedText(unionName)), Var(x), Var(y), Var(width), Var(height)});
}

void SmLayer::Update() {
    Machine()->UpdateLayer(*this);
}

SmState& SmLayer::OwnState(std::int32_t id) const {
    // Ids are shared by the machine and its components, so the cast drops other kinds, such as id
    // 0, which is the machine itself. The layer test then drops states that belong to another
    // layer.
    auto* state = dynamic_cast<SmState*>(Machine()->GetObject(id));
    if (state == nullptr || state->Layer() != this)
        throw SmException("not found: " + Conversion::ToString(id));
    return *state;
}

void SmLayer::Dispose() {
    if (mDispose) return;
    // Set before anything is torn down, so state lookups made during the teardown give null and a
    // repeated Dispose returns at once.
    mDispose = true;
    // Unions and transitions go while the states are still alive, since transitions refer to them.
    // The lists are cleared only after all three kinds have been disposed.
    for (const auto& region : mUnions) region->Dispose();
    for (const auto& transition : mTransitions) transition->Dispose();
    for (const auto& state : mStates) state->Dispose();
    if (SmMachine* machine = Machine()) machine->InvalidateRun();
    mAnyState = nullptr;
    mStatesByKey.clear();
    mComponents.clear();
    mUnions.clear();
    mTransitions.clear();
    mStates.clear();
    // The base part goes last because Machine() is still needed above.
    SmComponent::Dispose();
}

void SmLayer::Load(const Var& node) {
    SmComponent::Load(node);
    // The order matters: transitions find their ends by name among the states, and the saved
    // position names states by id, which OwnState can resolve only once they are loaded.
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
        // Uses the setter without a report, so restoring a position sends no command to viewers.
        SysChangeCurrentState(OwnState(*current));
        SetCurrentBranch(nullptr);
    }
    if (const std::optional<std::int32_t> branch = VarReading::OptionalInt(node, "CurrentBranch")) {
        SetCurrentBranch(&OwnState(*branch));
    }
    if (const std::optional<bool> enter = VarReading::OptionalBool(node, "EnterStateStep"))
        Block().SetBool(static_cast<std::uint16_t>(mRecord + 2), *enter);
    if (const std::optional<bool> first = VarReading::OptionalBool(node, "FirstStep"))
        Block().SetBool(static_cast<std::uint16_t>(mRecord + 3), *first);
}

Var SmLayer::Save(bool full) const {
    Var tree = SmComponent::Save(full);
    Var states = Var::CreateTree();
    // States and unions are keyed by name, which Load takes back from the key. Transitions form a
    // plain list, and Load reads their ends from each element.
    for (const auto& state : mStates) states.Add(state->Name(), state->Save(full));
    Var transitions = Var::CreateList();
    for (const auto& transition : mTransitions) transitions.Add(transition->Save(full));
    Var unions = Var::CreateTree();
    for (const auto& region : mUnions) unions.Add(region->Name(), region->Save(full));
    tree.Add("States", states);
    tree.Add("Transitions", transitions);
    tree.Add("Unions", unions);
    if (full) {
        // Needs a layer that has not been disposed. The pointer is used without a test because
        // destroying the current state moves the layer to "Any".
        tree.Add("CurrentState", Var(CurrentState()->Id()));
        // Without a branch the entry is left out, and Load, having cleared the branch for the
        // current state, then keeps none.
        if (SmState* branch = CurrentBranch()) tree.Add("CurrentBranch", Var(branch->Id()));
        tree.Add("EnterStateStep", Var(EnterStateStep()));
        tree.Add("FirstStep", Var(FirstStep()));
    }
    return tree;
}

} // namespace Nodus::StateMachine
