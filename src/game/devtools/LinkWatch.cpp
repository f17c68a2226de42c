#include "game/devtools/LinkWatch.h"

#include "nodus/network/Address.h"
#include "nodus/step/StepViewer.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <optional>
#include <ostream>
#include <string_view>
#include <thread>

namespace Assets::Scripts::DevTools {

std::string AddressProblem(const std::string& text) {
    return Nodus::Network::IsIPv4Address(text) ? std::string() : "'" + text + "' is no IPv4 address";
}

std::string PortProblem(const std::string& text, bool anyFree) {
    const int lowest = anyFree ? 0 : 1;
    int port = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (error == std::errc() && end == text.data() + text.size() && port >= lowest && port <= 65535)
        return {};
    return fmt::format("'{}' is no port: it takes {} to 65535", text, lowest);
}

std::string WatchTimeProblem(double seconds) {
    std::string why;
    if (std::isnan(seconds))
        why = "it is not a number";
    else if (seconds < 0.0)
        why = "it is negative";
    else if (!(seconds <= 86400.0))
        why = "the longest watch is a day";
    return why.empty() ? why : fmt::format("a watch of {} s cannot be watched: {}", seconds, why);
}

int RunWatch(const WatchOptions& options, std::ostream& out, std::ostream& err) {
    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60.0));
    Nodus::StepViewer viewer(options.Address, options.StepPort);
    // The connection the game reported on last, known by its fresh name.
    std::string reportedOn;
    // The flag the game reported last; the viewer's own holds what it asked for too.
    std::optional<bool> reported;
    bool seen = false;
    bool held = false;
    bool released = false;
    bool runningAgain = false;
    const auto work = [](bool flag) { return flag ? 1 : 0; };
    Nodus::Subscription subscription = viewer.PropertyChanged.Subscribe([&](std::string_view property) {
        if (property != "Work" || viewer.Connection() == nullptr) return;
        const Nodus::Network::NetClient& connection = *viewer.Connection();
        const bool flag = viewer.Work();
        if (connection.Name() != reportedOn) {
            reportedOn = connection.Name();
            out << fmt::format("step: connected as client {}, work {}\n", connection.Id(), work(flag))
                << std::flush;
        } else {
            out << fmt::format("step: work {}\n", work(flag)) << std::flush;
        }
        seen = true;
        reported = flag;
        if (released && flag) runningAgain = true;
    });
    const Clock::time_point start = Clock::now();
    const Clock::time_point end =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.Seconds));
    const Clock::time_point giveUp =
        end + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.ReleaseWait));
    Clock::time_point next = start;
    for (;;) {
        const Clock::time_point now = Clock::now();
        if (now >= end && !(held && !runningAgain && now < giveUp)) break;
        if (options.Hold && seen && !held) {
            viewer.SetWork(false);
            held = true;
        }
        if (held && !released && now >= end) {
            viewer.SetWork(true);
            released = true;
        }
        viewer.Update();
        next += frame;
        std::this_thread::sleep_until(next);
    }
    subscription.Reset();
    out << fmt::format("watch ended: step link work {}\n", work(reported.value_or(viewer.Work())));
    viewer.Dispose();
    if (!seen) {
        err << fmt::format("no step server answered at {}:{}\n", options.Address, options.StepPort);
        return 1;
    }
    if (held && !runningAgain) {
        err << fmt::format("the level held was not seen running again within {} s\n", options.ReleaseWait);
        return 1;
    }
    return 0;
}

} // namespace Assets::Scripts::DevTools
