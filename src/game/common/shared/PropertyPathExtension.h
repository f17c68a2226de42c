#pragma once

#include "host/core/Fwd.h"
#include "nodus/base/BaseFwd.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Assets::Scripts::Common::Shared {

// Fields and properties of host objects by name, through the type registry: values are the fields' JSON
// forms, and an object is taken as the most derived registered type it is an instance of. Registered
// properties take no index arguments, so an access that passes some fails.
class PropertyPathExtension {
public:
    // From the object's type up through its bases: at each type, the member named exactly name, else the
    // first whose name matches ignoring letter case. None for a null source or when no type has one.
    static std::optional<nlohmann::json> GetValue(const Host::Object* source, std::string_view name);
    // The element at index of the sequence GetValue gives; none when it is not one or is shorter.
    static std::optional<nlohmann::json> GetValue(const Host::Object* source, std::string_view name,
                                                  std::int32_t index);
    // The member named exactly name; none when there is none or the access fails.
    static std::optional<nlohmann::json> GetValueDirect(const Host::Object* parent, std::string_view name,
                                                        const std::vector<nlohmann::json>& args = {});
    // Sets the member named exactly name; nothing happens when there is none or the access fails.
    static void SetValueDirect(Host::Object* parent, std::string_view name, const nlohmann::json& value,
                               const std::vector<nlohmann::json>& index = {});

    // The dotted route of an editor property path: "items.Array.data[3]" is the route of "items.3". Kept
    // per path; safe from any thread. A path that makes no route fails as the route does, and is not kept.
    static const Nodus::Route& ToRoute(std::string_view path);

    // For tests: forgets the kept routes; routes handed out before die with it.
    static void ResetCache();
};

} // namespace Assets::Scripts::Common::Shared
