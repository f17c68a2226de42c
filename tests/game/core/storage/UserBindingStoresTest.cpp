/*
 * Checks how button bindings and the touch layout are packed, loaded from an older plain list or
 * the current versioned tree, changed and written back. Expected payloads are built by hand from
 * nodes and compared byte for byte with what the stores write. A test typically puts a file on
 * disk, starts a run that loads it, changes the store and starts another run to see what lasted.
 * Files that cannot be used are logged and leave the stores usable, with whatever was read before
 * the fault.
 */
#include "support/StorageFixture.h"
#include "VarBytes.h"

#include "game/core/storage/Control.h"
#include "game/core/storage/UserJoystickInfo.h"
#include "game/core/storage/UserKeyboardInfo.h"
#include "game/core/storage/UserTouchInfo.h"

#include <cmath>
#include <limits>

namespace Assets::Scripts::Core::Storage::Tests {
namespace {

using Input::InputAction;
using Nodus::Vector2f;

constexpr const char* kTouchFile = "UserTouchInfo.dat";

// The order of the members matters: the storage is built before the stores that are given it and
// destroyed after them.
struct BindingRun {
    BaseStorage storage;
    UserKeyboardInfo keyboard{storage};
    UserJoystickInfo joystick{storage};
    UserTouchInfo touch{storage};
};

// The leading number is the kind of record: 0 for a button, 1 for an axis, 2 for an area position.
// Button and area lists both have four items, so the kind is what tells them apart.
Bytes PackedButton(std::int32_t action, std::int32_t key, std::string_view path) {
    return ListNode({IntNode(0), IntNode(action), IntNode(key), StringNode(path)});
}

Bytes PackedArea(std::int32_t action, float x, float y) {
    return ListNode({IntNode(2), IntNode(action), FloatNode(x), FloatNode(y)});
}

class UserBindingStoresTest : public StorageTest {
protected:
    // Puts the known key in place before any start, since the files built by StoreFileBytes can be
    // read only with that key.
    void SetUp() override { WriteFile("UserStorageInfo.dat", KeyFile()); }

    std::unique_ptr<BindingRun> StartBindings() {
        auto run = std::make_unique<BindingRun>();
        // All four tasks are started before any is pumped, so the stores have to wait for the key
        // by themselves. Result then rethrows a store's failed start; a refused file does not
        // surface there, it is only logged.
        Host::Task<void> key = run->storage.InitializeAsync();
        Host::Task<void> keyboard = run->keyboard.InitializeAsync();
        Host::Task<void> joystick = run->joystick.InitializeAsync();
        Host::Task<void> touch = run->touch.InitializeAsync();
        EXPECT_TRUE(Pump(key, keyboard, joystick, touch));
        keyboard.Result();
        joystick.Result();
        touch.Result();
        return run;
    }

