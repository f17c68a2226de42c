#include "game/levelobjects/models/common/ports/PortHandlerRegistry.h"

#include "nodus/base/Exceptions.h"

#include <cstddef>
#include <map>

namespace Assets::Scripts::LevelObjects::Models::Common {

namespace {

using Table = std::map<std::string, const PortHandlerRegistry::Entry*, std::less<>>;

std::unordered_map<std::type_index, Table>& Parsed() {
    static std::unordered_map<std::type_index, Table> parsed;
    return parsed;
}

} // namespace

void PortHandlerRegistry::Declaration::Add(std::string_view name, Entry entry) {
    for (const auto& handler : Handlers) {
        if (handler.first == name)
            throw Nodus::DuplicateKeyException("port handler declared twice: " + std::string(name));
    }
    Handlers.emplace_back(std::string(name), std::move(entry));
}

std::unordered_map<std::type_index, PortHandlerRegistry::Declaration>& PortHandlerRegistry::Declarations() {
    static std::unordered_map<std::type_index, Declaration> declarations;
    return declarations;
}

bool PortHandlerRegistry::Add(std::type_index type, Declaration declaration) {
    return Declarations().emplace(type, std::move(declaration)).second;
}

const PortHandlerRegistry::Entry* PortHandlerRegistry::Find(const Host::SceneComponent& target,
                                                            std::string_view name) {
    const std::type_index type(typeid(target));
    auto& parsed = Parsed();
    auto found = parsed.find(type);
    if (found == parsed.end()) {
        const auto& declarations = Declarations();
        const auto next = [&](const Declaration* declaration) -> const Declaration* {
            if (!declaration->Base) return nullptr;
            const auto it = declarations.find(*declaration->Base);
            if (it == declarations.end()) {
                throw Nodus::InvalidOperationException(
                    std::string("port handlers name a base class that declares none: ") +
                    declaration->Base->name());
            }
            return &it->second;
        };
        const auto chainLength = [&](const Declaration* declaration) {
            std::size_t length = 0;
            for (; declaration != nullptr; declaration = next(declaration)) ++length;
            return length;
        };

        const Declaration* start = nullptr;
        if (const auto it = declarations.find(type); it != declarations.end()) {
            start = &it->second;
        } else {
            std::size_t best = 0;
            for (const auto& [declared, declaration] : declarations) {
                if (!declaration.IsInstance(target)) continue;
                const std::size_t length = chainLength(&declaration);
                if (length > best) {
                    best = length;
                    start = &declaration;
                }
            }
        }

        Table table;
        for (const Declaration* declaration = start; declaration != nullptr; declaration = next(declaration))
            for (const auto& [handlerName, entry] : declaration->Handlers) table.emplace(handlerName, &entry);
        found = parsed.emplace(type, std::move(table)).first;
    }
    const auto it = found->second.find(name);
    return it == found->second.end() ? nullptr : it->second;
}

void PortHandlerRegistry::Reset() {
    Parsed().clear();
}

} // namespace Assets::Scripts::LevelObjects::Models::Common
