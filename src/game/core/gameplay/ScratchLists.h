#pragma once

#include "nodus/containers/Allocator.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Assets::Scripts::Core::Gameplay {

// Pointer lists a level lends to the code of its step, one pool per pointer type. A list is lent empty for
// the length of a lease and comes back emptied with its room kept, so a warm step allocates nothing; a lease
// taken while another of the same type is out (a use re-entered from a callback) gets a list of its own.
class ScratchLists {
public:
    template <class T> class Lease {
    public:
        Lease(ScratchLists& lists, std::size_t reserve) : mPool(lists.PoolOf<T>()), mList(mPool.Create()) {
            mList->reserve(reserve);
        }
        // A lease handed on (returned from a helper that filled it) goes back once, by its last holder.
        Lease(Lease&& other) noexcept : mPool(other.mPool), mList(std::exchange(other.mList, nullptr)) {}
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Lease& operator=(Lease&&) = delete;
        ~Lease() { mPool.Destroy(mList); }

        std::vector<T*>& operator*() const { return *mList; }
        std::vector<T*>* operator->() const { return mList; }

    private:
        Nodus::Allocator<std::vector<T*>>& mPool;
        std::vector<T*>* mList;
    };

    ScratchLists() = default;
    ScratchLists(const ScratchLists&) = delete;
    ScratchLists& operator=(const ScratchLists&) = delete;

    // An empty list with room for at least reserve pointers, until the lease ends; the lease must end before
    // the lists go.
    template <class T> Lease<T> Borrow(std::size_t reserve = 0) { return Lease<T>(*this, reserve); }

private:
    struct PoolBase {
        virtual ~PoolBase() = default;
    };
    template <class T> struct Pool final : PoolBase {
        Nodus::Allocator<std::vector<T*>> Lists{[] { return std::make_unique<std::vector<T*>>(); },
                                                [](std::vector<T*>& list) { list.clear(); }};
    };
    // One address per pointer type, the key of its pool.
    template <class T> static constexpr char Key = 0;

    template <class T> Nodus::Allocator<std::vector<T*>>& PoolOf() {
        for (const auto& [key, pool] : mPools)
            if (key == &Key<T>) return static_cast<Pool<T>&>(*pool).Lists;
        mPools.emplace_back(&Key<T>, std::make_unique<Pool<T>>());
        return static_cast<Pool<T>&>(*mPools.back().second).Lists;
    }

    std::vector<std::pair<const void*, std::unique_ptr<PoolBase>>> mPools;
};

} // namespace Assets::Scripts::Core::Gameplay
