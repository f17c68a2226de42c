/*
 * Keeps bodies in a grid of unit cells, steps the moving ones and answers area, ray and hit casts
 * from that grid. Creating a body adds a reference to the scene and destroying it gives one back;
 * the scene is torn down when the count reaches zero. Update walks the update list to begin, move
 * and end the step, and a move sweeps the grid, pushes lower-ranked bodies recursively and places
 * the body with a correction. Cells hold copies of a body's box and layer, so a change to either
 * must be written back to them. Cast results belong to the scene and last until the next working
 * Update or teardown.
 */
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
// Lists of crowded cells and links of cells made ahead of play at the least.
constexpr std::size_t kCellListsAhead = 64;
// Working lists of each kind made ahead of play at the least.
constexpr std::int32_t kScratchAhead = 16;

// Indexed by Direction2: right, top, left, bottom. RayCast also turns an index of this array back
// into a direction, so the order must match the enumeration.
constexpr std::array<Vector2i, 4> kUnit{Vector2i(1, 0), Vector2i(0, 1), Vector2i(-1, 0), Vector2i(0, -1)};

// The mask keeps the index within the four entries of the neighbour and unit arrays, so a value of
// 4 wraps to 0 instead of reading past the end.
constexpr std::size_t Index(Direction2 direction) {
    return static_cast<std::size_t>(static_cast<std::int32_t>(direction) & 3);
}

// Half a turn is two steps on: Top, 1, gives 3, Bottom; Left, 2, gives 4 & 3 = 0, Right.
constexpr Direction2 Opposite(Direction2 direction) {
    return static_cast<Direction2>((static_cast<std::int32_t>(direction) + 2) & 3);
}

// The pools below clear a list on return, which keeps a vector's capacity, so this reservation is
// paid once for a list that is reused.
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
    // The earlier value is kept and put back, so a nested mark on the same flag would not clear
    // the outer one.
    explicit ChainMark(bool& mark) : mMark(mark), mBefore(mark) { mMark = true; }
    // A copy would restore the flag a second time, perhaps while the chain is still being
    // resolved.
    ChainMark(const ChainMark&) = delete;
    ChainMark& operator=(const ChainMark&) = delete;
    ~ChainMark() { mMark = mBefore; }

private:
    bool& mMark;
    bool mBefore;
};

} // namespace

PxScene::PxScene()
    : mAllocatorBodies(
          [this] {
              // The factory takes no arguments, so CreateBodyChecked passes the choice of memory
              // through mMakingWall just before it asks the pool for a body.
              return std::unique_ptr<PxBody>(new (mMakingWall ? mWallMemory : mBodyMemory) PxBody(this));
          },
          [this](PxBody& body) {
              // Watchers hear of the destruction before Destroy runs, while the body still has its
              // state to read.
              TellWatchers([&](IPxObserver& observer) { observer.OnBodyDestroyed(body); });
              body.Destroy();
          }),
      mAllocatorLinks(LinkList::CreateNodeAllocator()),
      mAllocatorRayCastInfo([] { return std::make_unique<PxRayCastInfo>(); },
                            [](PxRayCastInfo& info) { info.Body = nullptr; }),
      mAllocatorAreaCastLists(MakeList<BodyList>, [](BodyList& list) { list.clear(); }),
      mAllocatorRayCastLists(MakeList<RayCastList>,
                             [this](RayCastList& list) {
                                 // Returning a list of hits returns its records too, so a pointer
                                 // to a single hit must not be kept longer than the list it came
                                 // in.
                                 for (PxRayCastInfo* info : list) mAllocatorRayCastInfo.Destroy(info);
                                 list.clear();
                             }),
      mAllocatorRayCastPositionLists(MakeList<PositionList>, [](PositionList& list) { list.clear(); }),
      mAllocatorOffsetLists(MakeList<OffsetList>, [](OffsetList& list) { list.clear(); }),
      mAllocatorEntryLists(MakeList<EntryList>, [](EntryList& list) { list.clear(); }),
      mBodiesList(&mAllocatorLinks) {}

PxScene::~PxScene() {
    ReleaseCastLists();
    // Bodies the owner never destroyed are not in the pool, so they are freed here.
    for (LinkNode* node = mBodiesList.GetHead(); node != nullptr; node = node->Next) delete node->Value;
    DestroyChunks();
}

// Sets up nothing by itself; it checks that no body is left in the list and throws if one is.
void PxScene::CreateScene() {
    if (!mBodiesList.IsEmpty()) throw InvalidOperationException("not all created body were destroyed");
}

// Gives up one reference, and does so once however often it is called. Bodies hold references of
// their own, so while some are alive the teardown waits for the last DestroyBody.
void PxScene::Dispose() {
    if (mDispose) return;
    mDispose = true;
    SetRef(mRef - 1);
}

// Acts on the value reached, not on the direction: a count that arrives at 1 announces the end of
// a frame whether it rose or fell, and a count of 0 tears the scene down at once.
void PxScene::SetRef(std::int32_t value) {
    mRef = value;
    if (value == 1) mObservers.Notify([](IPxObserver& observer) { observer.OnEndFrame(); });
    if (value == 0) TearDown();
}

// An unchanged value returns early, so observers are told of real switches and not of repeated
// settings.
void PxScene::SetDebug(bool value) {
    if (value == mDebug) return;
    mDebug = value;
    mObservers.Notify([&](IPxObserver& observer) { observer.OnDebug(value); });
}

// Runs when the last reference is gone. Lists and cells are emptied while the chunks still exist,
// then the chunks are destroyed, and the debug switch goes last so that observers hear of it after
// the grid is gone.
void PxScene::TearDown() {
    mIdBodies = 0;
    mUpdateList.Clear();
    mBodiesList.Clear();
    mAllocatorRayCastLists.Destroy(mRayCastLists);
    mAllocatorAreaCastLists.Destroy(mAreaCastLists);
    // Cells hold raw pointers to neighbours that may lie in other chunks; all of those links are
    // dropped before any chunk is destroyed.
    for (CellChunk* chunk : mChunks)
        for (std::optional<PxNode>& node : chunk->Nodes)
            if (node.has_value()) node->Dispose();
    DestroyChunks();
    mCellCount = 0;
    // From here on CreateBodyChecked throws, so nothing can be placed into the destroyed grid.
    mTornDown = true;
    SetDebug(false);
}

