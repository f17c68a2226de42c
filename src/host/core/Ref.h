#pragma once

#include "host/core/Object.h"

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace Host {

// A weak handle to a host object (or to an interface of one): it reads as null once the object is destroyed.
// A destruction requested with Destroy takes effect at the end of the frame, so until then the handle still
// reads the object, as every other holder does.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : mTarget(target) {
        if (target) {
            const Object* object = ObjectOf(target);
            if (!object) throw std::invalid_argument("A Ref can only watch a host object.");
            mLife = object->life();
        }
    }
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return mLife.expired() ? nullptr : mTarget; }
    T& operator*() const { return *Checked(); }
    T* operator->() const { return Checked(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    static const Object* ObjectOf(const T* target) {
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<const Object*>(target);
        else
            return dynamic_cast<const Object*>(target);
    }
    T* Checked() const {
        T* target = get();
        if (!target) throw std::logic_error("The referenced object is missing or already destroyed.");
        return target;
    }

    T* mTarget = nullptr;
    std::weak_ptr<const LifeToken> mLife;
};

} // namespace Host
