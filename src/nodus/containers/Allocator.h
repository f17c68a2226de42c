#pragma once

#include "nodus/base/Exceptions.h"
#include "nodus/conversion/ConversionNumbers.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Nodus {

namespace detail {

// The stack and counters shared by both pools. Counter is a plain int for the
// main-thread pool and an atomic for the locked one, whose counters are read
// without the lock.
template <typename T, typename Counter> class PoolCore {
public:
    using OnCreate = std::function<std::unique_ptr<T>()>;
    using OnDestroy = std::function<void(T&)>;

    PoolCore(OnCreate onCreate, OnDestroy onDestroy)
        : mOnCreate(std::move(onCreate)), mOnDestroy(std::move(onDestroy)) {
        if (!mOnCreate) throw ArgumentNullException("onCreate");
        if (!mOnDestroy) throw ArgumentNullException("onDestroy");
    }

    std::int32_t Free() const { return mFree; }
    std::int32_t Busy() const { return mBusy; }

    T* Create() {
        ++mBusy;
        if (!mData.empty()) {
            --mFree;
            T* data = mData.back().release();
            mData.pop_back();
            return data;
        }
        std::unique_ptr<T> made = mOnCreate();
        // Room to keep every object out, so giving one back never allocates.
        const auto total = static_cast<std::size_t>(mBusy) + static_cast<std::size_t>(mFree);
        if (mData.capacity() < total) mData.reserve(std::max(total, 2 * mData.capacity()));
        return made.release();
    }

    // Makes objects until at least count are kept free.
    void Reserve(std::int32_t count) {
        if (mFree >= count) return;
        mData.reserve(static_cast<std::size_t>(mBusy) + static_cast<std::size_t>(count));
        while (mFree < count) {
            mData.push_back(mOnCreate());
            ++mFree;
        }
    }

    void Destroy(T* data) {
        if (data == nullptr) return;
        // A throwing reset leaves the object with its holder, so ownership is
        // taken only afterwards.
        mOnDestroy(*data);
        mData.push_back(std::unique_ptr<T>(data));
        ++mFree;
        --mBusy;
    }

    void Destroy(std::vector<T*>& data) {
        for (std::size_t i = 0; i < data.size(); ++i) Destroy(data[i]);
        data.clear();
    }

    void Dispose() {
        mData.clear();
        mFree = 0;
        mBusy = 0;
    }

    std::string ToString() const {
        return "Free: " + Conversion::ToString(Free()) + " Busy: " + Conversion::ToString(Busy());
    }

private:
    Counter mFree{0};
    Counter mBusy{0};
    std::vector<std::unique_ptr<T>> mData;
    OnCreate mOnCreate;
    OnDestroy mOnDestroy;
};

} // namespace detail

// Object pool for the main thread. Create hands out the object given back last
// (or a new one from the create callback); Destroy resets an object with the
// destroy callback and keeps it. An object handed out belongs to its holder,
// who gives it back exactly once; the pool owns and frees only what it keeps.
template <typename T> class Allocator {
public:
    using OnCreate = std::function<std::unique_ptr<T>()>;
    using OnDestroy = std::function<void(T&)>;

    Allocator(OnCreate onCreate, OnDestroy onDestroy) : mCore(std::move(onCreate), std::move(onDestroy)) {}
    Allocator(const Allocator&) = delete;
    Allocator& operator=(const Allocator&) = delete;

    std::int32_t Free() const { return mCore.Free(); }
    std::int32_t Busy() const { return mCore.Busy(); }

    T* Create() { return mCore.Create(); }
    // Makes objects ahead until at least count are free.
    void Reserve(std::int32_t count) { mCore.Reserve(count); }
    // A null object is ignored.
    void Destroy(T* data) { mCore.Destroy(data); }
    // Takes back every object of the list in order, then empties the list.
    void Destroy(std::vector<T*>& data) { mCore.Destroy(data); }
    // Frees the kept objects; objects still out may be given back later.
    void Dispose() { mCore.Dispose(); }

    std::string ToString() const { return mCore.ToString(); }

private:
    detail::PoolCore<T, std::int32_t> mCore;
};

// The same pool for objects passed between threads. Every change holds the
// pool's re-entrant lock, callbacks included, so a callback may use the pool
// again; the counters are read without it and may be stale.
template <typename T> class ThreadAllocator {
public:
    using OnCreate = std::function<std::unique_ptr<T>()>;
    using OnDestroy = std::function<void(T&)>;

    ThreadAllocator(OnCreate onCreate, OnDestroy onDestroy)
        : mCore(std::move(onCreate), std::move(onDestroy)) {}
    ThreadAllocator(const ThreadAllocator&) = delete;
    ThreadAllocator& operator=(const ThreadAllocator&) = delete;

    std::int32_t Free() const { return mCore.Free(); }
    std::int32_t Busy() const { return mCore.Busy(); }

    T* Create() {
        std::lock_guard<std::recursive_mutex> lock(mLock);
        return mCore.Create();
    }

    void Destroy(T* data) {
        std::lock_guard<std::recursive_mutex> lock(mLock);
        mCore.Destroy(data);
    }

    // The lock is held across the whole list, emptying included.
    void Destroy(std::vector<T*>& data) {
        std::lock_guard<std::recursive_mutex> lock(mLock);
        for (std::size_t i = 0; i < data.size(); ++i) Destroy(data[i]);
        data.clear();
    }

    void Dispose() {
        std::lock_guard<std::recursive_mutex> lock(mLock);
        mCore.Dispose();
    }

    std::string ToString() const { return mCore.ToString(); }

private:
    detail::PoolCore<T, std::atomic<std::int32_t>> mCore;
    std::recursive_mutex mLock;
};

} // namespace Nodus
