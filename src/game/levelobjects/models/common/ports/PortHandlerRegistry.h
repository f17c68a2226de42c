#pragma once

#include "game/levelobjects/models/common/ports/PortArgument.h"
#include "host/core/SceneComponent.h"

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

namespace Assets::Scripts::LevelObjects::Models::Common {

// One entry of a class's table of port handlers: a name and a public member function taking nothing, or the
// signal's argument.
template <class T> struct PortHandler {
    PortHandler(std::string_view name, void (T::*method)())
        : Name(name), TakesArgument(false),
          Invoke([method](Host::SceneComponent& target, const PortArgument&) { (Cast(target).*method)(); }) {}
    PortHandler(std::string_view name, void (T::*method)(const PortArgument&))
        : Name(name), TakesArgument(true),
          Invoke([method](Host::SceneComponent& target, const PortArgument& argument) {
              (Cast(target).*method)(argument);
          }) {}

    std::string_view Name;
    bool TakesArgument;
    std::function<void(Host::SceneComponent&, const PortArgument&)> Invoke;

private:
    static T& Cast(Host::SceneComponent& target) { return dynamic_cast<T&>(target); }
};

// The operations that the level content binds to in-port events by name (OnHighStartPort, OnLowStartPort).
// A class declares them in one table next to the class, naming its nearest base class that declares handlers
// too (or Host::SceneComponent), typically from its type registration:
//
//     PortHandlerRegistry::Declare<CounterModel, PositionedModel>({
//         {"OnHighInPort", &CounterModel::OnHighInPort},
//         {"OnHighResetPort", &CounterModel::OnHighResetPort},
//     });
//
// The table of a dynamic class is built on its first lookup, walking from the deepest declared class the
// object is an instance of towards its bases; the most derived declaration of a name wins.
class PortHandlerRegistry {
public:
    using Method = std::function<void(Host::SceneComponent&, const PortArgument&)>;

    struct Entry {
        Method Invoke;
        bool TakesArgument = false;
    };

    // Records the table of T; false when T was declared already, whose first table stays. A name twice in one
    // table fails with DuplicateKeyException.
    template <class T, class Base> static bool Declare(std::initializer_list<PortHandler<T>> handlers) {
        static_assert(std::is_base_of_v<Host::SceneComponent, T>, "port handlers belong to components");
        static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>,
                      "Base must be a base class of T");
        static_assert(std::is_base_of_v<Host::SceneComponent, Base>,
                      "Base derives from Host::SceneComponent");
        Declaration declaration;
        if constexpr (!std::is_same_v<Base, Host::SceneComponent>)
            declaration.Base = std::type_index(typeid(Base));
        declaration.IsInstance = [](const Host::SceneComponent& object) {
            return dynamic_cast<const T*>(&object) != nullptr;
        };
        for (const PortHandler<T>& handler : handlers)
            declaration.Add(handler.Name, Entry{handler.Invoke, handler.TakesArgument});
        return Add(std::type_index(typeid(T)), std::move(declaration));
    }

    // The handler of that name offered by the target's class, or none.
    static const Entry* Find(const Host::SceneComponent& target, std::string_view name);

    // Forgets the parsed classes; the declarations stay, as they are code.
    static void Reset();

private:
    struct Declaration {
        std::optional<std::type_index> Base;
        bool (*IsInstance)(const Host::SceneComponent&) = nullptr;
        std::vector<std::pair<std::string, Entry>> Handlers;

        void Add(std::string_view name, Entry entry);
    };

    static std::unordered_map<std::type_index, Declaration>& Declarations();
    static bool Add(std::type_index type, Declaration declaration);
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
