/*
 * Follows a log message from the host log through LogCollector into the console kept by
 * GameContext and, when enabled, into Log.txt in the data folder. Some tests drive Log or the
 * console directly; others build a collector on the fixture's engine, send messages through
 * engine.log(), and compare the console's contents with the bytes on disk. The collector has to
 * exist before a message is sent, because it takes the host log over from the fixture's own
 * handler. The console is shared between tests, so the fixture resets it before and after a test.
 */
#include "game/core/logs/Log.h"
#include "game/core/GameContext.h"
#include "game/core/logs/AppConsole.h"
#include "game/core/logs/LogCollector.h"
#include "support/HostFixture.h"
#include "host/platform/Application.h"
#include "host/platform/DataFolder.h"
#include "host/time/Time.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Assets::Scripts::Core::GameContext;
using Assets::Scripts::Core::AppConsole;
using Assets::Scripts::Core::Log;
using Assets::Scripts::Core::LogCollector;
using Host::LogKind;

class LogTest : public HostTests::HostTest {
protected:
    // The console lives in the current GameContext, not in the fixture, so messages left by an
    // earlier test would upset the counts and orders checked here.
    LogTest() { GameContext::Current().Console().Reset(); }
    ~LogTest() override { GameContext::Current().Console().Reset(); }

    std::filesystem::path LogPath() const { return mDataFolder / "Log.txt"; }

    // Opens the file afresh on each call, so it shows what has reached the file by then, even
    // while a Log still has it open. Binary mode keeps line ends as written. A file that cannot be
    // opened reads as an empty string, so a test for absence has to ask the file system instead.
    std::string ReadLogFile() const {
        std::ifstream in(LogPath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    static std::vector<std::string> Texts(const std::vector<AppConsole::MessageInfo>& messages) {
        std::vector<std::string> texts;
        for (const auto& m : messages) texts.push_back(m.Message);
        return texts;
    }

    // Passing no maximum returns the whole history, oldest first.
    static std::vector<AppConsole::MessageInfo> AllMessages() {
        std::vector<AppConsole::MessageInfo> all;
        GameContext::Current().Console().ReadLastMessages(all);
        return all;
    }
};

// Opening a Log empties the file, so each comparison sees one line. Hours do not wrap after a day:
// 90061.5 s is 25 hours (90000 s) plus 61.5 s, written 25:01:01.500. Negative times and NaN are
// written as zero.
TEST_F(LogTest, FileLineStampsHoursMinutesSecondsAndMillisecondsWithDaysInTheHours) {
    struct Case {
        float time;
        const char* line;
    };
    const Case cases[] = {
        {0.0f, "00:00:00.000 m\n"},
        {0.0005f, "00:00:00.001 m\n"},
        // Rounds to the next whole minute: the carry reaches the minutes, never "59.1000" or "60".
        {59.9995f, "00:01:00.000 m\n"},
        {59.9994f, "00:00:59.999 m\n"},
        {3600.0f, "01:00:00.000 m\n"},
        {3725.042f, "01:02:05.042 m\n"},
        {86399.0f, "23:59:59.000 m\n"},
        {93600.0f, "26:00:00.000 m\n"},
        {90061.5f, "25:01:01.500 m\n"},
        {864000.25f, "240:00:00.250 m\n"},
        {-3.0f, "00:00:00.000 m\n"},
        {std::numeric_limits<float>::quiet_NaN(), "00:00:00.000 m\n"},
    };
    for (const Case& c : cases) {
        Log log;
        log.Initialize(true);
        ASSERT_TRUE(log.IsOpen());
        log.Write(c.time, "m", "");
        log.Dispose();
        EXPECT_EQ(ReadLogFile(), c.line) << "time " << c.time;
    }
}

// The largest stamp is 2.5e12 hours, which is 9e18 ms and just under the signed 64-bit limit of
// about 9.22e18. The largest float, about 3.4e38 s, and infinity both lie far above it. Converting
// such a float to an integer without clamping first would be undefined behaviour.
TEST_F(LogTest, TimesBeyondTheClockAreWrittenAsItsLargestValue) {
    const std::string largest = Log::FormatTime(std::numeric_limits<float>::infinity());
    EXPECT_EQ(Log::FormatTime(std::numeric_limits<float>::max()), largest);
    EXPECT_EQ(largest, "2500000000000:00:00.000");
}

TEST_F(LogTest, StackTraceFollowsOnItsOwnLinesAndEveryEntryIsOnDiskAtOnce) {
    Log log;
    log.Initialize(true);
    log.Write(1.0f, "first", "");
    // The Log is still open here, so the text is found only if Write itself pushed it out to the
    // file without waiting for Dispose.
    EXPECT_EQ(ReadLogFile(), "00:00:01.000 first\n");
    log.Write(2.0f, "second", "Nodus::Exception\nin object 'Hero'");
    // This trace ends in a line break and the one before does not. Both must end with exactly one,
    // so that the next stamp starts a line and no blank line appears.
    log.Write(3.0f, "third", "at Step\n");
    EXPECT_EQ(ReadLogFile(), "00:00:01.000 first\n"
                             "00:00:02.000 second\nNodus::Exception\nin object 'Hero'\n"
                             "00:00:03.000 third\nat Step\n");
}

TEST_F(LogTest, OpeningEmptiesAnOldFileAndDisposingStopsWriting) {
    // The temporary stream closes at the end of this statement, so the old text is on disk before
    // the Log touches the file.
    std::ofstream(LogPath(), std::ios::binary) << "last run\n";
    Log log;
    EXPECT_EQ(log.Path(), mDataFolder.string() + "/Log.txt");
    // Initializing with false must leave the old file untouched, and a Write on a closed Log does
    // nothing rather than fail.
    log.Initialize(false);
    EXPECT_FALSE(log.IsOpen());
    log.Write(1.0f, "while closed", "");
    EXPECT_EQ(ReadLogFile(), "last run\n");

    log.Initialize(true);
    EXPECT_EQ(ReadLogFile(), "");
    log.Write(1.0f, "kept", "");
    log.Dispose();
    EXPECT_FALSE(log.IsOpen());
    log.Write(2.0f, "after dispose", "");
    EXPECT_EQ(ReadLogFile(), "00:00:01.000 kept\n");
}

TEST_F(LogTest, AFileThatCannotBeOpenedIsReportedAndMessagesStillReachTheConsole) {
    // A directory with the log's name makes the open fail. HasLog and IsLogFileOpen then differ:
    // the collector keeps its Log although no file is open behind it.
    std::filesystem::create_directories(LogPath());
    LogCollector collector(engine, true);
    EXPECT_TRUE(collector.HasLog());
    EXPECT_FALSE(collector.IsLogFileOpen());
    // Reported before the collector took over the host log.
    const auto reports = Logs(LogKind::Log);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].message.find(LogPath().string()), std::string::npos) << reports[0].message;

