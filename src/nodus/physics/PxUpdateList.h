#pragma once

#include "nodus/physics/PxFwd.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Nodus::Physics {

// The bodies that take part in the next step, in the order they joined. They lie in one array, so that
// the step walks them without chasing links and can ask for the bodies ahead to be loaded. A body that
// leaves leaves a hole, which a walk skips; the holes are closed when no walk runs. A body that joins
// during a walk is appended and reached by the same walk. Once the array has grown to what a level
// needs, nothing is allocated.
class PxUpdateList {
public:
    static constexpr std::int32_t NoSlot = -1;

    bool IsEmpty() const { return mCount == 0; }
    std::int32_t Count() const { return mCount; }

    // Slots in joining order, holes included; a hole holds null.
    std::size_t Slots() const { return mBodies.size(); }
    PxBody* At(std::size_t slot) const { return mBodies[slot]; }

    // The slot the body now holds.
    std::int32_t Add(PxBody* body) {
        mBodies.push_back(body);
        ++mCount;
        return static_cast<std::int32_t>(mBodies.size() - 1);
    }

    void Remove(std::int32_t slot) {
        mBodies[static_cast<std::size_t>(slot)] = nullptr;
        --mCount;
    }

    // Closes the holes, keeping the order; visit(body, slot) tells each body its new slot.
    template <typename F> void Compact(F&& visit) {
        std::size_t kept = 0;
        for (PxBody* body : mBodies) {
            if (body == nullptr) continue;
            mBodies[kept] = body;
            visit(body, static_cast<std::int32_t>(kept));
            ++kept;
        }
        mBodies.resize(kept);
    }

    // Room for that many slots, holes included.
    void Reserve(std::size_t slots) { mBodies.reserve(slots); }

    // More holes than bodies: worth closing.
    bool Sparse() const { return mBodies.size() > 2 * static_cast<std::size_t>(mCount) + 16; }

    void Clear() {
        mBodies.clear();
        mCount = 0;
    }

private:
    std::vector<PxBody*> mBodies;
    std::int32_t mCount = 0;
};

} // namespace Nodus::Physics
