/*
 * Runs one set of expectations against both pool types, then adds checks that concern a single
 * type or a special condition. The typed fixture gives the pool a create and a reset callback that
 * record what they did in the fixture, so a test can compare the pool's counters with the
 * callbacks that really ran. Raw pointers travel from Create to the test and back through Destroy;
 * an object that is not given back stays the test's to delete. The last tests cover a list return
 * that races with a Create, and the number of heap allocations made by Destroy.
 */
#include "nodus/containers/Allocator.h"

#include "AllocCounter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

using Nodus::Allocator;
using Nodus::ThreadAllocator;

namespace {

struct Item {
    int id = 0;
    bool reset = false;
};

// The callbacks capture this and use the members above the pool. The pool is declared last, so it
// is built after them and destroyed before them.
template <typename Pool> class PoolTest : public testing::Test {
protected:
    int created = 0;
    bool failCreate = false;
    bool failReset = false;
    std::vector<int> resets;
    Pool pool{[this] {
                  // Throws before the counter moves, so a failed create uses up no id.
                  if (failCreate) throw std::runtime_error("create");
                  auto item = std::make_unique<Item>();
                  item->id = ++created;
                  return item;
              },
              [this](Item& item) {
                  // Throws before the item is marked or logged, so a failed reset leaves no trace
                  // in resets.
                  if (failReset) throw std::runtime_error("reset");
                  item.reset = true;
                  resets.push_back(item.id);
              }};
};

using PoolTypes = testing::Types<Allocator<Item>, ThreadAllocator<Item>>;
TYPED_TEST_SUITE(PoolTest, PoolTypes);

TYPED_TEST(PoolTest, MakesObjectsOnlyWhenEmptyAndReusesTheLastOneGivenBack) {
    auto& pool = this->pool;
    EXPECT_EQ(pool.ToString(), "Free: 0 Busy: 0");
    Item* a = pool.Create();
    EXPECT_EQ(this->created, 1);
    EXPECT_EQ(pool.Free(), 0);
    EXPECT_EQ(pool.Busy(), 1);
    Item* b = pool.Create();

    pool.Destroy(a);
    pool.Destroy(b);
    EXPECT_EQ(this->resets, (std::vector<int>{1, 2}));
    EXPECT_EQ(pool.Free(), 2);
    EXPECT_EQ(pool.Busy(), 0);

    // Kept objects form a stack: a went in first and b on top of it, so b comes out first and
    // created stays at 2.
    EXPECT_EQ(pool.Create(), b);
    EXPECT_EQ(pool.Create(), a);
    EXPECT_EQ(this->created, 2);
    EXPECT_EQ(pool.Free(), 0);
    EXPECT_EQ(pool.Busy(), 2);
    EXPECT_TRUE(a->reset);

    Item* c = pool.Create();
    EXPECT_EQ(this->created, 3);
    std::vector<Item*> all{a, b, c};
    pool.Destroy(all);
}

TYPED_TEST(PoolTest, IgnoresNullAndTakesBackAListInOrder) {
    auto& pool = this->pool;
    Item* a = pool.Create();
    Item* b = pool.Create();
    pool.Destroy(static_cast<Item*>(nullptr));
    EXPECT_TRUE(this->resets.empty());
    EXPECT_EQ(pool.Busy(), 2);

    // The null in the middle is skipped without a reset call and without changing a counter: two
    // objects come back, not three.
    std::vector<Item*> list{a, nullptr, b};
    pool.Destroy(list);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(this->resets, (std::vector<int>{1, 2}));
    EXPECT_EQ(pool.Free(), 2);
    EXPECT_EQ(pool.Busy(), 0);
    // A lies under B.
    EXPECT_EQ(pool.Create(), b);
    EXPECT_EQ(pool.Create(), a);
    pool.Destroy(a);
    pool.Destroy(b);
}

TYPED_TEST(PoolTest, DisposeDropsKeptObjectsAndLetsCountersGoNegative) {
    auto& pool = this->pool;
    Item* a = pool.Create();
    Item* b = pool.Create();
    pool.Destroy(pool.Create());
    ASSERT_EQ(pool.Free(), 1);

    // Both counters go to zero although a and b are still out. Giving a back then takes Busy from
    // 0 to -1.
    pool.Dispose();
    EXPECT_EQ(pool.ToString(), "Free: 0 Busy: 0");
    pool.Destroy(a);
    EXPECT_EQ(pool.Free(), 1);
    EXPECT_EQ(pool.Busy(), -1);
    EXPECT_EQ(pool.ToString(), "Free: 1 Busy: -1");

    EXPECT_EQ(pool.Create(), a);
    Item* fresh = pool.Create();
    // Four creations: a, b, the object dropped by Dispose, and fresh.
    EXPECT_EQ(this->created, 4);
    std::vector<Item*> back{a, fresh};
    pool.Destroy(back);
    delete b; // never given back: its holder frees it
}

TYPED_TEST(PoolTest, FailingCallbacksPassToTheCaller) {
    auto& pool = this->pool;
    Item* a = pool.Create();
    this->failReset = true;
    // Reset runs before the object is kept or the counters change, so a still belongs to the
    // caller and is given back at the end.
    EXPECT_THROW(pool.Destroy(a), std::runtime_error);
    EXPECT_EQ(pool.Free(), 0);
    EXPECT_EQ(pool.Busy(), 1);
    this->failReset = false;

    this->failCreate = true;
    EXPECT_THROW(pool.Create(), std::runtime_error);
    // A Create that throws still counts as busy: 1 becomes 2.
    EXPECT_EQ(pool.Busy(), 2);
    this->failCreate = false;
    // The object whose reset failed was not kept.
    Item* b = pool.Create();
    EXPECT_NE(b, a);
    pool.Destroy(a);
    pool.Destroy(b);
}

TEST(Allocator, RefusesMissingCallbacks) {
    EXPECT_THROW(Allocator<Item>(nullptr, [](Item&) {}), Nodus::ArgumentNullException);
    EXPECT_THROW(ThreadAllocator<Item>([] { return std::make_unique<Item>(); }, nullptr),
                 Nodus::ArgumentNullException);
}

// The other thread's Create is started while the list is being taken back;
// it must wait for the whole list and then get its last element.
TEST(ThreadAllocator, CreateNeverInterleavesWithTheReturnOfAList) {
    std::atomic<bool> listStarted{false};
    std::atomic<bool> creating{false};
    // Only the item with id 0, the first of the list, holds up the return. It waits until the
    // other thread is about to call Create, then yields many times so that this call has time to
    // arrive while 15 items are still to come.
    ThreadAllocator<Item> pool([] { return std::make_unique<Item>(); },
                               [&](Item& item) {
                                   if (item.id != 0) return;
                                   listStarted = true;
                                   while (!creating) std::this_thread::yield();
                                   for (int i = 0; i < 1000; ++i) std::this_thread::yield();
                               });
    std::vector<Item*> list;
    for (int i = 0; i < 16; ++i) {
        // New items start with id 0, so each gets its place in the list as id before anything is
        // given back.
        list.push_back(pool.Create());
        list.back()->id = i;
    }
    // Saved now because Destroy empties the list.
    Item* last = list.back();

    Item* taken = nullptr;
    std::thread other([&] {
        while (!listStarted) std::this_thread::yield();
        creating = true;
        taken = pool.Create();
    });
    pool.Destroy(list);
    // After the join, taken can be read here without a race.
    other.join();

    EXPECT_EQ(taken, last);
    EXPECT_EQ(pool.Free(), 15);
    EXPECT_EQ(pool.Busy(), 1);
    pool.Destroy(taken);
}

} // namespace

