#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace CloudRunTests {
namespace {

namespace fs = std::filesystem;
using AppTests::LineAfter;
using AppTests::Result;

const std::string Android = "run --seconds 0 --platform Android --player Tester ";

// The temporary files of whole-file writes in a folder: ".<file>.tmp-<process>-<count>".
std::vector<std::string> Temporaries(const fs::path& folder) {
    std::vector<std::string> found;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error))
        if (entry->path().filename().string().find(".tmp-") != std::string::npos)
            found.push_back(entry->path().filename().string());
    return found;
}

// A process number no process has: above the system's limit.
std::string EndedProcess() {
    std::ifstream limit("/proc/sys/kernel/pid_max");
    long pidMax = 0;
    limit >> pidMax;
    return std::to_string(pidMax + 1);
}

class CloudRunTest : public ::testing::Test {
protected:
    fs::path Cloud() const { return mFolder.data() / "cloud"; }

    // Runs the program on the data folder, its output thrown away, and kills it once it has made `events`
    // changes to the data folder or its cloud folder (0: at once); false when it ended first. The events
    // counted: files made, written and closed, moved in and removed.
    bool KillAfterEvents(int events, int* seen = nullptr) const {
        const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        EXPECT_GE(watch, 0);
        constexpr std::uint32_t Changes = IN_CREATE | IN_CLOSE_WRITE | IN_MOVED_TO | IN_DELETE;
        ::inotify_add_watch(watch, mFolder.data().c_str(), Changes);
        ::inotify_add_watch(watch, Cloud().c_str(), Changes);

        std::vector<std::string> words = {COGMIRE_APP, "--content", AppTests::ProjectContent().string(),
                                          "--data", mFolder.data().string()};
        for (const char* word :
             {"run", "--seconds", "0", "--platform", "Android", "--player", "Tester", "--cloud-save"})
            words.emplace_back(word);
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        const int spawned = ::posix_spawn(&child, COGMIRE_APP, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_EQ(spawned, 0);

        int count = 0;
        const auto drain = [&] {
            alignas(inotify_event) char buffer[16 * 1024];
            for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;)
                for (ssize_t at = 0; at < n; ++count)
                    at += static_cast<ssize_t>(sizeof(inotify_event) +
                                               reinterpret_cast<const inotify_event*>(buffer + at)->len);
        };
        bool ended = false;
        int status = 0;
        while (count < events && !ended) {
            pollfd ready{watch, POLLIN, 0};
            if (::poll(&ready, 1, 20) > 0) drain();
            ended = ::waitpid(child, &status, WNOHANG) == child;
        }
        if (ended) drain();
        if (!ended) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
        }
        ::close(watch);
        if (seen != nullptr) *seen = count;
        return !ended;
    }

    AppTests::RunFolder mFolder{"cloud-run"};
};

// A save killed at any moment, in the middle of a write of the cloud copy too, leaves at worst the temporary
// files of its writes; the next start removes them, and the next cloud save goes through. CI runs fewer kills
// (COGMIRE_CLOUD_KILLS sets their number).
TEST_F(CloudRunTest, SavesKilledAtAnyMomentLeaveNoTemporaryAndTheNextSaveSucceeds) {
    const Result first = mFolder.Run(Android + "--cloud-save");
    ASSERT_EQ(first.code, 0) << first.out << first.err;
    // The changes a whole save makes, to spread the kills over.
    int changes = 0;
    ASSERT_FALSE(KillAfterEvents(1 << 30, &changes));
    ASSERT_GT(changes, 4);

    const char* asked = std::getenv("COGMIRE_CLOUD_KILLS");
    const char* ci = std::getenv("CI");
    const int kills = asked != nullptr                             ? std::atoi(asked)
                      : ci != nullptr && std::string(ci) == "true" ? 25
                                                                   : 100;
    int killed = 0;
    int leftInCloud = 0;
    for (int i = 0; i < kills; ++i) {
        if (KillAfterEvents(i * changes / kills)) ++killed;
        if (!Temporaries(Cloud()).empty()) ++leftInCloud;
    }
    std::cout << kills << " runs, " << killed << " killed, " << leftInCloud
              << " of them with a temporary file in cloud/ left\n";
    RecordProperty("killed", killed);
    RecordProperty("left in cloud", leftInCloud);
    EXPECT_GT(killed, kills / 2);
    // One of a writer gone long ago, whatever the kills left.
    std::ofstream(Cloud() / (".Cogmire.dat.tmp-" + EndedProcess() + "-0")) << "half a save";

    const Result start = mFolder.Run("run --seconds 0 --platform Android --player Tester");
    ASSERT_EQ(start.code, 0) << start.out << start.err;
    EXPECT_EQ(Temporaries(Cloud()), std::vector<std::string>{}) << start.out;
    EXPECT_EQ(Temporaries(mFolder.data()), std::vector<std::string>{}) << start.out;
    EXPECT_NE(start.out.find(" of a saved game write that never ended is removed.\n"), std::string::npos)
        << start.out;

    const Result save = mFolder.Run(Android + "--cloud-save");
    EXPECT_EQ(save.code, 0) << save.out << save.err;
    EXPECT_NE(LineAfter(save.out, "cloud save: ok, "), "") << save.out;
    const Result load = mFolder.Run(Android + "--cloud-load");
    EXPECT_EQ(load.code, 0) << load.out << load.err;
    EXPECT_NE(LineAfter(load.out, "cloud load: ok, "), "") << load.out;
}