PxBody* PxScene::CreateBody(const Bounds2f& bounds, const Vector2f& position, const Orientation2& orientation,
                            const PxSettings& settings, PxBody::OnTrigger onTrigger, PxFilter* filter,
                            Nodus::Object* obj) {
    return CreateBodyChecked(bounds, position, orientation, settings, std::move(onTrigger), filter, obj);
}

// The layer is exactly Trigger, which is what IsTrigger tests for: such a body collects contacts
// in CalculateTrigger and moves without being corrected.
PxBody* PxScene::CreateTrigger(const Bounds2f& bounds, const Vector2f& position,
                               const Orientation2& orientation, PxBody::OnTrigger onTrigger,
                               Nodus::Object* obj) {
    return CreateBodyChecked(bounds, position, orientation, PxSettings(PxLayer::Trigger, PxTransparent::None),
                             std::move(onTrigger), nullptr, obj);
}

// The Body bit is added to the caller's rank bits: Walls, 512, becomes 516, which area casts for
// bodies find through the 4 and whose rank is still 512.
PxBody* PxScene::CreateBody(const Bounds2f& bounds, const Vector2f& position, const Orientation2& orientation,
                            PxLayer layer, Nodus::Object* obj) {
    return CreateBodyChecked(bounds, position, orientation,
                             PxSettings(layer | PxLayer::Body, PxTransparent::None), nullptr, nullptr, obj);
}

// The Compensator bit makes collisions consult this body's filter, both when it moves and when
// another body runs into it. Hero, 32, becomes 40 and keeps the rank 32.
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
    // The step walks the update list and follows push chains through raw body pointers, so the set
    // of bodies must not change under it.
    if (mInsideUpdate)
        throw InvalidOperationException("you cannot create and destroy an object inside a function Update");
    if (mTornDown) throw ObjectDisposedException("the physics scene is already torn down");
    // Checked before the increment below, as stepping a signed integer past its maximum is
    // undefined.
    if (mIdBodies == std::numeric_limits<std::int32_t>::max())
        throw OverflowException("the physics scene ran out of body ids");
    // An orientation outside its enumeration fails here, before anything changes.
    Conversion::ToBounds2f(bounds, position, orientation);
    // Must be set before Create, because the pool's factory reads it.
    mMakingWall = HasAny(settings.Layer, PxLayer::Walls);
    PxBody* body = mAllocatorBodies.Create();
    const std::int32_t id = mIdBodies++;
    body->Create(id, bounds, position, orientation, settings, std::move(onTrigger), filter, obj);
    // The body remembers its list node, which lets DestroyBody unlink it without searching the
    // list.
    body->BodiesListNode = mBodiesList.AddLast(body);
    TellWatchers([&](IPxObserver& observer) { observer.OnBodyCreated(*body); });
    SetRef(mRef + 1);
    return body;
}

// Takes the caller's pointer by reference and sets it to null, so a second call through the same
// variable returns quietly. Another copy of the pointer stays as it was.
void PxScene::DestroyBody(PxBody*& body) {
    if (mInsideUpdate)
        throw InvalidOperationException("You cannot create and destroy an object inside a function Update.");
    if (body == nullptr) return;
    if (body->Scene() != this) throw ArgumentException("the body belongs to another physics scene");
    // A pooled body object handed back twice would come out of the pool twice.
    if (body->Id == 0) throw ObjectDisposedException("The object is already destroyed.");
    // Raised before the body is unlinked or returned to the pool, so handlers still see it
    // complete.
    OnDestroy.Raise(body);
    mBodiesList.Remove(body->BodiesListNode);
    mAllocatorBodies.Destroy(body);
    body = nullptr;
    // Comes last because it may tear down the whole scene, by which time this body must have left
    // the list and the pool must have it back.
    SetRef(mRef - 1);
}

namespace {

// The most chunk slots the window may hold: 256 by 256 chunks, 4096 cells a side.
constexpr std::int64_t kWindowLimit = std::int64_t{1} << 16;

// The column fills the upper 32 bits and the row the lower ones. Going through the unsigned type
// stops a negative row from spreading its sign over the column: (-1, 2) gives 0xFFFFFFFF00000002.
// MakeChunk splits the key again the same way.
constexpr std::uint64_t ChunkKey(std::int32_t chunkX, std::int32_t chunkY) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(chunkX)) << 32) |
           static_cast<std::uint32_t>(chunkY);
}

// How far ahead of a walk of the update list the bodies, a trigger's contacts and the cells of a moving
// body are asked for.
constexpr std::size_t kBodiesAhead = 6;
constexpr std::size_t kTriggersAhead = 3;
constexpr std::size_t kCellsAhead = 2;

// Asks for memory to be loaded before it is read; reading it is then a cache hit in a large scene.
inline void Prefetch(const void* address) {
    // A hint to the processor that does not fault, so callers may add offsets to a body's address
    // without checking them.
    __builtin_prefetch(address);
}

} // namespace

// The layer filters decide from the entry alone, so a body they reject is not read.
inline bool PxScene::Passes(const PxFilter* filter, const PxCellEntry& entry) {
    // No filter accepts everything. A layer filter needs one shared bit with its mask and refuses
    // its excluded body by address; other filters are asked with the body itself.
    if (filter == nullptr) return true;
    if (filter->mByLayers)
        return HasAny(entry.Layer, filter->mByLayersMask) && entry.Body != filter->mByLayersExcluded;
    return filter->Compare(entry.Body);
}

