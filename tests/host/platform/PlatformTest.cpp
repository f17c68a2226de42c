/*
 * Exercises the engine's data folder, application, log and screen through the one engine that the
 * fixture holds. The data folder tests check both what is read back and which names are left on
 * disk, so a leftover file fails them as well. The handler tests register lambdas that write to
 * captured locals, drive the application, and then compare the locals. The log test reads the
 * fixture's mLogs up to the point where it takes the handler away and captures stderr instead.
 */
#include "support/HostFixture.h"

#include "host/platform/Application.h"
#include "host/platform/DataFolder.h"
#include "host/platform/Logger.h"
#include "host/platform/Screen.h"
#include "host/time/Time.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace HostTests {
namespace PlatformTests {
namespace {

using Host::DataFolder;

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// Sorted, because a directory iterator gives its entries in no fixed order. It does not descend,
// so a subfolder shows up as one name.
std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

class PlatformTest : public HostTest {
protected:
    DataFolder& data() { return engine.dataFolder(); }
};

TEST_F(PlatformTest, WholeFilesAreWrittenAndReadBack) {
    EXPECT_EQ(engine.application().persistentDataPath(), mDataFolder.string());
    // The length 3 is needed: without it the string would end at the leading zero byte and be
    // empty.
    data().WriteAllBytes("progress.dat", Bytes(std::string("\x00\x01\x02", 3)));
    // Nothing has made the saves folder yet, so the write has to create it.
    data().WriteAllText("saves/settings.json", "{}");
    EXPECT_EQ(data().ReadAllBytes("progress.dat", 64), (std::vector<std::uint8_t>{0, 1, 2}));
    EXPECT_EQ(data().ReadAllText("saves/settings.json", 64), "{}");
    data().WriteAllText("progress.dat", "second");
    // A full path from PathOf reads the same file as the relative name, which now holds text
    // instead of the three bytes.
    EXPECT_EQ(data().ReadAllText(data().PathOf("progress.dat").string(), 64), "second");
    data().WriteAllText("empty.dat", "");
    EXPECT_TRUE(data().ReadAllBytes("empty.dat", 64).empty());
    EXPECT_EQ(FilesIn(mDataFolder), (std::vector<std::string>{"empty.dat", "progress.dat", "saves"}));

    EXPECT_TRUE(data().Delete("progress.dat"));
    // Deleting a file that is gone answers false and does not throw, unlike reading it below.
    EXPECT_FALSE(data().Delete("progress.dat"));
    EXPECT_FALSE(data().Exists("progress.dat"));
    try {
        data().ReadAllBytes("progress.dat", 64);
        ADD_FAILURE() << "read a deleted file";
    } catch (const std::filesystem::filesystem_error& e) {
        EXPECT_EQ(e.code(), std::errc::no_such_file_or_directory);
    }
}

TEST_F(PlatformTest, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    data().WriteAllText("progress.dat", "old contents");
    // A write that dies part way, at the start, and at the last byte.
    for (std::size_t failAfter : {5u, 0u, 11u}) {
        // "new contents" has 12 bytes, so 11 fails with one byte to go, 5 after "new c", and 0
        // before anything is written.
        data().SetWriteFault({.failAfterBytes = failAfter});
        EXPECT_THROW(data().WriteAllText("progress.dat", "new contents"), std::filesystem::filesystem_error);
        EXPECT_EQ(data().ReadAllText("progress.dat", 64), "old contents");
        // The listing also catches a partly written file left under another name.
        EXPECT_EQ(FilesIn(mDataFolder), (std::vector<std::string>{"progress.dat"}));
    }
    // A default fault switches the failure off, so the same write now succeeds.
    data().SetWriteFault({});
    data().WriteAllText("progress.dat", "new contents");
    EXPECT_EQ(data().ReadAllText("progress.dat", 64), "new contents");
}

TEST_F(PlatformTest, WritesOfDifferentFilesMayRunOnSeveralThreads) {
    std::vector<std::thread> writers;
    for (int i = 0; i < 4; ++i)
        writers.emplace_back([this, i] {
            // Each thread keeps to its own file and writes rounds 0 to 19 in order, so store2 must
            // end as "2-19".
            for (int round = 0; round < 20; ++round)
                data().WriteAllText("store" + std::to_string(i),
                                    std::to_string(i) + "-" + std::to_string(round));
        });
    // Joined before the reads, so that the last rounds are on disk; destroying a thread that is
    // still joinable would also end the process.
    for (auto& w : writers) w.join();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(data().ReadAllText("store" + std::to_string(i), 64), std::to_string(i) + "-19");
    EXPECT_EQ(FilesIn(mDataFolder).size(), 4u);
}

TEST_F(PlatformTest, QuittingRunsItsHandlersOnceAndStopsTheLoop) {
    Host::Application& app = engine.application();
    EXPECT_EQ(app.identifier(), "com.cogmire.game");
    int calls = 0;
    app.AddQuittingHandler([&] { ++calls; });
    // Adds 100 rather than 1, so a call to the removed handler would show as 101 and not pass for
    // a second quit.
    const auto removed = app.AddQuittingHandler([&] { calls += 100; });
    app.RemoveQuittingHandler(removed);
    int frames = 0;
    const bool done = engine.loop().RunUntil(
        [&] {
            // The condition never becomes true, so RunUntil has to end through the quit made in
            // the third call, and done stays false.
            if (++frames == 3) app.Quit();
            return false;
        },
        100);
    EXPECT_FALSE(done);
    EXPECT_TRUE(app.isQuitting());
    EXPECT_EQ(engine.time().frameCount(), 2);
    // A second quit must not run the handler again, so calls stays at 1.
    app.Quit();
    EXPECT_EQ(calls, 1);
}

// Web addresses are kept in order; anything else, or an address with blanks, is refused and not kept.
TEST_F(PlatformTest, OnlyWebAddressesAreOpened) {
    Host::Application& app = engine.application();
    const std::pair<const char*, bool> cases[] = {
        {"https://chat.example/invite", true}, {"http://a.example", true},   {"file:///etc/passwd", false},
        {"market://details?id=x", false},      {"https://a b.example", false}, {"", false},
        {"javascript:alert(1)", false},        {"HTTPS-not://x", false},
    };
    std::vector<std::string> kept;
    for (const auto& [address, opened] : cases) {
        EXPECT_EQ(app.OpenURL(address), opened) << address;
        if (opened) kept.push_back(address);
    }
    EXPECT_EQ(app.openedURLs(), kept);
}

// Every handler hears every change, also a repeated one; a throwing handler is logged and the others go on;
// a handler may remove itself while it is told.
TEST_F(PlatformTest, FocusChangesReachEveryHandlerInTurn) {
    Host::Application& app = engine.application();
    EXPECT_TRUE(app.isFocused());
    std::vector<std::string> heard;
    std::uint64_t self = 0;
    // The handler captures self by reference because its id is known only once AddFocusHandler has
    // returned; a copy would still hold 0 when the handler removes itself.
    self = app.AddFocusHandler([&](bool focus) {
        heard.push_back(focus ? "once:got" : "once:lost");
        app.RemoveFocusHandler(self);
    });
    app.AddFocusHandler([](bool) { throw std::runtime_error("handler failed"); });
    app.AddFocusHandler([&](bool focus) { heard.push_back(focus ? "got" : "lost"); });
    const auto removed = app.AddFocusHandler([&](bool) { heard.push_back("removed"); });
    app.RemoveFocusHandler(removed);
    std::size_t logged = 0;
    engine.log().SetHandler([&](const std::string&, const std::string&, Host::LogKind kind) {
        if (kind == Host::LogKind::Exception) ++logged;
    });

    // Lost, lost, got: the first handler hears only the first change, the last one hears all
    // three, and the throwing one between them is logged three times.
    app.SetFocus(false);
    EXPECT_FALSE(app.isFocused());
    app.SetFocus(false);
    app.SetFocus(true);
    EXPECT_TRUE(app.isFocused());
    EXPECT_EQ(heard, (std::vector<std::string>{"once:lost", "lost", "lost", "got"}));
    EXPECT_EQ(logged, 3u);
}

TEST_F(PlatformTest, TheLogHandlerReceivesEveryKindAlsoFromOtherThreads) {
    Host::Log("plain");
    Host::LogWarning("careful");
    // Joined before the next log call, which fixes the worker's entry at index 2.
    std::thread worker([] { Host::LogError("from a worker"); });
    worker.join();
    Host::SceneObject* object = Host::SceneObject::Create("Source");
    try {
        // Really thrown, because std::current_exception() gives an exception only while one is
        // being handled.
        throw std::out_of_range("index 9");
    } catch (...) {
        Host::LogException(std::current_exception(), object);
    }
    ASSERT_EQ(mLogs.size(), 4u);
    EXPECT_EQ(mLogs[0].kind, Host::LogKind::Log);
    EXPECT_EQ(mLogs[1].message, "careful");
    EXPECT_EQ(mLogs[2].kind, Host::LogKind::Error);
    EXPECT_EQ(mLogs[3].kind, Host::LogKind::Exception);
    EXPECT_EQ(mLogs[3].message, "index 9");
    EXPECT_EQ(mLogs[3].stackText, "std::out_of_range\nin object 'Source'");

    // With an empty handler the text goes to stderr with its kind in front, and mLogs stays at
    // four entries.
    engine.log().SetHandler({});
    ::testing::internal::CaptureStderr();
    Host::LogWarning("to stderr");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[Warning] to stderr\n");
    EXPECT_EQ(mLogs.size(), 4u);
}

TEST_F(PlatformTest, TheScreenRefusesAnEmptyResolution) {
    Host::Screen& screen = engine.screen();
    screen.SetResolution(1280, 720, false);
    EXPECT_EQ(screen.width(), 1280);
    EXPECT_FALSE(screen.fullScreen());
    // The refused call asks for full screen, so the flag still being false shows that nothing was
    // changed before the throw.
    EXPECT_THROW(screen.SetResolution(0, 720, true), std::invalid_argument);
    EXPECT_EQ(screen.height(), 720);
    EXPECT_FALSE(screen.fullScreen());
}

} // namespace
} // namespace PlatformTests
} // namespace HostTests