// What is no regular file of the saved game, or larger than it may be, in the place of the content or its
// metadata: the run names it and sets it aside, and the save writes a good copy, which the next load reads.
TEST_F(CloudRunTest, AnUnfitFileOfTheSavedGameIsSetAsideAndTheSaveWritesAGoodCopy) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        std::string why;
    };
    const Case cases[] = {
        {"a folder", [](const fs::path& path) { fs::create_directories(path / "inside"); },
         "is a folder, not a regular file."},
        {"a pipe", [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
         "is a pipe, not a regular file."},
        {"a loop of links", [](const fs::path& path) { fs::create_symlink(path.filename(), path); },
         "is a loop of symbolic links."},
        {"a huge file",
         [](const fs::path& path) {
             std::ofstream(path).close();
             fs::resize_file(path, std::uintmax_t{5} << 30);
         },
         "holds more than the "},
    };
    for (const std::string file : {"Cogmire.dat", "Cogmire.dat.meta"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(file + " " + c.name);
            fs::remove_all(mFolder.data());
            ASSERT_EQ(mFolder.Run(Android + "--cloud-save").code, 0);
            const fs::path path = Cloud() / file;
            fs::remove(path);
            c.make(path);

            const Result save = mFolder.Run(Android + "--cloud-save");
            EXPECT_EQ(save.code, 0) << save.out << save.err;
            EXPECT_NE(LineAfter(save.out, "cloud save: ok, "), "") << save.out;
            EXPECT_EQ(LineAfter(save.err, "set aside: cloud/" + file + " as cloud/" + file + ".bad in " +
                                              mFolder.data().string() + ": '" + path.string() + "' ")
                          .rfind(c.why, 0),
                      0u)
                << save.err;
            std::error_code error;
            EXPECT_TRUE(fs::exists(fs::symlink_status(Cloud() / (file + ".bad"), error))) << save.err;
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path, error))) << save.err;

            const Result load = mFolder.Run(Android + "--cloud-load");
            EXPECT_EQ(load.code, 0) << load.out << load.err;
            EXPECT_NE(LineAfter(load.out, "cloud load: ok, "), "") << load.out;
            EXPECT_EQ(load.err, "");
        }
    }
}

// A copy whose bytes are no saved game fails the load with the game's name for it, and goes aside whole;
// the next save writes a good copy.
TEST_F(CloudRunTest, ADamagedCopyIsSetAsideWholeAndTheNextSaveWritesAGoodOne) {
    ASSERT_EQ(mFolder.Run(Android + "--cloud-save").code, 0);
    const fs::path copy = Cloud() / "Cogmire.dat";
    std::string bytes;
    {
        std::ifstream in(copy, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_GT(bytes.size(), 20u);
    const std::string damaged = bytes.substr(0, 20);
    std::ofstream(copy, std::ios::binary | std::ios::trunc) << damaged;

    const Result load = mFolder.Run(Android + "--cloud-load");
    EXPECT_EQ(load.code, 1) << load.out;
    EXPECT_EQ(
        LineAfter(load.err, "cloud load failed: ")
            .rfind("The saved game Cogmire.dat is damaged and is deleted, so that the next save writes it "
                   "anew. ---> ",
                   0),
        0u)
        << load.err;
    EXPECT_NE(load.err.find("set aside: cloud/Cogmire.dat as cloud/Cogmire.dat.bad in "), std::string::npos)
        << load.err;
    std::ifstream aside(Cloud() / "Cogmire.dat.bad", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), std::istreambuf_iterator<char>()), damaged);
    EXPECT_FALSE(fs::exists(copy));

    const Result save = mFolder.Run(Android + "--cloud-save");
    EXPECT_EQ(save.code, 0) << save.out << save.err;
    const Result again = mFolder.Run(Android + "--cloud-load");
    EXPECT_EQ(again.code, 0) << again.out << again.err;
    EXPECT_NE(LineAfter(again.out, "cloud load: ok, "), "") << again.out;
}

} // namespace
} // namespace CloudRunTests
