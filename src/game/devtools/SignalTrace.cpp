#include "game/devtools/SignalTrace.h"

#include "game/core/ApplicationController.h"
#include "game/core/gameplay/Level.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/common/ports/Port.h"
#include "host/core/Engine.h"
#include "host/engine/Loop.h"
#include "nodus/base/Object.h"
#include "nodus/conversion/ConversionNumbers.h"
#include "nodus/step/Step.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>

namespace Assets::Scripts::DevTools {

namespace Common = LevelObjects::Models::Common;

SignalTrace::SignalTrace(Host::Engine& engine, std::ostream& out, bool lines)
    : mEngine(engine), mOut(out), mLines(lines) {
    mCallback = mEngine.loop().AddRenderCallback([this] {
        const Core::ApplicationController* controller = Core::ApplicationController::Instance();
        Core::Gameplay::BaseLevel* active = controller != nullptr ? controller->ActiveLevel() : nullptr;
        // The cast only when the active level changes, not every frame.
        if (active != nullptr && mActive.get() == active) return;
        mActive = active;
        Follow(dynamic_cast<Core::Gameplay::Level*>(active));
    });
}

SignalTrace::~SignalTrace() {
    mEngine.loop().RemoveRenderCallback(mCallback);
    Follow(nullptr);
}

void SignalTrace::Follow(Core::Gameplay::Level* level) {
    Core::Gameplay::Level* followed = mLevel.get();
    if (followed == level) return;
    if (followed != nullptr) followed->World().SetSignalObserver(nullptr);
    mPorts.clear();
    mLevel = level;
    if (level != nullptr) level->World().SetSignalObserver(this);
}

const SignalTrace::PortEntry& SignalTrace::EntryOf(Common::IPort& port) {
    const auto kept = mPorts.find(&port);
    if (kept != mPorts.end() && kept->second.life.get() != nullptr) return kept->second;
    PortEntry entry;
    const auto* out = dynamic_cast<const Common::OutPort*>(&port);
    entry.out = out != nullptr;
    if (entry.out) {
        std::string path = Common::Port::PathOf(port);
        const auto counted =
            std::find_if(mCounts.begin(), mCounts.end(), [&](const auto& count) { return count.first == path; });
        entry.count = static_cast<std::size_t>(counted - mCounts.begin());
        if (counted == mCounts.end()) mCounts.emplace_back(std::move(path), 0);
    }
    const auto* object = out != nullptr ? out : dynamic_cast<const Host::Object*>(&port);
    if (object == nullptr) {
        mUnkept = entry;
        return mUnkept;
    }
    entry.life = object;
    return mPorts.insert_or_assign(&port, std::move(entry)).first->second;
}

void SignalTrace::OnHighCall(Common::IPort& port, const Common::PortArgument& argument) {
    const PortEntry& entry = EntryOf(port);
    if (!entry.out) return;
    auto& [path, count] = mCounts[entry.count];
    ++count;
    if (!mLines) return;
    const Core::Gameplay::Level* level = mLevel.get();
    const std::int32_t frame = level != nullptr && level->Step() != nullptr ? level->Step()->Frame() : 0;
    mOut << "step " << Nodus::Conversion::ToString(frame) << ": " << path;
    WriteArgument(argument);
    mOut << '\n';
}

void SignalTrace::WriteArgument(const Common::PortArgument& argument) {
    // The common arguments go out as they are; the others through their text.
    if (std::holds_alternative<std::monostate>(argument)) return;
    if (const auto* text = std::get_if<std::string>(&argument)) {
        if (!text->empty()) mOut << ' ' << *text;
        return;
    }
    if (const auto* value = std::get_if<std::int32_t>(&argument)) {
        mOut << ' ' << Nodus::Conversion::ToString(*value);
        return;
    }
    const std::string text = ArgumentText(argument);
    if (!text.empty()) mOut << ' ' << text;
}

void SignalTrace::PrintCounts(std::ostream& out) const {
    for (const auto& [path, count] : mCounts) out << fmt::format("signal {} x{}\n", path, count);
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

} // namespace Assets::Scripts::DevTools
