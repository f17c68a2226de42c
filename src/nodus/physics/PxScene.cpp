#include "nodus/physics/PxScene.h"

#include "nodus/base/ConversionGeometry.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/base/Exceptions.h"
#include "nodus/base/Math.h"
#include "nodus/geometry/RayCast2.h"
#include "nodus/physics/PxFilter.h"

#include <array>
#include <limits>
#include <memory>

namespace Nodus::Physics {

namespace {

constexpr float kError = Math::FloatError;
// Spare room in fresh lists, so that a warm scene rarely grows one.
constexpr std::size_t kListReserve = 16;

constexpr std::array<Vector2i, 4> kUnit{Vector2i(1, 0), Vector2i(0, 1), Vector2i(-1, 0), Vector2i(0, -1)};

constexpr std::size_t Index(Direction2 direction) {
    return static_cast<std::size_t>(static_cast<std::int32_t>(direction) & 3);
}

constexpr Direction2 Opposite(Direction2 direction) {
    return static_cast<Direction2>((static_cast<std::int32_t>(direction) + 2) & 3);
}

template <typename L> std::unique_ptr<L> MakeList() {
    auto list = std::make_unique<L>();
    list->reserve(kListReserve);
    return list;
}

template <typename V> bool Holds(const std::vector<V>& list, const V& value) {
    for (const V& item : list)
        if (item == value) return true;
    return false;
}

// Marks a body as part of the push chain being resolved, on every exit of the resolution.
class ChainMark {
public:
    explicit ChainMark(bool& mark) : mMark(mark), mBefore(mark) { mMark = true; }
    ChainMark(const ChainMark&) = delete;
    ChainMark& operator=(const ChainMark&) = delete;
    ~ChainMark() { mMark = mBefore; }

private:
    bool& mMark;
    bool mBefore;
};

} // namespace

PxScene::PxScene()
    : mAllocatorBodies([this] { return std::make_unique<PxBody>(this); },
                       [this](PxBody& body) {
                           if (IPxObserver* watcher = Watcher()) watcher->OnBodyDestroyed(body);
                           body.Destroy();
                       }),
      mAllocatorLinks(LinkList::CreateNodeAllocator()),
      mAllocatorRayCastInfo([] { return std::make_unique<PxRayCastInfo>(); },
                            [](PxRayCastInfo& info) { info.Body = nullptr; }),
      mAllocatorAreaCastLists(MakeList<BodyList>, [](BodyList& list) { list.clear(); }),
      mAllocatorRayCastLists(MakeList<RayCastList>,
                             [this](RayCastList& list) {
                                 for (PxRayCastInfo* info : list) mAllocatorRayCastInfo.Destroy(info);
                                 list.clear();
                             }),
      mAllocatorRayCastPositionLists(MakeList<PositionList>, [](PositionList& list) { list.clear(); }),
      mAllocatorOffsetLists(MakeList<OffsetList>, [](OffsetList& list) { list.clear(); }),
      mBodiesList(&mAllocatorLinks), mUpdateList(&mAllocatorLinks) {}

PxScene::~PxScene() {
    ReleaseCastLists();
    // Bodies the owner never destroyed are not in the pool, so they are freed here.
    for (LinkNode* node = mBodiesList.GetHead(); node != nullptr; node = node->Next) delete node->Value;
}

void PxScene::CreateScene() {
    if (!mBodiesList.IsEmpty()) throw InvalidOperationException("not all created body were destroyed");
}

void PxScene::Dispose() {
    if (mDispose) return;
    mDispose = true;
    SetRef(mRef - 1);
}

void PxScene::SetRef(std::int32_t value) {
    mRef = value;
    if (value == 1 && mObserver != nullptr) mObserver->OnEndFrame();
    if (value == 0) TearDown();
}

void PxScene::SetDebug(bool value) {
    if (value == mDebug) return;
    mDebug = value;
    if (mObserver != nullptr) mObserver->OnDebug(value);
}

void PxScene::TearDown() {
    mIdBodies = 0;
    mUpdateList.Clear();
    mBodiesList.Clear();
    mAllocatorRayCastLists.Destroy(mRayCastLists);
    mAllocatorAreaCastLists.Destroy(mAreaCastLists);
    for (auto& [key, chunk] : mField)
        for (std::optional<PxNode>& cell : chunk->Cells)
            if (cell.has_value()) cell->Dispose();
    mField.clear();
    mLastChunk = nullptr;
    mCellCount = 0;
    mTornDown = true;
    SetDebug(false);
}

PxBody* PxScene::CreateBody(const Bounds2f& bounds, const Vector2f& position, const Orientation2& orientation,
                            const PxSettings& settings, PxBody::OnTrigger onTrigger, PxFilter* filter,
                            Nodus::Object* obj) {
    return CreateBodyChecked(bounds, position, orientation, settings, std::move(onTrigger), filter, obj);
}

PxBody* PxScene::CreateTrigger(const Bounds2f& bounds, const Vector2f& position,
                               const Orientation2& orientation, PxBody::OnTrigger onTrigger,
                               Nodus::Object* obj) {
    return CreateBodyChecked(bounds, position, orientation, PxSettings(PxLayer::Trigger, PxTransparent::None),
                             std::move(onTrigger), nullptr, obj);
}

PxBody* PxScene::CreateBody(const Bounds2f& bounds, const Vector2f& position, const Orientation2& orientation,
                            PxLayer layer, Nodus::Object* obj) {
    return CreateBodyChecked(bounds, position, orientation,
                             PxSettings(layer | PxLayer::Body, PxTransparent::None), nullptr, nullptr, obj);
}

PxBody* PxScene::CreateCompensator(const Bounds2f& bounds, const Vector2f& position,
                                   const Orientation2& orientation, PxFilter* filter, PxLayer layer,
                                   Nodus::Object* obj) {
    return CreateBodyChecked(bounds, position, orientation,
                             PxSettings(layer | PxLayer::Compensator, PxTransparent::None), nullptr, filter,
                             obj);
}

PxBody* PxScene::CreateBodyChecked(const Bounds2f& bounds, const Vector2f& position,
                                   const Orientation2& orientation, const PxSettings& settings,
                                   PxBody::OnTrigger onTrigger, PxFilter* filter, Nodus::Object* obj) {
    if (mInsideUpdate)
        throw InvalidOperationException("you cannot create and destroy an object inside a function Update");
    if (mTornDown) throw ObjectDisposedException("the physics scene is already torn down");
    if (mIdBodies == std::numeric_limits<std::int32_t>::max())
        throw OverflowException("the physics scene ran out of body ids");
    // An orientation outside its enumeration fails here, before anything changes.
    Conversion::ToBounds2f(bounds, position, orientation);
    PxBody* body = mAllocatorBodies.Create();
    const std::int32_t id = mIdBodies++;
    body->Create(id, bounds, position, orientation, settings, std::move(onTrigger), filter, obj);
    body->BodiesListNode = mBodiesList.AddLast(body);
    if (IPxObserver* watcher = Watcher()) watcher->OnBodyCreated(*body);
    SetRef(mRef + 1);
    return body;
}

void PxScene::DestroyBody(PxBody*& body) {
    if (mInsideUpdate)
        throw InvalidOperationException("You cannot create and destroy an object inside a function Update.");
    if (body == nullptr) return;
    if (body->Scene() != this) throw ArgumentException("the body belongs to another physics scene");
    // A pooled body object handed back twice would come out of the pool twice.
    if (body->Id == 0) throw ObjectDisposedException("The object is already destroyed.");
    OnDestroy.Raise(body);
    mBodiesList.Remove(body->BodiesListNode);
    mAllocatorBodies.Destroy(body);
    body = nullptr;
    SetRef(mRef - 1);
}

PxScene::CellChunk* PxScene::FindChunk(const Vector2i& point, bool make) {
    const std::uint64_t key =
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(point.X >> CellChunk::Shift)) << 32) |
        static_cast<std::uint32_t>(point.Y >> CellChunk::Shift);
    if (mLastChunk != nullptr && key == mLastChunkKey) return mLastChunk;
    const auto found = mField.find(key);
    CellChunk* chunk = nullptr;
    if (found != mField.end())
        chunk = found->second.get();
    else if (make)
        chunk = mField.emplace(key, std::make_unique<CellChunk>()).first->second.get();
    else
        return nullptr;
    mLastChunkKey = key;
    mLastChunk = chunk;
    return chunk;
}