// Chunks are built in place inside mChunkMemory, so their destructors are called by hand before
// that memory is released. The list storage is reclaimed after the cells that used it are gone,
// and a window of zero size makes FindChunk miss everywhere.
void PxScene::DestroyChunks() {
    for (CellChunk* chunk : mChunks) chunk->~CellChunk();
    mChunks.clear();
    mChunkMemory.Release();
    mWindow.clear();
    mWindowWidth = 0;
    mWindowHeight = 0;
    mFarChunks.clear();
    mCellLists.Reclaim();
}

// Looks in the window first, a dense table stored column by column, then in the map of far chunks.
// The differences are taken in 64 bits, since two distant 32-bit coordinates can overflow when
// subtracted.
PxScene::CellChunk* PxScene::FindChunk(std::int32_t chunkX, std::int32_t chunkY, bool make) {
    const std::int64_t dx = static_cast<std::int64_t>(chunkX) - mWindowX;
    const std::int64_t dy = static_cast<std::int64_t>(chunkY) - mWindowY;
    if (dx >= 0 && dx < mWindowWidth && dy >= 0 && dy < mWindowHeight) {
        CellChunk* chunk = mWindow[static_cast<std::size_t>(dx * mWindowHeight + dy)];
        // An empty slot inside the window proves the chunk does not exist, because MakeChunk moves
        // far chunks into the window whenever it grows over them. The map need not be asked.
        if (chunk != nullptr || !make) return chunk;
        return MakeChunk(chunkX, chunkY);
    }
    if (!mFarChunks.empty()) {
        const auto found = mFarChunks.find(ChunkKey(chunkX, chunkY));
        if (found != mFarChunks.end()) return found->second;
    }
    return make ? MakeChunk(chunkX, chunkY) : nullptr;
}

// Builds a chunk and files it either in the window, which may grow for it, or in the far map. The
// caller must know that the chunk does not exist yet, as FindChunk does; a second one would hide
// the first and its cells.
PxScene::CellChunk* PxScene::MakeChunk(std::int32_t chunkX, std::int32_t chunkY) {
    // Room is made first, so the push_back after construction cannot throw and leave a built chunk
    // that DestroyChunks does not know.
    mChunks.reserve(mChunks.size() + 1);
    CellChunk* chunk = new (mChunkMemory.Take()) CellChunk();
    mChunks.push_back(chunk);
    // Reads the window's members when called, so the same test answers for the old window here and
    // for the grown one further down.
    const auto inside = [&](std::int64_t x, std::int64_t y) {
        return x >= mWindowX && x < std::int64_t{mWindowX} + mWindowWidth && y >= mWindowY &&
               y < std::int64_t{mWindowY} + mWindowHeight;
    };
    if (!inside(chunkX, chunkY)) {
        // Grow towards the new chunk with room to spare, so that a level's chunks cost few re-layouts.
        std::int64_t minX = chunkX - 1;
        // The first window is three by three chunks around the new one: for chunk 5 it runs from 4
        // up to, but not including, 7.
        std::int64_t minY = chunkY - 1;
        std::int64_t maxX = std::int64_t{chunkX} + 2;
        std::int64_t maxY = std::int64_t{chunkY} + 2;
        if (mWindowWidth > 0) {
            // An axis grows towards the new chunk by about half its width more than needed. With a
            // window from 0 to 4 and chunk 5, the spare is 3 and the upper end becomes 5 + 1 + 3 =
            // 9; the lower end stays 0.
            const std::int64_t spareX = mWindowWidth / 2 + 1;
            const std::int64_t spareY = mWindowHeight / 2 + 1;
            minX = std::min<std::int64_t>(mWindowX, chunkX < mWindowX ? chunkX - spareX : chunkX);
            minY = std::min<std::int64_t>(mWindowY, chunkY < mWindowY ? chunkY - spareY : chunkY);
            maxX =
                std::max<std::int64_t>(std::int64_t{mWindowX} + mWindowWidth,
                                       chunkX >= mWindowX + mWindowWidth ? chunkX + 1 + spareX : chunkX + 1);
            maxY =
                std::max<std::int64_t>(std::int64_t{mWindowY} + mWindowHeight,
                                       chunkY >= mWindowY + mWindowHeight ? chunkY + 1 + spareY : chunkY + 1);
        }
        // No cell coordinate reaches beyond these chunks, so spare room there would be wasted. The
        // clamp also keeps the new corner within 32 bits.
        constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min() >> CellChunk::Shift;
        constexpr std::int64_t highest = (std::numeric_limits<std::int32_t>::max() >> CellChunk::Shift) + 1;
        minX = std::max(minX, lowest);
        minY = std::max(minY, lowest);
        maxX = std::min(maxX, highest);
        maxY = std::min(maxY, highest);
        // Limits the area, not the distance. From a window of -1 to 2 on both axes, chunk (1000,
        // 0) needs 1004 by 3 slots and fits, while (1000, 1000) would need over a million and goes
        // to the far map instead.
        if ((maxX - minX) * (maxY - minY) <= kWindowLimit) {
            std::vector<CellChunk*> window(static_cast<std::size_t>((maxX - minX) * (maxY - minY)), nullptr);
            const std::int64_t height = maxY - minY;
            // The height is part of the index, so slots are moved one by one to their new places.
            // This must be done before the members below are overwritten, since both indices use
            // the old corner.
            for (std::int64_t x = 0; x < mWindowWidth; ++x)
                for (std::int64_t y = 0; y < mWindowHeight; ++y)
                    window[static_cast<std::size_t>((x + mWindowX - minX) * height + (y + mWindowY - minY))] =
                        mWindow[static_cast<std::size_t>(x * mWindowHeight + y)];
            mWindow = std::move(window);
            mWindowX = static_cast<std::int32_t>(minX);
            mWindowY = static_cast<std::int32_t>(minY);
            mWindowWidth = static_cast<std::int32_t>(maxX - minX);
            mWindowHeight = static_cast<std::int32_t>(height);
            // Far chunks the window now covers move into it, which keeps a chunk in exactly one of
            // the two places and keeps the empty-slot rule of FindChunk true.
            for (auto far = mFarChunks.begin(); far != mFarChunks.end();) {
                const auto x = static_cast<std::int32_t>(far->first >> 32);
                const auto y = static_cast<std::int32_t>(far->first & 0xffffffffu);
                if (inside(x, y)) {
                    mWindow[static_cast<std::size_t>((std::int64_t{x} - mWindowX) * mWindowHeight +
                                                     (y - mWindowY))] = far->second;
                    far = mFarChunks.erase(far);
                } else {
                    ++far;
                }
            }
        }
    }
    if (inside(chunkX, chunkY))
        mWindow[static_cast<std::size_t>((std::int64_t{chunkX} - mWindowX) * mWindowHeight +
                                         (chunkY - mWindowY))] = chunk;
    else
        mFarChunks.emplace(ChunkKey(chunkX, chunkY), chunk);
    return chunk;
}

