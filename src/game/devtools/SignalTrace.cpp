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

SignalTrace::~SignalTrace() {
    Follow(nullptr);
}

void SignalTrace::Follow(Core::Gameplay::Level* level) {
    Core::Gameplay::Level* followed = mLevel.get();
    if (followed == level) return;
    if (followed != nullptr) followed->World().SetSignalObserver(nullptr);
    mLevel = level;
    if (level == nullptr) return;
    level->World().SetSignalObserver(this);
    Followed next{level, {}, false, 0};
    // A level without a section of its own hands its counts on.
    if (!mFollowed.empty() && !mFollowed.back().Claimed) {
        next.Calls = std::move(mFollowed.back().Calls);
        mFollowed.pop_back();
    }
    mFollowed.push_back(std::move(next));
}

void SignalTrace::OnHighCall(Common::IPort& port, const Common::PortArgument& argument) {
    if (dynamic_cast<const Common::OutPort*>(&port) == nullptr || mFollowed.empty()) return;
    std::string path = Common::Port::PathOf(port);
    Counts& counts = mFollowed.back().Calls;
    const auto counted =
        std::find_if(counts.begin(), counts.end(), [&](const auto& entry) { return entry.first == path; });
    if (counted != counts.end())
        ++counted->second;
    else
        counts.emplace_back(path, 1);
    Core::Gameplay::Level* level = mLevel.get();
    if (!mLines || level == nullptr) return;
    const std::int32_t frame = level->Step() != nullptr ? level->Step()->Frame() : 0;
    const std::string text = ArgumentText(argument);
    mSections.OutOf(*level) << fmt::format("step {}: {}{}{}\n", frame, path, text.empty() ? "" : " ", text);
}

void SignalTrace::PrintCounts(const Counts& counts, std::ostream& out) {
    for (const auto& [path, count] : counts) out << fmt::format("signal {} x{}\n", path, count);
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
    Followed& followed = mFollowed.back();
    followed.Claimed = true;
    followed.Section = section.Number;
}

// The level is gone by the section's end, its counts are kept by the section's number.
void SignalTrace::SectionEnd(RunContext& run, const RunSection& section) {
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
    } else {
        mFollowed.erase(it);
    }
}

void SignalTrace::RunEnd(RunContext& run) {
    if (!mFollowed.empty() && !mFollowed.back().Claimed) PrintCounts(mFollowed.back().Calls, run.Out);
    mFollowed.clear();
    Follow(nullptr);
}

} // namespace Assets::Scripts::DevTools
