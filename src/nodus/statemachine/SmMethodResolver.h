#pragma once

#include "nodus/base/Object.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

// Where member function pointers are laid out as the Itanium C++ ABI lays them out on x86-64 (the function's
// address, or one more than its offset in the vtable for a virtual one, then the adjustment of the object's
// address) and a member function takes its object as a plain function takes its first argument, a bound
// callback calls the member function itself, without the class's function in between. Not under Clang, whose
// function-type sanitizer checks calls through such pointers.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define COGMIRE_SM_DIRECT_CALLS 1
#else
#define COGMIRE_SM_DIRECT_CALLS 0
#endif

namespace Nodus::StateMachine {

struct SmDelegate;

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
    friend struct SmDelegate;
    using Binder = void (*)(const SmMethodCall&, Object&, SmDelegate&);

    template <class T, class Member> static SmMethodCall Made(Member method) {
        static_assert(std::is_base_of_v<Object, T>, "a machine's target derives from Nodus::Object");
        static_assert(sizeof(Member) <= sizeof(mMember), "a member function pointer fits the callback");
        SmMethodCall call;
        call.mInvoke = &Call<T, Member>;
        call.mBind = &Bind<T, Member>;
        std::memcpy(call.mMember, &method, sizeof(Member));
        return call;
    }

    template <class T, class Member> static void Call(const SmMethodCall& call, Object& target) {
        Member method;
        std::memcpy(&method, call.mMember, sizeof(Member));
        (Cast<T>(target).*method)();
    }

    template <class T, class Member> static void Bind(const SmMethodCall& call, Object& target, SmDelegate& out);

    // The target is of the class that offered the callback: a plain downcast where the language allows one.
    template <class T> static T& Cast(Object& target) {
        if constexpr (requires(Object & object) { static_cast<T&>(object); }) {
            return static_cast<T&>(target);
        } else {
            return dynamic_cast<T&>(target);
        }
    }

    Invoker mInvoke = nullptr;
    Binder mBind = nullptr;
    alignas(void*) unsigned char mMember[2 * sizeof(void*)] = {};
};

// One callback of one target object, bound: with direct calls the member function's own address and the
// address of the object it takes, worked out once when the slot binds (a virtual one is looked up then: a
// target's class stays what it is while it uses a machine); else the class's function and the target.
struct SmDelegate {
#if COGMIRE_SM_DIRECT_CALLS
    void (*Function)(void*) = nullptr;
    void* Self = nullptr;
#else
    SmMethodCall::Invoker Invoke = nullptr;
    const SmMethodCall* Method = nullptr;
    Object* Target = nullptr;
#endif

    SmDelegate() = default;
    SmDelegate(Object* target, const SmMethodCall* method) { method->mBind(*method, *target, *this); }

    explicit operator bool() const {
#if COGMIRE_SM_DIRECT_CALLS
        return Function != nullptr;
#else
        return Invoke != nullptr;
#endif
    }
    void operator()() const {
#if COGMIRE_SM_DIRECT_CALLS
        Function(Self);
#else
        Invoke(*Method, *Target);
#endif
    }
};

template <class T, class Member>
void SmMethodCall::Bind(const SmMethodCall& call, Object& target, SmDelegate& out) {
#if COGMIRE_SM_DIRECT_CALLS
    std::uintptr_t function = 0;
    std::ptrdiff_t adjustment = 0;
    static_assert(sizeof(Member) == sizeof(function) + sizeof(adjustment));
    std::memcpy(&function, call.mMember, sizeof(function));
    std::memcpy(&adjustment, call.mMember + sizeof(function), sizeof(adjustment));
    char* self = reinterpret_cast<char*>(&Cast<T>(target)) + adjustment;
    if ((function & 1u) != 0u) {
        const char* table = nullptr;
        std::memcpy(&table, self, sizeof(table));
        std::memcpy(&function, table + (function - 1u), sizeof(function));
    }
    out.Function = reinterpret_cast<void (*)(void*)>(function);
    out.Self = self;
#else
    out.Invoke = &Call<T, Member>;
    out.Method = &call;
    out.Target = &target;
#endif
}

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