    // The failure report went to the fixture's handler, so this message is the first and only one
    // in the console.
    engine.log().Log("still collected");
    EXPECT_EQ(Texts(AllMessages()), std::vector<std::string>{"still collected"});
}

TEST_F(LogTest, AWriteCutShortClosesTheFileAndMessagesStillReachTheConsole) {
    LogCollector collector(engine, true);
    engine.log().Log("first");
    ASSERT_EQ(ReadLogFile(), "00:00:00.000 first\n");

    // The data folder's one fault hook: the disk fills six bytes into the next entry.
    engine.dataFolder().SetWriteFault({.failAfterBytes = 25});
    // The limit counts from the start of the file. The first entry takes 12 + 1 + 5 + 1 = 19
    // bytes, so 25 leaves six for this one, which ends after "00:00:".
    engine.log().Log("second");
    EXPECT_FALSE(collector.IsLogFileOpen());
    // The fault is lifted before the third message, so its absence from the file shows that the
    // Log stayed closed, not that another write failed.
    engine.dataFolder().SetWriteFault({});
    engine.log().Log("third");
    EXPECT_EQ(ReadLogFile(), "00:00:00.000 first\n00:00:");
    EXPECT_EQ(Texts(AllMessages()), (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(LogTest, StartUpLeavesTheFileClosedAndCollectsIntoTheConsoleOnly) {
    LogCollector collector(engine, false);
    engine.log().Log("plain");
    // At 1/60 s a frame, 30 frames put half a second between the first message and the second.
    RunFrames(30);
    engine.log().LogWarning("warning");
    engine.log().LogError("error");
    try {
        // std::current_exception returns the exception only while it is being handled, so it has
        // to be logged inside the catch block.
        throw std::runtime_error("broken");
    } catch (...) {
        engine.log().LogException(std::current_exception());
    }
    // The assert goes straight to the collector's handler, bypassing the host log.
    collector.OnHostLog("assert", "at Check", LogKind::Assert);

    EXPECT_FALSE(collector.IsLogFileOpen());
    EXPECT_FALSE(std::filesystem::exists(LogPath()));
    EXPECT_TRUE(mLogs.empty()) << "the collector replaces the previous handler";

    const auto messages = AllMessages();
    ASSERT_EQ(messages.size(), 5u);
    const LogKind kinds[] = {LogKind::Log, LogKind::Warning, LogKind::Error, LogKind::Exception,
                             LogKind::Assert};
    for (std::size_t i = 0; i < messages.size(); ++i) EXPECT_EQ(messages[i].LogType, kinds[i]) << i;
    EXPECT_EQ(messages[0].Time, 0.0f);
    EXPECT_NEAR(messages[1].Time, 0.5f, 1e-5f);
    EXPECT_EQ(messages[3].Message, "broken");
    EXPECT_NE(messages[3].StackTrace.find("runtime_error"), std::string::npos);
    EXPECT_EQ(messages[4].StackTrace, "at Check");
}

TEST_F(LogTest, EnabledFileReceivesEveryMessageOnTheUnscaledClockUntilQuitting) {
    LogCollector collector(engine, true);
    ASSERT_TRUE(collector.IsLogFileOpen());
    // A time scale of zero stops the scaled clock, so the stamps below can come only from unscaled
    // time. The frame length 0.25 is exact in binary, so 14901 frames add up to 3725.25 s without
    // drift: 1 h, 2 min and 5.25 s.
    engine.time().SetTimeScale(0.0f);
    engine.loop().SetFrameLength(0.25f);
    RunFrames(14901);
    engine.log().Log("late");
    engine.log().LogWarning("warned");
    EXPECT_EQ(ReadLogFile(), "01:02:05.250 late\n01:02:05.250 warned\n");

    engine.application().Quit();
    // Quitting drops the Log but not the collector's hold on the host log, so the next message
    // still reaches the console.
    EXPECT_FALSE(collector.HasLog());
    engine.log().Log("after quitting");
    EXPECT_EQ(ReadLogFile(), "01:02:05.250 late\n01:02:05.250 warned\n");
    EXPECT_EQ(Texts(AllMessages()), (std::vector<std::string>{"late", "warned", "after quitting"}));
    EXPECT_FLOAT_EQ(AllMessages()[0].Time, 3725.25f);
}

TEST_F(LogTest, ReadLastMessagesAppendsTheNewestOldestFirst) {
    GameContext::Current().Console().LogMessage(0.1f, "a", "", LogKind::Log);
    GameContext::Current().Console().LogMessage(0.2f, "b", "", LogKind::Warning);
    GameContext::Current().Console().LogMessage(0.3f, "c", "", LogKind::Error);
    struct Case {
        std::int32_t max;
        std::vector<std::string> expected;
    };
    // A negative maximum means no limit, and one above the stored count returns what there is.
    // With 2, the newest two come back as b, c and not c, b. The "held" entry shows that the
    // output is appended to, not cleared.
    const Case cases[] = {
        {-1, {"held", "a", "b", "c"}},
        {-7, {"held", "a", "b", "c"}},
        {0, {"held"}},
        {1, {"held", "c"}},
        {2, {"held", "b", "c"}},
        {3, {"held", "a", "b", "c"}},
        {5, {"held", "a", "b", "c"}},
        {std::numeric_limits<std::int32_t>::max(), {"held", "a", "b", "c"}},
    };
    for (const Case& c : cases) {
        std::vector<AppConsole::MessageInfo> out(1);
        out[0].Message = "held";
        GameContext::Current().Console().ReadLastMessages(out, c.max);
        EXPECT_EQ(Texts(out), c.expected) << "max " << c.max;
    }
    std::vector<AppConsole::MessageInfo> last;
    GameContext::Current().Console().ReadLastMessages(last, 1);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].Time, 0.3f);
    EXPECT_EQ(last[0].LogType, LogKind::Error);
}

TEST_F(LogTest, HandlersSeeEachMessageAndMayReadOrLogFromInside) {
    std::vector<std::string> seen;
    std::vector<std::size_t> countsSeen;
    auto watch = GameContext::Current().Console().SubscribeOnLogMessage([&](const AppConsole::MessageInfo& info) {
        seen.push_back(info.Message);
        // The message is stored before its handlers run, hence counts of 1 for "outer" and 2 for
        // "inner". Reading the console here would hang if a non-recursive lock were held during
        // delivery.
        countsSeen.push_back(AllMessages().size());
        if (info.Message == "outer") GameContext::Current().Console().LogMessage(1.0f, "inner", "", LogKind::Log);
        // The message being delivered stays valid while the handler logs again.
        seen.push_back(info.Message);
    });
    GameContext::Current().Console().LogMessage(0.0f, "outer", "", LogKind::Log);
    // The nested call delivers "inner" completely before the outer handler goes on, so both of its
    // entries stand between the two of "outer".
    EXPECT_EQ(seen, (std::vector<std::string>{"outer", "inner", "inner", "outer"}));
    EXPECT_EQ(countsSeen, (std::vector<std::size_t>{1, 2}));

    EXPECT_TRUE(watch);
    watch.Reset();
    GameContext::Current().Console().LogMessage(0.0f, "unseen", "", LogKind::Log);
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(LogTest, AHandlersErrorReachesTheCallerWithTheMessageKept) {
    AppConsole& console = GameContext::Current().Console();
    const auto watch = console.SubscribeOnLogMessage(
        [](const AppConsole::MessageInfo&) { throw std::runtime_error("handler"); });
    EXPECT_THROW(console.LogMessage(0.0f, "kept", "", LogKind::Log), std::runtime_error);
    std::size_t countFromOtherThread = 0;
    // The count is read on another thread because a lock left held by the throw would block that
    // thread, while the throwing thread could pass a recursive lock unnoticed.
    std::thread([&] { countFromOtherThread = console.Count(); }).join();
    EXPECT_EQ(countFromOtherThread, 1u);
}

TEST_F(LogTest, MessagesFromOtherThreadsAreAllCollectedInTheirOrder) {
    LogCollector collector(engine, true);
    constexpr int PerThread = 2000;
    const auto writer = [this](char name) {
        // Formatted, not joined: gcc 12 at -O3 sees a false overlap (-Wrestrict) in a text put first.
        for (int i = 0; i < PerThread; ++i) engine.log().Log(fmt::format("{}{}", name, i));
    };
    std::thread first(writer, 'x');
    std::thread second(writer, 'y');
    // Reads race the writers: each read must see a whole, ordered prefix.
    std::size_t previous = 0;
    // Messages are only added during the test, so a later snapshot may not be smaller than an
    // earlier one.
    for (int i = 0; i < 200; ++i) {
        std::vector<AppConsole::MessageInfo> snapshot;
        GameContext::Current().Console().ReadLastMessages(snapshot);
        EXPECT_GE(snapshot.size(), previous);
        previous = snapshot.size();
    }
    first.join();
    second.join();

    const auto messages = AllMessages();
    ASSERT_EQ(messages.size(), 2u * PerThread);
    int next[2] = {0, 0};
    // The two writers may interleave freely, but each one's numbers must rise by one from zero. A
    // lost, repeated or swapped message breaks the sequence of its letter.
    for (const auto& m : messages) {
        const int which = m.Message[0] == 'x' ? 0 : 1;
        EXPECT_EQ(m.Message.substr(1), std::to_string(next[which])) << m.Message;
        ++next[which];
    }
    EXPECT_EQ(next[0], PerThread);
    EXPECT_EQ(next[1], PerThread);

    // No frame has run, so each stamp is 00:00:00.000, and with the space it takes 13 characters.
    // File and console must agree on the interleaving too, so the two deliveries of one message
    // may not be overtaken by another thread's.
    std::istringstream file(ReadLogFile());
    std::vector<std::string> fileTexts;
    for (std::string line; std::getline(file, line);) {
        ASSERT_EQ(line.rfind("00:00:00.000 ", 0), 0u) << line;
        fileTexts.push_back(line.substr(13));
    }
    EXPECT_EQ(fileTexts, Texts(messages));
}

} // namespace
