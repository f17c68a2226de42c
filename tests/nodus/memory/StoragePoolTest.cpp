/*
 * Checks how storages are sized, handed out, shared and given back. A pool picks a size class from
 * the requested byte count, and the class fixes the buffer length, a power of two. CreateStorage
 * gives the caller one reference, Clone adds one and Dispose drops one; the last Dispose returns
 * the storage to the pool's free storages of its class. Storages built directly have no pool and
 * cannot be cloned. The tests compare pointers to tell a reused storage from a new one.
 */
#include "nodus/memory/StoragePool.h"
#include "nodus/memory/MemoryStorage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <latch>
#include <limits>
#include <span>
#include <string>
#include <thread>
#include <vector>

using Nodus::MemoryStorage;
using Nodus::Storage;
using Nodus::StorageBasePool;
using Nodus::StoragePool;

namespace StoragePoolTests {
namespace {

constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

// A packer-like storage: derives from MemoryStorage and moves the running offset.
class Cursor : public MemoryStorage {
public:
    using MemoryStorage::MemoryStorage;
    // Makes the offset non-zero, so a test can see that reuse resets it.
    void Advance(std::int32_t bytes) { mOffset += bytes; }
};

TEST(Storage, SizeClassesArePowersOfTwoFrom128Bytes) {
    // From 128 up, a level covers sizes from half its buffer length to one below that length: 256
    // to 511 give level 2, whose length is 512. Smaller and negative sizes fall to level 0.
    const std::pair<std::int32_t, std::int32_t> levels[] = {
        {-5, 0},
        {0, 0},
        {1, 0},
        {64, 0},
        {127, 0},
        {128, 1},
        {255, 1},
        {256, 2},
        {511, 2},
        {1000, 3},
        {(1 << 30) - 1, 23},
        {kIntMax, 24},
    };
    for (auto [size, level] : levels) EXPECT_EQ(Storage::GetLevel(size), level) << "size " << size;

    // The length is 128 shifted by the level, so level 3 gives 1024. Negative levels halve it,
    // down to a floor of 1.
    const std::pair<std::int32_t, std::int32_t> sizes[] = {
        {-8, 1}, {-7, 1}, {-6, 2}, {0, 128}, {1, 256}, {3, 1024}, {23, 1 << 30},
    };
    for (auto [level, size] : sizes) EXPECT_EQ(Storage::GetSize(level), size) << "level " << level;
    // 2^31 and beyond have no signed 32-bit length.
    EXPECT_THROW(Storage::GetSize(24), Nodus::ArgumentOutOfRangeException);
    EXPECT_THROW(Storage::GetSize(kIntMax), Nodus::ArgumentOutOfRangeException);
}

class StoragePoolTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every test starts with no released
    // storages.
    StoragePool<Cursor> pool;
};

TEST_F(StoragePoolTest, CreateStorageFitsTheBufferToTheSizeClass) {
    struct Case {
        std::int32_t size;
        std::size_t length;
        std::int32_t expectedSize;
        std::int32_t level;
    };
    // A size equal to a power of two moves up a class: 128 gets 256 bytes. A negative request is
    // recorded as size 0.
    const Case cases[] = {
        {127, 128, 127, 0}, {128, 256, 128, 1}, {0, 128, 0, 0},
        {-5, 128, 0, 0},    {300, 512, 300, 2}, {1000, 1024, 1000, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("size " + std::to_string(c.size));
        Cursor* storage = pool.CreateStorage(c.size);
        EXPECT_EQ(storage->Buffer().size(), c.length);
        EXPECT_EQ(storage->Size(), c.expectedSize);
        EXPECT_EQ(storage->Level(), c.level);
        EXPECT_EQ(storage->Offset(), 0);
        EXPECT_EQ(storage->RefCount(), 1);
        EXPECT_EQ(storage->Pool(), &pool);
        EXPECT_TRUE(std::ranges::all_of(storage->Buffer(), [](std::uint8_t b) { return b == 0; }));
        storage->Dispose();
    }
    // Without an argument the size is 127, the largest that level 0 holds.
    EXPECT_EQ(pool.CreateStorage()->Size(), 127);
}

TEST_F(StoragePoolTest, SizesFromTwoToThe30AreRefused) {
    // 1 << 30 is the first size of level 24, which has no valid length.
    for (std::int32_t size : {1 << 30, kIntMax})
        EXPECT_THROW(pool.CreateStorage(size), Nodus::ArgumentOutOfRangeException) << size;
}

TEST_F(StoragePoolTest, ReleasedStoragesComeBackPerClassLastFirst) {
    Cursor* first = pool.CreateStorage(100);
    Cursor* second = pool.CreateStorage(100);
    first->Advance(10);
    first->Dispose();
    EXPECT_EQ(first->RefCount(), 0);
    second->Dispose();

    // 300 belongs to level 2, so the two released level 0 storages must not serve it.
    Cursor* larger = pool.CreateStorage(300);
    EXPECT_NE(larger, first);
    EXPECT_NE(larger, second);
    EXPECT_EQ(larger->Buffer().size(), 512u);

    // 50 and 100 share level 0, and second was released last, so it comes out first.
    EXPECT_EQ(pool.CreateStorage(50), second);
    Cursor* reused = pool.CreateStorage(20);
    ASSERT_EQ(reused, first);
    EXPECT_EQ(reused->RefCount(), 1);
    EXPECT_EQ(reused->Offset(), 0);
    EXPECT_EQ(reused->Size(), 20);
    EXPECT_NE(pool.CreateStorage(100), first);
}

TEST_F(StoragePoolTest, ClonesShareTheStorageUntilTheLastDispose) {
    Cursor* storage = pool.CreateStorage(64);
    EXPECT_EQ(storage->Clone(), storage);
    EXPECT_EQ(storage->Clone(), storage);
    EXPECT_EQ(storage->RefCount(), 3);

    storage->Dispose();
    storage->Dispose();
    EXPECT_EQ(storage->RefCount(), 1);
    Cursor* other = pool.CreateStorage(64);
    EXPECT_NE(other, storage);

    // The second call finds the count already at 0 and must neither lower it nor release the
    // storage again.
    storage->Dispose();
    storage->Dispose();
    EXPECT_EQ(storage->RefCount(), 0);
    EXPECT_EQ(storage->Clone(), nullptr);
    // Given back once only: the next two requests get it and a new one.
    EXPECT_EQ(pool.CreateStorage(64), storage);
    EXPECT_NE(pool.CreateStorage(64), storage);
}

TEST(MemoryStorage, CallerBytesAreUsedInPlaceAndNeverPooled) {
    std::vector<std::uint8_t> bytes(1000, 7);
    MemoryStorage view{std::span<std::uint8_t>(bytes)};
    EXPECT_EQ(view.Buffer().data(), bytes.data());
    EXPECT_EQ(view.Size(), 1000);
    EXPECT_EQ(view.Level(), 3);
    EXPECT_EQ(view.Pool(), nullptr);
    EXPECT_EQ(view.Clone(), nullptr);
    // Dispose drops the count, but the bytes still belong to the caller's vector and stay
    // readable.
    view.Dispose();
    EXPECT_EQ(view.RefCount(), 0);
    EXPECT_EQ(view.Buffer()[999], 7);

    std::vector<std::uint8_t> taken(5, 1);
    const std::uint8_t* data = taken.data();
    MemoryStorage owner(std::move(taken));
    EXPECT_EQ(owner.Buffer().data(), data);
    EXPECT_EQ(owner.Size(), 5);

    // The integer is a level, not a byte count: level 2 means 512 bytes, and the size starts at
    // the full length.
    MemoryStorage unpooled(2);
    EXPECT_EQ(unpooled.Buffer().size(), 512u);
    EXPECT_EQ(unpooled.Size(), 512);
    EXPECT_EQ(unpooled.Clone(), nullptr);
}

TEST(MemoryStorage, SizeStaysWithinTheBuffer) {
    MemoryStorage storage(0);
    storage.SetSize(0);
    storage.SetSize(128);
    EXPECT_EQ(storage.Size(), 128);
    EXPECT_THROW(storage.SetSize(-1), Nodus::ArgumentOutOfRangeException);
    EXPECT_THROW(storage.SetSize(129), Nodus::ArgumentOutOfRangeException);
    EXPECT_THROW(storage.Resize(129), Nodus::ArgumentOutOfRangeException);
    // Resize turns a negative size into 0, where SetSize throws; both refuse more than the buffer
    // holds.
    storage.Resize(-3);
    EXPECT_EQ(storage.Size(), 0);
}

TEST_F(StoragePoolTest, RefusesStoragesOfAnotherPool) {
    StoragePool<Cursor> otherPool;
    Cursor* foreign = otherPool.CreateStorage(10);
    EXPECT_THROW(pool.Destroy(foreign), Nodus::ArgumentException);
    pool.Destroy(nullptr);
    // The refused Destroy left the reference in place, so this Dispose still returns the storage
    // to its own pool.
    foreign->Dispose();
    EXPECT_EQ(otherPool.CreateStorage(10), foreign);
}

// The debug link's threads clone and release the buffers the main thread
// holds; no count may be lost on the way.
TEST_F(StoragePoolTest, TwoThreadsCloneAndReleaseTheSameStorage) {
    Cursor* shared = pool.CreateStorage(64);
    constexpr int kRounds = 20000;
    std::atomic<int> wrongClones{0};
    std::latch start(2);
    auto worker = [&] {
        start.arrive_and_wait();
        for (int i = 0; i < kRounds; ++i) {
            // The main thread's reference keeps the count above 0, so Clone must succeed in every
            // round.
            Storage* clone = shared->Clone();
            if (clone != shared) ++wrongClones;
            // 200 bytes is level 1, so this churns the pool from both threads without ever asking
            // for shared's class.
            Cursor* own = pool.CreateStorage(200);
            own->Dispose();
            if (clone != nullptr) clone->Dispose();
        }
    };
    std::thread a(worker);
    std::thread b(worker);
    a.join();
    b.join();

    EXPECT_EQ(wrongClones, 0);
    // Each round's clone was matched by a Dispose, which leaves the one reference from
    // CreateStorage.
    EXPECT_EQ(shared->RefCount(), 1);
    shared->Dispose();
    EXPECT_EQ(pool.CreateStorage(64), shared);
}

} // namespace
} // namespace StoragePoolTests
