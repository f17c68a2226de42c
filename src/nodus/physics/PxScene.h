#pragma once

#include "nodus/base/Bounds2f.h"
#include "nodus/base/Bounds2i.h"
#include "nodus/base/Direction2.h"
#include "nodus/base/Event.h"
#include "nodus/base/Object.h"
#include "nodus/base/Orientation2.h"
#include "nodus/base/Segment2f.h"
#include "nodus/base/Vector2f.h"
#include "nodus/base/Vector2i.h"
#include "nodus/containers/Allocator.h"
#include "nodus/containers/LnkList.h"
#include "nodus/containers/ObserverList.h"
#include "nodus/physics/IPxObserver.h"
#include "nodus/physics/PxBlockMemory.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxCell.h"
#include "nodus/physics/PxFwd.h"
#include "nodus/physics/PxLayer.h"
#include "nodus/physics/PxNode.h"
#include "nodus/physics/PxRayCastInfo.h"
#include "nodus/physics/PxSettings.h"
#include "nodus/physics/PxUpdateList.h"
#include "nodus/physics/PxViewerCommand.h"
#include "nodus/step/Step.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace Nodus::Physics {

// The physics world of one level: bodies over a grid of unit cells, stepped in
// fixed steps of 1/64 s. The owner holds one reference and every live body one
// more; the scene tears itself down when the count reaches 0. Cast results
// belong to the scene and stay valid until the next working step begins.
class PxScene {
public:
    // Per-axis limit of a requested speed, units per second.
    static constexpr float MaxSpeed = 8.0f;
    // Tolerances published for movement code.
    static constexpr float Noise = 0.125f;
    static constexpr float NoiseMin = 0.015625f;
    static constexpr float NoiseMax = 0.25f;
    static constexpr float StepTime = Step::DeltaTime;

    using BodyList = std::vector<PxBody*>;
    using RayCastList = std::vector<PxRayCastInfo*>;
    using PositionList = std::vector<Vector2i>;
    using OffsetList = std::vector<Vector2f>;
    using EntryList = std::vector<PxCellEntry>;
    using LinkNode = Containers::LnkListNode<PxBody*>;
    using LinkList = Containers::LnkList<PxBody*>;

    PxScene();
    PxScene(const PxScene&) = delete;
    PxScene& operator=(const PxScene&) = delete;
    ~PxScene();

    // Fails when bodies of an earlier use are still listed.
    void CreateScene();
    // The owner's release; only the first call drops a reference.
    void Dispose();
    std::int32_t Ref() const { return mRef; }
    void SetRef(std::int32_t value);
    bool Debug() const { return mDebug; }
    void SetDebug(bool value);
    // Observers see bodies, casts and steps; none by default. One attached while
    // debugging is on reads Debug() itself. False when it was attached already.
    bool AddObserver(IPxObserver& observer) { return mObservers.Add(observer); }
    // False when it was not attached.
    bool RemoveObserver(IPxObserver& observer) { return mObservers.Remove(observer); }
    const Containers::ObserverList<IPxObserver>& Observers() const { return mObservers; }
    bool InsideUpdate() const { return mInsideUpdate; }
    void SetInsideUpdate(bool value) { mInsideUpdate = value; }

    // Raised with each body just before it is destroyed.
    Event<PxBody*> OnDestroy;

    Allocator<PxBody>& AllocatorBodies() { return mAllocatorBodies; }
    Allocator<LinkNode>& AllocatorLinks() { return mAllocatorLinks; }
    Allocator<PxRayCastInfo>& AllocatorRayCastInfo() { return mAllocatorRayCastInfo; }
    Allocator<BodyList>& AllocatorAreaCastLists() { return mAllocatorAreaCastLists; }
    Allocator<RayCastList>& AllocatorRayCastLists() { return mAllocatorRayCastLists; }
    Allocator<PositionList>& AllocatorRayCastPositionLists() { return mAllocatorRayCastPositionLists; }
    Allocator<OffsetList>& AllocatorOffsetLists() { return mAllocatorOffsetLists; }

