/*
 * Checks a store of user settings: its defaults, the tree it writes to UserSettingsInfo.dat, how
 * it takes old or damaged files, and when its setters write and raise events. StartSettings()
 * starts a storage and the settings on top of it and runs both to completion, while
 * WriteSettings() prepares a file beforehand. Watch() must be called on the settings of a new run,
 * since it attaches to that object; its counts land in mRaises. Most tests follow one path:
 * prepare the file, start, act, then compare values, raises and the file.
 */
#include "support/StorageFixture.h"
#include "VarBytes.h"

#include "game/core/storage/UserSettingsInfo.h"
#include "nodus/base/Exceptions.h"

#include <array>
#include <cmath>
#include <functional>
#include <limits>

namespace Assets::Scripts::Core::Storage::Tests {
namespace {

using Host::SystemLanguage;
using Nodus::Variant::Var;

constexpr const char* kFile = "UserSettingsInfo.dat";

// The order of the members matters: settings is built on a reference to storage, so storage must
// be constructed first and destroyed last.
struct SettingsRun {
    BaseStorage storage;
    UserSettingsInfo settings{storage};
};

// Raises counted in the order OnEffectsVolumeChanged, OnMusicVolumeChanged, OnFpsChanged,
// OnResolutionScaleChanged, OnShowFpsChanged, OnDebugChanged, OnTouchControlsChanged.
using Raises = std::array<int, 7>;

// A file that differs from the defaults in every setting.
Var StoredSettings() {
    // As no value here is a default, a setting that was not loaded can be told from one that was.
    // The values are also ones the settings accept, so a test that replaces one entry sees the
    // effect of that entry alone.
    return Var::CreateTree({
        {"Version", Var(std::int32_t{1})},
        {"Language", Var(std::int32_t{30})},
        {"Provider", Var(std::int32_t{2})},
        {"EffectsMute", Var(true)},
        {"EffectsVolume", Var(0.25f)},
        {"MusicMute", Var(true)},
        {"MusicVolume", Var(0.75f)},
        {"Performance", Var(std::int32_t{30})},
        {"ResolutionScale", Var(std::int32_t{2})},
        {"ShowFps", Var(true)},
        {"Debug", Var(true)},
        {"ShowTouchControls", Var(true)},
    });
}

class UserSettingsInfoTest : public StorageTest {
protected:
    // The key file has to exist before a storage is started, both for StartSettings() and for
    // WriteSettings().
    void SetUp() override { WriteFile("UserStorageInfo.dat", KeyFile()); }

    // Starts both tasks before pumping, so the settings begin while the storage is still getting
    // its key. Result() rethrows a failure of the settings task; the key task is only checked for
    // completion.
    std::unique_ptr<SettingsRun> StartSettings() {
        auto run = std::make_unique<SettingsRun>();
        Host::Task<void> key = run->storage.InitializeAsync();
        Host::Task<void> settings = run->settings.InitializeAsync();
        EXPECT_TRUE(Pump(key, settings));
        settings.Result();
        return run;
    }

    // Uses a storage of its own that is gone on return, so the settings started later share
    // nothing with it but the file.
    void WriteSettings(const Var& tree) {
        BaseStorage storage;
        StartStorage(storage);
        storage.Save(File(kFile), tree);
    }

    // Counts every raise and notes whether the file was already written when it came.
    void Watch(UserSettingsInfo& settings) {
        // The order must match the indices of Raises, because the position in this array is the
        // index each handler counts under.
        Nodus::Event<>* events[] = {&settings.OnEffectsVolumeChanged, &settings.OnMusicVolumeChanged,
                                    &settings.OnFpsChanged,           &settings.OnResolutionScaleChanged,
                                    &settings.OnShowFpsChanged,       &settings.OnDebugChanged,
                                    &settings.OnTouchControlsChanged};
        for (std::size_t i = 0; i < std::size(events); ++i)
            events[i]->Add([this, i] {
                ++mRaises[i];
                // Once set, the flag stays set. It can only catch an early raise if the file was
                // absent before the setter ran, so tests delete the file first.
                mRaisedBeforeWrite = mRaisedBeforeWrite || !Exists(kFile);
            });
    }

    // Gives the counts for a single raise of one event; an index of -1 stands for a setting that
    // raises none of the seven and gives zeros.
    static Raises One(int index) {
        Raises raises{};
        if (index >= 0) raises[static_cast<std::size_t>(index)] = 1;
        return raises;
    }

