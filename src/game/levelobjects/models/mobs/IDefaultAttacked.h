#pragma once

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// Marks a target that crushers and copters attack.
class IDefaultAttacked {
public:
    virtual ~IDefaultAttacked() = default;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
