#pragma once

#include "nodus/base/Object.h"

#include <cstring>
#include <string_view>
#include <type_traits>

namespace Nodus::StateMachine {

// A callback of a target's class, as a method slot calls it: a plain function made for the class that calls
// the member function whose bytes it holds on the target, cast to that class. A slot binds it once per target
// and then calls it through the function's address, with nothing to look up, test or allocate.
class SmMethodCall {
public:
    using Invoker = void (*)(const SmMethodCall&, Object&);

    template <class T> static SmMethodCall Of(void (T::*method)()) { return Made<T>(method); }
    template <class T> static SmMethodCall Of(void (T::*method)() const) { return Made<T>(method); }

    Invoker Invoke() const { return mInvoke; }
    void operator()(Object& target) const { mInvoke(*this, target); }

private:
    template <class T, class Member> static SmMethodCall Made(Member method) {
        static_assert(std::is_base_of_v<Object, T>, "a machine's target derives from Nodus::Object");
        static_assert(sizeof(Member) <= sizeof(mMember), "a member function pointer fits the callback");
        SmMethodCall call;
        call.mInvoke = &Call<T, Member>;
        std::memcpy(call.mMember, &method, sizeof(Member));
        return call;
    }

    template <class T, class Member> static void Call(const SmMethodCall& call, Object& target) {
        Member method;
        std::memcpy(&method, call.mMember, sizeof(Member));
        (Cast<T>(target).*method)();
    }

    // The target is of the class that offered the callback: a plain downcast where the language allows one.
    template <class T> static T& Cast(Object& target) {
        if constexpr (requires(Object & object) { static_cast<T&>(object); }) {
            return static_cast<T&>(target);
        } else {
            return dynamic_cast<T&>(target);
        }
    }

    Invoker mInvoke = nullptr;
    alignas(void*) unsigned char mMember[2 * sizeof(void*)] = {};
};

// One callback of one target object, with the callback's function at hand.
struct SmDelegate {
    SmMethodCall::Invoker Invoke = nullptr;
    const SmMethodCall* Method = nullptr;
    Object* Target = nullptr;

    SmDelegate() = default;
    SmDelegate(Object* target, const SmMethodCall* method)
        : Invoke(method->Invoke()), Method(method), Target(target) {}

    void operator()() const { Invoke(*Method, *Target); }
};

// Where the machines of a scene find the methods of their targets by name: the game reads them from the
// class table of the engine that runs the level. A class offers its own methods and those of its bases, the
// most derived declaration of a name first. Asked when a target joins a machine and when a slot binds, never
// per call; the callbacks it hands out live as long as the resolver.
class SmMethodResolver {
public:
    virtual ~SmMethodResolver() = default;

    // Readies the method table of the target's class before the target joins a machine; may refuse the class.
    virtual void ParseObject(const Object& target) const = 0;
    // The callback of that name the target's class offers, or none.
    virtual const SmMethodCall* FindMethod(const Object& target, std::string_view name) const = 0;
};

} // namespace Nodus::StateMachine
