/*
 * Drives the progress manager held by the game context against stores that keep their data in a
 * file, and checks what a write stores, returns and raises. A changed value is stored and saved
 * first and then announced to the subscribers, so the tests watch the return value, the file and
 * the recorded events side by side. Reset drops both the store and the subscribers, while Restart
 * swaps the stores under a manager that keeps its subscribers.
 */
#include "game/core/progress/ProgressManager.h"
#include "game/core/GameContext.h"
#include "support/StorageFixture.h"

#include "nodus/base/Exceptions.h"
#include "nodus/base/Param.h"
#include "nodus/variant/VariantExceptions.h"

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Assets::Scripts::Core::Tests {
namespace {

using Nodus::GuidEx;
using Storage::SaveType;
using Storage::Tests::Stores;

constexpr GuidEx kA(0x0a, 1, 2, 3);
constexpr GuidEx kB(0x0b, 1, 2, 3);
constexpr GuidEx kC(0x0c, 1, 2, 3);
constexpr GuidEx kValue(0xdeadbeef, 4, 5, 6);
constexpr GuidEx kOtherValue(0xfeedface, 7, 8, 9);
// The saved set is written under this name. Tests delete the file and look whether it is back to
// tell if a write reached the disk.
const std::string kFile = "UserProgressInfo.dat";

struct Change {
    GuidEx key;
    ProgressEventType type;
    friend bool operator==(const Change&, const Change&) = default;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Change. Without it a failed comparison would print raw bytes.
void PrintTo(const Change& change, std::ostream* out) {
    *out << change.key.ToString() << "/" << static_cast<int>(change.type);
}

class ProgressManagerTest : public Storage::Tests::StorageTest {
protected:
    ProgressManagerTest() {
        GameContext::Current().Progress().Reset();
        mRun = StartStores();
        GameContext::Current().Progress().Initialize(mRun->progress);
    }
    // The body runs before mRun and mChanges are destroyed, so the manager lets go of the store
    // and of the recording lambda, which points at this fixture, while both still exist.
    ~ProgressManagerTest() override { GameContext::Current().Progress().Reset(); }

    // Records every change from now on.
    void Record() {
        GameContext::Current().Progress().OnProgressChanged().Add([this](GuidEx key, ProgressEventType type) {
            mChanges.push_back({key, type});
        });
    }

    // A new run on the same data folder: only the saved set comes back.
    void Restart() {
        // The old stores are destroyed before the new ones open the same folder; assigning
        // directly would build the new ones while the old were still alive. Reset is not called,
        // so subscribers added earlier go on receiving changes.
        mRun.reset();
        mRun = StartStores();
        GameContext::Current().Progress().Initialize(mRun->progress);
    }

    std::unique_ptr<Stores> mRun;
    std::vector<Change> mChanges;
};

TEST_F(ProgressManagerTest, TypedWritesRaiseOnlyWhenTheSavedValueChanges) {
    using Write = std::function<bool(GuidEx, ProgressEventType)>;
    const auto boolean = [](bool value) -> Write {
        return [value](GuidEx key, ProgressEventType type) {
            return GameContext::Current().Progress().SetBoolVariable(key, value, type);
        };
    };
    const auto integer = [](std::int32_t value) -> Write {
        return [value](GuidEx key, ProgressEventType type) {
            return GameContext::Current().Progress().SetIntVariable(key, value, type);
        };
    };
    const auto real = [](float value) -> Write {
        return [value](GuidEx key, ProgressEventType type) {
            return GameContext::Current().Progress().SetFloatVariable(key, value, type);
        };
    };
    const auto guid = [](GuidEx value) -> Write {
        return [value](GuidEx key, ProgressEventType type) {
            return GameContext::Current().Progress().SetGuidVariable(key, value, type);
        };
    };
    struct Step {
        Write write;
        bool changes;
    };
    struct Case {
        const char* name;
        GuidEx key;
        ProgressEventType type;
        std::vector<Step> steps;
    };
    // Writing false to an unset key counts as a change although reading that key would also give
    // false, so absence is told apart from the default. In the float case 1.50005 lies 0.00005
    // from the saved 1.5 and is dropped; 1.49995 is again measured against 1.5, not against the
    // dropped value. 1.5002 is 0.0002 away and gets stored.
    const Case cases[] = {
        {"bool false on an unset key is stored",
         kA,
         ProgressEventType::Normal,
         {{boolean(false), true}, {boolean(false), false}, {boolean(true), true}}},
        {"int",
         kA,
         ProgressEventType::ReloadAll,
         {{integer(5), true}, {integer(5), false}, {integer(-5), true}}},
        {"float within 0.0001 is unchanged",
         kA,
         ProgressEventType::Normal,
         {{real(1.5f), true}, {real(1.50005f), false}, {real(1.49995f), false}, {real(1.5002f), true}}},
        {"guid, the all-zero id included",
         kA,
         ProgressEventType::ReloadAll,
         {{guid(GuidEx::Empty), true}, {guid(GuidEx::Empty), false}, {guid(kValue), true}}},
        {"the all-zero key is a key like any other",
         GuidEx::Empty,
         ProgressEventType::Normal,
         {{integer(1), true}, {integer(1), false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases reuse kA with values of different kinds, and a leftover bool would make the
        // integer write throw. Reset also removes the recorder of the case before, which would
        // otherwise log changes next to the new one.
        GameContext::Current().Progress().Reset();
        mRun->progress.Clear();
        GameContext::Current().Progress().Initialize(mRun->progress);
        mChanges.clear();
        Record();
        std::vector<Change> expected;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i));
            // With the file gone, finding it after the write proves that this step saved. Removing
            // a file that does not exist is no error.
            std::filesystem::remove(File(kFile));
            EXPECT_EQ(c.steps[i].write(c.key, c.type), c.steps[i].changes);
            // A saved change rewrites the file; an unchanged write leaves it alone.
            EXPECT_EQ(Exists(kFile), c.steps[i].changes);
            if (c.steps[i].changes) expected.push_back({c.key, c.type});
            EXPECT_EQ(mChanges, expected);
        }
    }
}

TEST_F(ProgressManagerTest, ReadsGiveSavedThenInMemoryValuesThenDefaults) {
    EXPECT_FALSE(GameContext::Current().Progress().GetBoolVariable(kA));
    EXPECT_EQ(GameContext::Current().Progress().GetIntVariable(kA), 0);
    EXPECT_EQ(GameContext::Current().Progress().GetGuidVariable(kA), GuidEx::Empty);
    EXPECT_EQ(GameContext::Current().Progress().GetGuidVariable(GuidEx::Empty), GuidEx::Empty);

    GameContext::Current().Progress().SetBoolVariable(kA, true, ProgressEventType::Normal);
    // This value goes to the in-memory set alone: it reads as 42 until the restart and as 0 after
    // it, while the two values around it come back from the file.
    GameContext::Current().Progress().SetIntVariable(kB, 42, ProgressEventType::Normal, SaveType::Memory);
    GameContext::Current().Progress().SetGuidVariable(kC, kValue, ProgressEventType::Normal);
    EXPECT_TRUE(GameContext::Current().Progress().GetBoolVariable(kA));
    EXPECT_EQ(GameContext::Current().Progress().GetIntVariable(kB), 42);
    EXPECT_EQ(GameContext::Current().Progress().GetGuidVariable(kC), kValue);

    Restart();
    EXPECT_TRUE(GameContext::Current().Progress().GetBoolVariable(kA));
    EXPECT_EQ(GameContext::Current().Progress().GetIntVariable(kB), 0);
    EXPECT_EQ(GameContext::Current().Progress().GetGuidVariable(kC), kValue);
}

TEST_F(ProgressManagerTest, ForcedIntWriteRaisesOnceWithOrWithoutAChange) {
    GameContext::Current().Progress().SetIntVariable(kA, 3, ProgressEventType::Normal);
    Record();
    // The last argument asks for a raise even when nothing changes. The return value keeps its
    // meaning, so writing 3 over 3 gives false and still raises one event.
    EXPECT_FALSE(
        GameContext::Current().Progress().SetIntVariable(kA, 3, ProgressEventType::ReloadAll, SaveType::Storage, true));
    EXPECT_EQ(mChanges, (std::vector<Change>{{kA, ProgressEventType::ReloadAll}}));
    EXPECT_TRUE(GameContext::Current().Progress().SetIntVariable(kA, 4, ProgressEventType::Normal, SaveType::Storage, true));
    EXPECT_EQ(mChanges,
              (std::vector<Change>{{kA, ProgressEventType::ReloadAll}, {kA, ProgressEventType::Normal}}));
    EXPECT_EQ(GameContext::Current().Progress().GetIntVariable(kA), 4);
}

TEST_F(ProgressManagerTest, MemoryWriteOverASavedValueChangesOnlyTheInMemorySet) {
    GameContext::Current().Progress().SetIntVariable(kA, 7, ProgressEventType::Normal);
    GameContext::Current().Progress().SetBoolVariable(kB, true, ProgressEventType::Normal);
    Record();
    std::filesystem::remove(File(kFile));

    // The in-memory set lacks the key, so even the saved value counts as a change there.
    EXPECT_TRUE(GameContext::Current().Progress().SetIntVariable(kA, 7, ProgressEventType::Normal, SaveType::Memory));
    EXPECT_TRUE(GameContext::Current().Progress().SetIntVariable(kA, 9, ProgressEventType::Normal, SaveType::Memory));
    EXPECT_FALSE(GameContext::Current().Progress().SetIntVariable(kA, 9, ProgressEventType::Normal, SaveType::Memory));
    EXPECT_TRUE(GameContext::Current().Progress().SetBoolVariable(kB, false, ProgressEventType::Normal, SaveType::Memory));
    EXPECT_EQ(mChanges, (std::vector<Change>{{kA, ProgressEventType::Normal},
                                             {kA, ProgressEventType::Normal},
                                             {kB, ProgressEventType::Normal}}));
    // Reads look at the saved set first, so the 9 and the false held in memory stay hidden behind
    // the saved 7 and true.
    EXPECT_EQ(GameContext::Current().Progress().GetIntVariable(kA), 7);
    EXPECT_TRUE(GameContext::Current().Progress().GetBoolVariable(kB));
    EXPECT_FALSE(Exists(kFile));

    // The saved set is still compared against the saved value alone.
    EXPECT_FALSE(GameContext::Current().Progress().SetIntVariable(kA, 7, ProgressEventType::Normal));
    // Had the in-memory 9 been used for the comparison, writing 7 would have counted as a change
    // and brought the file back.
    EXPECT_FALSE(Exists(kFile));
}

TEST_F(ProgressManagerTest, NestedChangesReachEverySubscriberBeforeTheOuterRaiseGoesOn) {
    std::vector<std::string> calls;
    GameContext::Current().Progress().OnProgressChanged().Add([&](GuidEx key, ProgressEventType) {
        calls.push_back(key == kA ? "first:a" : "first:b");
        if (key == kA) {
            // Stored and saved before any subscriber runs.
            EXPECT_EQ(GameContext::Current().Progress().GetIntVariable(kA), 1);
            EXPECT_TRUE(Exists(kFile));
            // A write from inside a subscriber starts a complete raise of its own before the
            // current one moves on. The check on kA keeps the nested call from writing again,
            // which ends the nesting after one level.
            GameContext::Current().Progress().SetIntVariable(kB, 2, ProgressEventType::Normal);
        }
    });
    GameContext::Current().Progress().OnProgressChanged().Add(
        [&](GuidEx key, ProgressEventType) { calls.push_back(key == kA ? "second:a" : "second:b"); });

    std::filesystem::remove(File(kFile));
    EXPECT_TRUE(GameContext::Current().Progress().SetIntVariable(kA, 1, ProgressEventType::Normal));
    // The second subscriber hears of b before a although a was written first, so the order of
    // events a later subscriber sees is not the order of the writes.
    EXPECT_EQ(calls, (std::vector<std::string>{"first:a", "first:b", "second:b", "second:a"}));
    EXPECT_EQ(GameContext::Current().Progress().GetIntVariable(kB), 2);
}

TEST_F(ProgressManagerTest, SubscriberFailureLeavesTheWriteAfterTheValueWasSaved) {
    bool fail = true;
    int later = 0;
    GameContext::Current().Progress().OnProgressChanged().Add([&](GuidEx, ProgressEventType) {
        if (fail) throw std::runtime_error("subscriber failed");
    });
    GameContext::Current().Progress().OnProgressChanged().Add([&](GuidEx, ProgressEventType) { ++later; });

    // The exception passes through the setter to the caller and stops the raise. The caller gets
    // no return value, yet the write has taken effect.
    EXPECT_THROW(GameContext::Current().Progress().SetIntVariable(kA, 5, ProgressEventType::Normal), std::runtime_error);
    EXPECT_EQ(later, 0);
    // Reading 5 from fresh stores proves that the value was on disk before the subscriber threw,
    // not merely in memory.
    Restart();
    EXPECT_EQ(GameContext::Current().Progress().GetIntVariable(kA), 5);

    // The event is whole again for the next change.
    fail = false;
    EXPECT_TRUE(GameContext::Current().Progress().SetIntVariable(kA, 6, ProgressEventType::Normal));
    EXPECT_EQ(later, 1);
}

TEST_F(ProgressManagerTest, AValueOfAnotherKindFailsAndRaisesNothing) {
    GameContext::Current().Progress().SetBoolVariable(kA, true, ProgressEventType::Normal);
    Record();
    EXPECT_THROW(GameContext::Current().Progress().GetIntVariable(kA), Nodus::Variant::VariantConvertException);
    EXPECT_THROW(GameContext::Current().Progress().GetGuidVariable(kA), Nodus::Variant::VariantConvertException);
    // The stored bool cannot be compared with an int, and that failure comes before anything is
    // stored or raised. Forcing makes the check stricter, since a forced write would raise even
    // without a change.
    EXPECT_THROW(GameContext::Current().Progress().SetIntVariable(kA, 1, ProgressEventType::Normal, SaveType::Storage, true),
                 Nodus::Variant::VariantConvertException);
    EXPECT_TRUE(mChanges.empty());
    EXPECT_TRUE(GameContext::Current().Progress().GetBoolVariable(kA));
}

TEST_F(ProgressManagerTest, NamedWritesAreSavedNormalChangesOfTheirVariable) {
    struct Case {
        const char* name;
        std::function<void()> write;
        std::function<bool()> readBack;
        Nodus::Param stored;
    };
    // The enum cases fix the numbers that are saved, such as 2 for CardState::Read and 1 for
    // RepairState::Fix. Renumbering these enums would make values already saved mean something
    // else.
    const Case cases[] = {
        {"complete quest", [] { GameContext::Current().Progress().CompleteQuest(kA); },
         [] { return GameContext::Current().Progress().IsQuestCompleted(kA); }, Nodus::Param(true)},
        {"secret found", [] { GameContext::Current().Progress().SecretFound(kA); },
         [] { return GameContext::Current().Progress().IsSecretFound(kA); }, Nodus::Param(true)},
        {"story state", [] { GameContext::Current().Progress().SetStoryState(kA, ProgressManager::CardState::Read); },
         [] { return GameContext::Current().Progress().GetStoryState(kA) == ProgressManager::CardState::Read; },
         Nodus::Param(std::int32_t{2})},
        {"repair state", [] { GameContext::Current().Progress().SetRepairState(kA, RepairState::Fix); },
         [] { return GameContext::Current().Progress().GetRepairState(kA) == RepairState::Fix; },
         Nodus::Param(std::int32_t{1})},
        {"critique state", [] { GameContext::Current().Progress().SetCritiqueState(kA, Critique::Ready); },
         [] { return GameContext::Current().Progress().GetCritiqueState(kA) == Critique::Ready; },
         Nodus::Param(std::int32_t{2})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store is emptied before the restart because the cases share kA: a true left by the
        // quest case would make the secret case write no change.
        GameContext::Current().Progress().Reset();
        mRun->progress.Clear();
        Restart();
        mChanges.clear();
        Record();
        c.write();
        c.write();
        EXPECT_EQ(mChanges, (std::vector<Change>{{kA, ProgressEventType::Normal}}));
        EXPECT_TRUE(c.readBack());
        Restart();
        EXPECT_TRUE(c.readBack());
        if (c.stored.Type() == Nodus::ParamType::Bool)
            EXPECT_EQ(mRun->progress.GetBoolVariable(kA), static_cast<bool>(c.stored));
        else
            EXPECT_EQ(mRun->progress.GetIntVariable(kA), static_cast<std::int32_t>(c.stored));
    }

    GameContext::Current().Progress().CompleteQuest(kB);
    mChanges.clear();
    // The recorder added in the last pass of the loop is still attached here, because Restart
    // keeps subscribers.
    GameContext::Current().Progress().ResetQuest(kB);
    EXPECT_FALSE(GameContext::Current().Progress().IsQuestCompleted(kB));
    EXPECT_EQ(mChanges, (std::vector<Change>{{kB, ProgressEventType::Normal}}));
}

TEST_F(ProgressManagerTest, AchievementsAreAnnouncedFromInsideTheChangeThatEarnedThem) {
    // A rule in front of the other subscribers and a provider that notes what it reported.
    std::vector<std::string> calls;
    GameContext::Current().Progress().OnProgressChanged().Add([&](GuidEx key, ProgressEventType) {
        calls.push_back("rule");
        // The provider's write to kC runs this rule again; the key test keeps that second run from
        // announcing the achievement once more.
        if (key == kA && GameContext::Current().Progress().GetBoolVariable(kA))
            GameContext::Current().Progress().OnAchivementChanged().Raise(kA);
    });
    GameContext::Current().Progress().OnAchivementChanged().Add([&](GuidEx key) {
        calls.push_back(key == kA ? "provider:a" : "provider:?");
        GameContext::Current().Progress().SetIntVariable(kC, 1, ProgressEventType::Normal);
    });
    GameContext::Current().Progress().OnProgressChanged().Add([&](GuidEx key, ProgressEventType) {
        calls.push_back(key == kA ? "view:a" : key == kC ? "view:c" : "view:?");
    });

    GameContext::Current().Progress().CompleteQuest(kA);
    // The rule raises the achievement on the spot, and the provider's write to kC then runs the
    // rule and the view in full. The view therefore hears of kC before it hears of kA.
    EXPECT_EQ(calls, (std::vector<std::string>{"rule", "provider:a", "rule", "view:c", "view:a"}));
    calls.clear();
    GameContext::Current().Progress().CompleteQuest(kA);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ProgressManagerTest, ResetForgetsTheStoreAndTheSubscribers) {
    Record();
    int achievements = 0;
    GameContext::Current().Progress().OnAchivementChanged().Add([&](GuidEx) { ++achievements; });
    GameContext::Current().Progress().Reset();

    // Without a store both reads and writes fail; a read does not fall back to the default it
    // gives for an unset key.
    const std::function<void()> operations[] = {
        [] { GameContext::Current().Progress().SetBoolVariable(kA, true, ProgressEventType::Normal); },
        [] { GameContext::Current().Progress().SetGuidVariable(kA, kOtherValue, ProgressEventType::Normal); },
        [] { GameContext::Current().Progress().GetIntVariable(kA); },
        [] { GameContext::Current().Progress().IsQuestCompleted(kA); },
    };
    for (const auto& operation : operations) EXPECT_THROW(operation(), Nodus::InvalidOperationException);

    GameContext::Current().Progress().Initialize(mRun->progress);
    // True here means the key was still unset, so the failed write of the same value above left
    // nothing behind.
    EXPECT_TRUE(GameContext::Current().Progress().SetBoolVariable(kA, true, ProgressEventType::Normal));
    GameContext::Current().Progress().OnAchivementChanged().Raise(kA);
    EXPECT_TRUE(mChanges.empty());
    EXPECT_EQ(achievements, 0);
}

} // namespace
} // namespace Assets::Scripts::Core::Tests
