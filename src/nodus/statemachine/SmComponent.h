#pragma once

#include "nodus/statemachine/SmFwd.h"
#include "nodus/statemachine/SmObject.h"
#include "nodus/variant/Var.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Nodus::StateMachine {

// A part of a machine with a machine-wide id. The id is taken at construction,
// so ids follow the order in which components are made; loading a full save
// takes the saved id back.
class SmComponent : public SmObject {
public:
    std::int32_t Id() const { return mId; }
    // None once disposed.
    SmMachine* Machine() const { return mMachine; }

    // Leaves the machine's id registry.
    virtual void Dispose();
    // Takes "Id" when the node has it.
    virtual void Load(const Variant::Var& node);
    // A new tree, holding "Id" in a full save.
    virtual Variant::Var Save(bool full) const;

protected:
    explicit SmComponent(SmMachine& machine);
    // A component that is destroyed without Dispose (a failed construction or
    // a machine that was never made) still leaves the registry.
    ~SmComponent() override;

private:
    std::int32_t mId;
    SmMachine* mMachine;
};

// An edit request's text without surrounding blanks; an absent text is empty.
std::string TrimmedText(const std::optional<std::string>& text);

} // namespace Nodus::StateMachine
