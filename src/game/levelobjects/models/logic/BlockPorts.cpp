/*
 * Carries out the port operations shared by the logic blocks: queued and immediate signals,
 * cancelling, unwiring and code handlers. Raise hands a signal to the port's queue, while Fire
 * runs the listeners before it returns. A missing port or world throws, except in ClearLabels,
 * which skips empty entries.
 */
#include "game/levelobjects/models/logic/BlockPorts.h"

#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/Model.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "nodus/step/Step.h"

namespace Assets::Scripts::LevelObjects::Models::Logic {

void Raise(Common::OutPort* port, PortArgument argument) {
    if (port == nullptr) throw Nodus::NullReferenceException();
    port->Execute(std::move(argument));
}

void Fire(Common::OutPort* port, const PortArgument& argument) {
    if (port == nullptr) throw Nodus::NullReferenceException();
    port->CallHigh(argument);
}

void Cancel(Common::Model& block, Common::OutPort* cancelOut) {
    Core::Gameplay::LevelWorld* world = block.World();
    if (world == nullptr) throw Nodus::NullReferenceException();
    // Dropping comes before firing: signals that listeners of the cancel output make this block
    // queue are then kept.
    world->RemovePorts(&block);
    Fire(cancelOut);
}

std::int32_t CurrentStep(const Common::Model& block) {
    const Core::Gameplay::LevelWorld* world = block.World();
    if (world == nullptr || world->Step() == nullptr) throw Nodus::NullReferenceException();
    return world->Step()->Frame();
}

// Does nothing when from is not below to, so callers need not check whether a quantity was raised
// or lowered.
void ClearLabels(const std::vector<Common::InPort*>& list, std::int32_t from, std::int32_t to) {
    for (std::int32_t i = from; i < to; ++i)
        if (static_cast<std::size_t>(i) < list.size() && list[static_cast<std::size_t>(i)] != nullptr)
            list[static_cast<std::size_t>(i)]->SetLabel(std::string());
}

void CodeHandler::Subscribe(Common::InPort* port, Handler handler) {
    if (port == nullptr) throw Nodus::NullReferenceException();
    // Replaces an earlier handler; a null port has thrown by now, leaving that handler in place.
    Unsubscribe();
    mHighLabel = port->HighLabel.Subscribe(std::move(handler));
}

void CodeHandler::Unsubscribe() {
    mHighLabel.Reset();
}

} // namespace Assets::Scripts::LevelObjects::Models::Logic
