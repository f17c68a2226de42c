#include "AllocCounter.h"

#include "game/core/gameplay/ScratchLists.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace ScratchListsTests {
namespace {

using Assets::Scripts::Core::Gameplay::ScratchLists;

struct Item {
    int value = 0;
};
struct Other {};

// A list comes back emptied with its room kept: the next lease of the type gets it again, and a warm use
// allocates nothing, up to the room reserved or grown before.
TEST(ScratchLists, ALeaseLendsAnEmptyListThatKeepsItsRoom) {
    ScratchLists lists;
    Item items[40];
    const std::vector<Item*>* first = nullptr;
    {
        const auto lease = lists.Borrow<Item>(16);
        EXPECT_TRUE(lease->empty());
        EXPECT_GE(lease->capacity(), 16u);
        for (Item& item : items) lease->push_back(&item);
        first = &*lease;
    }
    const Bench::AllocationScope allocations;
    {
        const auto lease = lists.Borrow<Item>(16);
        EXPECT_EQ(&*lease, first);
        EXPECT_TRUE(lease->empty());
        for (Item& item : items) lease->push_back(&item);
        const auto other = lists.Borrow<Other>();
        EXPECT_TRUE(other->empty());
    }
    const std::uint64_t madeForOther = allocations.Count();
    EXPECT_GT(madeForOther, 0u) << "the first list of a new type is made at its first lease";
    const Bench::AllocationScope warm;
    for (int round = 0; round < 3; ++round) {
        const auto lease = lists.Borrow<Item>(16);
        const auto other = lists.Borrow<Other>();
        for (Item& item : items) lease->push_back(&item);
    }
    EXPECT_EQ(warm.Count(), 0u);
}

// A use re-entered while an outer one still walks its list (a callback of the walk using the same kind of
// list) gets a list of its own; the outer list keeps what it held.
TEST(ScratchLists, ANestedLeaseNeverTouchesTheOuterList) {
    ScratchLists lists;
    Item a{1};
    Item b{2};
    Item c{3};
    const auto outer = lists.Borrow<Item>();
    outer->assign({&a, &b});
    std::vector<int> walked;
    for (Item* item : *outer) {
        walked.push_back(item->value);
        const auto inner = lists.Borrow<Item>();
        EXPECT_NE(&*inner, &*outer);
        EXPECT_TRUE(inner->empty());
        for (int i = 0; i < 64; ++i) inner->push_back(&c);
    }
    EXPECT_EQ(walked, (std::vector<int>{1, 2}));
    EXPECT_EQ(*outer, (std::vector<Item*>{&a, &b}));
}

// A lease handed on (as out of the helper that filled it) goes back once: leases taken at once afterwards are
// distinct lists, where a list given back twice would be lent to two of them.
TEST(ScratchLists, AHandedOnLeaseGoesBackOnce) {
    ScratchLists lists;
    Item a;
    {
        auto taken = lists.Borrow<Item>();
        taken->push_back(&a);
        const auto handed = std::move(taken);
        EXPECT_EQ(*handed, std::vector<Item*>{&a});
        const auto second = lists.Borrow<Item>();
        EXPECT_NE(&*second, &*handed);
    }
    for (int round = 0; round < 2; ++round) {
        const auto first = lists.Borrow<Item>();
        const auto second = lists.Borrow<Item>();
        const auto third = lists.Borrow<Item>();
        EXPECT_NE(&*first, &*second);
        EXPECT_NE(&*first, &*third);
        EXPECT_NE(&*second, &*third);
        EXPECT_TRUE(first->empty() && second->empty() && third->empty());
    }
}

} // namespace
} // namespace ScratchListsTests