// Creates the cell in its chunk's slot and links it with those neighbours that exist. Neighbours
// keep its address, so a chunk must stay where it was built; the window and the map hold pointers
// and may be rearranged freely.
PxNode& PxScene::MakeCell(CellChunk& chunk, std::int32_t x, std::int32_t y) {
    const std::size_t index = CellChunk::Index(x, y);
    PxNode& node = chunk.Nodes[index].emplace(Vector2i(x, y), &mAllocatorLinks);
    // Repeats beside the cell's entries that the node exists, so ForEachCell can test it without
    // reading the node.
    chunk.Cells[index].SetMade(true);
    ++mCellCount;
    SetNeighbors(&node, Direction2::Right);
    SetNeighbors(&node, Direction2::Top);
    SetNeighbors(&node, Direction2::Left);
    SetNeighbors(&node, Direction2::Bottom);
    return node;
}

// Looks without creating. The right shift rounds down, so cell -1 belongs to chunk -1 and not to
// chunk 0.
PxNode* PxScene::FindNode(const Vector2i& point) {
    CellChunk* chunk = FindChunk(point.X >> CellChunk::Shift, point.Y >> CellChunk::Shift, false);
    if (chunk == nullptr) return nullptr;
    std::optional<PxNode>& node = chunk->Nodes[CellChunk::Index(point.X, point.Y)];
    return node.has_value() ? &*node : nullptr;
}

// Like FindNode, but creates the chunk and the cell when they are missing, so the result is not
// null.
PxNode* PxScene::GetNode(const Vector2i& point) {
    CellChunk* chunk = FindChunk(point.X >> CellChunk::Shift, point.Y >> CellChunk::Shift, true);
    std::optional<PxNode>& node = chunk->Nodes[CellChunk::Index(point.X, point.Y)];
    return node.has_value() ? &*node : &MakeCell(*chunk, point.X, point.Y);
}

// Takes the neighbour link when there is one. A null link means the neighbour has not been made,
// and making it sets the link on both sides.
PxNode* PxScene::GetNode(PxNode* node, Direction2 direction2) {
    PxNode* next = node->Neighbors[Index(direction2)];
    if (next != nullptr) return next;
    return GetNode(node->Position + kUnit[Index(direction2)]);
}

// Links both directions at once. A missing neighbour is left alone, as its own MakeCell will
// complete the link later; creating it here would spread cells over the grid without end.
void PxScene::SetNeighbors(PxNode* node, Direction2 direction2) {
    PxNode* other = FindNode(node->Position + kUnit[Index(direction2)]);
    if (other == nullptr) return;
    node->Neighbors[Index(direction2)] = other;
    other->Neighbors[Index(Opposite(direction2))] = node;
}

// Visits the cells from the minimum up to, but not including, the maximum, column by column, and
// makes those that are missing, even for a cast. The chunk is looked up once for a run of rows:
// with 16 cells a side, rows 14 to 18 are split into 14 to 16 and 16 to 18.
template <typename F> void PxScene::ForEachCell(const Bounds2i& bounds, F&& visit) {
    if (bounds.MinX >= bounds.MaxX || bounds.MinY >= bounds.MaxY) return;
    for (std::int64_t column = bounds.MinX; column < bounds.MaxX; ++column) {
        const auto x = static_cast<std::int32_t>(column);
        // Counted in 64 bits because the end of the topmost chunk is 2^31, one more than a 32-bit
        // integer holds.
        for (std::int64_t row = bounds.MinY; row < bounds.MaxY;) {
            CellChunk& chunk =
                *FindChunk(x >> CellChunk::Shift, static_cast<std::int32_t>(row) >> CellChunk::Shift, true);
            // The rest of the column within this chunk.
            const std::int64_t end =
                std::min<std::int64_t>(bounds.MaxY, ((row >> CellChunk::Shift) + 1) << CellChunk::Shift);
            for (; row < end; ++row) {
                const auto y = static_cast<std::int32_t>(row);
                const std::size_t index = CellChunk::Index(x, y);
                if (!chunk.Cells[index].Made()) MakeCell(chunk, x, y);
                visit(chunk.Cells[index], *chunk.Nodes[index], Vector2i(x, y));
            }
        }
    }
}

// Registers the body twice per cell: as an entry with copied box and layer, which area casts read,
// and in the node's list, which RayCast reads. Both must be kept in step.
void PxScene::Add(const Bounds2i& bounds, PxBody* body) {
    ForEachCell(bounds, [this, body](PxCell& cell, PxNode& node, const Vector2i&) {
        cell.Append({body->GlobalBounds, body->Layer(), body}, mCellLists);
        node.List.AddLast(body);
    });
}

// The bounds must be the ones the body is registered under, otherwise entries stay behind in cells
// that are not visited.
void PxScene::Remove(const Bounds2i& bounds, PxBody* body) {
    ForEachCell(bounds, [this, body](PxCell& cell, PxNode& node, const Vector2i&) {
        cell.Remove(body, mCellLists);
        node.List.Remove(body);
    });
}

