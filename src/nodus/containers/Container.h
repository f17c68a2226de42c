#pragma once

#include "nodus/base/Exceptions.h"
#include "nodus/base/Object.h"

#include <utility>

namespace Nodus::Containers {

// One value with an owner lock: once an owner holds the lock, only that owner may
// change the value or free the lock. An ownership rule between objects, not a
// thread lock; owners are compared by identity.
template <typename T> class Container {
public:
    Container() = default;
    explicit Container(T data) : mData(std::move(data)) {}

    void Lock(const Object* lockObject) {
        if (mLockObject != nullptr) throw Exception("Try to lock locked object.");
        mLockObject = lockObject;
    }

    // A free container is locked for the sender first; with no sender it stores
    // the value and stays free.
    void SetData(T data, const Object* sender) {
        if (mLockObject == nullptr) Lock(sender);
        if (sender != mLockObject) throw Exception("Another object trying to change data.");
        mData = std::move(data);
    }

    void Release(const Object* sender) {
        if (mLockObject == nullptr) return;
        if (sender != mLockObject) throw Exception("Another object trying to release lock.");
        mLockObject = nullptr;
    }

    const T& Data() const { return mData; }

private:
    const Object* mLockObject = nullptr;
    T mData{};
};

} // namespace Nodus::Containers