PxNode* PxScene::FindNode(const Vector2i& point) {
    CellChunk* chunk = FindChunk(point, false);
    if (chunk == nullptr) return nullptr;
    std::optional<PxNode>& cell = chunk->Cells[static_cast<std::size_t>(
        ((point.Y & (CellChunk::Side - 1)) << CellChunk::Shift) | (point.X & (CellChunk::Side - 1)))];
    return cell.has_value() ? &*cell : nullptr;
}

PxNode* PxScene::GetNode(const Vector2i& point) {
    if (PxNode* node = FindNode(point)) return node;
    CellChunk* chunk = FindChunk(point, true);
    std::optional<PxNode>& cell = chunk->Cells[static_cast<std::size_t>(
        ((point.Y & (CellChunk::Side - 1)) << CellChunk::Shift) | (point.X & (CellChunk::Side - 1)))];
    PxNode* node = &cell.emplace(point, &mAllocatorLinks);
    ++mCellCount;
    SetNeighbors(node, Direction2::Right);
    SetNeighbors(node, Direction2::Top);
    SetNeighbors(node, Direction2::Left);
    SetNeighbors(node, Direction2::Bottom);
    return node;
}

PxNode* PxScene::GetNode(PxNode* node, Direction2 direction2) {
    PxNode* next = node->Neighbors[Index(direction2)];
    if (next != nullptr) return next;
    return GetNode(node->Position + kUnit[Index(direction2)]);
}

