#pragma once

#include "nodus/statemachine/model/SmCondition.h"
#include "nodus/statemachine/model/SmPlot.h"
#include "nodus/statemachine/model/SmVisualComponent.h"

#include <cstdint>
#include <string>

namespace Nodus::StateMachine {

// A transition between two states of one layer; its name is "From->To".
class SmTransition final : public SmVisualComponent {
public:
    static constexpr std::int32_t DefaultWidth = 28;
    static constexpr std::int32_t DefaultHeight = 28;

    // Joins the end of the source's outputs and the target's inputs.
    SmTransition(SmMachine& machine, SmLayer& layer, SmState& whereFrom, SmState& whereTo, std::int32_t x,
                 std::int32_t y, std::int32_t width, std::int32_t height);

    SmCondition& Condition() { return mCondition; }
    SmPlot& OnEnable() { return mOnEnable; }
    SmPlot& OnDisable() { return mOnDisable; }
    SmPlot& OnExecute() { return mOnExecute; }
    SmPlot& OnFinally() { return mOnFinally; }

    SmState& WhereFrom() const { return *mWhereFrom; }
    SmState& WhereTo() const { return *mWhereTo; }

    // The place in the source's outputs, 0 the highest; -1 until attached.
    std::int32_t Priority() const { return mPriority; }
    void SetPriority(std::int32_t priority);

    // Rebuilds the name from the ends' current names.
    void SysUpdateName();

    // Re-links one end to the state of that name: never to the other end,
    // never onto a pair that a transition links already. A new source takes
    // the transition as its last output; its place in the save order stays.
    void SysSetWhereFrom(const std::string& whereFrom);
    void SysSetWhereTo(const std::string& whereTo);
    void SysChangeWhereFromIndex(std::int32_t delta);
    void SysDestroy();

    // Edit requests; the state already there changes nothing.
    void SetWhereFrom(const SmState* state);
    void SetWhereTo(const SmState* state);
    void ChangeWhereFromIndex(std::int32_t delta);
    void Destroy();

    void Dispose() override;
    void Load(const Variant::Var& node) override;
    Variant::Var Save(bool full) const override;

private:
    bool mDispose = false;
    SmCondition mCondition;
    SmPlot mOnEnable;
    SmPlot mOnDisable;
    SmPlot mOnExecute;
    SmPlot mOnFinally;
    SmState* mWhereFrom;
    SmState* mWhereTo;
    std::int32_t mPriority = -1;
};

} // namespace Nodus::StateMachine
