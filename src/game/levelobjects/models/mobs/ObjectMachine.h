#pragma once

#include "game/levelobjects/models/common/DamageContracts.h"
#include "game/levelobjects/models/common/ModelsFwd.h"
#include "host/core/Fwd.h"
#include "nodus/base/Bounds2f.h"
#include "nodus/base/Event.h"
#include "nodus/base/Flip2.h"
#include "nodus/statemachine/SmFwd.h"

#include <cstdint>
#include <memory>

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// What the machine-driven mobs and projectiles share around their machine.

// The machine of a level object from its editor-set definition, named with the object's unique name, in
// the machine scene of the object's level. NullReferenceException without a level, scene or definition.
std::unique_ptr<Nodus::StateMachine::ISmMachine> CreateObjectMachine(Common::Model& model,
                                                                     const Host::TextAsset* definition);

// The contact answer of a mob: a toucher with the tested taker marker takes one hit of the mob's contact kind
// and value with the mob as source. The hero touches in every step of the contact, so it is hit in every one.
// False when the toucher lacks the marker.
template <class Marker>
bool DealContactDamage(Common::IModel& toucher, Common::DamageType kind, float value, Common::IDamageSource* mob) {
    auto* taker = dynamic_cast<Marker*>(&toucher);
    if (taker == nullptr) return false;
    taker->TakeDamage(Common::DamageSourceInfo(kind, value, mob));
    return true;
}

// A hit ahead: the nearest taker of the kind in the strip of that depth beyond the mob's body on its facing
// side, as its movement strategy finds it, takes one hit with the mob as source. The taker hit, or none.
template <class Taker, class Strategy>
Taker* HitAhead(Strategy& strategy, float distance, Common::DamageType kind, float value,
                Common::IDamageSource* mob) {
    Taker* taker = strategy.template NearestForward<Taker>(distance);
    if (taker != nullptr) taker->TakeDamage(Common::DamageSourceInfo(kind, value, mob));
    return taker;
}

// The dying state of a mob that removes its body by hand: the body goes (marked removed by hand, so casts and
// the hero's contact check no longer find the mob), then the destruction event gets the last hit recorded.
void StartDying(Common::PhysicalModel& mob, Nodus::Event<const Common::DamageSourceInfo*>& onStartDestruction,
                const Common::DamageSourceInfo* lastTakenDamage);

// The die state: the level destroys the object at the start of its next working step.
void Die(Common::Model& model);

// A cell's value; the type's zero while the mob holds no handle on it.
template <class Cell> auto ValueOf(const Cell* cell) -> decltype(cell->Get()) {
    return cell != nullptr ? cell->Get() : decltype(cell->Get()){};
}

// Drops the mob's handle on its machine; the machine goes with its last handle.
void ReleaseMachine(std::unique_ptr<Nodus::StateMachine::ISmMachine>& machine);

// The mirror a walker turning about takes.
constexpr Nodus::Flip2 OppositeFlip(Nodus::Flip2 flip) {
    return flip == Nodus::Flip2::No ? Nodus::Flip2::Yes : Nodus::Flip2::No;
}

// The mirror as the machines count it: 0 unmirrored, 1 mirrored.
constexpr std::int32_t FlipNumber(Nodus::Flip2 flip) {
    return flip == Nodus::Flip2::Yes ? 1 : 0;
}

// Whether a box in the mob's own frame, placed at its position and orientation, overlaps the world box by
// more than the float tolerance on both axes.
bool BoxAheadMeets(const Common::PositionedModel& mob, const Nodus::Bounds2f& localBox,
                   const Nodus::Bounds2f& world);

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
