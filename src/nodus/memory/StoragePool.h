#pragma once

#include "nodus/base/Exceptions.h"
#include "nodus/memory/Storage.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace Nodus {

// Keeps the free storages of one kind in 32 size classes and owns every
// storage it ever made, so a pool must outlive the storages it hands out.
// Lock order: a releasing storage has already dropped its count when it takes
// the pool's lock, and Create touches only free storages under it.
class StorageBasePool {
public:
    static constexpr std::int32_t LevelCount = 32;

    StorageBasePool() = default;
    StorageBasePool(const StorageBasePool&) = delete;
    StorageBasePool& operator=(const StorageBasePool&) = delete;
    virtual ~StorageBasePool() = default;

    // A storage for the size with one holder and offset 0, the most recently
    // released one of its class first. A size from 2^30 bytes up is refused
    // before anything is allocated: sizes come from the network.
    Storage* Create(std::int32_t size) {
        if (size >= Storage::MaxPooledSize)
            throw ArgumentOutOfRangeException("storage size must be below 1073741824 bytes");
        std::lock_guard<std::recursive_mutex> lock(mLock);
        const std::int32_t level = Storage::GetLevel(size);
        std::vector<Storage*>& stack = mList[level];
        Storage* storage = nullptr;
        if (stack.empty()) {
            std::unique_ptr<Storage> made = GetStorage(level);
            if (made == nullptr || made->Pool() != this || made->Level() != level)
                throw InvalidOperationException("a pooled storage must be made with its pool and size class");
            storage = made.get();
            mMade.push_back(std::move(made));
            // Room for every storage of the class, so that giving one back
            // never allocates and a release cannot fail.
            const std::size_t madeInClass = ++mMadeCount[level];
            if (stack.capacity() < madeInClass) stack.reserve(std::max(madeInClass, 2 * stack.capacity()));
        } else {
            storage = stack.back();
            stack.pop_back();
        }
        storage->Resize(size);
        return storage;
    }

    // Keeps a storage of this pool for reuse; null is ignored.
    void Destroy(Storage* storage) {
        if (storage == nullptr) return;
        if (storage->Pool() != this) throw ArgumentException("the storage belongs to another pool");
        std::lock_guard<std::recursive_mutex> lock(mLock);
        mList[storage->Level()].push_back(storage);
    }

protected:
    // A new storage of the class, made with this pool.
    virtual std::unique_ptr<Storage> GetStorage(std::int32_t level) = 0;

private:
    std::array<std::vector<Storage*>, LevelCount> mList;
    std::vector<std::unique_ptr<Storage>> mMade;
    std::array<std::size_t, LevelCount> mMadeCount{};
    std::recursive_mutex mLock;
};

// Pool of storages of type T, which is made from (pool, level).
template <typename T> class StoragePool : public StorageBasePool {
public:
    T* CreateStorage(std::int32_t size = 127) { return static_cast<T*>(Create(size)); }

protected:
    std::unique_ptr<Storage> GetStorage(std::int32_t level) override {
        static_assert(std::derived_from<T, Storage> &&
                          std::constructible_from<T, StorageBasePool*, std::int32_t>,
                      "a pooled storage is made from its pool and a size class");
        return std::make_unique<T>(this, level);
    }
};

} // namespace Nodus
