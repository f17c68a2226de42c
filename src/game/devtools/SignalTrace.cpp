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
        Follow(controller != nullptr ? dynamic_cast<Core::Gameplay::Level*>(controller->ActiveLevel())
                                     : nullptr);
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
    mLevel = level;
    if (level != nullptr) level->World().SetSignalObserver(this);
}

void SignalTrace::OnHighCall(Common::IPort& port, const Common::PortArgument& argument) {
    if (dynamic_cast<const Common::OutPort*>(&port) == nullptr) return;
    std::string path = Common::Port::PathOf(port);
    const auto counted = std::find_if(mCounts.begin(), mCounts.end(), [&](const auto& entry) { return entry.first == path; });
    if (counted != mCounts.end())
        ++counted->second;
    else
        mCounts.emplace_back(path, 1);
    if (!mLines) return;
    const Core::Gameplay::Level* level = mLevel.get();
    const std::int32_t frame = level != nullptr && level->Step() != nullptr ? level->Step()->Frame() : 0;
    const std::string text = ArgumentText(argument);
    mOut << fmt::format("step {}: {}{}{}\n", frame, path, text.empty() ? "" : " ", text);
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