    // Every live body in creation order, and the bodies of the next step in joining order.
    const LinkList& Bodies() const { return mBodiesList; }
    const PxUpdateList& UpdateList() const { return mUpdateList; }

    // The box is in the body's own frame around the position.
    PxBody* CreateBody(const Bounds2f& bounds, const Vector2f& position, const Orientation2& orientation,
                       const PxSettings& settings, PxBody::OnTrigger onTrigger, PxFilter* filter,
                       Nodus::Object* obj);
    PxBody* CreateTrigger(const Bounds2f& bounds, const Vector2f& position, const Orientation2& orientation,
                          PxBody::OnTrigger onTrigger, Nodus::Object* obj);
    PxBody* CreateBody(const Bounds2f& bounds, const Vector2f& position, const Orientation2& orientation,
                       PxLayer layer, Nodus::Object* obj);
    PxBody* CreateCompensator(const Bounds2f& bounds, const Vector2f& position,
                              const Orientation2& orientation, PxFilter* filter, PxLayer layer,
                              Nodus::Object* obj);
    // Destroys the body and clears the caller's pointer; a null pointer does nothing.
    void DestroyBody(PxBody*& body);

    // The body's slot in the update list, appended at the end.
    std::int32_t AddUpdateList(PxBody* body) { return mUpdateList.Add(body); }
    // Frees the slot and clears it; no slot does nothing.
    void RemoveUpdateList(std::int32_t& slot);

    // The cell at the point, made if missing.
    PxNode* GetNode(const Vector2i& point);
    // The adjacent cell, made if missing.
    PxNode* GetNode(PxNode* node, Direction2 direction2);
    void Add(const Bounds2i& bounds, PxBody* body);
    void Remove(const Bounds2i& bounds, PxBody* body);
    // Keeps the body's place in the cells both boxes cover.
    void Move(const Bounds2i& oldBounds, const Bounds2i& newBounds, PxBody* body);
    void SetNeighbors(PxNode* node, Direction2 direction2);
    // The number of cells made so far.
    std::size_t CellCount() const { return mCellCount; }
    const PxCellLists& CellLists() const { return mCellLists; }
    // Once the level's bodies are placed: lists for crowded cells and links of cells made ahead, with room
    // for the level's bodies to crowd and spread, so that its steps allocate nothing for them.
    void ReserveForPlay();

    // One fixed step; a held step (work false) only serves the debug server.
    void Update(bool work);
    void UpdateBeginStep();
    void UpdateEndStep();
    void Move(PxBody* body);
    void CalculateTrigger(const Vector2f& position, PxBody* body);
    // Moves a solid body towards the position, pushing bodies of a lower rank than the layer's.
    void CalculateCollision(const Vector2f& position, PxBody* body, PxLayer layer);

    // The bodies overlapping the box by at least the float tolerance on both axes, each once,
    // in order of the cells (columns, then rows) and of each cell's list.
    const BodyList& AreaCast(const Bounds2f& global, PxFilter* filter, bool debug = true);
    // The hits of the segment, nearest first; a body containing the start is not hit.
    const RayCastList& RayCast(const Vector2f& begin, const Vector2f& end, PxFilter* filter,
                               bool debug = true);
    // The bodies squeezed together next to the body in the direction, nearest first; empty when
    // the chain ends in free space.
    const BodyList& HitCast(PxBody* body, PxFilter* filter, Direction2 direction);

    static PxBody* GetNearest(const Bounds2f& global, Direction2 direction, std::span<PxBody* const> list);
    static float ToDistance(const Bounds2f& primary, Direction2 direction, const Bounds2f& secondary);
    static float ToOffset(const Bounds2f& primary, Direction2 direction, const Bounds2f& secondary);
    // The average of measured plus static speeds; zero for no bodies.
    static Vector2f CalculateSpeed(std::span<PxBody* const> list);

