/*
 * Reads and writes declared fields of host objects as JSON, and turns editor property paths into
 * kept routes. An object access asks the current engine for the object's class, finds the field
 * there and calls its get or set with a PathReferences made for that call. GetValue lets the
 * getter's exceptions through, while the Direct pair swallows them. Routes sit in one process-wide
 * map behind a mutex.
 */
#include "game/common/shared/PropertyPathExtension.h"

#include "host/content/ClassTable.h"
#include "host/content/PathReferences.h"
#include "host/core/Engine.h"
#include "nodus/base/Route.h"

#include <map>
#include <mutex>
#include <string>

namespace Assets::Scripts::Common::Shared {
namespace {

// Folds only A to Z, whatever the locale; other bytes compare as they are.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// The most derived declared class the object is an instance of.
const Host::ClassInfo* TypeFor(const Host::Object& object) {
    return Host::Engine::Current().classes().ClassOf(object);
}

const Host::FieldInfo* FindDirect(const Host::Object& object, std::string_view name) {
    const Host::ClassInfo* type = TypeFor(object);
    return type ? type->FindField(name) : nullptr;
}

struct RouteCache {
    std::mutex mutex;
    std::map<std::string, Nodus::Route, std::less<>> routes;
};

RouteCache& Routes() {
    static RouteCache cache;
    return cache;
}

// The search resumes at the cut, so a match formed across the join is not removed. An empty part
// would keep the loop from ending.
std::string RemoveAll(std::string text, std::string_view part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

} // namespace

std::optional<nlohmann::json> PropertyPathExtension::GetValue(const Host::Object* source,
                                                              std::string_view name) {
    if (!source) return std::nullopt;
    for (const Host::ClassInfo* t = TypeFor(*source); t; t = t->base()) {
        const Host::FieldInfo* found = nullptr;
        for (const Host::FieldInfo& f : t->fields())
            if (f.name == name) {
                found = &f;
                break;
            }
        // All names of this type are tried exactly before case is ignored: with "Speed" and
        // "speed" declared, "speed" gets the second. A loose match here still wins over an exact
        // one in a base.
        if (!found)
            for (const Host::FieldInfo& f : t->fields())
                if (EqualsIgnoringCase(f.name, name)) {
                    found = &f;
                    break;
                }
        if (found) {
            Host::PathReferences references(Host::Engine::Current());
            return found->get(*source, references);
        }
    }
    return std::nullopt;
}

std::optional<nlohmann::json> PropertyPathExtension::GetValue(const Host::Object* source,
                                                              std::string_view name, std::int32_t index) {
    std::optional<nlohmann::json> sequence = GetValue(source, name);
    // The array test must come before the size test, since a JSON number also has size 1. In a
    // three-element array index 2 passes and 3 gives none.
    if (!sequence || !sequence->is_array() || index < 0 ||
        static_cast<std::size_t>(index) >= sequence->size())
        return std::nullopt;
    return (*sequence)[static_cast<std::size_t>(index)];
}

std::optional<nlohmann::json> PropertyPathExtension::GetValueDirect(const Host::Object* parent,
                                                                    std::string_view name,
                                                                    const std::vector<nlohmann::json>& args) {
    if (!parent || !args.empty()) return std::nullopt;
    try {
        const Host::FieldInfo* field = FindDirect(*parent, name);
        if (!field) return std::nullopt;
        Host::PathReferences references(Host::Engine::Current());
        return field->get(*parent, references);
    } catch (...) {
        return std::nullopt;
    }
}

void PropertyPathExtension::SetValueDirect(Host::Object* parent, std::string_view name,
                                           const nlohmann::json& value,
                                           const std::vector<nlohmann::json>& index) {
    if (!parent || !index.empty()) return;
    try {
        const Host::FieldInfo* field = FindDirect(*parent, name);
        if (!field) return;
        Host::PathReferences references(Host::Engine::Current());
        field->set(*parent, value, references);
    } catch (...) {}
}

const Nodus::Route& PropertyPathExtension::ToRoute(std::string_view path) {
    RouteCache& cache = Routes();
    // Held from look-up to insertion, so two threads can't both build the same new path.
    std::lock_guard lock(cache.mutex);
    auto it = cache.routes.find(path);
    if (it == cache.routes.end()) {
        // The route is built before the map is touched, so a failure leaves no entry. Map nodes
        // stay put on later insertions, which keeps returned references valid until ResetCache.
        Nodus::Route route(RemoveAll(RemoveAll(std::string(path), "Array.data["), "]"));
        it = cache.routes.emplace(std::string(path), std::move(route)).first;
    }
    return it->second;
}

void PropertyPathExtension::ResetCache() {
    RouteCache& cache = Routes();
    std::lock_guard lock(cache.mutex);
    cache.routes.clear();
}

} // namespace Assets::Scripts::Common::Shared