namespace AllocatorTests {

// Objects handed back one by one, in any order, after the pool made them: the kept list never grows then.
TEST(PoolGiveBackTest, GivingBackWhatThePoolMadeNeverAllocates) {
    const auto make = [] { return std::make_unique<Item>(); };
    const auto clear = [](Item& item) { item.reset = true; };
    Allocator<Item> pool(make, clear);
    ThreadAllocator<Item> shared(make, clear);
    std::vector<Item*> out;
    std::vector<Item*> sharedOut;
    out.reserve(9);
    sharedOut.reserve(9);
    for (int i = 0; i < 9; ++i) {
        out.push_back(pool.Create());
        sharedOut.push_back(shared.Create());
    }
    // Read after both pools have made their nine objects, so the difference below covers the
    // Destroy calls alone.
    const std::uint64_t before = Bench::AllocationCount();
    // The index is signed because the loop ends when it drops below zero.
    for (int i = 8; i >= 0; --i) {
        pool.Destroy(out[static_cast<std::size_t>(i)]);
        shared.Destroy(sharedOut[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(Bench::AllocationCount() - before, 0u);
    EXPECT_EQ(pool.Free(), 9);
    EXPECT_EQ(shared.Free(), 9);
    EXPECT_TRUE(out.front()->reset);
}

} // namespace AllocatorTests