    // Awaits the read's own task by reference, so InitializeAsync() must have been called already
    // and the settings must outlive the coroutine. The language is read after the await and is
    // therefore the loaded one.
    Host::Task<SystemLanguage> LanguageOnceRead(UserSettingsInfo& settings) {
        Host::Task<void>& read = settings.GetInitializeTask();
        co_await read;
        co_return settings.Language();
    }

    Raises mRaises{};
    bool mRaisedBeforeWrite = false;
};

// Covers a start with no settings file: the defaults apply and starting alone writes nothing.
TEST_F(UserSettingsInfoTest, StartsAtTheDefaultsAndWritesThemAsATree) {
    auto run = StartSettings();
    const UserSettingsInfo& s = run->settings;
    EXPECT_EQ(s.Language(), SystemLanguage::Unknown);
    EXPECT_EQ(s.Provider(), Provider::None);
    EXPECT_FALSE(s.EffectsMute());
    EXPECT_EQ(s.EffectsVolume(), 0.5f);
    EXPECT_EQ(s.DerivedEffectsVolume(), 0.5f);
    EXPECT_FALSE(s.MusicMute());
    EXPECT_EQ(s.MusicVolume(), 0.5f);
    EXPECT_EQ(s.DerivedMusicVolume(), 0.5f);
    EXPECT_EQ(s.Performance(), Performance::Fps60);
    EXPECT_EQ(s.ResolutionScale(), ResolutionScale::One);
    EXPECT_FALSE(s.ShowFps());
    EXPECT_FALSE(s.Debug());
    EXPECT_FALSE(s.ShowTouchControls());
    EXPECT_FALSE(Exists(kFile));

    // Writes the file without changing anything.
    run->settings.SetShowFps(false);
    // The nodes are listed in alphabetical order of their keys, as the bytes are compared exactly.
    // The unknown language is stored as 43 and the performance as its frame rate of 60.
    const Bytes expected = TreeNode({
        {"Debug", BoolNode(false)},
        {"EffectsMute", BoolNode(false)},
        {"EffectsVolume", FloatNode(0.5f)},
        {"Language", IntNode(43)},
        {"MusicMute", BoolNode(false)},
        {"MusicVolume", FloatNode(0.5f)},
        {"Performance", IntNode(60)},
        {"Provider", IntNode(0)},
        {"ResolutionScale", IntNode(0)},
        {"ShowFps", BoolNode(false)},
        {"ShowTouchControls", BoolNode(false)},
        {"Version", IntNode(1)},
    });
    EXPECT_EQ(PayloadOf(ReadFile(kFile)), expected);
}

// A file may lack the version or the three later switches and still load without a logged
// exception.
TEST_F(UserSettingsInfoTest, FilesWithAndWithoutTheLaterSwitchesLoad) {
    struct Case {
        const char* name;
        Bytes payload;
        bool laterSwitches;
    };
    // The two files agree on the shared settings. The first has no ShowFps, Debug or
    // ShowTouchControls, and the second has them but no Version.
    const Case cases[] = {
        {"file of a build before the three switches",
         TreeNode({{"EffectsMute", BoolNode(true)},
                   {"EffectsVolume", FloatNode(0.25f)},
                   {"Language", IntNode(15)},
                   {"MusicMute", BoolNode(false)},
                   {"MusicVolume", FloatNode(0.75f)},
                   {"Performance", IntNode(1000)},
                   {"Provider", IntNode(4)},
                   {"ResolutionScale", IntNode(1)},
                   {"Version", IntNode(1)}}),
         false},
        {"file without a version, the switches on",
         TreeNode({{"Debug", BoolNode(true)},
                   {"EffectsMute", BoolNode(true)},
                   {"EffectsVolume", FloatNode(0.25f)},
                   {"Language", IntNode(15)},
                   {"MusicMute", BoolNode(false)},
                   {"MusicVolume", FloatNode(0.75f)},
                   {"Performance", IntNode(1000)},
                   {"Provider", IntNode(4)},
                   {"ResolutionScale", IntNode(1)},
                   {"ShowFps", BoolNode(true)},
                   {"ShowTouchControls", BoolNode(true)}}),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(kFile, StoreFileBytes(c.payload, 0x5a));
        auto run = StartSettings();
        const UserSettingsInfo& s = run->settings;
        // The stored numbers map to enum values: language 15 to German, provider 4 to Apple,
        // performance 1000 to FpsMax and scale 1 to ThreeQuarter.
        EXPECT_EQ(s.Language(), SystemLanguage::German);
        EXPECT_EQ(s.Provider(), Provider::Apple);
        EXPECT_TRUE(s.EffectsMute());
        EXPECT_EQ(s.EffectsVolume(), 0.25f);
        // Muting leaves the volume at 0.25 and only turns the derived volume to 0.
        EXPECT_EQ(s.DerivedEffectsVolume(), 0.0f);
        EXPECT_FALSE(s.MusicMute());
        EXPECT_EQ(s.DerivedMusicVolume(), 0.75f);
        EXPECT_EQ(s.Performance(), Performance::FpsMax);
        EXPECT_EQ(s.ResolutionScale(), ResolutionScale::ThreeQuarter);
        // A switch the file lacks reads as false.
        EXPECT_EQ(s.ShowFps(), c.laterSwitches);
        EXPECT_EQ(s.Debug(), c.laterSwitches);
        EXPECT_EQ(s.ShowTouchControls(), c.laterSwitches);
        EXPECT_TRUE(Logs(Host::LogKind::Exception).empty());
    }
}

// A required entry that is missing, or a value of the wrong kind, makes the load fail as a whole.
// The other entries are sound and differ from the defaults, so finding defaults proves that none
// of them was kept.
TEST_F(UserSettingsInfoTest, FileOfAnotherShapeLeavesEverySettingAtItsDefault) {
    // The tree is made by a function, so it is built when its case runs; the last field is text
    // the logged exception must contain.
    struct Case {
        const char* name;
        std::function<Var()> tree;
        const char* logged;
    };
    // Returns a builder that replaces one entry of the stored settings. It captures key and value
    // by copy, since it is called after this lambda has returned.
    const auto with = [](const char* key, Var value) {
        return [key, value] {
            Var tree = StoredSettings();
            tree.Replace(key, value);
            return tree;
        };
    };
    const Case cases[] = {
        {"no language",
         [] {
             Var tree = StoredSettings();
             tree.Remove("Language");
             return tree;
         },
         "Language"},
        {"volume stored as an int", with("EffectsVolume", Var(std::int32_t{1})), "cannot convert"},
        {"version stored as a float", with("Version", Var(1.0f)), "cannot convert"},
        {"late switch of another kind", with("ShowTouchControls", Var(std::int32_t{1})), "cannot convert"},
        {"a list", [] { return Var::CreateList({Var(std::int32_t{1})}); }, "not a tree"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearLogs();
        WriteSettings(c.tree());
        auto run = StartSettings();
        const UserSettingsInfo& s = run->settings;
        EXPECT_TRUE(Logged(Host::LogKind::Exception, c.logged));
        EXPECT_EQ(s.Language(), SystemLanguage::Unknown);
        EXPECT_EQ(s.Provider(), Provider::None);
        EXPECT_FALSE(s.EffectsMute());
        EXPECT_EQ(s.MusicVolume(), 0.5f);
        EXPECT_EQ(s.Performance(), Performance::Fps60);
        EXPECT_EQ(s.ResolutionScale(), ResolutionScale::One);
        EXPECT_FALSE(s.ShowFps());
        EXPECT_FALSE(s.Debug());
    }
}

// A value of the right kind but out of range is corrected with a warning, unlike one of the wrong
// kind, which fails the load.
TEST_F(UserSettingsInfoTest, LoadedValuesAreHeldToWhatEachSettingCanBe) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // Reading everything as a float lets enums and volumes share one table; the enum numbers are
    // small enough to convert exactly.
    struct Case {
        const char* key;
        Var stored;
        std::function<float(const UserSettingsInfo&)> read;
        float expected;
    };
    const auto performance = [](const UserSettingsInfo& s) { return static_cast<float>(s.Performance()); };
    const auto scale = [](const UserSettingsInfo& s) { return static_cast<float>(s.ResolutionScale()); };
    const auto language = [](const UserSettingsInfo& s) { return static_cast<float>(s.Language()); };
    const auto provider = [](const UserSettingsInfo& s) { return static_cast<float>(s.Provider()); };
    const auto effects = [](const UserSettingsInfo& s) { return s.EffectsVolume(); };
    const auto music = [](const UserSettingsInfo& s) { return s.MusicVolume(); };
    // A number that is not one of the enum's values falls back to the default: 45 becomes 60,
    // scale 3 becomes 0 and language 44 becomes 43. Volumes are clamped to 0 to 1, so 1.75 and
    // infinity give 1, and -0.25 gives 0. NaN has no nearest end and takes the default 0.5.
    const Case cases[] = {
        {"Performance", Var(std::int32_t{45}), performance, 60.0f},
        {"Performance", Var(std::int32_t{0}), performance, 60.0f},
        {"ResolutionScale", Var(std::int32_t{3}), scale, 0.0f},
        {"ResolutionScale", Var(std::int32_t{-1}), scale, 0.0f},
        {"Language", Var(std::int32_t{44}), language, 43.0f},
        {"Language", Var(std::int32_t{-1}), language, 43.0f},
        {"Provider", Var(std::int32_t{6}), provider, 0.0f},
        {"EffectsVolume", Var(1.75f), effects, 1.0f},
        {"EffectsVolume", Var(-0.25f), effects, 0.0f},
        {"EffectsVolume", Var(nan), effects, 0.5f},
        {"MusicVolume", Var(infinity), music, 1.0f},
        {"MusicVolume", Var(-infinity), music, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.stored.ToString());
        ClearLogs();
        Var tree = StoredSettings();
        tree.Replace(c.key, c.stored);
        WriteSettings(tree);
        // Taken before the start, to show below that correcting a value in memory does not rewrite
        // the file.
        const Bytes file = ReadFile(kFile);

        auto run = StartSettings();
        EXPECT_EQ(c.read(run->settings), c.expected);
        EXPECT_TRUE(Logged(Host::LogKind::Warning, std::string("\"") + c.key + "\""));
        // The rest of the file is taken as it stands, and the file itself is left alone.
        EXPECT_TRUE(run->settings.Debug());
        EXPECT_TRUE(run->settings.ShowFps());
        EXPECT_EQ(ReadFile(kFile), file);
    }
}

TEST_F(UserSettingsInfoTest, MuteAndVolumeMoveTogether) {
    // Pointers to members let both channels go through the same steps; raised is the channel's
    // index in Raises.
    struct Channel {
        const char* name;
        void (UserSettingsInfo::*setMute)(bool);
        void (UserSettingsInfo::*setVolume)(float);
        bool (UserSettingsInfo::*mute)() const;
        float (UserSettingsInfo::*volume)() const;
        float (UserSettingsInfo::*derived)() const;
        int raised;
    };
    const Channel channels[] = {
        {"effects", &UserSettingsInfo::SetEffectsMute, &UserSettingsInfo::SetEffectsVolume,
         &UserSettingsInfo::EffectsMute, &UserSettingsInfo::EffectsVolume,
         &UserSettingsInfo::DerivedEffectsVolume, 0},
        {"music", &UserSettingsInfo::SetMusicMute, &UserSettingsInfo::SetMusicVolume,
         &UserSettingsInfo::MusicMute, &UserSettingsInfo::MusicVolume, &UserSettingsInfo::DerivedMusicVolume,
         1},
    };
    for (const Channel& c : channels) {
        SCOPED_TRACE(c.name);
        // The first channel leaves a file behind. Deleting it lets the second one start from the
        // defaults and lets the first raise show whether the write came before it.
        std::filesystem::remove(File(kFile));
        mRaises = {};
        auto run = StartSettings();
        UserSettingsInfo& s = run->settings;
        Watch(s);
        // The raises are a running total for the channel, and comparing the whole array also
        // proves that no other event was raised.
        const auto expect = [&](bool mute, float volume, float derived, int raises) {
            EXPECT_EQ((s.*c.mute)(), mute);
            EXPECT_EQ((s.*c.volume)(), volume);
            EXPECT_EQ((s.*c.derived)(), derived);
            Raises expected{};
            expected[static_cast<std::size_t>(c.raised)] = raises;
            EXPECT_EQ(mRaises, expected);
        };

        (s.*c.setVolume)(0.7f);
        expect(false, 0.7f, 0.7f, 1);
        (s.*c.setMute)(true);
        // Mute keeps the volume, so unmuting in the next step brings 0.7 back.
        expect(true, 0.7f, 0.0f, 2);
        (s.*c.setMute)(false);
        expect(false, 0.7f, 0.7f, 3);
        (s.*c.setVolume)(0.0f);
        // A volume of 0 mutes the channel, with one raise for the combined change.
        expect(true, 0.0f, 0.0f, 4);
        (s.*c.setMute)(false);
        // Unmuting at volume 0 would stay silent, so the volume goes to 1.
        expect(false, 1.0f, 1.0f, 5);
        (s.*c.setVolume)(-0.5f);
        // A negative volume is kept as given and mutes; only the derived volume is held at 0.
        expect(true, -0.5f, 0.0f, 6);
        (s.*c.setVolume)(0.3f);
        // A positive volume lifts the mute by itself.
        expect(false, 0.3f, 0.3f, 7);
        (s.*c.setMute)(true);
        EXPECT_FALSE(mRaisedBeforeWrite);

        run = StartSettings();
        // The mute and the volume beneath it are both saved: after the restart the channel is
        // muted and still has 0.3.
        EXPECT_TRUE((run->settings.*c.mute)());
        EXPECT_EQ((run->settings.*c.volume)(), 0.3f);
    }
}

// Runs two calls per setting, one with the value it already has and one with a new value, and
// checks the file and the raises after both.
TEST_F(UserSettingsInfoTest, SettersWriteAndRaiseOnlyOnAChange) {
    using Apply = std::function<void(UserSettingsInfo&)>;
    struct Case {
        const char* name;
        Apply same;
        Apply change;
        std::function<bool(const UserSettingsInfo&)> changed;
        int raised;
        // Marks a setter that writes and raises even if the value is the same; of the cases below
        // only ShowFps sets it.
        bool sameWrites = false;
    };
    // The volumes use a tolerance: 0.50005 and 0.49995 are 0.00005 from the default 0.5 and change
    // nothing, while 0.5002 is 0.0002 away and does. The number after the changed check is the
    // index in Raises, with -1 for the language and the provider.
    const Case cases[] = {
        {"Language, through the language store",
         [](UserSettingsInfo& s) {
             // The language is set through the ILanguage base, the way a caller that knows only
             // that interface would do it.
             static_cast<Localization::ILanguage&>(s).SetLanguage(SystemLanguage::Unknown);
         },
         [](UserSettingsInfo& s) {
             static_cast<Localization::ILanguage&>(s).SetLanguage(SystemLanguage::German);
         },
         [](const UserSettingsInfo& s) { return s.Language() == SystemLanguage::German; }, -1},
        {"Provider", [](UserSettingsInfo& s) { s.SetProvider(Provider::None); },
         [](UserSettingsInfo& s) { s.SetProvider(Provider::GooglePlay); },
         [](const UserSettingsInfo& s) { return s.Provider() == Provider::GooglePlay; }, -1},
        {"EffectsMute", [](UserSettingsInfo& s) { s.SetEffectsMute(false); },
         [](UserSettingsInfo& s) { s.SetEffectsMute(true); },
         [](const UserSettingsInfo& s) { return s.EffectsMute(); }, 0},
        {"EffectsVolume", [](UserSettingsInfo& s) { s.SetEffectsVolume(0.50005f); },
         [](UserSettingsInfo& s) { s.SetEffectsVolume(0.5002f); },
         [](const UserSettingsInfo& s) { return s.EffectsVolume() == 0.5002f; }, 0},
        {"MusicMute", [](UserSettingsInfo& s) { s.SetMusicMute(false); },
         [](UserSettingsInfo& s) { s.SetMusicMute(true); },
         [](const UserSettingsInfo& s) { return s.MusicMute(); }, 1},
        {"MusicVolume", [](UserSettingsInfo& s) { s.SetMusicVolume(0.49995f); },
         [](UserSettingsInfo& s) { s.SetMusicVolume(0.25f); },
         [](const UserSettingsInfo& s) { return s.MusicVolume() == 0.25f; }, 1},
        {"Performance", [](UserSettingsInfo& s) { s.SetPerformance(Performance::Fps60); },
         [](UserSettingsInfo& s) { s.SetPerformance(Performance::Fps30); },
         [](const UserSettingsInfo& s) { return s.Performance() == Performance::Fps30; }, 2},
        {"ResolutionScale", [](UserSettingsInfo& s) { s.SetResolutionScale(ResolutionScale::One); },
         [](UserSettingsInfo& s) { s.SetResolutionScale(ResolutionScale::Half); },
         [](const UserSettingsInfo& s) { return s.ResolutionScale() == ResolutionScale::Half; }, 3},
        {"ShowFps", [](UserSettingsInfo& s) { s.SetShowFps(false); },
         [](UserSettingsInfo& s) { s.SetShowFps(true); },
         [](const UserSettingsInfo& s) { return s.ShowFps(); }, 4, true},
        {"Debug", [](UserSettingsInfo& s) { s.SetDebug(false); },
         [](UserSettingsInfo& s) { s.SetDebug(true); }, [](const UserSettingsInfo& s) { return s.Debug(); },
         5},
        {"ShowTouchControls", [](UserSettingsInfo& s) { s.SetShowTouchControls(false); },
         [](UserSettingsInfo& s) { s.SetShowTouchControls(true); },
         [](const UserSettingsInfo& s) { return s.ShowTouchControls(); }, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the previous case saved, so that this one starts from the defaults its same
        // call relies on.
        std::filesystem::remove(File(kFile));
        mRaises = {};
        mRaisedBeforeWrite = false;
        auto run = StartSettings();
        Watch(run->settings);

        c.same(run->settings);
        EXPECT_EQ(Exists(kFile), c.sameWrites);
        EXPECT_EQ(mRaises, c.sameWrites ? One(c.raised) : Raises{});

        // The same call may have written and raised, so both traces are wiped before the real
        // change.
        std::filesystem::remove(File(kFile));
        mRaises = {};
        c.change(run->settings);
        EXPECT_TRUE(c.changed(run->settings));
        EXPECT_TRUE(Exists(kFile));
        EXPECT_EQ(mRaises, One(c.raised));
        EXPECT_FALSE(mRaisedBeforeWrite);

        // A new run has only the file to go by, so this shows the new value itself was saved.
        run = StartSettings();
        EXPECT_TRUE(c.changed(run->settings));
    }
}

TEST_F(UserSettingsInfoTest, FailedWriteIsLoggedAndTheChangeStands) {
    auto run = StartSettings();
    Watch(run->settings);
    // The fault is set after the start, so it hits just the write made by the setter, which fails
    // before the first byte.
    engine.dataFolder().SetWriteFault({.failAfterBytes = 0});
    run->settings.SetPerformance(Performance::Fps30);
    EXPECT_EQ(run->settings.Performance(), Performance::Fps30);
    // Index 2 is OnFpsChanged: listeners still hear of the change although it could not be saved.
    EXPECT_EQ(mRaises, One(2));
    EXPECT_TRUE(Logged(Host::LogKind::Exception, kFile));
    EXPECT_FALSE(Exists(kFile));
}

// Follows the read's task from before the start to its end, with two waiters on it besides the
// start task.
TEST_F(UserSettingsInfoTest, ReadTaskCanBeAwaitedFromTheStartAndEndsAfterTheRead) {
    Var tree = StoredSettings();
    tree.Replace("Language", Var(std::int32_t{15}));
    WriteSettings(tree);

    SettingsRun run;
    EXPECT_FALSE(run.settings.GetInitializeTask().valid());
    Host::Task<void> early = run.settings.WaitInitializeAsync();
    // Waiting before InitializeAsync() has been called is an error, which comes out of the
    // returned task and not out of the call.
    EXPECT_THROW(early.Result(), Nodus::InvalidOperationException);

    Host::Task<void> key = run.storage.InitializeAsync();
    Host::Task<void> start = run.settings.InitializeAsync();
    // The key is not ready before a frame has run, and the read's task is there already.
    EXPECT_FALSE(key.IsCompleted());
    EXPECT_TRUE(run.settings.GetInitializeTask().valid());
    RunFrames(1);
    // Both waiters join while the start is under way. German instead of the default Unknown proves
    // that the first one resumed after the read.
    Host::Task<SystemLanguage> chosen = LanguageOnceRead(run.settings);
    Host::Task<void> other = run.settings.WaitInitializeAsync();
    ASSERT_TRUE(Pump(key, start, chosen, other));
    EXPECT_EQ(chosen.Result(), SystemLanguage::German);
    // Result() rethrows, so a failed read would surface here rather than pass unnoticed.
    other.Result();
    start.Result();
}

} // namespace
} // namespace Assets::Scripts::Core::Storage::Tests
