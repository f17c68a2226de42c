#pragma once

#include "nodus/base/Object.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Nodus::StateMachine {

// One callback of one target object, as a method slot calls it.
struct SmDelegate {
    Object* Target = nullptr;
    const std::function<void(Object&)>* Method = nullptr;

    void operator()() const { (*Method)(*Target); }
};

// One entry of a class's table of machine callbacks: a name and a member
// function without arguments or result. Nothing else converts, so a method
// with parameters or a result can never be registered; of an overloaded name
// the parameterless method is the one taken.
template <class T> struct SmCallback {
    SmCallback(std::string_view name, void (T::*method)())
        : Name(name), Invoke([method](Object& target) { (Cast(target).*method)(); }) {}
    SmCallback(std::string_view name, void (T::*method)() const)
        : Name(name), Invoke([method](Object& target) { (Cast(target).*method)(); }) {}

    std::string_view Name;
    std::function<void(Object&)> Invoke;

private:
    static T& Cast(Object& target) {
        if constexpr (requires(Object & object) { static_cast<T&>(object); }) {
            return static_cast<T&>(target);
        } else {
            return dynamic_cast<T&>(target);
        }
    }
};

// The methods that machine definitions may call by name. A class that offers
// callbacks declares them in one table next to the class, naming its nearest
// base class that declares callbacks too (or Nodus::Object), typically from
// the class's own registration function:
//
//     SmMethodRegistry::Declare<HeroModel, LevelObjectModel>({
//         {"SitDownOnEnter", &HeroModel::SitDownOnEnter},
//     });
//
// The first time an object becomes a machine's target, the table of its
// dynamic class is built by walking from that class towards its bases, so the
// most derived declaration of a name wins. A class that declares nothing of
// its own offers what its nearest declared base offers.
class SmMethodRegistry {
public:
    using Method = std::function<void(Object&)>;

    // Records the table of T; false when T was declared already, whose first
    // table stays. A name twice in one table fails with DuplicateKeyException.
    template <class T, class Base> static bool Declare(std::initializer_list<SmCallback<T>> callbacks) {
        static_assert(std::is_base_of_v<Object, T>, "a machine target derives from Nodus::Object");
        static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>,
                      "Base must be a base class of T");
        static_assert(std::is_base_of_v<Object, Base>, "Base derives from Nodus::Object");
        Declaration declaration;
        if constexpr (!std::is_same_v<Base, Object>) declaration.Base = std::type_index(typeid(Base));
        declaration.IsInstance = [](const Object& object) {
            return dynamic_cast<const T*>(&object) != nullptr;
        };
        for (const SmCallback<T>& callback : callbacks) declaration.Add(callback.Name, callback.Invoke);
        return Add(std::type_index(typeid(T)), std::move(declaration));
    }

    // Builds the table of the target's class if it has none yet.
    static void ParseObject(const Object& target);
    // Whether the target's class is parsed and offers a callback of that name.
    static bool MethodVerification(const Object& target, std::string_view name);
    // The callback bound to the target; the name must pass MethodVerification.
    static SmDelegate CreateDelegate(Object& target, std::string_view name);

    // Forgets the parsed classes; the declarations stay, as they are code.
    static void Reset();

private:
    struct Declaration {
        std::optional<std::type_index> Base;
        bool (*IsInstance)(const Object&) = nullptr;
        std::vector<std::pair<std::string, Method>> Callbacks;

        void Add(std::string_view name, const Method& method);
    };

    // Declarations are made during static initialisation, so the table is a
    // function-local static that exists before the first of them.
    static std::unordered_map<std::type_index, Declaration>& Declarations();
    static bool Add(std::type_index type, Declaration declaration);
};

} // namespace Nodus::StateMachine
