#pragma once

#include "nodus/statemachine/SmMethodResolver.h"

#include <string_view>

namespace Host {
class ClassTable;
}

namespace Assets::Scripts {

// The machine methods of a level's machine scene, read from the class table of the engine that runs the
// level: the class of a target is found once per dynamic type, then its methods by name.
class ClassTableMethods final : public Nodus::StateMachine::SmMethodResolver {
public:
    explicit ClassTableMethods(const Host::ClassTable& classes) : mClasses(classes) {}

    void ParseObject(const Nodus::Object& target) const override;
    const Nodus::StateMachine::SmMethodCall* FindMethod(const Nodus::Object& target,
                                                        std::string_view name) const override;

private:
    const Host::ClassTable& mClasses;
};

} // namespace Assets::Scripts
