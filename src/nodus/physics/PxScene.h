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
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxFwd.h"
#include "nodus/physics/PxLayer.h"
#include "nodus/physics/PxNode.h"
#include "nodus/physics/PxRayCastInfo.h"
#include "nodus/physics/PxSettings.h"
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
    const LinkList& UpdateList() const { return mUpdateList; }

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

    LinkNode* AddUpdateList(PxBody* body) { return mUpdateList.AddLast(body); }
    void RemoveUpdateList(LinkNode*& node) { mUpdateList.Remove(node); }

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

    // The grid keeps its cells in square chunks, so that cells near each other lie near
    // each other in memory and finding one is a small map lookup and an index.
    struct CellChunk {
        static constexpr std::int32_t Shift = 4;
        static constexpr std::int32_t Side = 1 << Shift;
        std::array<std::optional<PxNode>, Side * Side> Cells;
    };

    // The cell at the point, or null when it was never made.
    PxNode* FindNode(const Vector2i& point);
    CellChunk* FindChunk(const Vector2i& point, bool make);

    PxBody* CreateBodyChecked(const Bounds2f& bounds, const Vector2f& position,
                              const Orientation2& orientation, const PxSettings& settings,
                              PxBody::OnTrigger onTrigger, PxFilter* filter, Nodus::Object* obj);
    void AreaCastInto(const Bounds2f& global, PxFilter* filter, bool debug, BodyList& result);
    BodyList* TakeAreaCastList();
    void ReleaseCastLists();
    void TearDown();
    static Vector2f ResolveOffsets(OffsetList& offsets);

    // The points where viewer records are sent; with no debug server attached they send nothing.
    void SendToAllBody(PxViewerCommand command, const PxBody* body);
    void SendToAllAreaCast(const Bounds2f& bounds);
    void SendToAllRayCast(const Segment2f& segment);
    void SendEndFrame();

    bool mDispose = false;
    std::int32_t mIdBodies = 1;
    Allocator<PxBody> mAllocatorBodies;
    Allocator<LinkNode> mAllocatorLinks;
    Allocator<PxRayCastInfo> mAllocatorRayCastInfo;
    Allocator<BodyList> mAllocatorAreaCastLists;
    Allocator<RayCastList> mAllocatorRayCastLists;
    Allocator<PositionList> mAllocatorRayCastPositionLists;
    Allocator<OffsetList> mAllocatorOffsetLists;
    std::unordered_map<std::uint64_t, std::unique_ptr<CellChunk>> mField;
    std::uint64_t mLastChunkKey = 0;
    CellChunk* mLastChunk = nullptr;
    std::size_t mCellCount = 0;
    LinkList mBodiesList;
    LinkList mUpdateList;
    std::vector<BodyList*> mAreaCastLists;
    std::vector<RayCastList*> mRayCastLists;
    std::vector<PositionList*> mRayCastPositionLists;
    Network::NetServer* mServer = nullptr;
    bool mInsideUpdate = false;
    std::int32_t mRef = 1;
    bool mDebug = false;
    bool mTornDown = false;
};

} // namespace Nodus::Physics