void PxScene::SetNeighbors(PxNode* node, Direction2 direction2) {
    PxNode* other = FindNode(node->Position + kUnit[Index(direction2)]);
    if (other == nullptr) return;
    node->Neighbors[Index(direction2)] = other;
    other->Neighbors[Index(Opposite(direction2))] = node;
}

namespace {

// Visits the cells of an integer box column by column, rows upward, stepping
// through neighbour links; an empty box makes no cell.
template <typename F> void ForEachCell(PxScene& scene, const Bounds2i& bounds, F&& visit) {
    if (bounds.MinX >= bounds.MaxX || bounds.MinY >= bounds.MaxY) return;
    PxNode* column = scene.GetNode(Vector2i(bounds.MinX, bounds.MinY));
    for (std::int64_t x = bounds.MinX;;) {
        PxNode* node = column;
        for (std::int64_t y = bounds.MinY;;) {
            visit(node);
            if (++y >= bounds.MaxY) break;
            node = scene.GetNode(node, Direction2::Top);
        }
        if (++x >= bounds.MaxX) break;
        column = scene.GetNode(column, Direction2::Right);
    }
}

} // namespace

void PxScene::Add(const Bounds2i& bounds, PxBody* body) {
    ForEachCell(*this, bounds, [body](PxNode* node) { node->List.AddLast(body); });
}

void PxScene::Remove(const Bounds2i& bounds, PxBody* body) {
    ForEachCell(*this, bounds, [body](PxNode* node) { node->List.Remove(body); });
}

void PxScene::Move(const Bounds2i& oldBounds, const Bounds2i& newBounds, PxBody* body) {
    if (oldBounds == newBounds) return;
    ForEachCell(*this, newBounds, [&](PxNode* node) {
        if (!oldBounds.Contains(node->Position)) node->List.AddLast(body);
    });
    ForEachCell(*this, oldBounds, [&](PxNode* node) {
        if (!newBounds.Contains(node->Position)) node->List.Remove(body);
    });
}

void PxScene::Update(bool work) {
    if (work) {
        {
            // A throwing callback or filter must not leave the scene closed to
            // creation and destruction; the exception goes on to the level.
            struct InsideGuard {
                bool& inside;
                ~InsideGuard() { inside = false; }
            } guard{mInsideUpdate};
            mInsideUpdate = true;
            ReleaseCastLists();
            UpdateBeginStep();
            // Bodies that join during the walk are appended and moved when it reaches them.
            for (LinkNode* node = mUpdateList.GetHead(); node != nullptr; node = node->Next)
                Move(node->Value);
            UpdateEndStep();
        }
        if (mObserver != nullptr) mObserver->OnEndFrame();
    }
    if (mObserver != nullptr) mObserver->OnUpdate(work);
}

void PxScene::ReleaseCastLists() {
    mAllocatorRayCastLists.Destroy(mRayCastLists);
    mAllocatorAreaCastLists.Destroy(mAreaCastLists);
    mAllocatorRayCastPositionLists.Destroy(mRayCastPositionLists);
}

