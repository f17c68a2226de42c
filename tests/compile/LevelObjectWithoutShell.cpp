// Compiled on its own by a CTest check, never linked: a level object with the level's world, and nothing of
// the application around the level.
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"

namespace {

using Assets::Scripts::Core::Gameplay::LevelWorld;
using Assets::Scripts::LevelObjects::Models::HeroMisc::HeroModel;

// What an object asks of its world during play: its step's physics, and its own end.
[[maybe_unused]] void EndOf(HeroModel& hero) {
    LevelWorld* world = hero.World();
    if (world != nullptr && world->PxScene() != nullptr) world->DestroyObject(&hero);
}

} // namespace
