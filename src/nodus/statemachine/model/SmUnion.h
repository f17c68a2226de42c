/*
 * Declares a part of a layer that has a condition and programs but, unlike a state, no links to
 * transitions. Its parts are direct members, so they live exactly as long as the union.
 */
#pragma once

#include "nodus/statemachine/model/SmCondition.h"
#include "nodus/statemachine/model/SmPlot.h"
#include "nodus/statemachine/model/SmVisualComponent.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Nodus::StateMachine {

// A named condition region of a layer, on while its condition holds and
// independent of the states.
class SmUnion final : public SmVisualComponent {
public:
    static constexpr std::int32_t DefaultWidth = 160;
    static constexpr std::int32_t DefaultHeight = 40;

    SmUnion(SmMachine& machine, SmLayer& layer, std::string name, std::int32_t x = 0, std::int32_t y = 0,
            std::int32_t width = DefaultWidth, std::int32_t height = DefaultHeight);

    SmCondition& Condition() { return mCondition; }
    SmPlot& OnEnter() { return mOnEnter; }
    SmPlot& OnUpdate() { return mOnUpdate; }
    SmPlot& OnExit() { return mOnExit; }

    // Stores the name and reports the change without asking the layer, whereas SysRename goes
    // through the layer.
    void SetName(std::string name);
    void SysRename(const std::string& unionName);
    void SysDestroy();

    // Edit requests.
    void Rename(const std::optional<std::string>& unionName);
    // Sends the request only; SysDestroy is the call that makes the layer remove the union.
    void Destroy();

    void Dispose() override;
    void Load(const Variant::Var& node) override;
    Variant::Var Save(bool full) const override;

private:
    bool mDispose = false;
    SmCondition mCondition;
    SmPlot mOnEnter;
    SmPlot mOnUpdate;
    SmPlot mOnExit;
};

} // namespace Nodus::StateMachine