void PxScene::UpdateBeginStep() {
    for (LinkNode* node = mUpdateList.GetHead(); node != nullptr;) {
        LinkNode* next = node->Next;
        PxBody* body = node->Value;
        body->BeginStep();
        if (!body->Changes) body->RemoveUpdateList();
        node = next;
    }
}

void PxScene::UpdateEndStep() {
    for (LinkNode* node = mUpdateList.GetHead(); node != nullptr; node = node->Next) node->Value->EndStep();
}

void PxScene::Move(PxBody* body) {
    const Vector2f speed(Math::Clamp(body->UserGlobalSpeed.X, -MaxSpeed, MaxSpeed),
                         Math::Clamp(body->UserGlobalSpeed.Y, -MaxSpeed, MaxSpeed));
    const Vector2f target = body->Position() + speed * StepTime;
    if (IsTrigger(body->Layer()))
        CalculateTrigger(target, body);
    else
        CalculateCollision(target, body, body->Layer());
    body->UserGlobalSpeed = Vector2f::Zero;
}

void PxScene::CalculateTrigger(const Vector2f& position, PxBody* body) {
    const Bounds2f box = Conversion::ToBounds2f(body->LocalBounds(), position, body->Orientation());
    ScratchBodies found(*this);
    AreaCastInto(box, PxFilter::LayersFilter().Set(PxLayer::Body | PxLayer::Compensator), true, *found.List);
    for (PxBody* other : *found.List)
        if (!HasAny(other->Layer(), PxLayer::Compensator) || other->Filtrate(body)) body->SetContact(other);
    const Bounds2f bounds = body->LocalBounds();
    const Orientation2 orientation = body->Orientation();
    body->Set(bounds, position, orientation);
}

void PxScene::CalculateCollision(const Vector2f& position, PxBody* body, PxLayer layer) {
    const Vector2f delta = position - body->Position();
    const float adx = Math::Abs(delta.X);
    const float ady = Math::Abs(delta.Y);
    const Bounds2f bounds = body->LocalBounds();
    const Orientation2 orientation = body->Orientation();
    const Bounds2f swept =
        Conversion::ToBounds2f(body->GlobalBounds, Conversion::ToBounds2f(bounds, position, orientation));

    ScratchBodies found(*this);
    AreaCastInto(swept, PxFilter::LayersAndBodyFilter().Set(PxLayer::All, body), false, *found.List);
    const std::int32_t rank = ToRank(layer);
    const bool compensator = HasAny(body->Layer(), PxLayer::Compensator);
    Lease<OffsetList> offsets(mAllocatorOffsetLists);
    ChainMark mark(body->mOnPushChain);

    for (PxBody* other : *found.List) {
        bool pushed = false;
        for (;;) {
            const Bounds2f& box = other->GlobalBounds;
            const float sx = Math::IntersectionLengthSign(box.MinX, box.MaxX, swept.MinX, swept.MaxX);
            const float sy = Math::IntersectionLengthSign(box.MinY, box.MaxY, swept.MinY, swept.MaxY);
            const float ax = Math::Abs(sx);
            const float ay = Math::Abs(sy);
            if (ax < kError || ay < kError) break;
            if (HasAny(other->Layer(), PxLayer::Trigger)) {
                other->AddUpdateList();
                break;
            }
            if (HasAny(other->Layer(), PxLayer::Compensator) && !other->Filtrate(body)) break;
            if (compensator && !body->Filtrate(other)) break;
            // A body already on the push chain blocks, so bodies that overlap
            // each other cannot push one another back without end.
            if (ToRank(other->Layer()) >= rank || pushed || other->mOnPushChain) {
                // An overlap larger than the move was not made by it, and moving
                // away from the body needs no correction.
                const bool keepX =
                    !(ax - adx > kError || (delta.X > 0.0f && sx > 0.0f) || (delta.X < 0.0f && sx < 0.0f));
                const bool keepY =
                    !(ay - ady > kError || (delta.Y > 0.0f && sy > 0.0f) || (delta.Y < 0.0f && sy < 0.0f));
                offsets.List->emplace_back(keepX ? ax : 0.0f, keepY ? ay : 0.0f);
                break;
            }
            Vector2f push;
            if (ax > ay) {
                other->SetGlobalHit(sy < 0.0f ? Direction2::Bottom : Direction2::Top, true);
                push = Vector2f(0.0f, -sy);
            } else {
                other->SetGlobalHit(sx < 0.0f ? Direction2::Left : Direction2::Right, true);
                push = Vector2f(-sx, 0.0f);
            }
            CalculateCollision(other->Position() + push, other, static_cast<PxLayer>(rank));
            other->AddUpdateList();
            pushed = true;
        }
    }

    const Vector2f magnitude = ResolveOffsets(*offsets.List);
    const Vector2f correction(delta.X > 0.0f ? -magnitude.X : magnitude.X,
                              delta.Y > 0.0f ? -magnitude.Y : magnitude.Y);
    if (Math::Abs(correction.Y) > kError)
        body->SetGlobalHit(correction.Y < 0.0f ? Direction2::Top : Direction2::Bottom, true);
    if (Math::Abs(correction.X) > kError)
        body->SetGlobalHit(correction.X < 0.0f ? Direction2::Right : Direction2::Left, true);
    body->Set(bounds, position + correction, orientation);
}

