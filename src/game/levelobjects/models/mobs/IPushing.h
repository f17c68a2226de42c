#pragma once

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// An object that a walker pushing against it may shove along, while its flag says so.
class IPushing {
public:
    virtual ~IPushing() = default;

    virtual bool GetPushing() const = 0;
    virtual void SetPushing(bool value) = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
