#pragma once

#include "nodus/base/Bounds2f.h"
#include "nodus/physics/PxFwd.h"
#include "nodus/physics/PxLayer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Nodus::Physics {

// A body's place in a cell, with the values a cast tests first, so that a cast never reads a body it
// rejects. The scene keeps Bounds and Layer equal to the body's on every placement and layer change.
struct PxCellEntry {
    Bounds2f Bounds;
    PxLayer Layer = PxLayer::None;
    PxBody* Body = nullptr;
};

// The lists of a scene's crowded cells. A cell that takes a third body takes a list from here, and gives
// it back, with the room it grew, when it holds two again; lists made ahead of play (Reserve) keep a
// running level from allocating as bodies crowd together.
class PxCellLists {
public:
    using List = std::vector<PxCellEntry>;
    // The entries a list has room for as it is made.
    static constexpr std::size_t Room = 8;

    PxCellLists() = default;
    PxCellLists(const PxCellLists&) = delete;
    PxCellLists& operator=(const PxCellLists&) = delete;

    // Makes lists until at least count of them are free.
    void Reserve(std::size_t count) {
        while (mFree.size() < count) Make();
    }
    // A free list, made when none is left.
    List* Take() {
        if (mFree.empty()) Make();
        List* list = mFree.back();
        mFree.pop_back();
        return list;
    }
    // The list comes back empty; never allocates.
    void Give(List* list) {
        list->clear();
        mFree.push_back(list);
    }
    // Every list is free again; for a grid whose cells were all ended.
    void Reclaim() {
        mFree.clear();
        for (const std::unique_ptr<List>& list : mMade) Give(list.get());
    }
    std::size_t Free() const { return mFree.size(); }
    std::size_t Made() const { return mMade.size(); }

private:
    void Make() {
        auto list = std::make_unique<List>();
        list->reserve(Room);
        mMade.push_back(std::move(list));
        // Room for every list made, so a list given back never allocates.
        mFree.reserve(mMade.capacity());
        mFree.push_back(mMade.back().get());
    }

    std::vector<std::unique_ptr<List>> mMade;
    std::vector<List*> mFree;
};

// The bodies of one grid cell as casts walk them, in the order they entered the cell, in one cache line:
// the count and two entries lie in the cell itself. A cell holding more keeps all its entries in a list
// of the scene's PxCellLists while it does.
class alignas(64) PxCell {
public:
    PxCell() = default;
    PxCell(const PxCell&) = delete;
    PxCell& operator=(const PxCell&) = delete;

    std::uint32_t Count() const { return mCount; }
    bool Made() const { return (mFlags & MadeFlag) != 0; }
    void SetMade(bool made) { mFlags = made ? mFlags | MadeFlag : mFlags & ~MadeFlag; }

    // Calls visit with each entry in order; visit must not change the cell.
    template <typename F> void ForEach(F&& visit) const {
        if (Spilled()) {
            for (const PxCellEntry& entry : *mSpill) visit(entry);
            return;
        }
        if (mCount > 0) visit(PxCellEntry{mBounds0, mLayer0, mBody0});
        if (mCount > 1) visit(PxCellEntry{mBounds1, mLayer1, mBody1});
    }

    void Append(const PxCellEntry& entry, PxCellLists& lists) {
        if (!Spilled() && mCount < InPlace) {
            Put(mCount, entry);
        } else {
            if (!Spilled()) Spill(lists);
            mSpill->push_back(entry);
        }
        ++mCount;
    }

    // Takes out the body's entry; the others keep their order.
    void Remove(const PxBody* body, PxCellLists& lists) {
        if (Spilled()) {
            for (auto it = mSpill->begin(); it != mSpill->end(); ++it) {
                if (it->Body != body) continue;
                mSpill->erase(it);
                --mCount;
                if (mCount <= InPlace) Unspill(lists);
                return;
            }
            return;
        }
        if (mCount > 0 && mBody0 == body) {
            if (mCount > 1) Put(0, {mBounds1, mLayer1, mBody1});
            --mCount;
        } else if (mCount > 1 && mBody1 == body) {
            --mCount;
        }
    }

    // Gives the body's entry the box and layer; false when the body has none here.
    bool Refresh(const PxBody* body, const Bounds2f& bounds, PxLayer layer) {
        if (Spilled()) {
            for (PxCellEntry& kept : *mSpill) {
                if (kept.Body != body) continue;
                kept.Bounds = bounds;
                kept.Layer = layer;
                return true;
            }
            return false;
        }
        if (mCount > 0 && mBody0 == body) {
            mBounds0 = bounds;
            mLayer0 = layer;
            return true;
        }
        if (mCount > 1 && mBody1 == body) {
            mBounds1 = bounds;
            mLayer1 = layer;
            return true;
        }
        return false;
    }

private:
    static constexpr std::uint32_t InPlace = 2;
    static constexpr std::uint32_t MadeFlag = 1;
    static constexpr std::uint32_t SpilledFlag = 2;

    bool Spilled() const { return (mFlags & SpilledFlag) != 0; }

    void Put(std::uint32_t index, const PxCellEntry& entry) {
        if (index == 0) {
            mBounds0 = entry.Bounds;
            mLayer0 = entry.Layer;
            mBody0 = entry.Body;
        } else {
            mBounds1 = entry.Bounds;
            mLayer1 = entry.Layer;
            mBody1 = entry.Body;
        }
    }

    // Moves the entries in place to a list from the scene's.
    void Spill(PxCellLists& lists) {
        PxCellLists::List* list = lists.Take();
        if (mCount > 0) list->push_back({mBounds0, mLayer0, mBody0});
        if (mCount > 1) list->push_back({mBounds1, mLayer1, mBody1});
        mSpill = list;
        mFlags |= SpilledFlag;
    }

    // Moves the entries back in place and gives the list back.
    void Unspill(PxCellLists& lists) {
        PxCellLists::List* list = mSpill;
        mFlags &= ~SpilledFlag;
        mBody0 = nullptr;
        for (std::uint32_t i = 0; i < mCount; ++i) Put(i, (*list)[i]);
        lists.Give(list);
    }

    // The fields of the two entries are ordered so that each lies on its natural alignment in the line.
    std::uint32_t mCount = 0;
    Bounds2f mBounds0;
    PxLayer mLayer0 = PxLayer::None;
    union {
        PxBody* mBody0 = nullptr;
        // Once spilled: every entry, in order.
        std::vector<PxCellEntry>* mSpill;
    };
    PxBody* mBody1 = nullptr;
    Bounds2f mBounds1;
    PxLayer mLayer1 = PxLayer::None;
    std::uint32_t mFlags = 0;
};

static_assert(sizeof(PxCell) == 64, "a cell is one cache line");

} // namespace Nodus::Physics
