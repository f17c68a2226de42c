#pragma once

#include "nodus/statemachine/SmComponent.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Nodus::StateMachine {

// A named action slot of a state, transition or union: its program texts,
// one expression component per program of its code, in the same order.
class SmAction : public SmComponent {
public:
    const std::string& Name() const { return mName; }
    virtual SmBaseCode& Code() = 0;
    const std::vector<std::unique_ptr<SmExpression>>& Expressions() const { return mExpressions; }

    // Applying operations; a failed compile leaves the action unchanged.
    void SysCreateExpression(const std::string& value);
    void SysSetExpression(SmExpression& expression, const std::string& value);
    // Frees the expression.
    void SysDestroyExpression(SmExpression& expression);
    void SysChangeIndex(SmExpression& expression, std::int32_t delta);

    // Edit request: sends CreateExpression with the trimmed text.
    void CreateExpression(const std::optional<std::string>& value);

    void Dispose() override;
    // No node keeps the action empty; "Code" lists the programs in order.
    void Load(const Variant::Var& node) override;
    // None when the tree stays empty (a non-full save without programs).
    Variant::Var Save(bool full) const override;
    std::string ToString() const override { return mName; }

protected:
    SmAction(SmMachine& machine, std::string name);
    ~SmAction() override;

    Variant::Var SaveTree(bool full) const;

private:
    std::int32_t IndexOf(const SmExpression& expression) const;

    bool mDispose = false;
    std::vector<std::unique_ptr<SmExpression>> mExpressions;
    const std::string mName;
};

} // namespace Nodus::StateMachine
