/*
 * Builds the registered debug servers for a level, reports those that failed to open, and controls
 * real-clock pacing on their behalf. Construction only creates the servers; Opened must follow
 * once debugging is on, since it reads their listening state.
 */
#include "game/core/debuglink/LevelDebugLink.h"

#include "game/core/debuglink/DebugLinkSettings.h"
#include "game/core/debuglink/DebugServers.h"
#include "host/platform/Logger.h"
#include "host/time/Time.h"

#include <algorithm>
#include <exception>
#include <string>

namespace Assets::Scripts::Core::DebugLink {

LevelDebugLink::LevelDebugLink(Gameplay::LevelWorld& world, const DebugLinkSettings& settings,
                               Host::Time& time)
    : mAddress(settings.Address), mTime(time), mPace(settings.PaceFrames) {
    for (const DebugServerEntry& entry : DebugServers()) {
        DebugServerPlace place;
        place.Address = settings.Address;
        // An override for "step" replaces only that entry's port; servers without one keep the
        // port from the table.
        place.Port = settings.PortOf(entry.Name, entry.Port);
        // The lambda owns a copy of the name, so the log callback does not depend on this loop's
        // variables.
        place.Log = [name = std::string(entry.Name)](const std::string& line) {
            Host::Log("debug link: " + name + " server: " + line);
        };
        try {
            mServers.push_back({entry.Name, entry.Make(world, place)});
        } catch (...) {
            Host::LogException(std::current_exception());
        }
    }
}

LevelDebugLink::~LevelDebugLink() {
    mServers.clear();
    // Pacing is turned off only if this link turned it on.
    if (mPacing) mTime.PaceOnRealClock(false);
}

std::string LevelDebugLink::NotOpenedLine(const Served& served) {
    return "debug link: " + std::string(served.Name) + " server not opened: " + served.Server->Problem();
}

void LevelDebugLink::Opened() {
    for (const Served& served : mServers)
        if (!served.Server->Listening()) Host::LogWarning(NotOpenedLine(served));
    const bool listening = std::any_of(mServers.begin(), mServers.end(),
                                       [](const Served& served) { return served.Server->Listening(); });
    // The mPacing test keeps a repeated call from switching pacing on again.
    if (mPace && listening && !mPacing) {
        mTime.PaceOnRealClock(true);
        mPacing = true;
    }
}

} // namespace Assets::Scripts::Core::DebugLink
