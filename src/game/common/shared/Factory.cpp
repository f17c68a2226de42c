#include "game/common/shared/Factory.h"

#include "game/common/shared/FactoryAttribute.h"
#include "host/content/TypeRegistry.h"
#include "host/core/Engine.h"

#include <string>
#include <utility>

namespace Assets::Scripts::Common::Shared {
namespace {

// Object type name to the marked class's name, in the order the entries were made. Names, not pointers,
// so the map never outlives what it points at.
struct Cache {
    std::vector<std::pair<std::string, std::string>> associatedTypes;
    bool cacheBuilt = false;
};

Cache& SharedCache() {
    static Cache cache;
    return cache;
}

const Host::TypeInfo* FindType(const std::string& name) {
    return Host::Engine::Current().types().Find(name);
}

} // namespace

void Factory::CheckCache() {
    Cache& cache = SharedCache();
    if (cache.cacheBuilt) return;
    cache.cacheBuilt = true;
    for (const Host::TypeInfo* type : Host::Engine::Current().types().types()) {
        std::optional<FactoryAttribute> mark;
        for (const std::string& text : type->marks())
            if ((mark = FactoryAttribute::FromMark(text))) break;
        if (!mark) continue;
        bool present = false;
        for (const auto& entry : cache.associatedTypes)
            present = present || entry.first == mark->ObjectType();
        if (!present) cache.associatedTypes.emplace_back(mark->ObjectType(), type->name());
    }
}

const Host::TypeInfo* Factory::GetAssociationType(std::string_view type) {
    CheckCache();
    for (const auto& [objectType, marked] : SharedCache().associatedTypes)
        if (objectType == type) return FindType(marked);
    return nullptr;
}

const Host::TypeInfo* Factory::GetAssociationType(const Host::TypeInfo& type) {
    return GetAssociationType(type.name());
}

std::vector<const Host::TypeInfo*> Factory::GetAvailableDescTypes() {
    CheckCache();
    std::vector<const Host::TypeInfo*> out;
    for (const auto& entry : SharedCache().associatedTypes)
        if (const Host::TypeInfo* type = FindType(entry.second)) out.push_back(type);
    return out;
}

void Factory::ResetCache() {
    SharedCache() = Cache();
}

} // namespace Assets::Scripts::Common::Shared
