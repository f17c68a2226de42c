/*
 * Checks a key-value store that keeps one set of variables in memory and another in
 * UserProgressInfo.dat, and reads the saved one first. The tests set values through either
 * SaveType, read them back by kind, and start the stores again to see what lasts. Several of them
 * delete the file just before a call, so that its presence afterwards tells whether the call
 * wrote. Whole payloads go through LoadFromVarAndSaveToFile(), which replaces the saved set or, on
 * a malformed payload, changes nothing.
 */
#include "support/StorageFixture.h"

#include "nodus/base/Exceptions.h"
#include "nodus/base/Param.h"
#include "nodus/variant/ConversionVariantValues.h"
#include "nodus/variant/VariantExceptions.h"

#include <functional>

namespace Assets::Scripts::Core::Storage::Tests {
namespace {

using Nodus::GuidEx;
using Nodus::Param;
using Nodus::Variant::Var;

const GuidEx kA(1, 2, 3, 4);
const GuidEx kB(5, 6, 7, 8);
const GuidEx kC(9, 10, 11, 12);
// Serves as a stored value, whereas the three ids above are mainly keys.
const GuidEx kValue(0xdeadbeef, 1, 2, 3);

// One saved variable is a list of exactly these two items, the key first.
Var Entry(const Var& key, const Var& value) {
    return Var::CreateList({key, value});
}

class UserProgressInfoTest : public StorageTest {};

TEST_F(UserProgressInfoTest, SavedSetOutlivesTheRunAndInMemorySetDoesNot) {
    auto run = StartStores();
    UserProgressInfo& progress = run->progress;
    // SetVariable returns true when the value is new or differs from the stored one.
    EXPECT_TRUE(progress.SetVariable(kA, Param(std::int32_t{5}), SaveType::Memory));
    EXPECT_TRUE(progress.SetVariable(kB, Param(true), SaveType::Memory));
    EXPECT_EQ(progress.GetIntVariable(kA), 5);
    EXPECT_TRUE(progress.GetBoolVariable(kB));
    EXPECT_FALSE(Exists("UserProgressInfo.dat"));

    // Reads prefer the saved set.
    EXPECT_TRUE(progress.SetVariable(kA, Param(std::int32_t{7}), SaveType::Storage));
    // The key now has 5 in memory and 7 in the saved set, so this read shows which of them wins.
    EXPECT_EQ(progress.GetIntVariable(kA), 7);
    EXPECT_TRUE(progress.SetVariable(kC, kValue, SaveType::Storage));
    EXPECT_EQ(progress.GetGuidExVariable(kC), kValue);

    run = StartStores();
    EXPECT_EQ(run->progress.GetIntVariable(kA), 7);
    EXPECT_EQ(run->progress.GetGuidExVariable(kC), kValue);
    // kB was set in memory only and is gone. A missing key reads as false, the empty id or 0
    // instead of failing.
    EXPECT_FALSE(run->progress.GetBoolVariable(kB));
    EXPECT_EQ(run->progress.GetGuidExVariable(kB), GuidEx::Empty);
    EXPECT_EQ(run->progress.GetIntVariable(GuidEx(99, 0, 0, 0)), 0);
}

// The key is put in both sets first: if only the saved entry were removed, the read would fall
// back to the 5 in memory. The restart shows that the removal reached the file.
TEST_F(UserProgressInfoTest, RemoveDropsTheKeyFromBothSets) {
    auto run = StartStores();
    run->progress.SetVariable(kA, Param(std::int32_t{5}), SaveType::Memory);
    run->progress.SetVariable(kA, Param(std::int32_t{7}), SaveType::Storage);
    run->progress.RemoveVariable(kA);
    EXPECT_EQ(run->progress.GetIntVariable(kA), 0);
    run = StartStores();
    EXPECT_EQ(run->progress.GetIntVariable(kA), 0);
}

// Sets a variable twice and checks that the second call reports a change and writes the file only
// if the value really differs.
TEST_F(UserProgressInfoTest, EqualValuesChangeNothingAndWriteNothing) {
    struct Case {
        const char* name;
        // The int is the step, 0 for the first value and 1 for the second; cases that repeat their
        // value ignore it.
        std::function<bool(UserProgressInfo&, int)> set;
        bool changes;
    };
    // Floats are compared with a tolerance: 1.5 to 1.50005 is a step of 0.00005 and counts as
    // equal, while 1.5002 is 0.0002 away and counts as a change.
    const Case cases[] = {
        {"same int",
         [](UserProgressInfo& p, int) {
             return p.SetVariable(kA, Param(std::int32_t{3}), SaveType::Storage);
         },
         false},
        {"same bool",
         [](UserProgressInfo& p, int) { return p.SetVariable(kA, Param(true), SaveType::Storage); }, false},
        {"float within the tolerance",
         [](UserProgressInfo& p, int step) {
             return p.SetVariable(kA, Param(step == 0 ? 1.5f : 1.50005f), SaveType::Storage);
         },
         false},
        {"float beyond the tolerance",
         [](UserProgressInfo& p, int step) {
             return p.SetVariable(kA, Param(step == 0 ? 1.5f : 1.5002f), SaveType::Storage);
         },
         true},
        {"same id", [](UserProgressInfo& p, int) { return p.SetVariable(kA, kValue, SaveType::Storage); },
         false},
        {"other id",
         [](UserProgressInfo& p, int step) {
             return p.SetVariable(kA, step == 0 ? kValue : kB, SaveType::Storage);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the stores would load kA from the previous case, and setting a value of
        // another kind throws.
        std::filesystem::remove(File("UserProgressInfo.dat"));
        auto run = StartStores();
        EXPECT_TRUE(c.set(run->progress, 0));
        // The first call wrote the file, so it is deleted again to make the second call's write
        // visible.
        std::filesystem::remove(File("UserProgressInfo.dat"));
        EXPECT_EQ(c.set(run->progress, 1), c.changes);
        EXPECT_EQ(Exists("UserProgressInfo.dat"), c.changes);
    }
}

// A variable keeps its kind: reading or setting it as another one throws, and the stored true
// survives the failed calls.
TEST_F(UserProgressInfoTest, ValueOfAnotherKindFailsAndChangesNothing) {
    auto run = StartStores();
    UserProgressInfo& progress = run->progress;
    progress.SetVariable(kA, Param(true), SaveType::Storage);
    EXPECT_THROW(progress.GetIntVariable(kA), Nodus::Variant::VariantConvertException);
    EXPECT_THROW(progress.GetGuidExVariable(kA), Nodus::Variant::VariantConvertException);
    EXPECT_THROW(progress.SetVariable(kA, Param(std::int32_t{3}), SaveType::Storage),
                 Nodus::Variant::VariantConvertException);
    EXPECT_THROW(progress.SetVariable(kA, kValue, SaveType::Storage),
                 Nodus::Variant::VariantConvertException);
    EXPECT_TRUE(progress.GetBoolVariable(kA));
}

TEST_F(UserProgressInfoTest, ClearLeavesAnEmptyListOnDisk) {
    auto run = StartStores();
    run->progress.SetVariable(kA, Param(std::int32_t{1}), SaveType::Storage);
    // The second variable is in memory only, so its read below shows that Clear empties that set
    // as well.
    run->progress.SetVariable(kB, Param(std::int32_t{1}), SaveType::Memory);
    run->progress.Clear();
    EXPECT_EQ(run->progress.GetIntVariable(kB), 0);
    const Var payload = run->storage.Load(File("UserProgressInfo.dat"));
    ASSERT_TRUE(payload.IsList());
    EXPECT_EQ(payload.Count(), 0);
}

TEST_F(UserProgressInfoTest, CloudPayloadReplacesTheSavedSetAndIsWrittenAsGiven) {
    auto run = StartStores();
    run->progress.SetVariable(kA, Param(std::int32_t{1}), SaveType::Storage);
    run->progress.SetVariable(kC, Param(true), SaveType::Memory);
    // The same key appears twice with different values; the later entry wins, so kB reads as 3.
    const Var payload = Var::CreateList({
        Entry(Nodus::Conversion::ToVar(kB), Var(std::int32_t{2})),
        Entry(Nodus::Conversion::ToVar(kB), Var(std::int32_t{3})),
    });
    run->progress.LoadFromVarAndSaveToFile(payload);
    // The saved set is replaced and not merged, which removes kA, while kC in the memory set is
    // left alone.
    EXPECT_EQ(run->progress.GetIntVariable(kA), 0);
    EXPECT_EQ(run->progress.GetIntVariable(kB), 3);
    EXPECT_TRUE(run->progress.GetBoolVariable(kC));
    // The file holds the payload itself, duplicate included.
    EXPECT_EQ(run->storage.Load(File("UserProgressInfo.dat")).Count(), 2);

    run = StartStores();
    // Reading the file with the duplicate in it settles on the later entry again.
    EXPECT_EQ(run->progress.GetIntVariable(kB), 3);
}

// Loading checks the payload as a whole before taking anything from it; a failure is logged once
// and does not reach the caller.
TEST_F(UserProgressInfoTest, MalformedPayloadIsLoggedAndChangesNothing) {
    const Var key = Nodus::Conversion::ToVar(kB);
    struct Case {
        const char* name;
        Var payload;
    };
    // The tree wraps a sound entry, so only the root is wrong. The keys of 15 and 17 bytes lie
    // either side of the 16 an id takes. In the last case a good entry for kB comes first, and kB
    // must still read as 0.
    const Case cases[] = {
        {"root is a tree", Var::CreateTree("a", Entry(key, Var(std::int32_t{1})))},
        {"entry is not a list", Var::CreateList({Var(std::int32_t{1})})},
        {"entry without a value", Var::CreateList({Var::CreateList({key})})},
        {"key is an int", Var::CreateList({Entry(Var(std::int32_t{1}), Var(std::int32_t{1}))})},
        {"key of 15 bytes", Var::CreateList({Entry(Var(Bytes(15, 1)), Var(std::int32_t{1}))})},
        {"key of 17 bytes", Var::CreateList({Entry(Var(Bytes(17, 1)), Var(std::int32_t{1}))})},
        {"bad entry after a good one",
         Var::CreateList({Entry(key, Var(std::int32_t{1})), Entry(Var(Bytes(17, 1)), Var(std::int32_t{1}))})},
    };
    auto run = StartStores();
    // This saved value has to outlast the cases, which share one set of stores.
    run->progress.SetVariable(kA, Param(std::int32_t{1}), SaveType::Storage);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearLogs();
        std::filesystem::remove(File("UserProgressInfo.dat"));
        run->progress.LoadFromVarAndSaveToFile(c.payload);
        EXPECT_EQ(run->progress.GetIntVariable(kA), 1);
        EXPECT_EQ(run->progress.GetIntVariable(kB), 0);
        EXPECT_FALSE(Exists("UserProgressInfo.dat"));
        EXPECT_EQ(Logs(Host::LogKind::Exception).size(), 1u);
    }
}

} // namespace
} // namespace Assets::Scripts::Core::Storage::Tests