Vector2f PxScene::ResolveOffsets(OffsetList& offsets) {
    if (offsets.empty()) return Vector2f::Zero;
    if (offsets.size() == 1) {
        const Vector2f offset = offsets.front();
        if (offset.X == 0.0f) return {0.0f, offset.Y};
        if (offset.Y == 0.0f) return {offset.X, 0.0f};
        if (offset.X <= offset.Y) return {offset.X, 0.0f};
        return {0.0f, offset.Y};
    }
    float mx = 0.0f;
    float my = 0.0f;
    std::int32_t cx = 0;
    std::int32_t cy = 0;
    for (const Vector2f& offset : offsets) {
        mx = Math::Max(mx, offset.X);
        my = Math::Max(my, offset.Y);
        if (offset.X != 0.0f) ++cx;
        if (offset.Y != 0.0f) ++cy;
    }
    // On a tie the axis with the larger correction gives way.
    if (cx == cy) {
        if (mx > my)
            cx = 0;
        else
            cy = 0;
    }
    if (cx > cy) {
        my = 0.0f;
        for (Vector2f& offset : offsets) {
            if (offset.X > kError) offset = Vector2f(mx, 0.0f);
            my = Math::Max(my, offset.Y);
        }
    } else if (cy > cx) {
        mx = 0.0f;
        for (Vector2f& offset : offsets) {
            if (offset.Y > kError) offset = Vector2f(0.0f, my);
            mx = Math::Max(mx, offset.X);
        }
    }
    return {mx, my};
}

PxScene::BodyList* PxScene::TakeAreaCastList() {
    BodyList* list = mAllocatorAreaCastLists.Create();
    mAreaCastLists.push_back(list);
    return list;
}

void PxScene::AreaCastInto(const Bounds2f& global, PxFilter* filter, bool debug, BodyList& result) {
    if (IPxObserver* watcher = mDebug && debug ? Watcher() : nullptr) watcher->OnAreaCast(global);
    ForEachCell(*this, Conversion::ToBounds2i(global), [&](PxNode* node) {
        for (LinkNode* link = node->List.GetHead(); link != nullptr; link = link->Next) {
            PxBody* body = link->Value;
            if (!Bounds2f::Intersects(body->GlobalBounds, global)) continue;
            if (Holds(result, body)) continue;
            if (filter != nullptr && !filter->Compare(body)) continue;
            result.push_back(body);
        }
    });
}

const PxScene::BodyList& PxScene::AreaCast(const Bounds2f& global, PxFilter* filter, bool debug) {
    BodyList* list = TakeAreaCastList();
    AreaCastInto(global, filter, debug, *list);
    return *list;
}