void PxScene::ReserveForPlay() {
    // Most bodies rest on walls: a crowd gathers a few of them, and a body passing a cell's line takes a
    // link more for a while.
    const auto bodies = static_cast<std::size_t>(mBodiesList.Count());
    // The fixed minimum serves small scenes and the share of bodies large ones: 800 bodies reserve
    // 100 cell lists, 400 links and 2 * 800 + 64 = 1664 update slots.
    mCellLists.Reserve(std::max<std::size_t>(kCellListsAhead, bodies / 8));
    mAllocatorLinks.Reserve(static_cast<std::int32_t>(std::max<std::size_t>(kCellListsAhead, bodies / 2)));
    // Every body may join the next step, and leave holes until the list is closed.
    mUpdateList.Reserve(2 * bodies + kCellListsAhead);
    // The working lists of moves and casts; a cast's result is kept to the next step, so of those a share
    // of the bodies, as most casts are made for a body.
    mAllocatorAreaCastLists.Reserve(
        static_cast<std::int32_t>(std::max<std::size_t>(kScratchAhead, bodies / 8)));
    mAllocatorRayCastLists.Reserve(kScratchAhead);
    mAllocatorRayCastInfo.Reserve(kScratchAhead);
    mAllocatorRayCastPositionLists.Reserve(kScratchAhead);
    mAllocatorOffsetLists.Reserve(kScratchAhead);
    mAllocatorEntryLists.Reserve(kScratchAhead);
}

// Expects the body's GlobalBounds to be the new box already. Going from columns 0 to 2 to columns
// 1 to 3, it appends to column 2, refreshes column 1 and removes from column 0.
void PxScene::Move(const Bounds2i& oldBounds, const Bounds2i& newBounds, PxBody* body) {
    // Tells a CalculateCollision in progress that the entries it copied may be out of date.
    ++mPlacements;
    const PxCellEntry entry{body->GlobalBounds, body->Layer(), body};
    // The cells' own positions are not read: their nodes lie apart from what casts read.
    ForEachCell(newBounds, [&](PxCell& cell, PxNode& node, const Vector2i& position) {
        if (oldBounds.Contains(position)) {
            cell.Refresh(body, entry.Bounds, entry.Layer);
        } else {
            cell.Append(entry, mCellLists);
            node.List.AddLast(body);
        }
    });
    // The body still covers the same cells, so the refresh above was all there was to do. This is
    // the usual case for a move much shorter than a cell.
    if (oldBounds == newBounds) return;
    ForEachCell(oldBounds, [&](PxCell& cell, PxNode& node, const Vector2i& position) {
        if (newBounds.Contains(position)) return;
        cell.Remove(body, mCellLists);
        node.List.Remove(body);
    });
}

// Writes the body's present box and layer into the cells it covers. It finds them from
// GlobalBounds, so the body must already be registered in exactly those cells.
void PxScene::RefreshEntries(const PxBody* body) {
    ++mPlacements;
    ForEachCell(Conversion::ToBounds2i(body->GlobalBounds), [body](PxCell& cell, PxNode&, const Vector2i&) {
        cell.Refresh(body, body->GlobalBounds, body->Layer());
    });
}

// With work it runs one step and then ends the frame; without it, observers are merely told of the
// update. Slots() is read again on each turn of the walk, which lets bodies that join late be
// reached.
void PxScene::Update(bool work) {
    if (work) {
        {
            // A throwing callback or filter must not leave the scene closed to
            // creation and destruction; the exception goes on to the level.
            struct InsideGuard {
                bool& inside;
                ~InsideGuard() { inside = false; }
            } guard{mInsideUpdate};
            // While this is set, creation and destruction throw, and RemoveUpdateList leaves holes
            // instead of moving bodies to other slots under the walk.
            mInsideUpdate = true;
            ReleaseCastLists();
            UpdateBeginStep();
            // Bodies that join during the walk are appended and moved when it reaches them.
            for (std::size_t slot = 0; slot < mUpdateList.Slots(); ++slot) {
                PrefetchBodies(slot, Pass::Move);
                const PxBody* coming =
                    slot + kCellsAhead < mUpdateList.Slots() ? mUpdateList.At(slot + kCellsAhead) : nullptr;
                if (coming != nullptr) PrefetchCells(coming);
                if (PxBody* body = mUpdateList.At(slot)) Move(body);
            }
            UpdateEndStep();
        }
        // Sent after the guard has reopened the scene, so observers may create and destroy bodies
        // here.
        mObservers.Notify([](IPxObserver& observer) { observer.OnEndFrame(); });
    }
    mObservers.Notify([&](IPxObserver& observer) { observer.OnUpdate(work); });
}

// Ends the life of the results handed out by AreaCast, RayCast and HitCast. Their lists go back to
// the pools and will be filled again, so callers must not keep a reference across a working step.
void PxScene::ReleaseCastLists() {
    mAllocatorRayCastLists.Destroy(mRayCastLists);
    mAllocatorAreaCastLists.Destroy(mAreaCastLists);
    mAllocatorRayCastPositionLists.Destroy(mRayCastPositionLists);
}

// Closes the holes left by the last step, then starts the step for the listed bodies. Those that
// report no changes leave the list and are not moved until something adds them again.
void PxScene::UpdateBeginStep() {
    CompactUpdateList();
    for (std::size_t slot = 0; slot < mUpdateList.Slots(); ++slot) {
        PrefetchBodies(slot, Pass::Begin);
        PxBody* body = mUpdateList.At(slot);
        if (body == nullptr) continue;
        body->BeginStep();
        // Passes the body's own slot by reference, so the removal also marks the body as unlisted.
        if (!body->Changes) RemoveUpdateList(body->mUpdateSlot);
    }
}

void PxScene::UpdateEndStep() {
    for (std::size_t slot = 0; slot < mUpdateList.Slots(); ++slot) {
        PrefetchBodies(slot, Pass::End);
        if (PxBody* body = mUpdateList.At(slot)) body->EndStep();
    }
}

