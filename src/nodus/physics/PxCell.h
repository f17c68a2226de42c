#pragma once

#include "nodus/base/Bounds2f.h"
#include "nodus/physics/PxFwd.h"
#include "nodus/physics/PxLayer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Nodus::Physics {

// A body's place in a cell, with the values a cast tests first, so that a cast never reads a body it
// rejects. The scene keeps Bounds and Layer equal to the body's on every placement and layer change.
struct PxCellEntry {
    Bounds2f Bounds;
    PxLayer Layer = PxLayer::None;
    PxBody* Body = nullptr;
};

// The bodies of one grid cell as casts walk them, in the order they entered the cell. The first few lie
// in the cell itself; more move to a buffer that keeps its room once grown, so a warm scene allocates
// nothing here.
class alignas(64) PxCell {
public:
    std::span<const PxCellEntry> Entries() const { return {Data(), mCount}; }
    bool Made() const { return mMade; }
    void SetMade(bool made) { mMade = made; }

    void Append(const PxCellEntry& entry) {
        if (mCount < InPlace) {
            mInPlace[mCount] = entry;
        } else {
            if (mCount == InPlace) mMore.assign(mInPlace.begin(), mInPlace.end());
            mMore.push_back(entry);
        }
        ++mCount;
    }

    // Takes out the body's entry; the others keep their order.
    void Remove(const PxBody* body) {
        PxCellEntry* data = Data();
        std::uint32_t index = 0;
        while (index < mCount && data[index].Body != body) ++index;
        if (index == mCount) return;
        if (mCount > InPlace) {
            mMore.erase(mMore.begin() + index);
            if (--mCount == InPlace) {
                for (std::uint32_t i = 0; i < InPlace; ++i) mInPlace[i] = mMore[i];
                mMore.clear();
            }
            return;
        }
        for (std::uint32_t i = index + 1; i < mCount; ++i) data[i - 1] = data[i];
        --mCount;
    }

    PxCellEntry* Find(const PxBody* body) {
        PxCellEntry* data = Data();
        for (std::uint32_t i = 0; i < mCount; ++i)
            if (data[i].Body == body) return &data[i];
        return nullptr;
    }

    void Clear() {
        mCount = 0;
        mMore.clear();
    }

private:
    static constexpr std::uint32_t InPlace = 3;

    PxCellEntry* Data() { return mCount <= InPlace ? mInPlace.data() : mMore.data(); }
    const PxCellEntry* Data() const { return mCount <= InPlace ? mInPlace.data() : mMore.data(); }

    std::uint32_t mCount = 0;
    bool mMade = false;
    std::array<PxCellEntry, InPlace> mInPlace{};
    std::vector<PxCellEntry> mMore;
};

} // namespace Nodus::Physics