const PxScene::RayCastList& PxScene::RayCast(const Vector2f& begin, const Vector2f& end, PxFilter* filter,
                                             bool debug) {
    RayCastList* hits = mAllocatorRayCastLists.Create();
    mRayCastLists.push_back(hits);
    if (begin.Equals(end)) return *hits;
    if (IPxObserver* watcher = mDebug && debug ? Watcher() : nullptr)
        watcher->OnRayCast(Segment2f(begin, end));
    PositionList* cells = mAllocatorRayCastPositionLists.Create();
    mRayCastPositionLists.push_back(cells);
    RayCast2::RayCast(begin, end, *cells);

    PxNode* node = nullptr;
    for (const Vector2i& cell : *cells) {
        // Consecutive cells share a side, so the next one is a neighbour link away.
        if (node == nullptr) {
            node = GetNode(cell);
        } else {
            const Vector2i step = cell - node->Position;
            std::size_t direction = 0;
            while (direction < kUnit.size() && !(kUnit[direction] == step)) ++direction;
            node =
                direction < kUnit.size() ? GetNode(node, static_cast<Direction2>(direction)) : GetNode(cell);
        }
        for (LinkNode* link = node->List.GetHead(); link != nullptr; link = link->Next) {
            PxBody* body = link->Value;
            if (filter != nullptr && !filter->Compare(body)) continue;
            bool hit = false;
            for (const PxRayCastInfo* info : *hits) hit = hit || info->Body == body;
            if (hit) continue;
            Vector2f point;
            Vector2f normal;
            if (!RayCast2::RayCast(body->GlobalBounds, begin, end, point, normal)) continue;
            PxRayCastInfo* info = mAllocatorRayCastInfo.Create();
            info->Body = body;
            info->Point = point;
            info->Normal = normal;
            info->Distance = (begin - point).Length();
            hits->push_back(info);
        }
    }
    std::sort(hits->begin(), hits->end(), PxRayCastInfo::Compare);
    return *hits;
}

const PxScene::BodyList& PxScene::HitCast(PxBody* body, PxFilter* filter, Direction2 direction) {
    BodyList* result = TakeAreaCastList();
    const Direction2 opposite = Opposite(direction);
    ScratchBodies found(*this);
    // Each strip lies beyond the box before it, so the chain only moves outward and ends.
    for (PxBody* current = body;;) {
        const Bounds2f strip = Conversion::ToBounds2f(current->GlobalBounds, direction, StepTime);
        found.List->clear();
        AreaCastInto(strip, filter, true, *found.List);
        if (found.List->empty()) {
            result->clear();
            return *result;
        }
        PxBody* squeezed = nullptr;
        for (PxBody* other : *found.List) {
            if (other->GetGlobalHit(direction) && other->GetGlobalHit(opposite)) {
                squeezed = other;
                break;
            }
        }
        if (squeezed == nullptr) return *result;
        result->push_back(squeezed);
        current = squeezed;
    }
}

float PxScene::ToDistance(const Bounds2f& primary, Direction2 direction, const Bounds2f& secondary) {
    switch (direction) {
    case Direction2::Right:
        return secondary.MinX - primary.MinX;
    case Direction2::Top:
        return secondary.MinY - primary.MinY;
    case Direction2::Left:
        return primary.MaxX - secondary.MaxX;
    case Direction2::Bottom:
        return primary.MaxY - secondary.MaxY;
    }
    throw ArgumentOutOfRangeException();
}

float PxScene::ToOffset(const Bounds2f& primary, Direction2 direction, const Bounds2f& secondary) {
    switch (direction) {
    case Direction2::Right:
    case Direction2::Left:
        return Math::Abs(secondary.CenterY() - primary.CenterY());
    case Direction2::Top:
    case Direction2::Bottom:
        return Math::Abs(secondary.CenterX() - primary.CenterX());
    }
    throw ArgumentOutOfRangeException();
}

PxBody* PxScene::GetNearest(const Bounds2f& global, Direction2 direction, std::span<PxBody* const> list) {
    float bestDistance = std::numeric_limits<float>::max();
    float bestOffset = std::numeric_limits<float>::max();
    PxBody* result = nullptr;
    for (PxBody* body : list) {
        const float distance = ToDistance(global, direction, body->GlobalBounds);
        const float offset = ToOffset(global, direction, body->GlobalBounds);
        const bool tie = Math::CompareFloat(distance, bestDistance);
        if ((tie && offset < bestOffset) || (!tie && distance < bestDistance)) {
            bestDistance = distance;
            bestOffset = offset;
            result = body;
        }
    }
    return result;
}

Vector2f PxScene::CalculateSpeed(std::span<PxBody* const> list) {
    if (list.empty()) return Vector2f::Zero;
    Vector2f sum;
    for (const PxBody* body : list) sum = sum + body->GlobalSpeed + body->GlobalStaticSpeed();
    return sum / static_cast<float>(list.size());
}

} // namespace Nodus::Physics
