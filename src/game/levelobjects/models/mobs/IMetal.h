#pragma once

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// Marks a level object whose surface holds a magnet crawler.
class IMetal {
public:
    virtual ~IMetal() = default;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
