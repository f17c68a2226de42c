/*
 * Scans the engine's classes for factory marks and answers look-ups from the resulting name pairs.
 * Queries run CheckCache first, then turn the stored class name back into a ClassInfo through the
 * engine current at that moment. The pairs live in the game context, so Factory objects hold no
 * state.
 */
#include "game/common/shared/Factory.h"
#include "game/core/GameContext.h"

#include "game/common/shared/FactoryAttribute.h"
#include "host/content/ClassTable.h"
#include "host/core/Engine.h"

#include <string>
#include <utility>

namespace Assets::Scripts::Common::Shared {
namespace {

// Object type name to the marked class's name, in the order the entries were made. Names, not pointers,
// so the map never outlives what it points at.
struct Cache {
    std::vector<std::pair<std::string, std::string>> associatedTypes;
    // A flag of its own, so that a scan that finds no marked class also counts as done.
    bool cacheBuilt = false;
};

Cache& SharedCache() {
    return Core::GameContext::Current().Part<Cache>();
}

const Host::ClassInfo* FindType(const std::string& name) {
    return Host::Engine::Current().classes().Find(name);
}

} // namespace

void Factory::CheckCache() {
    Cache& cache = SharedCache();
    if (cache.cacheBuilt) return;
    cache.cacheBuilt = true;
    for (const Host::ClassInfo* type : Host::Engine::Current().classes().All()) {
        std::optional<FactoryAttribute> mark;
        // The first mark that parses as a factory mark counts; later ones on the same class are
        // not read.
        for (const std::string& text : type->marks())
            if ((mark = FactoryAttribute::FromMark(text))) break;
        if (!mark) continue;
        bool present = false;
        for (const auto& entry : cache.associatedTypes)
            present = present || entry.first == mark->ObjectType();
        if (!present) cache.associatedTypes.emplace_back(mark->ObjectType(), type->name());
    }
}

const Host::ClassInfo* Factory::GetAssociationType(std::string_view type) {
    CheckCache();
    for (const auto& [objectType, marked] : SharedCache().associatedTypes)
        if (objectType == type) return FindType(marked);
    return nullptr;
}

const Host::ClassInfo* Factory::GetAssociationType(const Host::ClassInfo& type) {
    return GetAssociationType(type.name());
}

std::vector<const Host::ClassInfo*> Factory::GetAvailableDescTypes() {
    CheckCache();
    std::vector<const Host::ClassInfo*> out;
    // A name the current engine can't find is left out, so the result can be shorter than the map.
    for (const auto& entry : SharedCache().associatedTypes)
        if (const Host::ClassInfo* type = FindType(entry.second)) out.push_back(type);
    return out;
}

void Factory::ResetCache() {
    SharedCache() = Cache();
}

} // namespace Assets::Scripts::Common::Shared
