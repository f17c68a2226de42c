#pragma once

namespace Assets::Scripts::LevelObjects::Models::Common {

// What the level calls on the components beside or below a level object (its ports and views): enabled after
// every primary object is up, disabled before their object.
class ISecondary {
public:
    virtual ~ISecondary() = default;

    virtual void OnManagedEnable() = 0;
    virtual void OnManagedDisable() = 0;
    virtual void Rebuild() = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