// A body that is not listed is ignored, so removing twice does nothing. The slot is reset before a
// possible compaction, which renumbers the bodies that remain.
void PxScene::RemoveUpdateList(std::int32_t& slot) {
    if (slot == PxUpdateList::NoSlot) return;
    mUpdateList.Remove(slot);
    slot = PxUpdateList::NoSlot;
    // Walks of the step skip holes; between steps many leaving bodies are worth closing up after.
    if (!mInsideUpdate && mUpdateList.Sparse()) CompactUpdateList();
}

// Bodies change slots when holes are closed, so each moved body is told its new one; a stale slot
// would later remove somebody else.
void PxScene::CompactUpdateList() {
    mUpdateList.Compact([](PxBody* body, std::int32_t slot) { body->mUpdateSlot = slot; });
}

void PxScene::PrefetchBodies(std::size_t slot, Pass pass) const {
    const std::size_t slots = mUpdateList.Slots();
    if (slot + kBodiesAhead < slots) {
        if (const PxBody* body = mUpdateList.At(slot + kBodiesAhead)) {
            Prefetch(body);
            // The first line holds what the begin and end phases touch; a move reads the second too.
            if (pass == Pass::Move) Prefetch(reinterpret_cast<const char*>(body) + 64);
        }
    }
    // Nearer, where the first lines have come: a trigger's contact lists, which its move and its end read.
    if (pass != Pass::Begin && slot + kTriggersAhead < slots) {
        const PxBody* body = mUpdateList.At(slot + kTriggersAhead);
        if (body != nullptr && IsTrigger(body->Layer())) {
            Prefetch(reinterpret_cast<const char*>(body) + 128);
            Prefetch(reinterpret_cast<const char*>(body) + 192);
        }
    }
}

// Loads ahead what the body's sweep will probably read. It looks chunks up without making them, so
// it does not change the grid.
void PxScene::PrefetchCells(const PxBody* body) {
    // The cells of the body's box and of the next row or column in the direction it was asked to go.
    const Bounds2f& box = body->GlobalBounds;
    const Vector2f& speed = body->UserGlobalSpeed;
    // The farthest a body can go on one axis by its own speed, as Move clamps the speed to the
    // same limit.
    const float reach = MaxSpeed * StepTime;
    const Bounds2i cells = Conversion::ToBounds2i(
        Bounds2f(box.MinX - (speed.X < 0.0f ? reach : 0.0f), box.MinY - (speed.Y < 0.0f ? reach : 0.0f),
                 box.MaxX + (speed.X > 0.0f ? reach : 0.0f), box.MaxY + (speed.Y > 0.0f ? reach : 0.0f)));
    // Cells lie column by column, so each column's run is a few neighbouring lines.
    constexpr std::int64_t most = 4;
    const std::int64_t maxX = std::min<std::int64_t>(cells.MaxX, std::int64_t{cells.MinX} + most);
    const std::int64_t rows = std::clamp<std::int64_t>(std::int64_t{cells.MaxY} - cells.MinY, 0, most);
    const std::int32_t y = cells.MinY;
    for (std::int64_t column = cells.MinX; column < maxX; ++column) {
        const auto x = static_cast<std::int32_t>(column);
        const CellChunk* chunk = FindChunk(x >> CellChunk::Shift, y >> CellChunk::Shift, false);
        if (chunk == nullptr) continue;
        const std::size_t first = CellChunk::Index(x, y);
        // Stops at the end of the chunk's column, after which the index would continue in the next
        // column. With 16 cells a side and first at 14, 14 | 15 is 15, so the run ends before 16
        // and loads two cells.
        const std::size_t last = std::min<std::size_t>(first + static_cast<std::size_t>(rows),
                                                       (first | (CellChunk::Side - 1)) + 1);
        for (std::size_t index = first; index < last; ++index) Prefetch(&chunk->Cells[index]);
    }
}

// Turns the requested speed into a target position. The axes are clamped separately, so a diagonal
// may be faster than MaxSpeed in length.
void PxScene::Move(PxBody* body) {
    const Vector2f speed(Math::Clamp(body->UserGlobalSpeed.X, -MaxSpeed, MaxSpeed),
                         Math::Clamp(body->UserGlobalSpeed.Y, -MaxSpeed, MaxSpeed));
    const Vector2f target = body->Position() + speed * StepTime;
    if (IsTrigger(body->Layer()))
        CalculateTrigger(target, body);
    else
        CalculateCollision(target, body, body->Layer());
    // A request counts for one step; a body that should keep moving must be given its speed again.
    body->UserGlobalSpeed = Vector2f::Zero;
}

// Collects contacts at the target box, then goes there whatever it found. A compensator counts as
// a contact only if its filter accepts the trigger.
void PxScene::CalculateTrigger(const Vector2f& position, PxBody* body) {
    const Bounds2f box = Conversion::ToBounds2f(body->LocalBounds(), position, body->Orientation());
    ScratchBodies found(*this);
    AreaCastInto(box, PxFilter::LayersFilter().Set(PxLayer::Body | PxLayer::Compensator), true, *found.List);
    for (PxBody* other : *found.List)
        if (!HasAny(other->Layer(), PxLayer::Compensator) || other->Filtrate(body)) body->SetContact(other);
    // Copied so that the arguments of Set stay apart from the body it is about to write.
    const Bounds2f bounds = body->LocalBounds();
    const Orientation2 orientation = body->Orientation();
    body->Set(bounds, position, orientation);
}

