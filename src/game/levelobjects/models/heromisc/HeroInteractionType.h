#pragma once

#include <cstdint>

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

// What the hero is doing with a usable object, as its view and the HUD are told.
enum class HeroInteractionType : std::int32_t {
    None = 0,
    PushOnButton = 1,
    Unknown = 2,
    InsertKey = 3,
    EnterTheDoor = 4,
    ExitTheDoor = 5,
    SelectLevel = 6,
    ReadStoryChips = 7,
    ReadCodeChips = 8,
    Talk = 9,
    EnterTheHubDoor = 10,
    Custom = 11,
    Repair = 12,
    WiringCabinet = 15,
    InteractionWithSomething = 16,
    WentInTheDoor = 17,
    WentOutTheDoor = 18,
};

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc
