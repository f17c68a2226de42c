#pragma once

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// Marks the garbage briquette, whose weight presses what it rests on.
class IGarbageBriquetteModel {
public:
    virtual ~IGarbageBriquetteModel() = default;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