// Moves a body towards a position: gathers what the sweep touches, pushes what ranks lower,
// records the rest as blockers, and places the body with one combined correction. The layer
// supplies the rank of the push, which can be higher than the body's own because a pushed body
// inherits it from the pusher.
void PxScene::CalculateCollision(const Vector2f& position, PxBody* body, PxLayer layer) {
    const Vector2f delta = position - body->Position();
    const float adx = Math::Abs(delta.X);
    const float ady = Math::Abs(delta.Y);
    const Bounds2f bounds = body->LocalBounds();
    const Orientation2 orientation = body->Orientation();
    // Spans the start and the target, so a thin body between the two is found as well.
    const Bounds2f swept =
        Conversion::ToBounds2f(body->GlobalBounds, Conversion::ToBounds2f(bounds, position, orientation));

    ScratchEntries found(*this);
    AreaCastEntries(swept, PxFilter::LayersAndBodyFilter().Set(PxLayer::All, body), *found.List);
    // While the counter still has this value, the copied entries are current; once it changes, box
    // and layer are read from the body itself.
    const std::uint64_t placements = mPlacements;
    const std::int32_t rank = ToRank(layer);
    // Asked of the body rather than of the layer argument, which holds nothing but rank bits when
    // the body is being pushed.
    const bool compensator = HasAny(body->Layer(), PxLayer::Compensator);
    Lease<OffsetList> offsets(mAllocatorOffsetLists);
    ChainMark mark(body->mOnPushChain);

    for (const PxCellEntry& entry : *found.List) {
        PxBody* other = entry.Body;
        // Until something is placed or changes its layer, every body is as the cast saw it, so a
        // blocker such as a wall is never read.
        const auto otherLayer = [&] { return mPlacements == placements ? entry.Layer : other->Layer(); };
        bool pushed = false;
        // Runs at most twice for a body. After a push the overlap is measured again, and if some
        // is left, because the other body was itself stopped, it now counts as a blocker.
        for (;;) {
            const Bounds2f& box = mPlacements == placements ? entry.Bounds : other->GlobalBounds;
            // The sign tells the side: negative means the other body lies towards the positive end
            // of the axis, so subtracting the overlap moves it clear.
            const float sx = Math::IntersectionLengthSign(box.MinX, box.MaxX, swept.MinX, swept.MaxX);
            const float sy = Math::IntersectionLengthSign(box.MinY, box.MaxY, swept.MinY, swept.MaxY);
            const float ax = Math::Abs(sx);
            const float ay = Math::Abs(sy);
            // Boxes that merely touch overlap by less than the tolerance on one axis and are no
            // obstacle. This lets a body slide along a floor.
            if (ax < kError || ay < kError) break;
            if (HasAny(otherLayer(), PxLayer::Trigger)) {
                // A trigger does not block. It joins the update list, so it looks for contacts
                // anew in its own move even if it stands still.
                other->AddUpdateList();
                break;
            }
            if (HasAny(otherLayer(), PxLayer::Compensator) && !other->Filtrate(body)) break;
            if (compensator && !body->Filtrate(other)) break;
            // A body already on the push chain blocks, so bodies that overlap
            // each other cannot push one another back without end.
            if (ToRank(otherLayer()) >= rank || pushed || other->mOnPushChain) {
                // An overlap larger than the move was not made by it, and moving
                // away from the body needs no correction.
                const bool keepX =
                    !(ax - adx > kError || (delta.X > 0.0f && sx > 0.0f) || (delta.X < 0.0f && sx < 0.0f));
                const bool keepY =
                    !(ay - ady > kError || (delta.Y > 0.0f && sy > 0.0f) || (delta.Y < 0.0f && sy < 0.0f));
                // Stores sizes without signs; the direction comes from the move later. Moving
                // right by 0.1 into a wall with overlaps of 0.04 and 0.9, Y is dropped, as 0.9 is
                // more than the move made, and (0.04, 0) is kept.
                offsets.List->emplace_back(keepX ? ax : 0.0f, keepY ? ay : 0.0f);
                break;
            }
            Vector2f push;
            // Pushes along the axis with the smaller overlap, the shortest way out: overlaps of
            // 0.8 and 0.1 push by 0.1 on Y. The hit is set on the side of the other body that
            // faces this one.
            if (ax > ay) {
                other->SetGlobalHit(sy < 0.0f ? Direction2::Bottom : Direction2::Top, true);
                push = Vector2f(0.0f, -sy);
            } else {
                other->SetGlobalHit(sx < 0.0f ? Direction2::Left : Direction2::Right, true);
                push = Vector2f(-sx, 0.0f);
            }
            // Passes on the rank of the push. An elevator, 256, pushing a hero, 32, can thereby
            // move cargo, 128, which would block the hero alone.
            CalculateCollision(other->Position() + push, other, static_cast<PxLayer>(rank));
            other->AddUpdateList();
            pushed = true;
        }
    }

    const Vector2f magnitude = ResolveOffsets(*offsets.List);
    // The correction points against the move: going right with a magnitude of 0.04 gives -0.04.
    const Vector2f correction(delta.X > 0.0f ? -magnitude.X : magnitude.X,
                              delta.Y > 0.0f ? -magnitude.Y : magnitude.Y);
    // Being corrected downward means that something stopped the body at its top, so the side hit
    // is the opposite of the correction. HitCast later reads these hits.
    if (Math::Abs(correction.Y) > kError)
        body->SetGlobalHit(correction.Y < 0.0f ? Direction2::Top : Direction2::Bottom, true);
    if (Math::Abs(correction.X) > kError)
        body->SetGlobalHit(correction.X < 0.0f ? Direction2::Right : Direction2::Left, true);
    body->Set(bounds, position + correction, orientation);
}

