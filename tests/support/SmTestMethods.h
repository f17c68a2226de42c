#pragma once

#include "nodus/base/Exceptions.h"
#include "nodus/base/Object.h"
#include "nodus/statemachine/SmMethodResolver.h"
#include "nodus/statemachine/SmNetScene.h"

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace TestSupport {

// Machine methods for the framework's own tests, standing in for the game's class table: each listed class
// names its callbacks and its nearest listed base (Nodus::Object for none). A target is offered the callbacks
// of the most derived listed class it is an instance of, then those of that class's bases; a listed class
// whose base is not listed is refused when a target of it joins a machine.
class SmTestMethods final : public Nodus::StateMachine::SmMethodResolver {
public:
    template <class T> struct Callback {
        Callback(std::string_view name, void (T::*method)())
            : Name(name), Call(Nodus::StateMachine::SmMethodCall::Of(method)) {}
        Callback(std::string_view name, void (T::*method)() const)
            : Name(name), Call(Nodus::StateMachine::SmMethodCall::Of(method)) {}

        std::string_view Name;
        Nodus::StateMachine::SmMethodCall Call;
    };

    template <class T, class Base = Nodus::Object>
    SmTestMethods& Class(std::initializer_list<Callback<T>> callbacks) {
        static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>, "Base is a base class of T");
        Listed listed{typeid(T),
                      std::nullopt,
                      [](const Nodus::Object& o) { return dynamic_cast<const T*>(&o) != nullptr; },
                      {}};
        if constexpr (!std::is_same_v<Base, Nodus::Object>) listed.Base = std::type_index(typeid(Base));
        for (const Callback<T>& callback : callbacks)
            listed.Methods.emplace_back(callback.Name, callback.Call);
        mClasses.push_back(std::move(listed));
        return *this;
    }

    // A copy of these methods for a scene, which owns its resolver.
    void InstallOn(Nodus::StateMachine::SmNetScene& scene) const {
        scene.SetMethodResolver(std::make_unique<SmTestMethods>(*this));
    }

    void ParseObject(const Nodus::Object& target) const override {
        for (const Listed* listed = Start(target); listed != nullptr; listed = BaseOf(*listed)) {
            if (listed->Base && Find(*listed->Base) == nullptr)
                throw Nodus::InvalidOperationException(
                    "machine callbacks name a base class that declares none: " +
                    std::string(listed->Base->name()));
        }
    }

    const Nodus::StateMachine::SmMethodCall* FindMethod(const Nodus::Object& target,
                                                        std::string_view name) const override {
        for (const Listed* listed = Start(target); listed != nullptr; listed = BaseOf(*listed))
            for (const auto& [methodName, call] : listed->Methods)
                if (methodName == name) return &call;
        return nullptr;
    }

private:
    struct Listed {
        std::type_index Type;
        std::optional<std::type_index> Base;
        bool (*IsInstance)(const Nodus::Object&);
        std::vector<std::pair<std::string, Nodus::StateMachine::SmMethodCall>> Methods;
    };

    const Listed* Find(std::type_index type) const {
        for (const Listed& listed : mClasses)
            if (listed.Type == type) return &listed;
        return nullptr;
    }
    const Listed* BaseOf(const Listed& listed) const { return listed.Base ? Find(*listed.Base) : nullptr; }
    std::size_t Depth(const Listed& listed) const {
        std::size_t depth = 0;
        for (const Listed* l = &listed; l != nullptr; l = BaseOf(*l)) ++depth;
        return depth;
    }
    const Listed* Start(const Nodus::Object& target) const {
        if (const Listed* exact = Find(typeid(target))) return exact;
        const Listed* best = nullptr;
        for (const Listed& listed : mClasses)
            if (listed.IsInstance(target) && (best == nullptr || Depth(listed) > Depth(*best)))
                best = &listed;
        return best;
    }

    std::vector<Listed> mClasses;
};

} // namespace TestSupport
