/*
 * Adapts three unrelated framework servers to one interface and lists them in a constant table. A
 * caller walks the table, picks a port and calls the entry's factory, which builds the server on
 * the matching part of the level's world. The wrapper holds its server by value, so both are
 * destroyed together.
 */
#include "game/core/debuglink/DebugServers.h"

#include "game/core/gameplay/LevelWorld.h"
#include "nodus/physics/PxNetworkSettings.h"
#include "nodus/physics/PxScene.h"
#include "nodus/physics/PxServer.h"
#include "nodus/statemachine/SmNetworkSettings.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/statemachine/scene/SmServer.h"
#include "nodus/step/Step.h"
#include "nodus/step/StepServer.h"
#include "nodus/step/StepSettings.h"

#include <array>
#include <utility>

namespace Assets::Scripts::Core::DebugLink {

namespace {

// A framework server as the link sees it.
template <class Server> class DebugServer final : public IDebugServer {
public:
    // Builds the server in place from the forwarded arguments, so it never has to be copied or
    // moved.
    template <class... Args> explicit DebugServer(Args&&... args) : mServer(std::forward<Args>(args)...) {}

    bool Listening() const override { return mServer.Listening(); }
    const std::string& Problem() const override { return mServer.Problem(); }
    std::uint16_t Port() const override { return mServer.Port(); }
    std::int32_t ViewersSeen() const override { return mServer.ViewersSeen(); }

private:
    Server mServer;
};

// This factory and the two after it differ only in the server type and the part of the world they
// dereference. That part must already exist when they are called.
std::unique_ptr<IDebugServer> MakeStepServer(Gameplay::LevelWorld& world, const DebugServerPlace& place) {
    return std::make_unique<DebugServer<Nodus::StepServer>>(*world.Step(), place.Address, place.Port,
                                                            place.Log);
}

std::unique_ptr<IDebugServer> MakePhysicsServer(Gameplay::LevelWorld& world, const DebugServerPlace& place) {
    return std::make_unique<DebugServer<Nodus::Physics::PxServer>>(*world.PxScene(), place.Address,
                                                                   place.Port, place.Log);
}

std::unique_ptr<IDebugServer> MakeMachineServer(Gameplay::LevelWorld& world, const DebugServerPlace& place) {
    return std::make_unique<DebugServer<Nodus::StateMachine::SmServer>>(*world.SmScene(), place.Address,
                                                                        place.Port, place.Log);
}

// Table order is the order callers see. The names also serve as keys for port overrides, so
// renaming one detaches its override.
constexpr std::array Servers{
    DebugServerEntry{"step", Nodus::StepSettings::Port, &MakeStepServer},
    DebugServerEntry{"physics", Nodus::Physics::PxNetworkSettings::Port, &MakePhysicsServer},
    DebugServerEntry{"machines", Nodus::StateMachine::SmNetworkSettings::Port, &MakeMachineServer},
};

} // namespace

std::span<const DebugServerEntry> DebugServers() {
    // The span stays valid for the whole run because the array has static storage.
    return Servers;
}

} // namespace Assets::Scripts::Core::DebugLink
