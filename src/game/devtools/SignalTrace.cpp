/*
 * Counts, and on request prints, the high calls of out-ports in the level being followed. Follow
 * makes the trace the signal observer of one level at a time and opens a record of counts for it;
 * OnHighCall then adds to the newest record. A section claims the record by its number, and
 * SectionEnd finds it by that number, prints it and drops or empties it. Cached port entries hold
 * positions in the newest record's counts, so the cache is cleared whenever those counts are
 * replaced or emptied.
 */
#include "game/devtools/SignalTrace.h"

#include "game/core/gameplay/Level.h"
#include "game/devtools/RunSections.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/common/ports/Port.h"
#include "nodus/base/Object.h"
#include "nodus/conversion/ConversionNumbers.h"
#include "nodus/step/Step.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <ostream>

namespace Assets::Scripts::DevTools {

namespace Common = LevelObjects::Models::Common;

SignalTrace::SignalTrace(RunSections& sections, bool lines) : mSections(sections), mLines(lines) {}

// The level holds a plain pointer to this trace as its observer, so a level still alive has to be
// released first.
SignalTrace::~SignalTrace() {
    Follow(nullptr);
}

void SignalTrace::Follow(Core::Gameplay::Level* level) {
    Core::Gameplay::Level* followed = mLevel.get();
    // LevelAwake and SectionStart may both name the same level; the second call must not open a
    // new record and lose the counts so far.
    if (followed == level) return;
    if (followed != nullptr) followed->World().SetSignalObserver(nullptr);
    mPorts.clear();
    mLevel = level;
    if (level == nullptr) return;
    level->World().SetSignalObserver(this);
    // A level left without a section of its own (one played through before the asked one) tells its counts
    // with its lines, before the next heading.
    if (!mFollowed.empty() && !mFollowed.back().Claimed) {
        PrintCounts(mFollowed.back().Calls, mSections.BeforeNextHeading());
        mFollowed.pop_back();
    }
    // A claimed record before this one stays in the list until its SectionEnd prints it. The last
    // record is the one being counted into.
    mFollowed.push_back(Followed{level, {}, false, 0});
}

const SignalTrace::PortEntry& SignalTrace::EntryOf(Common::IPort& port, Counts& counts) {
    const auto kept = mPorts.find(&port);
    // The port's address alone is no proof: a new port may sit where a dead one was, so an entry
    // counts only while its object lives.
    if (kept != mPorts.end() && kept->second.life.get() != nullptr) return kept->second;
    PortEntry entry;
    const auto* out = dynamic_cast<const Common::OutPort*>(&port);
    entry.out = out != nullptr;
    if (entry.out) {
        std::string path = Common::Port::PathOf(port);
        const auto counted =
            std::find_if(counts.begin(), counts.end(), [&](const auto& count) { return count.first == path; });
        // The position of the path, or the size when it is new: with two paths counted, a third
        // gets 2 and is appended there. Ports with equal paths share one count.
        entry.count = static_cast<std::size_t>(counted - counts.begin());
        if (counted == counts.end()) counts.emplace_back(std::move(path), 0);
    }
    const auto* object = out != nullptr ? out : dynamic_cast<const Host::Object*>(&port);
    if (object == nullptr) {
        // The next port of this kind overwrites this entry, so the returned reference is for use
        // at once.
        mUnkept = entry;
        return mUnkept;
    }
    entry.life = object;
    // Replaces the entry of a dead port at the same address. Ports that are no out-ports are kept
    // too, which saves repeating the casts.
    return mPorts.insert_or_assign(&port, std::move(entry)).first->second;
}

void SignalTrace::OnHighCall(Common::IPort& port, const Common::PortArgument& argument) {
    if (mFollowed.empty()) return;
    Counts& counts = mFollowed.back().Calls;
    const PortEntry& entry = EntryOf(port, counts);
    if (!entry.out) return;
    // Reached by position, not by a kept pointer, because the vector may move its elements when a
    // path is appended.
    auto& [path, count] = counts[entry.count];
    ++count;
    Core::Gameplay::Level* level = mLevel.get();
    if (!mLines || level == nullptr) return;
    const std::int32_t frame = level->Step() != nullptr ? level->Step()->Frame() : 0;
    std::ostream& out = mSections.OutOf(*level);
    out << "step " << Nodus::Conversion::ToString(frame) << ": " << path;
    WriteArgument(out, argument);
    out << '\n';
}

void SignalTrace::WriteArgument(std::ostream& out, const Common::PortArgument& argument) {
    // The common arguments go out as they are; the others through their text.
    if (std::holds_alternative<std::monostate>(argument)) return;
    if (const auto* text = std::get_if<std::string>(&argument)) {
        // An empty string adds nothing, so the line ends right after the path, without a trailing
        // space.
        if (!text->empty()) out << ' ' << *text;
        return;
    }
    if (const auto* value = std::get_if<std::int32_t>(&argument)) {
        out << ' ' << Nodus::Conversion::ToString(*value);
        return;
    }
    const std::string text = ArgumentText(argument);
    if (!text.empty()) out << ' ' << text;
}

void SignalTrace::PrintCounts(const Counts& counts, std::ostream& out) {
    for (const auto& [path, count] : counts) out << fmt::format("signal {} x{}\n", path, count);
}

void SignalTrace::PrintCounts(std::ostream& out) const {
    if (!mFollowed.empty()) PrintCounts(mFollowed.back().Calls, out);
}

std::string SignalTrace::ArgumentText(const Common::PortArgument& argument) {
    struct Text {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(std::int32_t value) const { return Nodus::Conversion::ToString(value); }
        std::string operator()(const std::string& value) const { return value; }
        std::string operator()(const Nodus::GuidEx& value) const { return value.ToString(); }
        std::string operator()(const Nodus::Param& value) const {
            const auto type = value.Type();
            const bool known = type == Nodus::ParamType::Bool || type == Nodus::ParamType::Int ||
                               type == Nodus::ParamType::Float;
            // Param kinds other than these three get a fixed text and never reach ToString.
            return known ? value.ToString() : std::string("(invalid Param)");
        }
        std::string operator()(const Nodus::Object* value) const {
            return value != nullptr ? value->ToString() : std::string("null");
        }
    };
    return std::visit(Text{}, argument);
}

void SignalTrace::LevelAwake(RunContext&, Core::Gameplay::BaseLevel& level) {
    Follow(dynamic_cast<Core::Gameplay::Level*>(&level));
}

void SignalTrace::SectionStart(RunContext&, const RunSection& section) {
    auto* level = dynamic_cast<Core::Gameplay::Level*>(section.Level.get());
    if (level == nullptr) return;
    Follow(level);
    // There is a record here: Follow has either just added one for this level or returned early
    // because the level already owns the last one.
    Followed& followed = mFollowed.back();
    followed.Claimed = true;
    followed.Section = section.Number;
}

// The level is gone by the section's end, its counts are kept by the section's number.
void SignalTrace::SectionEnd(RunContext& run, const RunSection& section) {
    // Searched by number, as the next level may already be followed when this section ends,
    // leaving its record before the last.
    const auto it = std::find_if(mFollowed.begin(), mFollowed.end(), [&](const Followed& followed) {
        return followed.Section == section.Number;
    });
    if (it == mFollowed.end()) return;
    PrintCounts(it->Calls, run.Out);
    const bool last = std::next(it) == mFollowed.end();
    it->Calls.clear();
    it->Section = 0;
    // The level still followed counts on, in no section.
    if (last) {
        it->Claimed = false;
        // Its ports' entries pointed into the counts just cleared.
        mPorts.clear();
    } else {
        mFollowed.erase(it);
    }
}

void SignalTrace::RunEnd(RunContext& run) {
    // Only counts outside a section are left to print here; those of a claimed record belong to
    // its SectionEnd.
    if (!mFollowed.empty() && !mFollowed.back().Claimed) PrintCounts(mFollowed.back().Calls, run.Out);
    mFollowed.clear();
    Follow(nullptr);
}

} // namespace Assets::Scripts::DevTools