    // The owners of type T of the bodies found over every box, each once.
    template <typename T>
    void AreaCast(std::span<const Bounds2f> globals, PxFilter* filter, std::vector<T*>& result) {
        result.clear();
        ScratchBodies found(*this);
        for (const Bounds2f& global : globals) {
            found.List->clear();
            AreaCastInto(global, filter, true, *found.List);
            for (PxBody* body : *found.List) {
                T* owner = dynamic_cast<T*>(body->Object);
                if (owner != nullptr && std::find(result.begin(), result.end(), owner) == result.end())
                    result.push_back(owner);
            }
        }
    }

    template <typename T> void AreaCast(const Bounds2f& global, PxFilter* filter, std::vector<T*>& result) {
        AreaCast<T>(std::span<const Bounds2f>(&global, 1), filter, result);
    }

    template <typename T>
    void AreaCast(const Bounds2f& global, PxFilter* filter, Containers::LnkList<T*>& result) {
        result.Clear();
        ScratchBodies found(*this);
        AreaCastInto(global, filter, true, *found.List);
        for (PxBody* body : *found.List) {
            T* owner = dynamic_cast<T*>(body->Object);
            if (owner != nullptr && !result.Contains(owner)) result.AddLast(owner);
        }
    }

    // The owner of type T nearest in the direction within the box, or null.
    template <typename T> T* GetNearest(const Bounds2f& global, Direction2 direction, PxFilter* filter) {
        ScratchBodies found(*this);
        AreaCastInto(global, filter, true, *found.List);
        ScratchBodies typed(*this);
        for (PxBody* body : *found.List)
            if (dynamic_cast<T*>(body->Object) != nullptr) typed.List->push_back(body);
        PxBody* nearest = GetNearest(global, direction, *typed.List);
        return nearest != nullptr ? dynamic_cast<T*>(nearest->Object) : nullptr;
    }

private:
    friend class PxBody;

    // A list from one of the pools for the length of a scope, given back on every exit.
    template <typename L> struct Lease {
        explicit Lease(Allocator<L>& pool) : Pool(pool), List(pool.Create()) {}
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease() { Pool.Destroy(List); }
        Allocator<L>& Pool;
        L* List;
    };
    struct ScratchBodies : Lease<BodyList> {
        explicit ScratchBodies(PxScene& scene) : Lease<BodyList>(scene.mAllocatorAreaCastLists) {}
    };
    struct ScratchEntries : Lease<EntryList> {
        explicit ScratchEntries(PxScene& scene) : Lease<EntryList>(scene.mAllocatorEntryLists) {}
    };

    // The grid keeps its cells in square chunks, column by column, so that the cells a cast
    // walks lie next to each other. What casts read of a cell (PxCell) is kept apart from the
    // rest (PxNode), which only placements and callers of GetNode touch.
    struct CellChunk {
        static constexpr std::int32_t Shift = 4;
        static constexpr std::int32_t Side = 1 << Shift;
        static constexpr std::size_t Index(std::int32_t x, std::int32_t y) {
            return static_cast<std::size_t>(((x & (Side - 1)) << Shift) | (y & (Side - 1)));
        }
        std::array<PxCell, Side * Side> Cells;
        std::array<std::optional<PxNode>, Side * Side> Nodes;
    };

