/*
 * Finds a machine method or port handler by name: each lookup gets the class information for the
 * target, then searches it for one kind of member, and gives null when either step finds nothing.
 */
#include "game/common/classes/ClassTable.h"

#include "host/core/SceneComponent.h"

namespace Assets::Scripts {

const MethodMember* FindMethod(const Host::ClassTable& classes, const Nodus::Object& target,
                               std::string_view name) {
    // Only components are declared in the table; any other target offers no method.
    const auto* object = dynamic_cast<const Host::Object*>(&target);
    // A failed cast leaves object null, so it must be tested before the dereference.
    const Host::ClassInfo* type = object != nullptr ? classes.ClassOf(*object) : nullptr;
    return type != nullptr ? type->Find<MethodMember>(name) : nullptr;
}

const PortMember* FindPortHandler(const Host::ClassTable& classes, const Host::SceneComponent& target,
                                  std::string_view name) {
    const Host::ClassInfo* type = classes.ClassOf(target);
    return type != nullptr ? type->Find<PortMember>(name) : nullptr;
}

} // namespace Assets::Scripts
