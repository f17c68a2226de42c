#pragma once

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// Marks a non-player character, which walkers and crawlers sense ahead of them.
class INpc {
public:
    virtual ~INpc() = default;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
