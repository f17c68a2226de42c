#include "game/common/classes/ClassTableMethods.h"

#include "game/common/classes/ClassTable.h"
#include "host/core/Object.h"

namespace Assets::Scripts {

void ClassTableMethods::ParseObject(const Nodus::Object& target) const {
    // Bases are checked when classes are declared, so no class is refused here; the look-up only warms the
    // class's cache before the target joins.
    if (const auto* object = dynamic_cast<const Host::Object*>(&target)) mClasses.ClassOf(*object);
}

const Nodus::StateMachine::SmMethodCall* ClassTableMethods::FindMethod(const Nodus::Object& target,
                                                                       std::string_view name) const {
    const MethodMember* method = Scripts::FindMethod(mClasses, target, name);
    return method != nullptr ? &method->Invoke : nullptr;
}

} // namespace Assets::Scripts
