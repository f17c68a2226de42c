#pragma once

#include "nodus/statemachine/model/SmCondition.h"
#include "nodus/statemachine/model/SmPlot.h"
#include "nodus/statemachine/model/SmVisualComponent.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Nodus::StateMachine {

// A state of a layer. Every layer has the built-in state "Any", whose pause
// condition pauses the layer and whose transitions can interrupt any state;
// "Any" never runs OnExit, OnAbort or OnFinally.
class SmState final : public SmVisualComponent {
public:
    static constexpr std::string_view Any = "Any";
    static constexpr std::int32_t DefaultWidth = 160;
    static constexpr std::int32_t DefaultHeight = 40;

    SmState(SmMachine& machine, SmLayer& layer, std::string name, std::int32_t x = 0, std::int32_t y = 0,
            std::int32_t width = DefaultWidth, std::int32_t height = DefaultHeight);

    bool IsAny() const { return mName == Any; }
    // The state's place in its layer's table, given by the layer; never reused.
    std::int32_t Key() const { return mKey; }
    void SetKey(std::int32_t key) { mKey = key; }

    SmCondition& Pause() { return mPause; }
    SmPlot& OnEnter() { return mOnEnter; }
    SmPlot& OnUpdate() { return mOnUpdate; }
    SmPlot& OnExit() { return mOnExit; }
    SmPlot& OnAbort() { return mOnAbort; }
    SmPlot& OnFinally() { return mOnFinally; }

    // In priority order, the first is the highest.
    const std::vector<SmTransition*>& OutputTransitions() const { return mOutputTransitions; }
    const std::vector<SmTransition*>& InputTransitions() const { return mInputTransitions; }

    // Appends as the lowest priority.
    void AddOutputTransition(SmTransition& transition);
    void AddInputTransition(SmTransition& transition);
    // The remaining outputs are renumbered 0, 1, ... in order.
    void RemoveOutputTransition(SmTransition& transition);
    void RemoveInputTransition(SmTransition& transition);

    // Stores the name and rebuilds the names of the transitions at both ends.
    void SetName(std::string name);
    void SysRename(const std::string& stateName);
    void SysDestroy();
    // Moves the output one place and keeps the layer's save order in step
    // with the priorities, so that a reloaded machine has the same ones.
    void SysChangeOutputTransitionIndex(SmTransition& transition, std::int32_t delta);

    // Edit requests.
    void Rename(const std::optional<std::string>& stateName);
    void Destroy();

    void Dispose() override;
    void Load(const Variant::Var& node) override;
    Variant::Var Save(bool full) const override;

private:
    bool mDispose = false;
    std::int32_t mKey = -1;
    SmCondition mPause;
    SmPlot mOnEnter;
    SmPlot mOnUpdate;
    SmPlot mOnExit;
    SmPlot mOnAbort;
    SmPlot mOnFinally;
    std::vector<SmTransition*> mOutputTransitions;
    std::vector<SmTransition*> mInputTransitions;
};

} // namespace Nodus::StateMachine
