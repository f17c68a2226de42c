#pragma once

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// Marks a hazard that walkers and crawlers sense ahead of them and turn away from.
class IDangerous {
public:
    virtual ~IDangerous() = default;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