    // The cell at the point, or null when it was never made.
    PxNode* FindNode(const Vector2i& point);
    // The chunk of chunk coordinates, or null when it was never made and make is false.
    CellChunk* FindChunk(std::int32_t chunkX, std::int32_t chunkY, bool make);
    CellChunk* MakeChunk(std::int32_t chunkX, std::int32_t chunkY);
    void DestroyChunks();
    // Makes the cell of a chunk and links it with its neighbours.
    PxNode& MakeCell(CellChunk& chunk, std::int32_t x, std::int32_t y);
    // Visits the cells of an integer box column by column, rows upward, making missing ones.
    template <typename F> void ForEachCell(const Bounds2i& bounds, F&& visit);
    // Brings the body's entries in the cells of its box up to its box and layer.
    void RefreshEntries(const PxBody* body);
    // The bodies of AreaCastInto with the box and layer each had then.
    void AreaCastEntries(const Bounds2f& global, PxFilter* filter, EntryList& result);
    static bool Passes(const PxFilter* filter, const PxCellEntry& entry);
    // Asks for the cells a body's next move will read.
    void PrefetchCells(const PxBody* body);
    void CompactUpdateList();
    // The walks of the update list in a step.
    enum class Pass { Begin, Move, End };
    // From a walk at the slot, asks for the cache lines of a body ahead that the pass reads: the first, and
    // for a move the second; of a trigger nearer ahead, in a move or an end, its contact lists.
    void PrefetchBodies(std::size_t slot, Pass pass) const;

    PxBody* CreateBodyChecked(const Bounds2f& bounds, const Vector2f& position,
                              const Orientation2& orientation, const PxSettings& settings,
                              PxBody::OnTrigger onTrigger, PxFilter* filter, Nodus::Object* obj);
    void AreaCastInto(const Bounds2f& global, PxFilter* filter, bool debug, BodyList& result);
    BodyList* TakeAreaCastList();
    void ReleaseCastLists();
    void TearDown();
    static Vector2f ResolveOffsets(OffsetList& offsets);

    // Tells every attached observer that is watching.
    template <typename Call> void TellWatchers(const Call& call) {
        mObservers.Notify([&](IPxObserver& observer) {
            if (observer.Watching()) call(observer);
        });
    }

    // First, so that it outlives the bodies and pools.
    Containers::ObserverList<IPxObserver> mObservers;
    bool mDispose = false;
    std::int32_t mIdBodies = 1;
    // Before the pools and the grid, so that it goes after the bodies and cells in it.
    PxBlockMemory mBodyMemory{sizeof(PxBody), alignof(PxBody)};
    // Walls rarely move, so new ones are placed apart: the bodies a step walks then lie close together.
    PxBlockMemory mWallMemory{sizeof(PxBody), alignof(PxBody)};
    bool mMakingWall = false;
    PxBlockMemory mChunkMemory{sizeof(CellChunk), alignof(CellChunk)};
    Allocator<PxBody> mAllocatorBodies;
    Allocator<LinkNode> mAllocatorLinks;
    Allocator<PxRayCastInfo> mAllocatorRayCastInfo;
    Allocator<BodyList> mAllocatorAreaCastLists;
    Allocator<RayCastList> mAllocatorRayCastLists;
    Allocator<PositionList> mAllocatorRayCastPositionLists;
    Allocator<OffsetList> mAllocatorOffsetLists;
    Allocator<EntryList> mAllocatorEntryLists;
    // Every chunk made; the chunks of the level's area are found by index in a window of chunk
    // coordinates, which grows up to a limit; chunks beyond it are found in a map.
    std::vector<CellChunk*> mChunks;
    std::vector<CellChunk*> mWindow;
    std::int32_t mWindowX = 0;
    std::int32_t mWindowY = 0;
    std::int32_t mWindowWidth = 0;
    std::int32_t mWindowHeight = 0;
    std::unordered_map<std::uint64_t, CellChunk*> mFarChunks;
    std::size_t mCellCount = 0;
    PxCellLists mCellLists;
    // Counts placements and layer changes, so that the step knows when what a cast saw is still so.
    std::uint64_t mPlacements = 0;
    LinkList mBodiesList;
    PxUpdateList mUpdateList;
    std::vector<BodyList*> mAreaCastLists;
    std::vector<RayCastList*> mRayCastLists;
    std::vector<PositionList*> mRayCastPositionLists;
    bool mInsideUpdate = false;
    std::int32_t mRef = 1;
    bool mDebug = false;
    bool mTornDown = false;
};

} // namespace Nodus::Physics