// Combines the blockers' offsets into one correction per axis. Simply taking both maxima would
// also stop the body on an axis where sliding is possible.
Vector2f PxScene::ResolveOffsets(OffsetList& offsets) {
    if (offsets.empty()) return Vector2f::Zero;
    if (offsets.size() == 1) {
        // A single blocker needs one axis: the only one that is not zero, or else the smaller.
        // (0.02, 0.05) gives (0.02, 0).
        const Vector2f offset = offsets.front();
        if (offset.X == 0.0f) return {0.0f, offset.Y};
        if (offset.Y == 0.0f) return {offset.X, 0.0f};
        if (offset.X <= offset.Y) return {offset.X, 0.0f};
        return {0.0f, offset.Y};
    }
    // Takes the largest offset per axis and counts how many blockers ask for each; the axis with
    // more of them is corrected first.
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
            // A blocker that the X correction clears no longer asks for Y. With (0.04, 0.1) and
            // (0.04, 0), X wins by two to one and the result is (0.04, 0); a third blocker (0,
            // 0.1) would still ask for its Y and give (0.04, 0.1).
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

// The list is recorded at once, so ReleaseCastLists returns it and callers have nothing to free.
PxScene::BodyList* PxScene::TakeAreaCastList() {
    BodyList* list = mAllocatorAreaCastLists.Create();
    mAreaCastLists.push_back(list);
    return list;
}

// Appends to the result without clearing it. A body covering several cells is met several times
// but listed once, and the filter comes last because it may have to read the body.
void PxScene::AreaCastInto(const Bounds2f& global, PxFilter* filter, bool debug, BodyList& result) {
    if (mDebug && debug) TellWatchers([&](IPxObserver& observer) { observer.OnAreaCast(global); });
    ForEachCell(Conversion::ToBounds2i(global), [&](const PxCell& cell, const PxNode&, const Vector2i&) {
        cell.ForEach([&](const PxCellEntry& entry) {
            if (!Bounds2f::Intersects(entry.Bounds, global)) return;
            if (Holds(result, entry.Body)) return;
            if (!Passes(filter, entry)) return;
            result.push_back(entry.Body);
        });
    });
}

// Works like AreaCastInto but keeps the copied box and layer, so CalculateCollision can handle
// blockers without reading them. The copies hold only while mPlacements stands still.
void PxScene::AreaCastEntries(const Bounds2f& global, PxFilter* filter, EntryList& result) {
    ForEachCell(Conversion::ToBounds2i(global), [&](const PxCell& cell, const PxNode&, const Vector2i&) {
        cell.ForEach([&](const PxCellEntry& entry) {
            if (!Bounds2f::Intersects(entry.Bounds, global)) return;
            bool listed = false;
            for (const PxCellEntry& found : result) listed = listed || found.Body == entry.Body;
            if (listed) return;
            if (!Passes(filter, entry)) return;
            result.push_back(entry);
        });
    });
}

// The returned list is owned by the scene and empty when nothing was found.
const PxScene::BodyList& PxScene::AreaCast(const Bounds2f& global, PxFilter* filter, bool debug) {
    BodyList* list = TakeAreaCastList();
    AreaCastInto(global, filter, debug, *list);
    return *list;
}

// Walks the cells along the segment, tests the exact box of the bodies listed there and returns
// the hits nearest first. Like an area cast, it makes cells that are missing on its way.
const PxScene::RayCastList& PxScene::RayCast(const Vector2f& begin, const Vector2f& end, PxFilter* filter,
                                             bool debug) {
    RayCastList* hits = mAllocatorRayCastLists.Create();
    mRayCastLists.push_back(hits);
    // A ray without length has no direction, so it returns an empty list.
    if (begin.Equals(end)) return *hits;
    if (mDebug && debug)
        TellWatchers([&](IPxObserver& observer) { observer.OnRayCast(Segment2f(begin, end)); });
    PositionList* cells = mAllocatorRayCastPositionLists.Create();
    mRayCastPositionLists.push_back(cells);
    RayCast2::RayCast(begin, end, *cells);

    PxNode* node = nullptr;
    for (const Vector2i& cell : *cells) {
        // Consecutive cells share a side, so the next one is a neighbour link away.
        if (node == nullptr) {
            node = GetNode(cell);
        } else {
            // Compares the step with the four unit vectors to find the link to follow; if none
            // matches, the cell is looked up by its position instead.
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
            // A long body appears in several cells along the ray but is recorded once. A body the
            // ray has missed is not recorded and is tested again in the next cell.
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
    // Needed because the bodies of one cell come in the order they entered it, not by distance.
    std::sort(hits->begin(), hits->end(), PxRayCastInfo::Compare);
    return *hits;
}

// Follows bodies that are hit on both opposite sides along the direction, from neighbour to
// neighbour, and returns them from the nearest outward without the starting body. The hits must
// have been set by earlier moves.
const PxScene::BodyList& PxScene::HitCast(PxBody* body, PxFilter* filter, Direction2 direction) {
    BodyList* result = TakeAreaCastList();
    const Direction2 opposite = Opposite(direction);
    ScratchBodies found(*this);
    // Each strip lies beyond the box before it, so the chain only moves outward and ends.
    for (PxBody* current = body;;) {
        const Bounds2f strip = Conversion::ToBounds2f(current->GlobalBounds, direction, StepTime);
        // AreaCastInto appends, so the neighbours of the previous body must go first.
        found.List->clear();
        AreaCastInto(strip, filter, true, *found.List);
        if (found.List->empty()) {
            // Nothing lies behind the last body, so the chain has room to give way and none of it
            // counts as squeezed; the bodies gathered so far are dropped.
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
        // Something is there but not hit from both sides; the chain ends against it and is
        // returned as it stands.
        if (squeezed == nullptr) return *result;
        result->push_back(squeezed);
        current = squeezed;
    }
}

// Compares the trailing edges of both boxes as seen along the direction. To the right, edges at 1
// and 4 give 3; a body that starts further back gives a negative distance.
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

// Measures how far the centres lie apart across the direction, which GetNearest uses to decide
// between equal distances.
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

// Picks the smallest distance and, among equal ones, the smallest offset: distances of 3 and 3
// with offsets 0.5 and 0.2 choose the second. Negative distances win over positive ones, so
// callers should pass just the bodies on the wanted side. An empty list gives null.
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

// Averages the bodies' moving and static speeds together: (2, 0) and (0, 0) give (1, 0). The early
// return for an empty list avoids dividing by zero.
Vector2f PxScene::CalculateSpeed(std::span<PxBody* const> list) {
    if (list.empty()) return Vector2f::Zero;
    Vector2f sum;
    for (const PxBody* body : list) sum = sum + body->GlobalSpeed + body->GlobalStaticSpeed();
    return sum / static_cast<float>(list.size());
}

} // namespace Nodus::Physics
