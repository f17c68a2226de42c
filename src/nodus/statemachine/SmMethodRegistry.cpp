/*
 * Turns the callback tables that classes declare into one flat lookup table per dynamic class, and
 * binds entries of it to target objects. Declarations are kept by class; ParseObject merges a
 * class's chain of them into a cached table, which MethodVerification and CreateDelegate then
 * read. ParseObject therefore has to run for a class before either of the other two can find
 * anything. The cached tables hold pointers into the declarations, which stay in place for the
 * life of the program.
 */
#include "nodus/statemachine/SmMethodRegistry.h"

#include "nodus/base/Exceptions.h"

#include <cstddef>
#include <functional>
#include <map>
#include <unordered_map>

namespace Nodus::StateMachine {

namespace {

using Table = std::map<std::string, const SmMethodRegistry::Method*, std::less<>>;

std::unordered_map<std::type_index, Table>& Parsed() {
    static std::unordered_map<std::type_index, Table> parsed;
    return parsed;
}

// Looks up by the object's dynamic class; null means that ParseObject has not stored a table for
// it, which differs from a stored but empty table.
const Table* Find(const Object& target) {
    const auto& parsed = Parsed();
    const auto it = parsed.find(std::type_index(typeid(target)));
    return it == parsed.end() ? nullptr : &it->second;
}

} // namespace

void SmMethodRegistry::Declaration::Add(std::string_view name, const Method& method) {
    for (const auto& callback : Callbacks) {
        if (callback.first == name)
            throw DuplicateKeyException("machine callback declared twice: " + std::string(name));
    }
    Callbacks.emplace_back(std::string(name), method);
}

std::unordered_map<std::type_index, SmMethodRegistry::Declaration>& SmMethodRegistry::Declarations() {
    static std::unordered_map<std::type_index, Declaration> declarations;
    return declarations;
}

bool SmMethodRegistry::Add(std::type_index type, Declaration declaration) {
    // emplace leaves an existing entry untouched, so pointers into the first declaration stay
    // valid.
    return Declarations().emplace(type, std::move(declaration)).second;
}

void SmMethodRegistry::ParseObject(const Object& target) {
    const std::type_index type(typeid(target));
    auto& parsed = Parsed();
    if (parsed.contains(type)) return;

    const auto& declarations = Declarations();
    // Counts the declared classes from a declaration up to its last declared base. With B naming A
    // as its base and A naming none, B gives 2 and A gives 1.
    const auto chainLength = [&](const Declaration* declaration) {
        std::size_t length = 0;
        while (declaration != nullptr) {
            ++length;
            if (!declaration->Base) break;
            const auto it = declarations.find(*declaration->Base);
            declaration = it == declarations.end() ? nullptr : &it->second;
        }
        return length;
    };

    const Declaration* start = nullptr;
    if (const auto it = declarations.find(type); it != declarations.end()) {
        start = &it->second;
    } else {
        // The deepest declared class the object is an instance of.
        std::size_t best = 0;
        for (const auto& [declared, declaration] : declarations) {
            if (!declaration.IsInstance(target)) continue;
            const std::size_t length = chainLength(&declaration);
            // An object of an undeclared class derived from B is an instance of both A and B; B's
            // length 2 beats A's 1, whichever the map yields first.
            if (length > best) {
                best = length;
                start = &declaration;
            }
        }
    }

    // Filled locally and stored only once the whole chain is walked, so a missing base leaves the
    // class unparsed. With no declaration found, an empty table is stored and the class is not
    // searched again until Reset.
    Table table;
    for (const Declaration* declaration = start; declaration != nullptr;) {
        // Walking from the most derived class, a name already present stays.
        for (const auto& [name, method] : declaration->Callbacks) table.emplace(name, &method);
        if (!declaration->Base) break;
        const auto it = declarations.find(*declaration->Base);
        if (it == declarations.end()) {
            throw InvalidOperationException(
                std::string("machine callbacks name a base class that declares none: ") +
                declaration->Base->name());
        }
        declaration = &it->second;
    }
    parsed.emplace(type, std::move(table));
}

bool SmMethodRegistry::MethodVerification(const Object& target, std::string_view name) {
    const Table* table = Find(target);
    return table != nullptr && table->find(name) != table->end();
}

SmDelegate SmMethodRegistry::CreateDelegate(Object& target, std::string_view name) {
    const Table* table = Find(target);
    if (table == nullptr)
        throw KeyNotFoundException("machine callbacks of the target's class are not parsed");
    const auto it = table->find(name);
    if (it == table->end()) throw KeyNotFoundException("no machine callback: " + std::string(name));
    // The delegate points at the declaration's function and not into the parsed table, so it
    // outlives a Reset; the target must outlive the delegate.
    return SmDelegate{&target, it->second};
}

void SmMethodRegistry::Reset() {
    Parsed().clear();
}

} // namespace Nodus::StateMachine