    // Every write fails while counted, and each failure is logged once.
    template <class Fn> int CountWrites(Fn&& change) {
        // Earlier exceptions would be counted as writes, so the log has to be empty before the
        // change runs. The change itself stays in memory only, because its write is made to fail.
        ClearLogs();
        engine.dataFolder().SetWriteFault({.failAfterBytes = 0});
        change();
        engine.dataFolder().SetWriteFault({});
        int writes = 0;
        for (const std::string& text : LogTexts(Host::LogKind::Exception))
            writes += text.find("Error writing to file") != std::string::npos ? 1 : 0;
        return writes;
    }
};

TEST_F(UserBindingStoresTest, RecordsPackAndUnpackInTheirListForms) {
    // The actions are bit flags: MoveLeft is 1 and Jump is 4, so the pair is stored as 5. A Button
    // built without a key gets 97, as the next check shows.
    EXPECT_EQ(ToBytes(Control::Packaging(
                  Button(InputAction::MoveLeft | InputAction::Jump, 32, "<Keyboard>/space"))),
              PackedButton(5, 32, "<Keyboard>/space"));
    EXPECT_EQ(ToBytes(Control::Packaging(Button(InputAction::Shot, "<Gamepad>/buttonWest"))),
              PackedButton(16, 97, "<Gamepad>/buttonWest"));
    EXPECT_EQ(ToBytes(Control::Packaging(Axis(InputAction::MoveRight, "Horizontal", -1.0f))),
              ListNode({IntNode(1), IntNode(2), StringNode("Horizontal"), FloatNode(-1.0f)}));
    EXPECT_EQ(ToBytes(Control::Packaging(AreaPosition(InputAction::Use, Vector2f(120.5f, -30.0f)))),
              PackedArea(32, 120.5f, -30.0f));

    // The key a file holds is not read back.
    const auto button = Control::Unpacking(FromBytes(PackedButton(5, 32, "<Keyboard>/space")));
    // Unpacking returns the base type, so the kind is settled by a cast. The ASSERT comes first
    // because the next line dereferences the result.
    ASSERT_NE(dynamic_cast<Button*>(button.get()), nullptr);
    EXPECT_EQ(*dynamic_cast<Button*>(button.get()),
              Button(InputAction::MoveLeft | InputAction::Jump, 97, "<Keyboard>/space"));
    const auto axis = Control::Unpacking(
        FromBytes(ListNode({IntNode(1), IntNode(2), StringNode("Horizontal"), FloatNode(-1.0f)})));
    ASSERT_NE(dynamic_cast<Axis*>(axis.get()), nullptr);
    EXPECT_EQ(*dynamic_cast<Axis*>(axis.get()), Axis(InputAction::MoveRight, "Horizontal", -1.0f));
    const auto area = Control::Unpacking(FromBytes(PackedArea(32, 120.5f, -30.0f)));
    ASSERT_NE(dynamic_cast<AreaPosition*>(area.get()), nullptr);
    EXPECT_EQ(*dynamic_cast<AreaPosition*>(area.get()),
              AreaPosition(InputAction::Use, Vector2f(120.5f, -30.0f)));
    // A kind that is not known gives null and no exception, unlike a known kind with wrong
    // contents, which throws below.
    EXPECT_EQ(Control::Unpacking(FromBytes(ListNode({IntNode(3), IntNode(1), IntNode(0), IntNode(0)}))),
              nullptr);

    // One fault each: a key given as a string, a coordinate given as an Int, a button one item
    // short, and a value that is no list at all. Numbers are not converted between Int and Float.
    const Bytes malformed[] = {
        ListNode({IntNode(0), IntNode(1), StringNode("97"), StringNode("<Keyboard>/a")}),
        ListNode({IntNode(2), IntNode(1), IntNode(10), FloatNode(0.0f)}),
        ListNode({IntNode(0), IntNode(1), IntNode(97)}),
        IntNode(0),
    };
    for (const Bytes& packed : malformed) EXPECT_ANY_THROW(Control::Unpacking(FromBytes(packed)));
}

TEST_F(UserBindingStoresTest, ButtonStoresReadTheOlderListAndWriteTheTree) {
    struct Case {
        const char* file;
        UserButtonsInfo& (*store)(BindingRun&);
        UserButtonsInfo& (*other)(BindingRun&);
    };
    const Case cases[] = {
        {"UserKeyboardInfo.dat", [](BindingRun& r) -> UserButtonsInfo& { return r.keyboard; },
         [](BindingRun& r) -> UserButtonsInfo& { return r.joystick; }},
        {"UserJoystickInfo.dat", [](BindingRun& r) -> UserButtonsInfo& { return r.joystick; },
         [](BindingRun& r) -> UserButtonsInfo& { return r.keyboard; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Both files go, not just the one under test, because the other store must come up empty
        // to prove that the two do not share a file.
        std::filesystem::remove(File("UserKeyboardInfo.dat"));
        std::filesystem::remove(File("UserJoystickInfo.dat"));
        WriteFile(c.file, StoreFileBytes(ListNode({PackedButton(5, 32, "<Keyboard>/a"),
                                                   PackedButton(1, 40, "<Keyboard>/leftArrow"),
                                                   PackedButton(1, 41, "<Keyboard>/x")}),
                                         0x17));
        auto run = StartBindings();
        UserButtonsInfo& store = c.store(*run);
        // Found by the whole set of actions, the first of them.
        EXPECT_EQ(store.Find(InputAction::MoveLeft), Button(InputAction::MoveLeft, "<Keyboard>/leftArrow"));
        EXPECT_EQ(store.Find(InputAction::MoveLeft | InputAction::Jump),
                  Button(InputAction::MoveLeft | InputAction::Jump, "<Keyboard>/a"));
        // The file has Jump only together with MoveLeft. A search matches the exact set of
        // actions, so one flag out of the set finds nothing.
        EXPECT_FALSE(store.Find(InputAction::Jump).has_value());
        EXPECT_FALSE(c.other(*run).Find(InputAction::MoveLeft).has_value());

        store.Replace({Button(InputAction::Jump, "<Gamepad>/buttonSouth"),
                       Button(InputAction::Shot, 13, "<Mouse>/left")});
        // An older list is turned into the tree by the first write. Replace drops all earlier
        // bindings, and the key 13 is written although a later load would not read it back.
        EXPECT_EQ(PayloadOf(ReadFile(c.file)),
                  TreeNode({{"Controls", ListNode({PackedButton(4, 97, "<Gamepad>/buttonSouth"),
                                                   PackedButton(16, 13, "<Mouse>/left")})},
                            {"Version", IntNode(1)}}));
        // The new run loads its file before the assignment destroys the old one, so the data must
        // already be on disk when Replace returns; a write put off until destruction would come
        // too late.
        run = StartBindings();
        EXPECT_EQ(c.store(*run).Find(InputAction::Jump), Button(InputAction::Jump, "<Gamepad>/buttonSouth"));
        EXPECT_FALSE(c.store(*run).Find(InputAction::MoveLeft).has_value());

        // Clearing writes a tree with an empty list and keeps the file, so the next run loads "no
        // bindings" from it.
        c.store(*run).Clear();
        EXPECT_EQ(PayloadOf(ReadFile(c.file)),
                  TreeNode({{"Controls", ListNode({})}, {"Version", IntNode(1)}}));
        run = StartBindings();
        EXPECT_FALSE(c.store(*run).Find(InputAction::Jump).has_value());
    }
}

TEST_F(UserBindingStoresTest, RefusedButtonFilesAreLoggedAndKeptAside) {
    struct Case {
        const char* name;
        Bytes payload;
        bool firstKept;
    };
    // A wrong or absent version refuses the tree as a whole. In the plain list reading stops at
    // the position in the middle, so the button before it stays and the valid one after it is
    // lost.
    const Case cases[] = {
        {"tree of another version",
         TreeNode({{"Controls", ListNode({PackedButton(1, 97, "<Keyboard>/a")})}, {"Version", IntNode(2)}}),
         false},
        {"tree without a version", TreeNode({{"Controls", ListNode({PackedButton(1, 97, "<Keyboard>/a")})}}),
         false},
        {"a position among the buttons",
         ListNode({PackedButton(1, 97, "<Keyboard>/a"), PackedArea(4, 1.0f, 2.0f),
                   PackedButton(4, 97, "<Keyboard>/w")}),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearLogs();
        std::filesystem::remove(File("UserKeyboardInfo.dat.bad"));
        const Bytes file = StoreFileBytes(c.payload, 0x33);
        WriteFile("UserKeyboardInfo.dat", file);

        auto run = StartBindings();
        EXPECT_EQ(Logs(Host::LogKind::Exception).size(), 1u);
        EXPECT_EQ(run->keyboard.Find(InputAction::MoveLeft).has_value(), c.firstKept);
        EXPECT_FALSE(run->keyboard.Find(InputAction::Jump).has_value());

        // The clear writes the file anew and would destroy the only copy of what was refused. The
        // copy set aside must match the old file in every byte, scrambling included.
        run->keyboard.Clear();
        EXPECT_EQ(ReadFile("UserKeyboardInfo.dat.bad"), file);
    }
}

TEST_F(UserBindingStoresTest, TouchLayoutReadsTheOlderListWithTheDefaultScale) {
    WriteFile(kTouchFile, StoreFileBytes(ListNode({PackedArea(1, 10.0f, 20.0f), PackedArea(4, 30.0f, 40.0f),
                                                   PackedArea(1, 50.0f, 60.0f)}),
                                         0x8c));
    auto run = StartBindings();
    // The older list has no place for a scale, so it stays at the default of 1.
    EXPECT_EQ(run->touch.Scale(), 1.0f);
    // A later position of an action replaces the earlier one in its place.
    EXPECT_EQ(run->touch.Find(InputAction::MoveLeft),
              AreaPosition(InputAction::MoveLeft, Vector2f(50.0f, 60.0f)));
    EXPECT_EQ(run->touch.Find(InputAction::Jump), AreaPosition(InputAction::Jump, Vector2f(30.0f, 40.0f)));
    EXPECT_FALSE(run->touch.Find(InputAction::MoveLeft | InputAction::Jump).has_value());

    // Deleting the file makes its existence a sign of a write. With false as second argument the
    // position is kept in memory only, and the next saving call writes it along with its own.
    std::filesystem::remove(File(kTouchFile));
    run->touch.AddOrReplace(AreaPosition(InputAction::Shot, Vector2f(-5.0f, 7.5f)), false);
    EXPECT_FALSE(Exists(kTouchFile));
    run->touch.AddOrReplace(AreaPosition(InputAction::Jump, Vector2f(35.0f, 45.0f)));
    // Replaced positions keep their place and new ones go to the end, hence 1, 4, 16. This tree
    // has version 2, whereas the button stores write version 1.
    EXPECT_EQ(PayloadOf(ReadFile(kTouchFile)),
              TreeNode({{"Areas", ListNode({PackedArea(1, 50.0f, 60.0f), PackedArea(4, 35.0f, 45.0f),
                                            PackedArea(16, -5.0f, 7.5f)})},
                        {"Scale", FloatNode(1.0f)},
                        {"Version", IntNode(2)}}));
}

TEST_F(UserBindingStoresTest, TouchChangeWritesOnceAndRaisesOnce) {
    auto run = StartBindings();
    run->touch.AddOrReplace(AreaPosition(InputAction::MoveLeft, Vector2f(10.0f, 10.0f)));
    run->touch.AddOrReplace(AreaPosition(InputAction::Jump, Vector2f(20.0f, 20.0f)));
    int changed = 0;
    int scaled = 0;
    run->touch.OnChanged.Add([&] { ++changed; });
    run->touch.OnScaleChanged.Add([&] { ++scaled; });

    const AreaPosition moved[] = {AreaPosition(InputAction::Jump, Vector2f(25.0f, 20.0f)),
                                  AreaPosition(InputAction::Shot, Vector2f(90.0f, 5.0f)),
                                  AreaPosition(InputAction::Use, Vector2f(60.0f, 5.0f))};
    // Shot is both moved and removed, and it must end up absent, so the removals are applied after
    // the moves. Esc was never in the layout; removing it is no error.
    const InputAction removed[] = {InputAction::Shot, InputAction::MoveLeft, InputAction::Esc};
    EXPECT_EQ(CountWrites([&] { run->touch.Change(moved, removed); }), 1);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(run->touch.Find(InputAction::Jump), moved[0]);
    EXPECT_FALSE(run->touch.Find(InputAction::Shot).has_value());
    EXPECT_FALSE(run->touch.Find(InputAction::MoveLeft).has_value());

    // Nothing to change still writes and tells.
    run->touch.Change({}, {});
    EXPECT_EQ(changed, 2);
    // The counted change never reached the disk, as its write was made to fail. What this run
    // reads was written by the empty change just above, which stores the whole layout.
    run = StartBindings();
    EXPECT_EQ(run->touch.Find(InputAction::Jump), moved[0]);
    EXPECT_EQ(run->touch.Find(InputAction::Use), moved[2]);
    EXPECT_FALSE(run->touch.Find(InputAction::MoveLeft).has_value());
}

TEST_F(UserBindingStoresTest, TouchScaleChangesBeyondTheTolerance) {
    auto run = StartBindings();
    int scaled = 0;
    // No layout file exists at the start, so finding one inside the handler proves that the write
    // came before the event. A listener may therefore rely on the scale being stored.
    bool raisedBeforeWrite = false;
    run->touch.OnScaleChanged.Add([&] {
        ++scaled;
        raisedBeforeWrite = raisedBeforeWrite || !Exists(kTouchFile);
    });
    // A difference of 0.00005 from the current 1 lies within the tolerance and counts as no
    // change: no write and no event.
    run->touch.SetScale(1.00005f);
    EXPECT_FALSE(Exists(kTouchFile));
    EXPECT_EQ(scaled, 0);
    run->touch.SetScale(1.25f);
    EXPECT_EQ(scaled, 1);
    EXPECT_FALSE(raisedBeforeWrite);
    run = StartBindings();
    EXPECT_EQ(run->touch.Scale(), 1.25f);
}

TEST_F(UserBindingStoresTest, LoadedTouchScaleIsHeldToTheEditorsRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float stored;
        float expected;
    };
    // The range is 0.5 to 1.5: 3 comes down to 1.5, while 0.1 and -2 go up to 0.5. NaN compares
    // false with both limits, so a plain comparison would let it through; it has to fall back to
    // 1.
    const Case cases[] = {{0.75f, 0.75f}, {3.0f, 1.5f}, {0.1f, 0.5f}, {-2.0f, 0.5f}, {nan, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        ClearLogs();
        WriteFile(kTouchFile, StoreFileBytes(TreeNode({{"Areas", ListNode({PackedArea(4, 30.0f, 40.0f)})},
                                                       {"Scale", FloatNode(c.stored)},
                                                       {"Version", IntNode(2)}}),
                                             0x01));
        auto run = StartBindings();
        EXPECT_EQ(run->touch.Scale(), c.expected);
        // One warning for each corrected scale and none for 0.75. NaN equals nothing, so it lands
        // on the warning side as well.
        EXPECT_EQ(Logs(Host::LogKind::Warning).size(), c.stored == c.expected ? 0u : 1u);
        // A scale out of range is corrected without refusing the file, so the positions stored
        // beside it must still load.
        EXPECT_EQ(run->touch.Find(InputAction::Jump),
                  AreaPosition(InputAction::Jump, Vector2f(30.0f, 40.0f)));
    }
}

TEST_F(UserBindingStoresTest, RefusedTouchFilesKeepWhatWasReadBeforeTheFault) {
    struct Case {
        const char* name;
        Bytes payload;
        float scale;
        bool firstKept;
    };
    // The wrong version is noticed before anything is taken, so even the valid scale is dropped. A
    // button among the positions stops the reading there: the scale and the first position stay,
    // the position after the button does not.
    const Case cases[] = {
        {"tree of the button stores' version",
         TreeNode({{"Areas", ListNode({PackedArea(1, 5.0f, 5.0f)})},
                   {"Scale", FloatNode(1.25f)},
                   {"Version", IntNode(1)}}),
         1.0f, false},
        {"a button among the positions",
         TreeNode({{"Areas", ListNode({PackedArea(1, 5.0f, 5.0f), PackedButton(4, 97, "<Keyboard>/w"),
                                       PackedArea(4, 6.0f, 6.0f)})},
                   {"Scale", FloatNode(1.25f)},
                   {"Version", IntNode(2)}}),
         1.25f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearLogs();
        WriteFile(kTouchFile, StoreFileBytes(c.payload, 0x60));
        auto run = StartBindings();
        EXPECT_EQ(Logs(Host::LogKind::Exception).size(), 1u);
        EXPECT_EQ(run->touch.Scale(), c.scale);
        EXPECT_EQ(run->touch.Find(InputAction::MoveLeft).has_value(), c.firstKept);
        EXPECT_FALSE(run->touch.Find(InputAction::Jump).has_value());
    }
}

} // namespace
} // namespace Assets::Scripts::Core::Storage::Tests
