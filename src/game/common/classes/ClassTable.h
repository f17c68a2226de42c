#pragma once

#include "game/levelobjects/models/common/ports/PortArgument.h"
#include "host/content/ClassTable.h"
#include "nodus/base/Exceptions.h"
#include "nodus/base/Object.h"
#include "nodus/statemachine/SmMethodResolver.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Assets::Scripts {

// A method that machine definitions call by name on the objects that use the machine.
struct MethodMember final : Host::ClassMember {
    Nodus::StateMachine::SmMethodCall Invoke;
};

// An operation that in-port events of the level content bind by name (OnHighStartPort, OnLowStartPort).
struct PortMember final : Host::ClassMember {
    std::function<void(Host::SceneComponent&, const LevelObjects::Models::Common::PortArgument&)> Invoke;
    bool TakesArgument = false;
};

// The builder of a game class's table: the host's fields and marks, and the game's machine methods and port
// handlers. Only a member function without parameters and result converts to a machine method, so of an
// overloaded name the parameterless one is taken; a port handler takes nothing or the signal's argument. A
// name twice in one table fails with DuplicateKeyException.
template <class T> class ClassBuilder final : public Host::ClassBuilderBase<T, ClassBuilder<T>> {
public:
    using PortArgument = LevelObjects::Models::Common::PortArgument;

    ClassBuilder& Method(std::string_view name, void (T::*method)()) {
        return AddMethod(name, Nodus::StateMachine::SmMethodCall::Of(method));
    }
    ClassBuilder& Method(std::string_view name, void (T::*method)() const) {
        return AddMethod(name, Nodus::StateMachine::SmMethodCall::Of(method));
    }

    ClassBuilder& Port(std::string_view name, void (T::*handler)()) {
        return AddPort(name, false, [handler](Host::SceneComponent& target, const PortArgument&) {
            (Cast(target).*handler)();
        });
    }
    ClassBuilder& Port(std::string_view name, void (T::*handler)(const PortArgument&)) {
        return AddPort(name, true, [handler](Host::SceneComponent& target, const PortArgument& argument) {
            (Cast(target).*handler)(argument);
        });
    }

private:
    friend class Host::ClassTable;
    explicit ClassBuilder(Host::ClassInfo& info) : Host::ClassBuilderBase<T, ClassBuilder<T>>(info) {}

    // A port's target is of the class that offered the handler, found from the target's own class when the
    // binding was made, so a plain downcast suffices where the language allows one.
    static T& Cast(Host::SceneComponent& target) {
        if constexpr (requires(Host::SceneComponent & component) { static_cast<T&>(component); }) {
            return static_cast<T&>(target);
        } else {
            return dynamic_cast<T&>(target);
        }
    }

    ClassBuilder& AddMethod(std::string_view name, const Nodus::StateMachine::SmMethodCall& call) {
        auto member = std::make_unique<MethodMember>();
        member->Invoke = call;
        if (!this->AddMember(name, std::unique_ptr<const MethodMember>(std::move(member))))
            throw Nodus::DuplicateKeyException("machine callback declared twice: " + std::string(name));
        return *this;
    }

    template <class F> ClassBuilder& AddPort(std::string_view name, bool takesArgument, F call) {
        auto member = std::make_unique<PortMember>();
        member->Invoke = std::move(call);
        member->TakesArgument = takesArgument;
        if (!this->AddMember(name, std::unique_ptr<const PortMember>(std::move(member))))
            throw Nodus::DuplicateKeyException("port handler declared twice: " + std::string(name));
        return *this;
    }
};

// The game's side of an engine's class table: a game class declares its type name, base, fields, machine
// methods and port handlers in one static Declare(ClassTable&) next to the class, with one builder:
//
//     table.Class<CounterModel, Common::PositionedModel>("CounterModel")
//         .Field("mCount", &CounterModel::mCount)
//         .Method("CountOnEnter", &CounterModel::CountOnEnter)
//         .Port("OnHighInPort", &CounterModel::OnHighInPort);
//
// The base is the nearest base class declared in the table (SceneComponent or Asset when left out), declared
// before. Each source folder lists its classes in its Declarations.cpp.
class ClassTable {
public:
    explicit ClassTable(Host::ClassTable& classes) : mClasses(classes) {}

    template <class T, class Base = void> ClassBuilder<T> Class(std::string name) {
        return mClasses.Class<T, Base, ClassBuilder>(std::move(name));
    }

    Host::ClassTable& classes() const { return mClasses; }

private:
    Host::ClassTable& mClasses;
};

// The machine method or port handler of that name offered by the class of the target (its dynamic type's,
// else its nearest declared base's), or none.
const MethodMember* FindMethod(const Host::ClassTable& classes, const Nodus::Object& target,
                               std::string_view name);
const PortMember* FindPortHandler(const Host::ClassTable& classes, const Host::SceneComponent& target,
                                  std::string_view name);

} // namespace Assets::Scripts
