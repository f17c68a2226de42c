#pragma once

#include "host/core/Fwd.h"

#include <string_view>
#include <vector>

namespace Assets::Scripts::Common::Shared {

// Finds the class marked as the factory of an object type. The map is built once, on first use, from the
// current engine's registered types in registration order; a later class marked for the same type is
// ignored. Every Factory shares the one map. Making objects of the class is the caller's affair.
class Factory {
public:
    void CheckCache();
    // The marked class for the object type of that registered name; null when none is marked for it.
    const Host::ClassInfo* GetAssociationType(std::string_view type);
    const Host::ClassInfo* GetAssociationType(const Host::ClassInfo& type);
    // Every class of the map, in the order they entered it.
    std::vector<const Host::ClassInfo*> GetAvailableDescTypes();

    // For tests: forgets the map, so the next use builds it again.
    static void ResetCache();
};

} // namespace Assets::Scripts::Common::Shared
