#pragma once

#include "nodus/statemachine/SmComponent.h"
#include "nodus/statemachine/model/SmState.h"
#include "nodus/statemachine/model/SmTransition.h"
#include "nodus/statemachine/model/SmUnion.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Nodus::StateMachine {

// One state machine of a machine: states with the built-in "Any", the
// transitions between them and the unions. Update runs one fixed step.
class SmLayer final : public SmComponent, public ISmName {
public:
    SmLayer(SmMachine& machine, std::string name);
    ~SmLayer() override;

    const std::string& Name() const override { return mName; }
    SmState& AnyState() const { return *mAnyState; }
    SmState* CurrentState() const;
    // Every change made by the step goes through here: it is reported to the
    // viewers while one watches.
    void SetCurrentState(SmState& state);
    // Loading and the debug command that forces a state: no report, and the
    // branch and the pending entry stay.
    void SysChangeCurrentState(SmState& state);
    // The state entered by the last transition out of "Any", or none.
    SmState* CurrentBranch() const;
    bool EnterStateStep() const;
    bool FirstStep() const;

    // The running state lives in four slots of the machine's block from this
    // one on: the current state's key, the branch's key (-1 for none), the
    // pending entry and whether the first step was made.
    std::uint16_t RecordSlot() const { return mRecord; }
    // Every state ever made in the layer by its key, "Any" being 0; a state
    // that leaves the layer must leave an empty entry, so that keys stay.
    const std::vector<SmState*>& StatesByKey() const { return mStatesByKey; }
    // Tells listeners and watching viewers that the step changed the state.
    void CurrentStateChanged();

    // "Any" first, then in creation order.
    const std::vector<std::unique_ptr<SmState>>& States() const { return mStates; }
    // Creation order, which is their update order.
    const std::vector<std::unique_ptr<SmUnion>>& Unions() const { return mUnions; }
    // The save order.
    const std::vector<std::unique_ptr<SmTransition>>& Transitions() const { return mTransitions; }
    // Every state, transition and union in creation order.
    const std::vector<SmVisualComponent*>& Components() const { return mComponents; }

    // "Any" gives the built-in state. The geometry is sent as edit requests;
    // loading sets it afterwards from the definition.
    SmState& SysCreateState(const std::string& stateName, std::int32_t x = 0, std::int32_t y = 0,
                            std::int32_t width = SmState::DefaultWidth,
                            std::int32_t height = SmState::DefaultHeight);
    // At most one transition per ordered pair of states.
    SmTransition& SysCreateTransition(const std::string& whereFrom, const std::string& whereTo,
                                      std::int32_t x = 0, std::int32_t y = 0,
                                      std::int32_t width = SmTransition::DefaultWidth,
                                      std::int32_t height = SmTransition::DefaultHeight);
    SmUnion& SysCreateUnion(const std::string& unionName, std::int32_t x = 0, std::int32_t y = 0,
                            std::int32_t width = SmUnion::DefaultWidth,
                            std::int32_t height = SmUnion::DefaultHeight);

    // After the name check, the state or "not found: ".
    SmState& NotFoundState(const std::string& stateName) const;
    SmState* FindState(std::string_view stateName) const;
    void AlreadyDefinedTransition(const std::string& whereFrom, const std::string& whereTo) const;

    // Stores the name; the machine's SysRenameLayer checks it.
    void SetName(std::string name);

    // Applying operations; each checks before it changes anything.
    void SysRename(const std::string& layerName);
    void SysDestroy();
    void SysChangeIndex(std::int32_t delta);
    // Refused for "Any" and for a state that still has a transition. The
    // current state destroyed leaves the layer in "Any", its entry pending.
    void SysDestroyState(SmState& state);
    void SysRenameState(SmState& state, const std::string& stateName);
    void SysDestroyTransition(SmTransition& transition);
    // Exchanges the two places in the save order when both are listed.
    void SwapTransitions(const SmTransition& transition1, const SmTransition& transition2);
    void SysDestroyUnion(SmUnion& region);
    void SysRenameUnion(SmUnion& region, const std::string& unionName);

    // Edit requests: they change nothing here, the scene sends them on.
    void Rename(const std::optional<std::string>& layerName);
    void Destroy();
    void ChangeIndex(std::int32_t delta);
    void CreateState(const std::optional<std::string>& stateName, std::int32_t x = 0, std::int32_t y = 0,
                     std::int32_t width = SmState::DefaultWidth, std::int32_t height = SmState::DefaultHeight);
    void CreateTransition(const SmState* whereFrom, const SmState* whereTo, std::int32_t x = 0,
                          std::int32_t y = 0, std::int32_t width = SmTransition::DefaultWidth,
                          std::int32_t height = SmTransition::DefaultHeight);
    void CreateUnion(const std::optional<std::string>& unionName, std::int32_t x = 0, std::int32_t y = 0,
                     std::int32_t width = SmUnion::DefaultWidth, std::int32_t height = SmUnion::DefaultHeight);

    void Update();

    void Dispose() override;
    void Load(const Variant::Var& node) override;
    Variant::Var Save(bool full) const override;
    std::string ToString() const override { return mName; }

    // A state of this layer by component id, or "not found: ".
    SmState& OwnState(std::int32_t id) const;

private:

    SmState& AddState(std::unique_ptr<SmState> state);
    SmBlock& Block() const;
    SmState* StateOfKey(std::int32_t key) const;
    void SetCurrentBranch(SmState* state);

    bool mDispose = false;
    std::string mName;
    SmState* mAnyState = nullptr;
    std::uint16_t mRecord;
    std::vector<SmState*> mStatesByKey;
    std::vector<std::unique_ptr<SmState>> mStates;
    std::vector<std::unique_ptr<SmUnion>> mUnions;
    std::vector<std::unique_ptr<SmTransition>> mTransitions;
    std::vector<SmVisualComponent*> mComponents;
};

} // namespace Nodus::StateMachine
