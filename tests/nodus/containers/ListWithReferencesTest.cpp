/*
 * Checks a list in which a value stays for as long as at least one reference holds it. Add ties a
 * reference to a value and lists that value once, however many references it has; Remove takes
 * only the reference, finds its value, and drops the value with its last reference. A reference
 * can be tied once at a time, and a second Add with it fails with a message that contains its
 * text.
 */
#include "nodus/containers/ListWithReferences.h"

#include "nodus/base/Object.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using Nodus::ArgumentException;
using Nodus::ArgumentOutOfRangeException;
using Nodus::Object;
using Nodus::Containers::ListWithReferences;

namespace {

// Gives the references a readable text for the failure message. Equality is not overridden, and
// the lists hold pointers.
class Named : public Object {
public:
    explicit Named(std::string name) : mName(std::move(name)) {}
    std::string ToString() const override { return mName; }

private:
    std::string mName;
};

TEST(ListWithReferencesTest, AValueStaysWhileAnyReferenceHoldsIt) {
    Named v1("V1"), v2("V2"), v3("V3");
    // Two holders with the same text are still two references.
    Named r1("R1"), r2("R2"), r3("R3"), twin("R1");
    enum class Op { Add, Remove };
    struct Step {
        Op op;
        // Null in Remove steps, because Remove is told only the reference.
        Named* value;
        Named* reference;
        // The result expected from Remove; Add steps ignore it.
        bool removed = false;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<Named*> values;
    };
    // In the case with gaps, V2, V1 and V3 are added in that order. Removing r2 takes V1 away, and
    // V3 moves from index 2 to 1.
    const Case cases[] = {
        {"two references, one value", {{Op::Add, &v1, &r1}, {Op::Add, &v1, &r2}}, {&v1}},
        {"first reference removed",
         {{Op::Add, &v1, &r1}, {Op::Add, &v1, &r2}, {Op::Remove, nullptr, &r1, true}},
         {&v1}},
        {"last reference removed",
         {{Op::Add, &v1, &r1},
          {Op::Add, &v1, &r2},
          {Op::Remove, nullptr, &r1, true},
          {Op::Remove, nullptr, &r2, true}},
         {}},
        {"unknown and spent references",
         {{Op::Add, &v1, &r1},
          {Op::Remove, nullptr, &r2, false},
          {Op::Remove, nullptr, &r1, true},
          {Op::Remove, nullptr, &r1, false}},
         {}},
        {"first-added order, gaps close",
         {{Op::Add, &v2, &r1}, {Op::Add, &v1, &r2}, {Op::Add, &v3, &r3}, {Op::Remove, nullptr, &r2, true}},
         {&v2, &v3}},
        {"references compare by identity", {{Op::Add, &v1, &r1}, {Op::Add, &v2, &twin}}, {&v1, &v2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListWithReferences<Named*, Named*> list;
        for (const auto& step : c.steps) {
            if (step.op == Op::Add) {
                list.Add(step.value, step.reference);
            } else {
                EXPECT_EQ(list.Remove(step.reference), step.removed) << step.reference->ToString();
            }
        }
        std::vector<Named*> values;
        for (std::int32_t i = 0; i < list.Count(); ++i) values.push_back(list[i]);
        EXPECT_EQ(values, c.values);
    }
}

TEST(ListWithReferencesTest, AReferenceAddedTwiceFailsAndChangesNothing) {
    Named v1("V1"), v2("V2"), r1("R1");
    ListWithReferences<Named*, Named*> list;
    list.Add(&v1, &r1);
    try {
        // Uses a different value from the first Add, so a value stored before the reference was
        // checked would show up in the count.
        list.Add(&v2, &r1);
        ADD_FAILURE() << "expected a failure";
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Same reference 'R1' already exists.");
    }
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0], &v1);
    // The failed add counted nothing: one removal takes the value away.
    EXPECT_TRUE(list.Remove(&r1));
    EXPECT_EQ(list.Count(), 0);
}

// Adds the same reference twice and returns the message of the failure. The type of the argument
// decides the reference type of the list, so one helper covers pointers, numbers and strings.
template <typename R> std::string DuplicateMessage(const R& reference) {
    Named value("V");
    ListWithReferences<Named*, R> list;
    list.Add(&value, reference);
    try {
        list.Add(&value, reference);
    } catch (const ArgumentException& e) {
        return e.what();
    }
    // Reached only if the second Add did not throw; this text equals none of the expected
    // messages, so the caller's check fails.
    return "no failure";
}

TEST(ListWithReferencesTest, TheDuplicateMessageShowsTheReferenceText) {
    Named holder("Holder");
    // A typed variable is needed here, since a bare nullptr would make the reference type
    // nullptr_t.
    const Named* absent = nullptr;
    EXPECT_EQ(DuplicateMessage(&holder), "Same reference 'Holder' already exists.");
    EXPECT_EQ(DuplicateMessage(std::int32_t{42}), "Same reference '42' already exists.");
    EXPECT_EQ(DuplicateMessage(std::string("key")), "Same reference 'key' already exists.");
    EXPECT_EQ(DuplicateMessage(absent), "Same reference '' already exists.");
}

TEST(ListWithReferencesTest, ClearForgetsReferencesAndAccessIsBounded) {
    Named v1("V1"), r1("R1");
    ListWithReferences<Named*, Named*> list;
    list.Add(&v1, &r1);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_THROW(list[0], ArgumentOutOfRangeException);
    // Clear drops the references along with the values: r1 is now unknown, and the next Add may
    // use it again without a duplicate failure.
    EXPECT_FALSE(list.Remove(&r1));
    list.Add(&v1, &r1);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_THROW(list[1], ArgumentOutOfRangeException);
    // Negative indices do not count from the end.
    EXPECT_THROW(list[-1], ArgumentOutOfRangeException);
}

} // namespace
