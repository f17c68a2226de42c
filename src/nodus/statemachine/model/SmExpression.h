#pragma once

#include "nodus/statemachine/SmComponent.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Nodus::StateMachine {

// One program text of an action, addressable by its own id.
class SmExpression final : public SmComponent {
public:
    SmExpression(SmMachine& machine, SmAction& action, std::string expression);

    const std::string& Expression() const { return mExpression; }
    SmAction& Action() const { return mAction; }

    // Recompiles through the action; a failure keeps the old text.
    void SysSetExpression(const std::string& expression);
    // Leaves the action, which frees this expression.
    void SysDestroy();
    void SysChangeIndex(std::int32_t delta);

    // Edit requests.
    void SetExpression(const std::optional<std::string>& text);
    void Destroy();
    void ChangeIndex(std::int32_t delta);

    // The component tree plus "Expression".
    Variant::Var Save(bool full) const override;
    std::string ToString() const override { return "Expression: " + mExpression; }

private:
    SmAction& mAction;
    std::string mExpression;
};

} // namespace Nodus::StateMachine
