/*
 * Drives a value holder with a lock through short scripts of lock, set and release calls, each
 * made in the name of a sender. A sender's set on a free container also takes the lock; from then
 * on only that sender may set or release. Each script runs on a new container and ends with a
 * check of the value and of whether the lock is free.
 */
#include "nodus/containers/Container.h"

#include "nodus/base/Object.h"

#include <gtest/gtest.h>

#include <vector>

using Nodus::Exception;
using Nodus::Object;
using Nodus::Containers::Container;

namespace {

class Owner : public Object {};

TEST(ContainerTest, OnlyTheOwnerChangesTheValueOrFreesTheLock) {
    // The probe takes part in no script, so it can never be the owner when the final check uses
    // it.
    Owner a, b, probe;
    enum class Op { Lock, Set, Release };
    struct Step {
        Op op;
        const Object* who;
        int value = 0;
        // Null means the step must succeed; otherwise this is the exact message of the expected
        // exception.
        const char* failure = nullptr;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int data;
        bool free;
    };
    // Releasing frees the lock but keeps the value: in the fourth case b sets 3, releases, and 3
    // is still there.
    const Case cases[] = {
        {"setting locks a free container", {{Op::Set, &a, 1}, {Op::Set, &a, 2}}, 2, false},
        {"another sender cannot set",
         {{Op::Set, &a, 1}, {Op::Set, &b, 2, "Another object trying to change data."}},
         1,
         false},
        {"another sender cannot release",
         {{Op::Set, &a, 1}, {Op::Release, &b, 0, "Another object trying to release lock."}},
         1,
         false},
        {"the owner releases",
         {{Op::Set, &a, 1}, {Op::Release, &a}, {Op::Set, &b, 3}, {Op::Release, &b}},
         3,
         true},
        {"releasing a free container does nothing", {{Op::Release, &b}, {Op::Release, nullptr}}, 0, true},
        {"locking twice fails, also for the owner",
         {{Op::Lock, &a},
          {Op::Lock, &a, 0, "Try to lock locked object."},
          {Op::Lock, &b, 0, "Try to lock locked object."}},
         0,
         false},
        {"no sender sets and leaves it free", {{Op::Set, nullptr, 5}}, 5, true},
        {"no sender cannot set a locked one",
         {{Op::Lock, &a}, {Op::Set, nullptr, 5, "Another object trying to change data."}},
         0,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Container<int> container;
        for (const auto& step : c.steps) {
            try {
                switch (step.op) {
                case Op::Lock:
                    container.Lock(step.who);
                    break;
                case Op::Set:
                    container.SetData(step.value, step.who);
                    break;
                case Op::Release:
                    container.Release(step.who);
                    break;
                }
                // The message is built only when the check fails, and then step.failure is not
                // null.
                EXPECT_EQ(step.failure, nullptr) << "expected: " << step.failure;
            } catch (const Exception& e) {
                ASSERT_NE(step.failure, nullptr) << e.what();
                EXPECT_STREQ(e.what(), step.failure);
                EXPECT_EQ(dynamic_cast<const Nodus::ArgumentException*>(&e), nullptr) << "a general failure";
            }
        }
        EXPECT_EQ(container.Data(), c.data);
        // A free container takes any new owner.
        bool free = true;
        // Lock fails on a held container even for its owner, so a Lock that succeeds proves that
        // the container was free. It runs after the value check because it changes the state.
        try {
            container.Lock(&probe);
        } catch (const Exception&) {
            free = false;
        }
        EXPECT_EQ(free, c.free);
    }
}

} // namespace
