#pragma once

#include "game/core/debuglink/IDebugServer.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Host {
class Time;
}

namespace Assets::Scripts::Core::Gameplay {
class LevelWorld;
}

namespace Assets::Scripts::Core::DebugLink {

struct DebugLinkSettings;

// The debug servers of one play level while it debugs: one for each registered server (DebugServers),
// observing its owner in the level's world and listening while the owner's debugging is on. The level makes
// it before it switches its owners' debugging on and lets it go after switching them off.
class LevelDebugLink {
public:
    struct Served {
        std::string_view Name;
        std::unique_ptr<IDebugServer> Server;
    };

    // A server that cannot be made is logged and left out; the others go on.
    LevelDebugLink(Gameplay::LevelWorld& world, const DebugLinkSettings& settings, Host::Time& time);
    LevelDebugLink(const LevelDebugLink&) = delete;
    LevelDebugLink& operator=(const LevelDebugLink&) = delete;
    ~LevelDebugLink();

    // Once the owners debug: logs each server that did not open (its owner runs without it) and, when the
    // settings ask for it, paces the frames on the real clock while a server listens.
    void Opened();

    const std::vector<Served>& Servers() const { return mServers; }
    // "debug link: step server not opened: <why>".
    static std::string NotOpenedLine(const Served& served);
    const std::string& Address() const { return mAddress; }

private:
    std::vector<Served> mServers;
    std::string mAddress;
    Host::Time& mTime;
    bool mPace = false;
    bool mPacing = false;
};

} // namespace Assets::Scripts::Core::DebugLink
