#include "nodus/containers/ReuseList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

using Nodus::ArgumentOutOfRangeException;
using Nodus::Containers::ReuseList;

namespace {

// Each element records its serial number, which is the slot it was made for:
// a slot taken again must hand back that very element.
class ReuseListTest : public testing::Test {
protected:
    std::int32_t made = 0;
    ReuseList<std::int32_t> list{[this] { return made++; }};

    std::int32_t Get() {
        std::int32_t slot = -1;
        const std::int32_t& element = list.Get(slot);
        EXPECT_EQ(element, slot) << "the slot's own element";
        return slot;
    }

    std::vector<std::int32_t> Live() {
        std::vector<std::int32_t> elements;
        for (std::int32_t i = 0; i < list.Count(); ++i) elements.push_back(list[i]);
        return elements;
    }
};

TEST_F(ReuseListTest, HandsOutTheSlotFreedLastAndMakesOnlyWhenNoneIsFree) {
    // Script: "g" gets a slot, "r<n>" returns slot n, "c" clears.
    struct Case {
        const char* name;
        const char* script;
        std::vector<std::int32_t> slots;
        std::vector<std::int32_t> live;
        std::int32_t made;
    };
    const Case cases[] = {
        {"fresh slots count up", "g g g", {0, 1, 2}, {0, 1, 2}, 3},
        {"a returned slot comes back at the end", "g g r0 g", {0, 1, 0}, {1, 0}, 2},
        {"latest freed first, then new ones", "g g g r0 r2 g g g", {0, 1, 2, 2, 0, 3}, {1, 2, 0, 3}, 4},
        {"clear frees in handed-out order", "g g g c g g g", {0, 1, 2, 2, 1, 0}, {2, 1, 0}, 3},
        {"clear after a return", "g g g r1 c g g g g", {0, 1, 2, 2, 0, 1, 3}, {2, 0, 1, 3}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        made = 0;
        list = ReuseList<std::int32_t>([this] { return made++; });
        std::vector<std::int32_t> slots;
        std::istringstream steps(c.script);
        for (std::string step; steps >> step;) {
            if (step == "g") {
                slots.push_back(Get());
            } else if (step == "c") {
                list.Clear();
            } else {
                list.Return(std::stoi(step.substr(1)));
            }
        }
        EXPECT_EQ(slots, c.slots);
        EXPECT_EQ(Live(), c.live);
        EXPECT_EQ(list.Count(), static_cast<std::int32_t>(c.live.size()));
        EXPECT_EQ(made, c.made);
    }
}

TEST_F(ReuseListTest, ElementsKeepTheirStateAcrossReturns) {
    ReuseList<std::string> texts([] { return std::string("new"); });
    std::int32_t slot = -1;
    std::string& first = texts.Get(slot);
    first = "used";
    texts.Return(slot);
    std::int32_t again = -1;
    std::string& reused = texts.Get(again);
    EXPECT_EQ(again, slot);
    EXPECT_EQ(&reused, &first);
    EXPECT_EQ(reused, "used");
}

TEST_F(ReuseListTest, ReturnOfAFreeSlotAndAccessOutsideTheLiveOnesFailAndChangeNothing) {
    Get();
    Get();
    list.Return(0);
    EXPECT_THROW(list.Return(0), ArgumentOutOfRangeException);
    EXPECT_THROW(list.Return(5), ArgumentOutOfRangeException);
    EXPECT_THROW(list.Return(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(list[1], ArgumentOutOfRangeException);
    EXPECT_THROW(list[-1], ArgumentOutOfRangeException);
    EXPECT_EQ(Live(), std::vector<std::int32_t>({1}));
    // Slot 0 was freed once only, so it comes back once, then a new one is made.
    EXPECT_EQ(Get(), 0);
    EXPECT_EQ(Get(), 2);
    EXPECT_EQ(made, 3);
}

} // namespace
