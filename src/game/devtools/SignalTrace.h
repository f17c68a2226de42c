#pragma once

#include "game/core/gameplay/ISignalObserver.h"
#include "host/core/Fwd.h"
#include "host/core/Ref.h"

#include <cstdint>
#include <iosfwd>
#include <string>

namespace Assets::Scripts::Core::Gameplay {
class Level;
}

namespace Assets::Scripts::DevTools {

// The runner's --trace-signals: a line "step <n>: <label>.<port>" (with " <argument>" when the signal
// carries one) for every queued high call of an out-port that the application's active play level
// delivers, n being the level's Step.Frame. It takes each new active level up once per frame, after the
// frame's tasks, so a level is followed from its first step on. It only watches.
class SignalTrace final : public Core::Gameplay::ISignalObserver {
public:
    // out must outlive the trace.
    SignalTrace(Host::Engine& engine, std::ostream& out);
    ~SignalTrace() override;
    SignalTrace(const SignalTrace&) = delete;
    SignalTrace& operator=(const SignalTrace&) = delete;

    void OnHighCall(LevelObjects::Models::Common::IPort& port,
                    const LevelObjects::Models::Common::PortArgument& argument) override;

    // The argument as the trace prints it; empty for none.
    static std::string ArgumentText(const LevelObjects::Models::Common::PortArgument& argument);

private:
    void Follow(Core::Gameplay::Level* level);

    Host::Engine& mEngine;
    std::ostream& mOut;
    std::uint64_t mCallback = 0;
    Host::Ref<Core::Gameplay::Level> mLevel;
};

} // namespace Assets::Scripts::DevTools
